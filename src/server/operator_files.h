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

/// server.json, read at the start.
struct ServerSettings {
    int64_t startingMoney = 20'000;
    int64_t startingMultiplier = 100;  ///< Percent.
    int64_t accountReward = 1'000;     ///< Paid by the script "createAccountReward".
    MailSettings mail;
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
