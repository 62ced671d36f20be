// The balance report: one page that needs nothing from elsewhere and shows what the games did.
#include "app/AutoplayReport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Builds one played game for the report; only seed and outcome vary, so callers add the fields
// that matter to their case. Each result shows just StaticEvent1041, which leaves Hint3 and Kamo2
// unseen among the templates passed below.
app::GameResult game(std::uint64_t seed, app::GameOutcome outcome) {
    app::GameResult g;
    g.seed = seed;
    g.outcome = outcome;
    g.career = "浪人";
    g.ending = "浪人";
    g.weeks = 139;
    g.subjects = {40, 50, 60, 70, 80};
    g.flagStates = {"Kamo=Dating", "Sakura=Divorced"};
    g.examScores = {{1074, 3}};
    g.conversationsShown = {"StaticEvent1041"};
    return g;
}

TEST(AutoplayReport, IsOnePageOfInlineChartsWithTheUnseenTemplates) {
    auto stuck = game(2, app::GameOutcome::Stuck);
    stuck.lastScene = "BattleScene";
    stuck.convName = "<Odd&Name>";
    stuck.why = "no change of scene";
    auto failed = game(3, app::GameOutcome::Failed);
    failed.errors = {"[error] Mover.Update: boom"};
    const std::string html = app::autoplayReportHtml(
        {game(1, app::GameOutcome::Finished), stuck, failed}, "random",
        {"ALLConversation/StaticEvent/StaticEvent1041", "ALLConversation/Hint/Hint3", "ALLConversation/Kamo/Kamo2"});

    // These absences keep the page self-contained. The bare "http" also rules out an xmlns
    // attribute on the charts, which SVG inline in HTML does not need.
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("http"), std::string::npos);
    EXPECT_EQ(html.find("@font-face"), std::string::npos);
    EXPECT_NE(html.find("name=\"viewport\""), std::string::npos);
    EXPECT_GE(std::count(html.begin(), html.end(), '\n'), 10);
    for (const char* title : {"Careers reached", "Endings seen", "Characters dating", "Characters divorced", "Final Math scores",
                              "Exam scores by date", "Weeks per game", "Engine errors by kind"}) {
        const auto at = html.find(title);
        ASSERT_NE(at, std::string::npos) << title;
        // The first chart after the title must open before its section closes. A page with no
        // further chart gives npos, the largest value, and fails. The search starts at the title's
        // first occurrence, so a title repeated earlier, as in a list of contents, would break
        // this.
        EXPECT_LT(html.find("<svg", at), html.find("</section>", at)) << title << " has no chart";
    }
    EXPECT_NE(html.find("Mover.Update"), std::string::npos);
    // The number counts the folder's unseen templates: Hint3 is the one given.
    EXPECT_NE(html.find("ALLConversation/Hint (1)"), std::string::npos);
    EXPECT_NE(html.find("<li>Kamo2</li>"), std::string::npos);
    EXPECT_EQ(html.find("<li>StaticEvent1041</li>"), std::string::npos);
    // Outside text is escaped, never markup.
    EXPECT_NE(html.find("&lt;Odd&amp;Name&gt;"), std::string::npos);
    EXPECT_EQ(html.find("<Odd"), std::string::npos);
}

} // namespace
