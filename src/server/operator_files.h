/// The files in the data folder that the operator edits. They are written with defaults at the
/// first start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "protocol/backend_messages.h"

namespace quib::server {

struct MailSettings {
    std::string url;  ///< "smtps://host:465" or "smtp://host:587"; empty for no recovery mail.
    std::string from;
    std::string user;
    std::string password;
    bool requireTls = true;
};

/// What one sender (an IPv4 address, or the network of 64 bits of an IPv6 one) may do where no
/// token says who asks. Friends behind one router share an address, so these leave room for sixteen
/// games at a party, each with its three queues of requests; a load test on one machine needs them
/// raised.
struct AddressLimits {
    int64_t newAccountsPerHour = 50;
    int64_t newAccountsPerDay = 150;
    int64_t newPasswordsPerHour = 50;  ///< Accounts registered with a password.
    int64_t emailChecksPerHour = 100;  ///< Registrations and recovery requests, which tell whether
                                       ///< an e-mail address has an account.
    int64_t webConnections = 64;       ///< Open at once.
    int64_t webConnectionsWhenBusy = 8;  ///< Open at once while the server holds 1,000 in all.
    int64_t relayConnections = 32;       ///< Open or being opened at once.
};

/// server.json, read at the start.
struct ServerSettings {
    int64_t startingMoney = 20'000;
    int64_t startingMultiplier = 100;  ///< Percent.
    int64_t accountReward = 1'000;     ///< Paid by the script "createAccountReward".
    MailSettings mail;
    AddressLimits limitsPerAddress;
};

class OperatorFiles {
public:
    explicit OperatorFiles(std::filesystem::path folder);

    const ServerSettings& Settings() const { return settings; }
    // These two are read afresh, so an edit needs no restart.
    backend::TextMap TitleData() const;
    std::string RemoteSettings() const;

private:
    std::filesystem::path folder;
    ServerSettings settings;
};

}  // namespace quib::server
