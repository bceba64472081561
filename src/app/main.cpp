#include "content/content.h"
#include "platform/application.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    using namespace quib;

    CLI::App program("Quib, an off-road truck game.", "quib");
    return RunProgram(program, argc, argv, [&] {
        Application application({});
        RegisterContent();
        StartGame();
        application.Run();
        return 0;
    });
}
