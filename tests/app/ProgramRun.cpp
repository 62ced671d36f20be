/*
 * Starts the game as a child process, collects its exit status and output, and holds the file
 * helpers the tests share. The constructor forks with the child's streams sent to files; kill()
 * may then end the child, and wait() reaps it and reads those files back. pid_ is the shared
 * state: above zero while a child is still to be reaped, -1 afterwards.
 */
#include "app/ProgramRun.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace app_tests {

std::filesystem::path program() { return SEISHUN_PROGRAM; }

std::vector<std::string> runArguments(const std::filesystem::path& dataDir, const std::filesystem::path& script) {
    return {program().string(), "run", "--data-dir", dataDir.string(), "--seed", "7", "--script", script.string()};
}

Process::Process(const std::vector<std::string>& arguments, const std::filesystem::path& scratch,
                 std::optional<std::filesystem::path> stdoutTo)
    : out_(stdoutTo.value_or(scratch / "stdout.txt")), err_(scratch / "stderr.txt"), outIsOurs_(!stdoutTo) {
    // Built before the fork so that the child only makes system calls. The pointers borrow from
    // `arguments`, and execvp needs the null at the end.
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // 126 marks a stream that could not be opened, 127 a program that could not be started.
        // _exit skips the exit handlers and stream buffers copied from the test process.
        if (in < 0 || out < 0 || err < 0) ::_exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
}

Process::~Process() {
    if (pid_ > 0) {
        kill();
        (void)wait();
    }
}

void Process::kill() {
    // The guard matters: ::kill with -1 would signal every process the user may signal.
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

Finished Process::wait() {
    Finished finished;
    int status = 0;
    if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) finished.status = WEXITSTATUS(status);
    // Once reaped, the number may belong to another process, so a later kill() or the destructor
    // must not use it.
    pid_ = -1;
    if (outIsOurs_) finished.out = readFile(out_);
    finished.err = readFile(err_);
    return finished;
}

Finished run(const std::vector<std::string>& arguments, const std::filesystem::path& scratch) {
    Process process(arguments, scratch);
    return process.wait();
}

bool installed(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (!folder.empty() && ::access((std::filesystem::path(folder) / tool).c_str(), X_OK) == 0) return true;
    }
    return false;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::pair<std::string, std::string>> filesIn(const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.emplace_back(entry.path().filename().string(), readFile(entry.path()));
    }
    // directory_iterator gives no fixed order; sorting makes two listings comparable.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace app_tests
