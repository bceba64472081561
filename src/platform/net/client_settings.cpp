/*
 * Loads the client's settings from a JSON file and stores a new server address there. Both ways
 * read the whole file first, and one that is missing or damaged counts as an empty object.
 */
#include "platform/client_settings.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"

namespace quib {
namespace {

using nlohmann::json;

std::filesystem::path SettingsFile() {
    return Files::ConfigFolder() / "settings.json";
}

json ReadSettings() {
    // The `false` makes damaged text a discarded value instead of an exception, and the test for
    // an object then catches it.
    json settings = json::parse(Files::Read(SettingsFile()).value_or("{}"), nullptr, false);
    if (settings.is_object()) return settings;
    Log::Failure("{} is not a JSON object, and is ignored", SettingsFile().string());
    return json::object();
}

}  // namespace

ClientSettings ClientSettings::Load() {
    json stored = ReadSettings();
    ClientSettings settings;
    // Looking up a missing member adds a null to this local copy, so absent and null are treated
    // alike.
    if (const json& domain = stored["placeholderDomain"]; domain.is_string()) {
        settings.placeholderDomain = domain;
    }
    if (const json& server = stored["server"]; !server.is_null()) {
        if (server.is_string()) settings.server = ServerAddress::Parse(server.get<std::string>());
        if (!settings.server)
            Log::Failure("{}: \"server\" is not an address", SettingsFile().string());
    }
    return settings;
}

void ClientSettings::StoreServer(std::string_view address) {
    // Checked before anything is read or written, so a bad address leaves the file as it was.
    if (address != "none" && !ServerAddress::Parse(address)) {
        throw std::runtime_error(
            "--server takes the whole address that quib-server prints, or \"none\"");
    }
    json stored = ReadSettings();
    // "none" is stored as null, which Load passes over without a complaint.
    stored["server"] = address == "none" ? json() : json(address);
    if (!Files::Write(SettingsFile(), stored.dump(2) + "\n")) {
        throw std::runtime_error(fmt::format("cannot write {}", SettingsFile().string()));
    }
}

}  // namespace quib
