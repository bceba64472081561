/*
 * Prints the list of developer scenes, or opens the one named on the command line and runs it.
 */
#include "content/content.h"
#include "platform/application.h"
#include "platform/client_settings.h"
#include "platform/files.h"
#include "platform/program.h"
#include "workshop/workshop_scene.h"

int main(int argc, char** argv) {
    using namespace quib;

    CLI::App program("Quib's developer scenes.", "quib-workshop");
    std::string scene;
    std::string server;
    bool shouldList = false;
    program.add_option("scene", scene, "The scene to open");
    program.add_option("--server", server, "The address that quib-server prints; it is remembered");
    program.add_flag("--list", shouldList, "Name the scenes");

    return RunProgram(program, argc, argv, [&] {
        // No scene name also means the list, and this path returns before any application is
        // created.
        if (shouldList || scene.empty()) {
            for (const auto& [name, entry] : WorkshopScene::All()) {
                fmt::print("{:<20} {}\n", name, entry->summary);
            }
            return 0;
        }
        const WorkshopScene& chosen = WorkshopScene::Named(scene);
        // Assigned before the server address is stored and the application is created, so that
        // whatever they derive from the product name sees this one.
        Files::productName = "quib-workshop";
        if (!server.empty()) ClientSettings::StoreServer(server);
        Application application({});
        RegisterContent();
        chosen.Open();
        application.Run();
        return 0;
    });
}
