/*
 * Adds up the outcomes, errors, weeks, careers and endings of a run in one pass, then goes over
 * the games again to print a line for each that did not finish.
 */
#include "app/AutoplaySummary.h"

#include <map>
#include <ostream>

namespace app {

namespace {

void writeCounts(std::ostream& out, const char* title, const std::map<std::string, int>& counts) {
    out << title << ":\n";
    if (counts.empty()) out << "  (none)\n";
    for (const auto& [name, count] : counts) out << "  " << (name.empty() ? "(none)" : name) << ": " << count << "\n";
}

} // namespace

void writeAutoplaySummary(std::ostream& out, const std::vector<GameResult>& games) {
    std::map<GameOutcome, int> outcomes;
    std::map<std::string, int> careers;
    std::map<std::string, int> endings;
    int errors = 0;
    long weeks = 0;
    for (const GameResult& game : games) {
        ++outcomes[game.outcome];
        errors += static_cast<int>(game.errors.size());
        weeks += game.weeks;
        // A stuck game still counts towards outcomes, errors and weeks, but not here, so the
        // career and ending tables can add up to less than the number of games.
        if (game.outcome == GameOutcome::Stuck) continue;
        ++careers[game.career];
        ++endings[game.ending];
    }
    // Looking up an outcome that no game had inserts it with a count of 0, so all three figures
    // are printed.
    out << "games: " << games.size() << "  finished: " << outcomes[GameOutcome::Finished]
        << "  stuck: " << outcomes[GameOutcome::Stuck] << "  failed: " << outcomes[GameOutcome::Failed]
        << "  engine errors: " << errors << "\n";
    // Skipped for an empty run, which would divide by zero.
    if (!games.empty()) out << "weeks per game: " << static_cast<double>(weeks) / static_cast<double>(games.size()) << "\n";
    writeCounts(out, "careers", careers);
    writeCounts(out, "endings", endings);
    for (const GameResult& game : games) {
        if (game.outcome == GameOutcome::Finished) continue;
        out << outcomeName(game.outcome) << ": seed " << game.seed << ", scene " << game.lastScene << ", ConvName "
            << (game.convName.empty() ? "(none)" : game.convName) << ": " << game.why << "\n";
        if (!game.errors.empty()) out << "  first error: " << game.errors.front() << "\n";
    }
}

} // namespace app
