/*
 * Writes a mail into memory and lets libcurl deliver it over SMTP, blocking the calling thread
 * until the server has taken it, an error occurs or eight seconds have passed.
 */
#include "server/backend/mail.h"

#include <cstdio>
#include <memory>

#include <curl/curl.h>
#include <fmt/chrono.h>

namespace quib::server {

void SendMail(const MailSettings& settings, std::string_view to, std::string_view subject,
              std::string_view text) {
    // Lines end in a bare \n here; CURLOPT_CRLF turns them into the \r\n that SMTP wants.
    std::string mail = fmt::format(
        "Date: {:%a, %d %b %Y %T} +0000\nFrom: <{}>\nTo: <{}>\nSubject: {}\n"
        "Content-Type: text/plain; charset=utf-8\n\n{}\n",
        fmt::gmtime(std::time(nullptr)), settings.from, to, subject, text);
    // The stream reads straight from the buffer of `mail`, so the string must stay unchanged and
    // outlive it. With no read callback set, libcurl reads READDATA as a FILE.
    const std::unique_ptr<FILE, decltype(&std::fclose)> source(
        fmemopen(mail.data(), mail.size(), "r"), &std::fclose);
    // libcurl does not copy this list. It is declared before the handle so that it is freed after
    // it.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, std::string(to).c_str()), &curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                   &curl_easy_cleanup);

    // The option call is variadic and does not convert its argument, so numbers must be passed as
    // long.
    const auto set = [&](CURLoption option, auto value) {
        curl_easy_setopt(curl.get(), option, value);
    };
    set(CURLOPT_URL, settings.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    set(CURLOPT_USE_SSL, long{settings.requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY});
    // Without a user name no login is attempted, for servers that take mail without one.
    if (!settings.user.empty()) {
        set(CURLOPT_USERNAME, settings.user.c_str());
        set(CURLOPT_PASSWORD, settings.password.c_str());
    }
    set(CURLOPT_MAIL_FROM, settings.from.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_READDATA, source.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_CRLF, 1L);
    set(CURLOPT_TIMEOUT, 8L);
    set(CURLOPT_NOSIGNAL, 1L);
    if (const CURLcode status = curl_easy_perform(curl.get()); status != CURLE_OK) {
        throw std::runtime_error(fmt::format("mail: {}", curl_easy_strerror(status)));
    }
}

}  // namespace quib::server
