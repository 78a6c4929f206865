#pragma once

#include "Client.h"

#include <functional>

// What a caller may add to the program's run; the shipped program adds nothing.
struct ProgramHooks
{
    // Changes the client's options before the client is made.
    std::function<void(Client::Options &)> options;
    // Runs once the client has started, before the event loop.
    std::function<void(Client &)> started;
};

// The whole program, from its command line to its end: reads the command line
// and the settings, makes the application and the client, runs the event loop,
// tears both down and ends the process with the event loop's code. Returns
// only when the settings cannot be read, with the code to exit with.
int runProgram(int argc, char *argv[], const ProgramHooks &hooks = {});
