/*
 * Turns the results of a batch into one HTML page that needs no other file: the style is inline
 * and the charts are SVG. autoplayReportHtml goes through the games once, gathering counts by
 * name, exam sums by date and raw values for the histograms. Small helpers turn these into
 * labelled bars, and barChart draws them. After the charts come the conversation templates that no
 * game showed, then the games that stuck or failed. The tallies sit in sorted maps, so rows come
 * out by key, not by size.
 */
#include "app/AutoplayReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace app {

namespace {

// Fits both element text and attributes in double quotes; single quotes pass unchanged, so
// attributes must not be delimited by them. Going character by character, it never escapes its own
// output again.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string number(double value) {
    char buffer[32];
    // Whole values lose their decimals and others keep one: 12 gives 12 and 12.34 gives 12.3. The
    // value must fit a long long, as the cast is undefined beyond it.
    std::snprintf(buffer, sizeof buffer, value == static_cast<long long>(value) ? "%.0f" : "%.1f", value);
    return buffer;
}

using Bars = std::vector<std::pair<std::string, double>>;

// A horizontal bar chart: one row a bar, its label left and its value right of it.
std::string barChart(const std::string& title, const Bars& bars) {
    std::string out = "<section><h2>" + escaped(title) + "</h2>\n";
    if (bars.empty()) return out + "<p class=\"none\">(none)</p></section>\n";
    double most = 0;
    // The largest value sets the scale of its own chart, so bar lengths cannot be compared between
    // charts.
    for (const auto& bar : bars) most = std::max(most, bar.second);
    constexpr int kRow = 26;
    constexpr int kLabel = 150;
    constexpr int kWidth = 480;
    // The height grows with the rows: 3 bars need 3 * 26 + 4 = 82 units. The units are those of
    // the viewBox, which the style stretches to the width of the page.
    const int height = kRow * static_cast<int>(bars.size()) + 4;
    out += "<svg class=\"chart\" viewBox=\"0 0 " + std::to_string(kWidth) + " " + std::to_string(height) +
           "\" role=\"img\" aria-label=\"" + escaped(title) + "\">\n";
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int y = kRow * static_cast<int>(i) + 2;
        // The longest bar gets 480 - 150 - 60 = 270 units, the 60 leaving room for the number
        // after it. With a largest value of 10, a 5 is drawn 135 long. When all values are zero
        // the division is skipped.
        const double length = most > 0 ? bars[i].second / most * (kWidth - kLabel - 60) : 0;
        out += "<text x=\"" + std::to_string(kLabel - 6) + "\" y=\"" + std::to_string(y + 17) + "\" text-anchor=\"end\">" +
               escaped(bars[i].first) + "</text>";
        // At least one unit wide, so that a row of zero still shows a mark.
        out += "<rect x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(y + 3) + "\" width=\"" + number(std::max(length, 1.0)) +
               "\" height=\"" + std::to_string(kRow - 6) + "\"/>";
        out += "<text x=\"" + number(kLabel + length + 6) + "\" y=\"" + std::to_string(y + 17) + "\">" + number(bars[i].second) +
               "</text>\n";
    }
    return out + "</svg></section>\n";
}

// A map key may be empty, as when a game ended without a career; such a row is labelled rather
// than left blank.
Bars fromCounts(const std::map<std::string, int>& counts) {
    Bars bars;
    for (const auto& [name, count] : counts) bars.emplace_back(name.empty() ? "(none)" : name, count);
    return bars;
}

// Values in bins of `width`, each bin labelled by its range.
Bars histogram(const std::vector<double>& values, double width) {
    std::map<long long, int> bins;
    // With a width of 20, 47 falls in bin 2, labelled 40–60, and 60 itself in bin 3, so a bin
    // holds its lower edge but not its upper. The width must be above zero and the values not
    // negative, since the cast rounds toward zero. A bin without values gets no row.
    for (double v : values) ++bins[static_cast<long long>(v / width)];
    Bars bars;
    for (const auto& [bin, count] : bins) {
        bars.emplace_back(number(static_cast<double>(bin) * width) + "–" + number(static_cast<double>(bin + 1) * width), count);
    }
    return bars;
}

// Without a slash, find_last_of gives npos, and adding 1 wraps to 0, so the whole name is the
// stem. For a/b/c the stem is c and the folder a/b.
std::string stemOf(const std::string& name) { return name.substr(name.find_last_of('/') + 1); }
std::string folderOf(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

} // namespace

std::string autoplayReportHtml(const std::vector<GameResult>& games, const std::string& policy, const std::vector<std::string>& templates) {
    // Filled in beforehand so that an outcome no game had still shows a zero. The keys must equal
    // what outcomeName returns, or a separate row would appear.
    std::map<std::string, int> outcomes{{"finished", 0}, {"stuck", 0}, {"failed", 0}};
    std::map<std::string, int> careers;
    std::map<std::string, int> endings;
    std::map<std::string, int> finished;
    std::map<std::string, int> dating;
    std::map<std::string, int> divorced;
    std::map<std::string, int> errorKinds;
    std::map<int, std::pair<double, int>> exams;  // date → (sum of scores, games)
    std::array<std::vector<double>, 5> subjects;
    std::vector<double> weeks;
    std::set<std::string> shown;
    for (const GameResult& game : games) {
        ++outcomes[outcomeName(game.outcome)];
        for (const std::string& line : game.errors) {
            // The kind of an error: its line up to the first colon, without the level tag.
            std::string kind = line.rfind("[error] ", 0) == 0 ? line.substr(8) : line;
            // Without a colon find gives npos, so the minimum cuts at 80 bytes. A line "[error]
            // load: x" counts under "load", which puts errors that differ only in their details on
            // one row.
            kind = kind.substr(0, std::min(kind.find(':'), std::size_t{80}));
            ++errorKinds[kind];
        }
        for (const std::string& c : game.conversationsShown) shown.insert(c);
        // A stuck game has no end state to count. Its outcome, errors and conversations are
        // already in by now, so this line has to stay below them.
        if (game.outcome == GameOutcome::Stuck) continue;
        ++careers[game.career];
        ++endings[game.ending];
        for (const std::string& entry : game.flagStates) {
            // An entry without an equals sign is taken as a name with an empty state and counts in
            // none of the charts; the same goes for states other than the three tested.
            const auto eq = entry.find('=');
            const std::string who = entry.substr(0, eq);
            const std::string state = eq == std::string::npos ? "" : entry.substr(eq + 1);
            if (state == "Finished") ++finished[who];
            if (state == "Dating") ++dating[who];
            if (state == "Divorced") ++divorced[who];
        }
        for (std::size_t s = 0; s < subjects.size(); ++s) subjects[s].push_back(game.subjects[s]);
        weeks.push_back(game.weeks);
        for (const auto& [date, score] : game.examScores) {
            exams[date].first += score;
            ++exams[date].second;
        }
    }
    Bars examBars;
    // A date enters the map only together with a score, so the divisor is at least 1. Scores of 60
    // and 80 on one date give 70.
    for (const auto& [date, sum] : exams) examBars.emplace_back(std::to_string(date), sum.first / sum.second);

    std::string html =
        "<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>seishun autoplay</title>\n<style>\n"
        "body{font-family:sans-serif;margin:0 auto;padding:12px;max-width:760px;color:#222;background:#fafaf7}\n"
        "h1{font-size:1.4em}h2{font-size:1.1em;margin:1.2em 0 .3em}\n"
        ".chart{width:100%;height:auto;font-size:14px}.chart rect{fill:#4a7bb7}.chart text{fill:#222}\n"
        ".none{color:#777}ul{padding-left:1.2em}li{margin:.15em 0;word-break:break-all}\n"
        "</style></head><body>\n";
    html += "<h1>seishun autoplay: " + std::to_string(games.size()) + " games, policy " + escaped(policy) + "</h1>\n";
    html += barChart("Games finished, stuck and failed", fromCounts(outcomes));
    html += barChart("Careers reached", fromCounts(careers));
    html += barChart("Endings seen", fromCounts(endings));
    html += barChart("Characters finished", fromCounts(finished));
    html += barChart("Characters dating", fromCounts(dating));
    html += barChart("Characters divorced", fromCounts(divorced));
    // The order must match GameResult::subjects, since the index alone ties a name to its scores.
    constexpr std::array<const char*, 5> kSubjects = {"Japanese", "Math", "Science", "Social", "English"};
    for (std::size_t s = 0; s < kSubjects.size(); ++s) {
        html += barChart(std::string("Final ") + kSubjects[s] + " scores", histogram(subjects[s], 20));
    }
    html += barChart("Exam scores by date (mean)", examBars);
    html += barChart("Weeks per game", histogram(weeks, 10));
    html += barChart("Engine errors by kind", fromCounts(errorKinds));

    std::map<std::string, std::vector<std::string>> unseen;
    for (const std::string& name : templates) {
        // A template counts as shown when either its bare stem or its full name was recorded.
        // Stems are compared without their folder, so showing one marks its namesakes in other
        // folders too.
        if (shown.count(stemOf(name)) == 0 && shown.count(name) == 0) unseen[folderOf(name)].push_back(stemOf(name));
    }
    html += "<section><h2>Templates never shown</h2>\n";
    if (unseen.empty()) html += "<p class=\"none\">(none)</p>\n";
    for (const auto& [folder, names] : unseen) {
        // Each folder is folded behind its count, which keeps the page short when many templates
        // are unseen.
        html += "<details><summary>" + escaped(folder) + " (" + std::to_string(names.size()) + ")</summary><ul>";
        for (const std::string& name : names) html += "<li>" + escaped(name) + "</li>";
        html += "</ul></details>\n";
    }
    html += "</section>\n";

    html += "<section><h2>Games that did not finish cleanly</h2>\n<ul>";
    bool any = false;
    for (const GameResult& game : games) {
        if (game.outcome == GameOutcome::Finished) continue;
        any = true;
        // The reason is cut to 300 bytes before it is escaped; cutting afterwards could split an
        // entity such as &amp; in the middle.
        html += "<li>" + std::string(outcomeName(game.outcome)) + ": seed " + std::to_string(game.seed) + ", scene " + escaped(game.lastScene) +
                ", ConvName " + escaped(game.convName) + ": " + escaped(game.why.substr(0, 300)) + "</li>";
    }
    if (!any) html += "<li class=\"none\">(none)</li>";
    html += "</ul></section>\n</body></html>\n";
    return html;
}

} // namespace app
