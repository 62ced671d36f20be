#pragma once

// The game program itself, run as a player's shell would run it: for the tests that need a real
// process (killed at random moments, or run under strace's fault injection).
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace app_tests {

// The seishun program of this build.
[[nodiscard]] std::filesystem::path program();

// `seishun run --data-dir DIR --seed 7 --script SCRIPT`, as arguments.
[[nodiscard]] std::vector<std::string> runArguments(const std::filesystem::path& dataDir, const std::filesystem::path& script);

struct Finished {
    int status = -1;  // the exit status, or -1 when a signal ended it
    std::string out;
    std::string err;
};

// A started process whose standard output and error go to files in `scratch`.
class Process {
public:
    // Standard output goes to `stdoutTo` where given ("/dev/full"), else to a file in `scratch`.
    Process(const std::vector<std::string>& arguments, const std::filesystem::path& scratch,
            std::optional<std::filesystem::path> stdoutTo = std::nullopt);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void kill();
    // Waits for the end; the output so far is read from the files.
    Finished wait();

private:
    pid_t pid_ = -1;
    std::filesystem::path out_;
    std::filesystem::path err_;
    bool outIsOurs_;
};

// Runs to the end.
[[nodiscard]] Finished run(const std::vector<std::string>& arguments, const std::filesystem::path& scratch);

// Whether `tool` is found on the PATH.
[[nodiscard]] bool installed(const std::string& tool);

[[nodiscard]] std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& text);
// The files of a folder by name, with their contents.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> filesIn(const std::filesystem::path& folder);

} // namespace app_tests
