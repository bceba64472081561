/*
 * Parses the command line, then builds the application, registers the content, asks for the first
 * scene and runs it, in that order.
 */
#include "content/content.h"
#include "platform/application.h"
#include "platform/client_settings.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    using namespace quib;

    CLI::App program("Quib, an off-road truck game.", "quib");
    std::string server;
    program.add_option("--server", server,
                       "The address that quib-server prints, or \"none\"; it is remembered");

    return RunProgram(program, argc, argv, [&] {
        if (!server.empty()) ClientSettings::StoreServer(server);
        // The optional lets the try block cover construction alone, so a failure in a later step
        // is not shown as one of starting.
        std::optional<Application> application;
        try {
            application.emplace(ApplicationOptions{});
        } catch (const std::exception& error) {
            Application::ShowError(fmt::format("Quib cannot start: {}.", error.what()));
            throw;
        }
        RegisterContent();
        OpenFirstScene();
        application->Run();
        return 0;
    });
}
