#pragma once

#include "app/CommandLine.h"

namespace app {

// Each returns the process's exit status.
int runWindowMode(const GameOptions& options);
int runScenarioMode(const CommandLine& commandLine);
int runLintMode(const GameOptions& options);
int runAutoplayMode(const CommandLine& commandLine);

} // namespace app
