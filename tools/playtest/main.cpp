/*
 * Plays a script through the real game in a chain of child processes. The parent opens the script,
 * prepares the player's home and forks; each child builds the application, opens a scene and feeds
 * lines to a ScriptRunner. A "restart" line ends the child with a special exit code, upon which
 * the parent forks the next one. The open script and the line counter are shared between the
 * processes, so each child carries on where the last one stopped.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bots/script_runner.h"
#include "content/content.h"
#include "platform/client_settings.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/text.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

// Must differ from 0 and 1, the child's other results, and fit the eight bits that an exit status
// keeps.
constexpr int kRestartCode = 75;

struct Playtest {
    std::string script;
    std::string scene;
    std::string home;
    std::string server;
    std::pair<int, int> size{1280, 720};
    int frameRate = 60;
    uint64_t seed = 1;
    bool drawsNothing = false;
    bool playsOnFailing = false;
    bool mixesSound = false;
    ScriptRunner::Options runner{.pictureFolder = "."};

    /// Unbuffered, so that the game after a restart goes on where this one stopped reading.
    static std::optional<std::string> ReadLine(int file) {
        std::string line;
        for (char next = 0; read(file, &next, 1) == 1; line += next) {
            if (next == '\n') return line;
        }
        // A last line without a line break still counts. An empty line within the script comes
        // back as an empty string, so only the end of input, or a failed read, gives nothing.
        return line.empty() ? std::nullopt : std::optional(line);
    }

    /// A room does not wait, so a paced game plays on until its next line comes.
    static std::optional<std::string> NextLine(int file, ScriptRunner& player) {
        // At the end of input poll no longer returns 0, so the loop stops and ReadLine reports the
        // end. An unpaced game simply blocks in ReadLine, and its simulated time stands still.
        pollfd script{file, POLLIN};
        while (player.IsPaced() && poll(&script, 1, 0) == 0) player.Run("wait 0.01");
        return ReadLine(file);
    }

    int PlayUntilRestart(int file, int& lineNumber) const {
        Application application({drawsNothing ? Display::None : Display::Offscreen, size.first,
                                 size.second, 1.0f / frameRate, seed, mixesSound});
        RegisterContent();
        scene.empty() ? OpenFirstScene() : WorkshopScene::Named(scene).Open();
        ScriptRunner player(application, runner);
        while (const std::optional<std::string> line = NextLine(file, player)) {
            // Counted before the line runs, so that the parent can name the line during which a
            // child crashed.
            ++lineNumber;
            if (Trim(*line) == "restart") return kRestartCode;
            try {
                player.Run(*line);
            } catch (const std::exception& error) {
                throw std::runtime_error(
                    fmt::format("line {}: {}: {}", lineNumber, Trim(*line), error.what()));
            }
        }
        return 0;
    }

    /// Each run of the game is a process of its own, because its managers are statics.
    int Play() {
        // Opened once, before any fork: the children inherit the descriptor along with its read
        // position.
        const int file = script.empty() ? STDIN_FILENO : open(script.c_str(), O_RDONLY);
        runner.scriptFolder = std::filesystem::path(script).parent_path();
        runner.canDraw = !drawsNothing;
        runner.stopsAtFailure = !playsOnFailing;
        // Belongs to the parent and spans the whole loop, so a new player's files survive
        // restarts.
        const TemporaryFolder temporary;
        UsePlayerHome(home.empty() ? temporary.Path() : std::filesystem::path(home));
        if (!server.empty()) ClientSettings::StoreServer(server);

        // An ordinary int would be copied at the fork, and the parent would never see the child's
        // counting. An anonymous mapping starts at zero.
        int& lineNumber = *static_cast<int*>(
            mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
        int status = 0;
        do {
            // std::exit does not destroy the locals of Play, so a child leaves the temporary
            // folder in place for the next one.
            if (fork() == 0) std::exit(PlayAsChild(file, lineNumber));
            wait(&status);
            // A child ended by a signal has no exit code.
            if (!WIFEXITED(status))
                throw std::runtime_error(fmt::format("line {}: the game crashed", lineNumber));
        } while (WEXITSTATUS(status) == kRestartCode);
        return WEXITSTATUS(status);
    }

    int PlayAsChild(int file, int& lineNumber) const {
        // Ends the child when its parent dies, so no game is left running alone.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            const int code = PlayUntilRestart(file, lineNumber);
            // A logged failure overrides even the restart code: 75 becomes 1, and the parent's
            // loop ends there.
            return Log::FailureCount() == 0 ? code : 1;
        } catch (const std::exception& error) {
            // An exception cannot cross into the parent, so it is printed here and only the code
            // goes back.
            fmt::print(stderr, "quib-playtest: {}\n", error.what());
            return 1;
        }
    }
};

}  // namespace
}  // namespace quib

int main(int argc, char** argv) {
    using namespace quib;

    Playtest playtest;
    CLI::App program("Plays the real game by a script, on a fixed clock and without a display.",
                     "quib-playtest");
    program.footer(ScriptRunner::Help());
    program.add_option("script", playtest.script, "Without one, commands come from standard input")
        ->check(CLI::ExistingFile);
    program.add_option("--scene", playtest.scene, "A workshop scene in place of the game");
    program.add_option("--home", playtest.home,
                       "Keep the player's files here; otherwise he is new");
    program.add_option("--server", playtest.server, "The address that quib-server prints");
    program.add_option("--pictures", playtest.runner.pictureFolder, "Where shots go");
    program.add_option("--size", playtest.size, "Of the screen, such as 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
    program.add_option("--fps", playtest.frameRate, "Frames per simulated second")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    program.add_option("--seed", playtest.seed, "Of the game's random numbers")
        ->capture_default_str();
    program.add_flag("--no-draw", playtest.drawsNothing, "Use no renderer; shots save nothing");
    program.add_flag("--sound", playtest.mixesSound, "Mix the sound, for listen");
    program.add_flag("--paced", playtest.runner.isPaced,
                     "Keep to the wall clock, for playing in a room");
    program.add_flag("--play-on-failing", playtest.playsOnFailing,
                     "Go on after the game logs a failure, as with a damaged save; the run fails");
    return RunProgram(program, argc, argv, [&] { return playtest.Play(); });
}
