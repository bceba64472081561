/*
 * Fills the server options from the command line, keeps a server object alive while the main
 * thread sleeps, and leaves when SIGINT or SIGTERM arrives. Returning destroys the server, and an
 * exception ends in a message and exit status 1.
 */
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/stat.h>

#include "server/server.h"

int main(int argc, char** argv) {
    quib::server::ServerOptions options;
    CLI::App program("Accounts, cloud saves and rooms for Quib.", "quib-server");
    program.add_option("--data", options.dataFolder, "The folder for all of its files")->required();
    program.add_option("--port", options.port, "Its TCP and UDP port")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    program.add_option("--bind", options.bindAddress, "The address to listen on")
        ->capture_default_str();
    program.add_option("--host", options.host, "The name under which players reach this machine");
    CLI::Option* key = program.add_option("--key", options.keyFile, "The key of --cert (PEM)");
    // Each of the two options needs the other, so a key without a certificate, or the reverse, is
    // a parse error.
    key->needs(program.add_option("--cert", options.certificateFile, "A certificate chain (PEM)")
                   ->needs(key));
    CLI11_PARSE(program, argc, argv);

    // Strips the group and other permission bits from files that the process creates from here on.
    umask(S_IRWXG | S_IRWXO);
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const quib::server::Server server(options);
        fmt::print("Players join with: ./play --server {}\n", server.Address().Text());
        // Output to a pipe or file is buffered, and without this the address could stay unseen
        // throughout the wait.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quib-server: {}\n", error.what());
        return 1;
    }
}
