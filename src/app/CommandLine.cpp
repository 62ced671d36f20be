#include "app/CommandLine.h"

#include <charconv>

namespace app {

const char* usageText() {
    return "usage: seishun [--data-dir DIR] [--seed N] [--assets DIR]      play in a window\n"
           "       seishun run [--data-dir DIR] [--seed N] [--assets DIR] [--script FILE]\n"
           "                                        run a scenario script headless (standard input by default)\n"
           "       seishun lint [--assets DIR]       check every conversation template and name\n"
           "       seishun --help | --version\n";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    std::size_t i = 0;
    if (!args.empty()) {
        if (args[0] == "run") {
            cl.mode = Mode::Run;
            i = 1;
        } else if (args[0] == "lint") {
            cl.mode = Mode::Lint;
            i = 1;
        } else if (args[0] == "--help" || args[0] == "-h") {
            cl.mode = Mode::Help;
            return args.size() == 1 ? std::optional(cl) : (error = "--help takes no arguments", std::nullopt);
        } else if (args[0] == "--version") {
            cl.mode = Mode::Version;
            return args.size() == 1 ? std::optional(cl) : (error = "--version takes no arguments", std::nullopt);
        }
    }
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--data-dir" && cl.mode != Mode::Lint) {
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
            if (ec != std::errc() || ptr != v->data() + v->size()) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            cl.options.seed = seed;
        } else if (arg == "--script" && cl.mode == Mode::Run) {
            auto v = value();
            if (!v) return std::nullopt;
            cl.scriptFile = *v;
        } else {
            error = "unknown option '" + arg + "' (see seishun --help)";
            return std::nullopt;
        }
    }
    return cl;
}

} // namespace app
