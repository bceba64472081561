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

/// What one network address may have or do. Friends behind one router share an address, so these
/// leave room for a household; a load test on one machine needs them raised.
struct AddressLimits {
    int64_t newAccountsPerHour = 10;
    int64_t newAccountsPerDay = 30;
    int64_t newPasswordsPerHour = 20;  ///< Accounts registered or given a password.
    int64_t webConnections = 32;       ///< Open at once.
    int64_t relayConnections = 32;     ///< Open at once.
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
