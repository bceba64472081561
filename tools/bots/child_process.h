/// Another of our programs, running for as long as the object lives.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "protocol/server_address.h"

namespace quib {

class ChildProcess {
public:
    /// `program` lies beside the running one. Its errors go where ours go.
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ~ChildProcess() { Kill(); }

    int Id() const { return id; }
    void WriteLine(const std::string& line);
    /// Blocks for the next line of its output; empty when it has ended.
    std::string ReadLine();
    /// Closes its input, and returns its exit code when it has ended.
    int Finish();
    /// Gives it no chance to tidy up.
    void Kill();

private:
    using Pipe = std::unique_ptr<FILE, decltype(&std::fclose)>;

    int id = 0;
    Pipe input{nullptr, &std::fclose};
    Pipe output{nullptr, &std::fclose};
};

/// quib-server on loopback, ready for requests.
class ServerProcess : public ChildProcess {
public:
    const ServerAddress address;

    explicit ServerProcess(const std::string& dataFolder, int port = 0);
    /// For a load test, in which every client comes from this machine's one address. Call before
    /// the server first starts on the folder.
    static void AllowCrowdFromOneAddress(const std::string& dataFolder);

private:
    ServerAddress ReadAddress();
};

}  // namespace quib
