/*
 * Has a child copy of the program find out which OpenGL renderer the machine gives, and reads its
 * answer through a pipe. The constructor of GlLookAhead spawns the child with a mark in its
 * environment; the child knows itself by isGlLookChild, and runGlLook prints one line. finding
 * collects the output up to end of file, reaps the child and lets readGlLook turn text and exit
 * status into a result, which it keeps. pid_ and output_ are set together and cleared together, so
 * the destructor acts only on a child not yet reaped.
 */
#include "platform/sdl/GlLook.h"

#include <SDL2/SDL.h>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng::sdl {

namespace {
// The line format shared by runGlLook, which writes it, and readGlLook, which parses it; the two
// must change together.
constexpr std::string_view kRendererLine = "renderer:";
constexpr std::string_view kNoneLine = "none";
} // namespace

SDL_Renderer* makeAcceleratedRenderer(SDL_Window* window) {
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) return r;
    // The second try gives up only vsync, so a driver that refuses it can still supply an
    // accelerated renderer.
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
}

std::string glRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Only SDL's drivers named "opengl", "opengles" and the like have a GL context to ask; the
    // others give an empty string.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

GlLook readGlLook(std::string_view written, std::string_view howItEnded) {
    GlLook look;
    // How the child ended outranks what it wrote: a complete line followed by a crash still leaves
    // the outcome at Failed, its default.
    if (!howItEnded.empty()) {
        look.fault = std::string(howItEnded);
        return look;
    }
    // Without a newline the whole text is the line. "renderer:llvmpipe\n" gives "llvmpipe"; a bare
    // "renderer:" is still a Renderer outcome, with an empty string, as when the accelerated
    // renderer is not an OpenGL one.
    const std::string_view line = written.substr(0, written.find('\n'));
    if (line.substr(0, kRendererLine.size()) == kRendererLine) {
        look.outcome = GlLook::Outcome::Renderer;
        look.renderer = std::string(line.substr(kRendererLine.size()));
    } else if (line == kNoneLine) {
        look.outcome = GlLook::Outcome::NoAccelerated;
    } else {
        look.fault = "it gave no answer";
    }
    return look;
}

bool isGlLookChild() {
    const char* value = std::getenv(kGlLookVariable);
    return value != nullptr && std::string_view(value) == "1";
}

int runGlLook() {
    // The status reaches the log through the parent, as "it ended with status 3".
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 3;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window != nullptr ? makeAcceleratedRenderer(window) : nullptr;
    const std::string answer = renderer != nullptr ? std::string(kRendererLine) + glRendererOf(renderer) : std::string(kNoneLine);
    std::printf("%s\n", answer.c_str());
    // Output into a pipe is buffered and _Exit does not flush it, so without this the answer would
    // be lost.
    std::fflush(stdout);
    // Nothing to tidy: the process ends here, and the GL library would only take its time.
    std::_Exit(0);
}

#ifdef __EMSCRIPTEN__
GlLookAhead::GlLookAhead(const std::vector<std::string>& /*command*/) {}
GlLookAhead::~GlLookAhead() = default;
GlLook GlLookAhead::finding(std::chrono::milliseconds /*limit*/) { return readGlLook("", "no child processes here"); }
#else
GlLookAhead::GlLookAhead(const std::vector<std::string>& command) {
    // Each early return leaves pid_ at -1, which makes started() false and finding() answer "it
    // did not start".
    if (command.empty()) return;
    int pipe[2] = {-1, -1};
    // Close-on-exec keeps both pipe ends out of the child; the copy that adddup2 puts on standard
    // output does not inherit the flag and stays open.
    if (pipe2(pipe, O_CLOEXEC) != 0) return;
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // An inherited mark is left out, so the entry added below is the only one the child can
        // find.
        if (std::strncmp(*entry, kGlLookVariable, std::strlen(kGlLookVariable)) != 0) environment.emplace_back(*entry);
    }
    environment.push_back(std::string(kGlLookVariable) + "=1");
    auto pointers = [](const std::vector<std::string>& strings) {
        std::vector<char*> list;
        // These pointers borrow the strings' own buffers, so `command` and `environment` must stay
        // alive and unchanged until posix_spawn has returned.
        for (const std::string& s : strings) list.push_back(const_cast<char*>(s.c_str()));
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(command);
    std::vector<char*> envp = pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    pid_t pid = -1;
    // posix_spawn returns the error number itself, and takes the path as given, without searching
    // PATH.
    const int failed = posix_spawn(&pid, command.front().c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // End of file comes only when the last write end is closed; with this one open, finding()
    // would wait out its whole limit.
    close(pipe[1]);
    if (failed != 0) {
        close(pipe[0]);
        return;
    }
    pid_ = pid;
    output_ = pipe[0];
}

GlLookAhead::~GlLookAhead() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
}

GlLook GlLookAhead::finding(std::chrono::milliseconds limit) {
    if (finding_) return *finding_;
    if (pid_ <= 0) return readGlLook("", "it did not start");
    // Fixed once, so output in pieces or interrupted calls cannot stretch the wait: with a limit
    // of 500 ms and a piece after 200, the next poll gets about 300.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string written;
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd wait{output_, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        // Past 4096 bytes output is still read but dropped, so a talkative child does not block on
        // a full pipe and `written` stays below 4096 + 512 bytes.
        char buffer[512];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ended = true;
        } else if (written.size() < 4096) {
            written.append(buffer, static_cast<std::size_t>(got));
        }
    }
    std::string howItEnded;
    if (!ended) {
        // Killed before the waitpid below, which would otherwise block on a child still at work.
        kill(pid_, SIGKILL);
        howItEnded = "it gave no answer within " + std::to_string(limit.count()) + " ms";
    }
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // After a timeout the status shows our own SIGKILL; testing `ended` keeps the timeout message
    // from being replaced by it.
    if (ended && WIFSIGNALED(status)) {
        howItEnded = std::string("it was ended by signal ") + std::to_string(WTERMSIG(status));
    } else if (ended && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        howItEnded = "it ended with status " + std::to_string(WEXITSTATUS(status));
    }
    // Cleared so that the destructor neither signals a process number that may since belong to
    // another process nor closes the descriptor twice.
    pid_ = -1;
    close(output_);
    output_ = -1;
    finding_ = readGlLook(written, howItEnded);
    return *finding_;
}
#endif

} // namespace eng::sdl
