#pragma once

#include <string_view>

// What each fuzz target does with one input. The libFuzzer targets (tests/fuzz/targets/) and the
// regression test of the ordinary build (every input kept in tests/fuzz/regressions/) share
// these, so an input that once crashed is tried again on every test run. Each aborts when a
// property the game relies on fails, so the fuzzer reports it like a crash.
namespace fuzzing {

// The text as "/lagoon.json": refused, or taken as a record that writes back to the same text
// and whose weeks move on to the graduation without leaving the dates of the game.
void readSave(std::string_view input);

// The text as "/biggest.json": refused, or taken as records that write back to the same text.
void readRecords(std::string_view input);

// The text as a conversation template: refused with faults, or a template with at least one line.
void loadTemplate(std::string_view input);

// The text as a scenario script, line by line, as the runner splits it.
void parseScript(std::string_view input);

} // namespace fuzzing
