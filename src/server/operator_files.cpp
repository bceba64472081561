/*
 * Writes the operator's JSON files where they are absent and reads them back. The settings are
 * parsed once, in the constructor, and kept, while title data and remote settings are parsed at
 * each call. Every read goes through ReadObject, which throws unless the file holds a JSON object.
 */
#include "server/operator_files.h"

#include <fstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace quib::server {

// A key missing from the file takes the struct's default. A new field must be listed here too, or
// it is neither written nor read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MailSettings, url, from, user, password, requireTls)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AddressLimits, newAccountsPerHour,
                                                newAccountsPerDay, newPasswordsPerHour,
                                                emailChecksPerHour, webConnections,
                                                webConnectionsWhenBusy, relayConnections)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ServerSettings, startingMoney, startingMultiplier,
                                                accountReward, mail, limitsPerAddress)

namespace {

using nlohmann::json;

constexpr const char* kSettingsFile = "server.json";
constexpr const char* kTitleDataFile = "title-data.json";
constexpr const char* kRemoteSettingsFile = "remote-settings.json";

void WriteIfAbsent(const std::filesystem::path& file, const json& content) {
    if (std::filesystem::exists(file)) return;
    // Flushed inside the condition, so that a failed write shows in the stream's state before it
    // is tested.
    if (!(std::ofstream(file) << content.dump(2) << '\n' << std::flush)) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

json ReadObject(const std::filesystem::path& file) {
    // The parser's own message would quote the file, and with it perhaps the mail password.
    json object = json::parse(std::ifstream(file), nullptr, false);
    // With exceptions off, a missing or malformed file parses to a discarded value, which is no
    // object either, so one check covers both.
    if (!object.is_object()) {
        throw std::runtime_error(fmt::format("{} is not a JSON object", file.string()));
    }
    return object;
}

}  // namespace

OperatorFiles::OperatorFiles(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {
    const json status = {{"online", true},
                         {"title", "Multiplayer is resting"},
                         {"messageMain", "The server is being looked after."},
                         {"messageSecondary", "Please try again later."}};
    // Still the defaults at this point; the read below then replaces them with what the file says.
    WriteIfAbsent(folder / kSettingsFile, settings);
    WriteIfAbsent(folder / kTitleDataFile, {{"MultiplayerStatus", status}});
    WriteIfAbsent(folder / kRemoteSettingsFile, json::object());
    ReadObject(folder / kSettingsFile).get_to(settings);
}

backend::TextMap OperatorFiles::TitleData() const {
    // Kept in a variable because items() only refers to it.
    const json object = ReadObject(folder / kTitleDataFile);
    backend::TextMap data;
    for (const auto& [key, value] : object.items()) {
        // A string goes out without the quotes that dump() would add: "hi" becomes hi, 5 becomes
        // 5, and a nested object becomes its JSON text.
        data[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return data;
}

std::string OperatorFiles::RemoteSettings() const {
    // Parsed and written out again, so a broken file throws here instead of being passed on.
    return ReadObject(folder / kRemoteSettingsFile).dump();
}

}  // namespace quib::server
