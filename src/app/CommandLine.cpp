/*
 * Turns the argument list into a CommandLine in one pass from left to right. The first argument
 * may name the mode, which is settled before the loop and decides which options the loop accepts.
 * Options that take a value pull it from the next argument through shared lambdas. The first fault
 * ends the parse with a message in error and no result.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {

// Written by hand, apart from the parser: an option added or moved to another mode in
// parseCommandLine has to be changed here as well.
const char* usageText() {
    return "usage: seishun [--data-dir DIR] [--seed N] [--assets DIR]      play in a window\n"
           "       seishun run [--data-dir DIR] [--seed N] [--assets DIR] [--script FILE]\n"
           "                                        run a scenario script headless (standard input by default)\n"
           "       seishun autoplay [--games N] [--seed S] [--policy random|studious|social] [--jobs J]\n"
           "                        [--report FILE] [--keep-failures DIR] [--assets DIR]\n"
           "                                        play whole games headless and sum them up\n"
           "       seishun lint [--assets DIR]       check every conversation template and name\n"
           "       seishun --help | --version\n";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    // Stays 0 when the first argument is no mode word, so that the loop reads it as an option of
    // the window mode.
    std::size_t i = 0;
    if (!args.empty()) {
        if (args[0] == "run") {
            cl.mode = Mode::Run;
            i = 1;
        } else if (args[0] == "autoplay") {
            cl.mode = Mode::Autoplay;
            i = 1;
        } else if (args[0] == "lint") {
            cl.mode = Mode::Lint;
            i = 1;
        } else if (args[0] == "--help" || args[0] == "-h") {
            cl.mode = Mode::Help;
            // The comma expression sets the message first and then yields the empty result.
            return args.size() == 1 ? std::optional(cl) : (error = "--help takes no arguments", std::nullopt);
        } else if (args[0] == "--version") {
            cl.mode = Mode::Version;
            return args.size() == 1 ? std::optional(cl) : (error = "--version takes no arguments", std::nullopt);
        }
    }
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the value, so the loop's own step then passes it. The value is taken as it
        // stands, even with leading dashes: "--script --seed" reads from a file called "--seed".
        // The reference arg still names the option after i has moved.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        auto count = [&](int& out, int least) {
            auto v = value();
            if (!v) return false;
            int n = 0;
            auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // Parsing must use up the whole text: "4x" stops at the x and fails, as do an empty
            // value, one too large for int, and one below the least. The target is written only
            // after these tests.
            if (ec != std::errc() || ptr != v->data() + v->size() || n < least) {
                error = arg + " needs a whole number of at least " + std::to_string(least) + ", not '" + *v + "'";
                return false;
            }
            out = n;
            return true;
        };
        const bool autoplay = cl.mode == Mode::Autoplay;
        if (autoplay && arg == "--games") {
            if (!count(cl.autoplay.games, 1)) return std::nullopt;
        } else if (autoplay && arg == "--jobs") {
            if (!count(cl.autoplay.jobs, 1)) return std::nullopt;
        } else if (autoplay && arg == "--policy") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.autoplay.policy = *v;
        } else if (autoplay && arg == "--report") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.autoplay.reportFile = *v;
        } else if (autoplay && arg == "--keep-failures") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.autoplay.keepFailuresDir = *v;
        } else if (arg == "--data-dir" && cl.mode != Mode::Lint && !autoplay) {
            auto v = value();
            if (!v) return std::nullopt;
            cl.options.dataDir = *v;
        } else if (arg == "--assets") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.options.assetsDir = *v;
        } else if (arg == "--seed" && cl.mode != Mode::Lint) {
            auto v = value();
            if (!v) return std::nullopt;
            std::uint64_t seed = 0;
            auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
            // The type is unsigned, so "-1" is refused, while 0 is a valid seed.
            if (ec != std::errc() || ptr != v->data() + v->size()) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            // Stored for both a single game and autoplay, so the mode does not matter here; if the
            // option is repeated, the last one wins.
            cl.options.seed = seed;
            cl.autoplay.seed = seed;
        } else if (arg == "--script" && cl.mode == Mode::Run) {
            auto v = value();
            if (!v) return std::nullopt;
            cl.scriptFile = *v;
        } else {
            // Also reached by a real option in the wrong mode, such as "lint --seed 3", and by a
            // stray word.
            error = "unknown option '" + arg + "' (see seishun --help)";
            return std::nullopt;
        }
    }
    return cl;
}

} // namespace app
