/*
 * Works through HTTP requests one at a time, in the order they were sent. Send queues an exchange
 * and BeginFirst starts a job for the one at the front; once that job is done, Deliver passes the
 * response to its receiver and starts the next. The job writes the shared response member, which
 * Deliver therefore touches only after IsDone. A failed transfer and a status outside the 200s
 * both arrive as text in the response's error.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include "platform/scene.h"

namespace quib {
namespace {

constexpr long kConnectSeconds = 4;
constexpr size_t kMaxResponseBytes = 8 << 20;

// Returning fewer bytes than were offered makes curl end the transfer with a write error, so the
// body stops growing at the first chunk that takes it past the limit.
size_t Append(char* data, size_t, size_t count, std::string* body) {
    body->append(data, count);
    return body->size() <= kMaxResponseBytes ? count : 0;
}

// Any nonzero result makes curl give the transfer up.
int ShouldAbort(std::atomic<bool>* isAborted, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *isAborted;
}

}  // namespace

HttpConnection::HttpConnection() : curl(curl_easy_init(), &curl_easy_cleanup) {}

HttpResponse HttpConnection::Perform(const HttpRequest& request) {
    const auto set = [&](CURLoption option, auto value) {
        curl_easy_setopt(curl.get(), option, value);
    };
    HttpResponse response;
    // Reset clears the options, so that no pin, token or body of the last request carries over,
    // but keeps live connections for reuse.
    curl_easy_reset(curl.get());
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(CURLOPT_TIMEOUT, request.seconds);
    set(CURLOPT_WRITEFUNCTION, &Append);
    set(CURLOPT_WRITEDATA, &response.body);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &ShouldAbort);
    set(CURLOPT_XFERINFODATA, &isAborted);
    if (!request.pin.empty()) {
        // The pin names the one key that is accepted, so neither authority nor name matters.
        set(CURLOPT_PINNEDPUBLICKEY, ("sha256//" + request.pin).c_str());
        set(CURLOPT_SSL_VERIFYPEER, 0L);
        set(CURLOPT_SSL_VERIFYHOST, 0L);
        set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    }
    if (!request.bearerToken.empty()) {
        set(CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        set(CURLOPT_XOAUTH2_BEARER, request.bearerToken.c_str());
    }
    // curl keeps a pointer to this list and to the posted bytes, without a copy. Both must last
    // until the transfer ends, which is why the list is made outside the condition.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), &curl_slist_free_all);
    if (request.json) {
        set(CURLOPT_HTTPHEADER, headers.get());
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.json->size()));
        set(CURLOPT_POSTFIELDS, request.json->data());
    }

    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
        return {.error = curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Integer division keeps the hundreds: 204 gives 2 and passes, 302 gives 3 and does not. The
    // body is kept beside the error.
    if (status / 100 != 2) response.error = fmt::format("HTTP status {}", status);
    return response;
}

HttpQueue::~HttpQueue() {
    // Aborting first cuts a running transfer short. The wait is needed because the job uses the
    // members of this queue.
    connection.Abort();
    if (job) job->Wait();
}

void HttpQueue::Send(HttpRequest request, Receiver receive) {
    exchanges.push_back({std::move(request), std::move(receive)});
    BeginFirst();
}

void HttpQueue::Deliver() {
    if (!job || !job->IsDone()) return;
    job.reset();
    // Response and receiver are moved out before BeginFirst, since the next job overwrites the
    // response. The receiver runs last and may call Send itself.
    const HttpResponse arrived = std::move(response);
    const Receiver receive = std::move(exchanges.front().receive);
    exchanges.pop_front();
    BeginFirst();
    Guarded(nullptr, [&] { receive(arrived); });
}

void HttpQueue::BeginFirst() {
    if (job || exchanges.empty()) return;
    // Only the request leaves the queue here. Its receiver stays at the front until Deliver pops
    // it.
    job.emplace([this, request = std::move(exchanges.front().request)] {
        response = request.url.empty() ? HttpResponse{.error = "No server is set"}
                                       : connection.Perform(request);
    });
}

std::string EscapeForUrl(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), &curl_free);
    return escaped.get();
}

}  // namespace quib
