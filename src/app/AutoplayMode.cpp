/*
 * Plays a batch of games with consecutive seeds under one policy, then prints a summary and, when
 * asked, writes an HTML report. With more than one job and more than one game, forked workers play
 * and send each result back through a pipe as a line of JSON; otherwise the games run one after
 * another in this process. Both ways go through playOne, which gives a game its own data folder
 * and clears it up afterwards. Both leave the results in the order of game numbers, whichever
 * worker finished first. Progress goes to standard error, apart from the summary on standard
 * output.
 */
#include "app/AutoPlayer.h"
#include "app/AutoplayReport.h"
#include "app/AutoplaySummary.h"
#include "app/GameHost.h"
#include "platform/AssetStore.h"
#include "platform/Log.h"
#include "app/GameResultJson.h"
#include "app/Modes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <poll.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace app {

namespace {

// A fresh folder for one game's data; in memory where the system offers it, since every save
// is synced to its disk.
std::filesystem::path freshDataDir(std::uint64_t seed) {
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    const auto base = std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0
                          ? memory
                          : std::filesystem::temp_directory_path();
    // The process id keeps parallel workers apart and the seed keeps one process's games apart:
    // process 4242 with seed 7 gets seishun-autoplay-4242-7.
    auto dir = base / ("seishun-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    // Process ids come round again, so a folder of this name may be left over, and a game must
    // start without old saves.
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return dir;
}

// A failed game's folder goes where the player asked, named after its seed; the others go.
void keepOrRemove(const GameResult& game, const std::filesystem::path& dir, const std::optional<std::string>& keepDir) {
    std::error_code ec;
    if (game.outcome != GameOutcome::Finished && keepDir) {
        const auto target = std::filesystem::path(*keepDir) / ("seed-" + std::to_string(game.seed));
        std::filesystem::create_directories(*keepDir, ec);
        // The copy below does not overwrite, so a folder kept for the same seed by an earlier run
        // has to go first.
        std::filesystem::remove_all(target, ec);
        // A copy also works from memory to a disk, where a rename across file systems would fail.
        std::filesystem::copy(dir, target, std::filesystem::copy_options::recursive, ec);
        if (ec) std::cerr << "seishun: cannot keep " << dir << " as " << target << ": " << ec.message() << "\n";
    }
    std::filesystem::remove_all(dir, ec);
}

GameResult playOne(AutoPlayer& player, std::uint64_t seed, const CommandLine& commandLine) {
    const auto dir = freshDataDir(seed);
    GameResult game = player.play(seed, dir, commandLine.options.assetsDir);
    keepOrRemove(game, dir, commandLine.autoplay.keepFailuresDir);
    return game;
}

// Games done, stuck and failed, and the rate, on one line of standard error rewritten in place.
class Progress {
public:
    explicit Progress(int total) : total_(total), start_(std::chrono::steady_clock::now()) {}
    void add(const GameResult& game) {
        ++done_;
        if (game.outcome == GameOutcome::Stuck) ++stuck_;
        if (game.outcome == GameOutcome::Failed) ++failed_;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        const int width = 30;
        // Integer division rounds the bar down: 5 of 20 games fill 7 of 30 places. done_ must not
        // pass total_, or the count of dots would turn negative.
        const int filled = total_ > 0 ? done_ * width / total_ : width;
        std::fprintf(stderr, "\r[%s%s] %d/%d games, %d stuck, %d failed, %.1f games/s", std::string(filled, '#').c_str(),
                     std::string(width - filled, '.').c_str(), done_, total_, stuck_, failed_, seconds > 0 ? done_ / seconds : 0.0);
        if (done_ == total_) std::fputc('\n', stderr);
        std::fflush(stderr);
    }

private:
    int total_;
    int done_ = 0;
    int stuck_ = 0;
    int failed_ = 0;
    std::chrono::steady_clock::time_point start_;
};

// The parent's view of one child process. fd is the read end of its pipe, and -1 marks a pipe that
// has ended while the child still has to be waited for.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;  // bytes read after the last whole line
};

// Game i plays seed + i; worker k plays the games i with i % jobs == k and writes one line each.
std::vector<GameResult> playInWorkers(const CommandLine& commandLine, Progress& progress) {
    const AutoplayOptions& options = commandLine.autoplay;
    // No more workers than games, so each has at least one. With 5 games and 2 jobs, worker 0
    // plays games 0, 2 and 4, and worker 1 plays 1 and 3.
    const int jobs = std::min(options.jobs, options.games);
    std::vector<Worker> workers;
    // Text still buffered at the fork would be copied into each child and could come out twice.
    std::fflush(nullptr);
    for (int k = 0; k < jobs; ++k) {
        int fds[2];
        // When no pipe or process can be had, the workers already started carry on. The stride
        // stays at jobs, so the games of the others get no result and end up as failed below.
        if (::pipe(fds) != 0) break;
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            break;
        }
        if (pid == 0) {
            ::close(fds[0]);
            // The child inherits the read ends of the earlier workers. Held open here, they would
            // keep those workers from noticing that the parent has gone.
            for (const Worker& w : workers) ::close(w.fd);
            AutoPlayer player(options.policy);
            for (int i = k; i < options.games; i += jobs) {
                // The newline ends the record for the parent, so the JSON itself must not contain
                // a raw one.
                const std::string line = gameResultToJson(playOne(player, options.seed + static_cast<std::uint64_t>(i), commandLine)) + "\n";
                // A pipe may take only part of a long line, so writing resumes at the first byte
                // not yet taken. The child leaves through _exit, which runs none of the exit
                // handlers inherited from the parent.
                for (std::size_t at = 0; at < line.size();) {
                    const ssize_t n = ::write(fds[1], line.data() + at, line.size() - at);
                    if (n <= 0) ::_exit(1);
                    at += static_cast<std::size_t>(n);
                }
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        // With the parent's write end closed, the pipe reports its end once the child is gone. A
        // copy left open would keep the loop below waiting forever.
        workers.push_back({pid, fds[0], {}});
    }

    std::map<std::uint64_t, GameResult> results;
    std::size_t open = workers.size();
    while (open > 0) {
        std::vector<pollfd> polls;
        // Built anew each round so that polls[k] belongs to workers[k]; workers are erased only
        // after the inner loop, which keeps the indexes matched.
        for (const Worker& w : workers) polls.push_back({w.fd, POLLIN, 0});
        if (::poll(polls.data(), polls.size(), -1) < 0) continue;
        for (std::size_t k = 0; k < workers.size(); ++k) {
            // A hang-up can arrive while data is still in the pipe, so it leads to a read as well;
            // the end shows when read returns 0.
            if (workers[k].fd < 0 || (polls[k].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            char buffer[65536];
            const ssize_t n = ::read(workers[k].fd, buffer, sizeof buffer);
            // Bytes pending without a newline are dropped with the worker, so a half-written
            // record counts as no result.
            if (n <= 0) {
                ::close(workers[k].fd);
                workers[k].fd = -1;
                --open;
                continue;
            }
            workers[k].pending.append(buffer, static_cast<std::size_t>(n));
            // One read may bring several records and part of the next: after two whole lines and a
            // fragment, two games are taken and the fragment waits for more bytes.
            for (auto end = workers[k].pending.find('\n'); end != std::string::npos; end = workers[k].pending.find('\n')) {
                if (auto game = gameResultFromJson(workers[k].pending.substr(0, end))) {
                    progress.add(*game);
                    results[game->seed] = std::move(*game);
                }
                workers[k].pending.erase(0, end + 1);
            }
        }
        // A closed pipe is polled no more.
        workers.erase(std::remove_if(workers.begin(), workers.end(),
                                     [](const Worker& w) {
                                         // Waiting here leaves no zombie process behind. remove_if
                                         // calls the predicate once for each element, so no child
                                         // is waited for twice.
                                         if (w.fd >= 0) return false;
                                         ::waitpid(w.pid, nullptr, 0);
                                         return true;
                                     }),
                      workers.end());
    }

    // A game whose process ended without handing it back crashed or was killed.
    std::vector<GameResult> games;
    for (int i = 0; i < options.games; ++i) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(i);
        if (auto found = results.find(seed); found != results.end()) {
            games.push_back(std::move(found->second));
            continue;
        }
        GameResult lost;
        lost.seed = seed;
        lost.outcome = GameOutcome::Failed;
        lost.why = "the process playing it ended without its result";
        // Counting the lost game too brings the progress up to its total, which ends the line.
        progress.add(lost);
        games.push_back(std::move(lost));
    }
    return games;
}

// The conversation templates the game has, by asset name, to tell which no game showed.
std::vector<std::string> conversationTemplates(const CommandLine& commandLine) {
    eng::Log log;
    log.setEcho(false);
    std::vector<std::filesystem::path> roots;
    if (commandLine.options.assetsDir) roots.push_back(*commandLine.options.assetsDir);
    roots.push_back(GameHost::builtInAssets());
    eng::AssetStore assets(std::move(roots), log);
    return assets.list("ALLConversation", ".json");
}

bool writeReport(const std::string& file, const std::string& html) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << html;
    // Buffered bytes may fail to reach the disk only at the close, so the stream is tested after
    // it. A file that could not be opened fails the same test.
    out.close();
    return static_cast<bool>(out);
}

} // namespace

// Returns 0 when all games finished, 1 when some stuck or failed, and 2 for an unknown policy or a
// report that could not be written.
int runAutoplayMode(const CommandLine& commandLine) {
    const AutoplayOptions& options = commandLine.autoplay;
    // This policy is made only to test the name, before any game is started.
    if (!makeAutoplayPolicy(options.policy)) {
        std::cerr << "seishun: no policy named '" << options.policy << "' (" << autoplayPolicyNames() << ")\n";
        return 2;
    }
    Progress progress(options.games);
    std::vector<GameResult> games;
    // Only in a worker does a crash cost just that worker's remaining games; in this process it
    // would end the whole run.
    if (options.jobs > 1 && options.games > 1) {
        games = playInWorkers(commandLine, progress);
    } else {
        AutoPlayer player(options.policy);
        for (int i = 0; i < options.games; ++i) {
            games.push_back(playOne(player, options.seed + static_cast<std::uint64_t>(i), commandLine));
            progress.add(games.back());
        }
    }
    // Printed before the report, so that a report that cannot be written does not cost the
    // summary.
    writeAutoplaySummary(std::cout, games);
    if (options.reportFile) {
        if (!writeReport(*options.reportFile, autoplayReportHtml(games, options.policy, conversationTemplates(commandLine)))) {
            std::cerr << "seishun: cannot write the report " << *options.reportFile << "\n";
            return 2;
        }
    }
    return std::all_of(games.begin(), games.end(), [](const GameResult& g) { return g.outcome == GameOutcome::Finished; }) ? 0 : 1;
}

} // namespace app
