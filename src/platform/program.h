/// What every program's main() has in common: its options, and errors as one clear message.
#pragma once

#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/log.h"

namespace quib {

/// Reads the command line into the options of `program`, then returns the exit code of `body`.
template <class Body>
int RunProgram(CLI::App& program, int argc, char** argv, Body body) {
    program.add_flag_callback("--verbose", [] { Log::SetVerbose(true); }, "Show the game's log");
    try {
        program.parse(argc, argv);
        return body();
    } catch (const CLI::ParseError& error) {
        return program.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return 1;
    }
}

}  // namespace quib
