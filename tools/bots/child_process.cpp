#include "bots/child_process.h"

#include <csignal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"

namespace quib {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
    std::string path = Files::ProgramFolder() / program;
    std::vector<char*> argv = {path.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), path);
    }
    id = fork();
    if (id < 0) throw std::system_error(errno, std::generic_category(), path);
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        // A server that this process runs must be able to take its ports again once it stops.
        close_range(STDERR_FILENO + 1, ~0U, 0);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    input.reset(fdopen(toChild[1], "w"));
    output.reset(fdopen(fromChild[0], "r"));
}

void ChildProcess::WriteLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), input.get());
    std::fflush(input.get());
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (int next; (next = std::fgetc(output.get())) != EOF && next != '\n';) {
        line += static_cast<char>(next);
    }
    return line;
}

int ChildProcess::Finish() {
    input.reset();
    while (std::fgetc(output.get()) != EOF) continue;
    int status = -1;
    if (id > 0) waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Kill() {
    if (id <= 0) return;
    kill(id, SIGKILL);
    Finish();
}

ServerProcess::ServerProcess(const std::string& dataFolder, int port)
    : ChildProcess("quib-server",
                   {"--data", dataFolder, "--port", std::to_string(port), "--bind", "127.0.0.1"}),
      address(ReadAddress()) {}

void ServerProcess::AllowCrowdFromOneAddress(const std::string& dataFolder) {
    constexpr const char* kSettings = R"({"limitsPerAddress": {"newAccountsPerHour": 100000,
        "newAccountsPerDay": 100000, "newPasswordsPerHour": 100000, "emailChecksPerHour": 100000,
        "webConnections": 3000, "webConnectionsWhenBusy": 3000, "relayConnections": 1024}})";
    if (!Files::Write(std::filesystem::path(dataFolder) / "server.json", kSettings)) {
        throw std::runtime_error("cannot write the server's settings");
    }
}

ServerAddress ServerProcess::ReadAddress() {
    const std::string line = ReadLine();
    const std::optional<ServerAddress> printed =
        ServerAddress::Parse(line.substr(line.rfind(' ') + 1));
    if (!printed) throw std::runtime_error("quib-server did not start");
    return *printed;
}

}  // namespace quib
