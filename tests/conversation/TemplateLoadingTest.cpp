// Reading and checking conversation templates, and what the scene does with a broken, missing
// or refused one: nothing is created, the cause is logged and the student is back at the week's
// choice.
#include "conversation/SuperConversation.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include "conversation/ConversationTemplateParser.h"
#include "state/ZezirizuSave.h"

#include <gtest/gtest.h>

namespace {

using seishun::ConversationKind;
using seishun::ConversationTemplateParser;

// Takes the picture check as a function, so these tests need no picture files: P/Known exists and
// any other name is missing.
ConversationTemplateParser parser() {
    return ConversationTemplateParser([](std::string_view picture) { return picture == "P/Known"; });
}

// A fragment with a valid lines field, not a whole template. It gives tests about other fields a
// conversation that would be accepted apart from them.
constexpr const char* kOneLine = R"("lines": [{"text": "やあ。", "left": "P/Known", "bubble": 1}])";

// Puts the given fields before the valid line. They must not be empty or end in a comma, since the
// separator is added here, and must not contain lines themselves.
std::string withLines(const std::string& fields) { return "{" + fields + ", " + kOneLine + "}"; }

// Names in the template may be Japanese while the code uses enumerators: おにぎり becomes Onigiri and
// 慶凰大学 becomes Keio. MathUP is left out of the text on purpose, to show that a missing number
// reads as 0 beside its neighbours that are set.
TEST(TemplateParser, ReadsEveryFieldOfAnEventConversation) {
    const auto result = parser().parse(R"({
        "kind": "SuperConversation", "components": ["ZezirizuSave"],
        "flagName": "KiryuFlag", "bifurcation": "Good", "Item_List": ["おにぎり", "ノンスター"],
        "Kill_List": ["Subjunctive_mood"], "NextScene": "NewConversation", "NextConv": "Kiryu3",
        "Univ": "慶凰大学", "HPUP": 10, "EnglishUP": -1.5,
        "lines": [{"text": "おはよう、pppppくん。", "left": "P/Known", "right": "", "background": "P/Known",
                   "bubble": 3, "move": 5, "speaker": "ppppp"}, {"text": "ね", "speaker": ""}]})",
                                       "Kiryu2");
    // The first fault is read only if the assertion fails. That relies on the parser giving at
    // least one fault whenever it returns no conversation, which the fault cases below check.
    ASSERT_TRUE(result.conversation) << result.faults.front();
    const auto& t = *result.conversation;
    EXPECT_EQ(t.name, "Kiryu2");
    EXPECT_EQ(t.kind, ConversationKind::SuperConversation);
    EXPECT_EQ(t.components, std::vector<std::string>{"ZezirizuSave"});
    EXPECT_EQ(t.flagName, seishun::FlagName::KiryuFlag);
    EXPECT_EQ(t.bifurcation, seishun::Bifurcation::Good);
    EXPECT_EQ(t.Item_List, (std::vector{seishun::Items::Onigiri, seishun::Items::NonStar}));
    EXPECT_EQ(t.Kill_List, std::vector{seishun::Kills::Subjunctive_mood});
    EXPECT_EQ(t.NextScene, seishun::NextBamen::NewConversation);
    EXPECT_EQ(t.NextConv, "Kiryu3");
    EXPECT_EQ(t.Univ, seishun::Universities::Keio);
    // Exact comparison is fine here because 10 and -1.5 have exact binary forms.
    EXPECT_EQ(t.HPUP, 10.0f);
    EXPECT_EQ(t.EnglishUP, -1.5f);
    EXPECT_EQ(t.MathUP, 0.0f);
    // Must stop the test on a mismatch, because the lines are indexed right after it.
    ASSERT_EQ(t.lines.size(), 2U);
    EXPECT_EQ(t.lines[0].background, "P/Known");
    // An empty picture name is accepted as no picture, even though the picture check would answer
    // false for it.
    EXPECT_EQ(t.lines[0].right, "");
    EXPECT_EQ(t.lines[0].bubble, 3);
    EXPECT_EQ(t.lines[0].move, 5);
    EXPECT_EQ(t.lines[0].speaker, "ppppp");  // replaced only when shown
    // Keys left out take their defaults.
    EXPECT_EQ(t.lines[1].left, "");
    EXPECT_EQ(t.lines[1].move, 0);
    EXPECT_EQ(t.lines[1].speaker, "");
}

// The defaults are the values that decide nothing: Event leaves the way on to the router, and
// Ronin grants no university.
TEST(TemplateParser, LeavesOutFieldsAtTheirDefaults) {
    const auto result = parser().parse(withLines(R"("kind": "SuperConversation")"), "Plain");
    ASSERT_TRUE(result.conversation);
    EXPECT_EQ(result.conversation->flagName, seishun::FlagName::Nothing);
    EXPECT_EQ(result.conversation->bifurcation, seishun::Bifurcation::Null);
    EXPECT_EQ(result.conversation->NextScene, seishun::NextBamen::Event);
    EXPECT_EQ(result.conversation->Univ, seishun::Universities::Ronin);
    EXPECT_TRUE(result.conversation->NextConv.empty());
}

// There is one list of percentages for each answer, with one number for each follow-up. Choosing
// 行く gives Kiryu2Good 70 times in 100 and Kiryu2Bad 30, and 行かない leads to Kiryu2Bad in each case.
TEST(TemplateParser, ReadsTheChoiceKinds) {
    const auto result = parser().parse(withLines(R"("kind": "ProbChoise", "NextScene": "Movie",
        "ChoiseText": ["行く", "行かない"], "ChoisedConvName": ["Kiryu2Good", "Kiryu2Bad"],
        "ProbabilityListList": [[70, 30], [0, 100]], "ChoiseButton2_1": "ChoiseButton2_1")"),
                                       "Kiryu2");
    ASSERT_TRUE(result.conversation) << result.faults.front();
    EXPECT_EQ(result.conversation->kind, ConversationKind::ProbChoise);
    EXPECT_EQ(result.conversation->ProbabilityListList, (std::vector<std::vector<int>>{{70, 30}, {0, 100}}));
    EXPECT_EQ(result.conversation->ChoisedConvName[1], "Kiryu2Bad");
}

struct FaultCase {
    const char* what;
    // A string of its own and not a pointer, because most rows build their text at run time and it
    // must outlive the table's construction.
    std::string text;
    const char* fault;  // a fragment of the reported fault
};

// Makes a failing row appear under its short description, not as a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const FaultCase& row) { return out << row.what; }

class TemplateFaults : public ::testing::TestWithParam<FaultCase> {};

// A refusal has two sides: no conversation is returned, and at least one fault is. The assertion
// on the faults must come before the message below, which reads the first one.
TEST_P(TemplateFaults, AreRefusedWithTheFault) {
    const FaultCase& row = GetParam();
    const auto result = parser().parse(row.text, "Broken");
    EXPECT_FALSE(result.conversation);
    ASSERT_FALSE(result.faults.empty());
    // One template can have several faults, so the expected fragment may be in any of them and not
    // just the first.
    bool named = false;
    for (const auto& fault : result.faults) named = named || fault.find(row.fault) != std::string::npos;
    EXPECT_TRUE(named) << "got: " << result.faults.front();
}

// Most rows hold a single fault, so the fragment points to one rule. What is allowed depends on
// the kind: ノンスター is read in an event conversation above but refused in a KanojoConv. The long
// speaker has nine characters, one over the limit. The percentages 50 and 40 fail with a sum of
// 90, while -10 and 110 do add up to 100 and are caught only by the rule against negative numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateFaults,
    ::testing::Values(
        FaultCase{"not JSON", "{\"kind\": ", "not valid JSON"},
        FaultCase{"not an object", "[1, 2]", "expected a JSON object"},
        FaultCase{"no kind", std::string("{") + kOneLine + "}", "kind: missing"},
        FaultCase{"unknown kind", withLines(R"("kind": "Super")"), "unknown kind \"Super\""},
        FaultCase{"unknown field", withLines(R"("kind": "SuperConversation", "HPUp": 3)"),
                  "field \"HPUp\" is not allowed in a SuperConversation template"},
        FaultCase{"field of another kind", withLines(R"("kind": "KanojoConv", "Kill_List": [])"),
                  "field \"Kill_List\" is not allowed in a KanojoConv template"},
        FaultCase{"choice field in an event", withLines(R"("kind": "SuperConversation", "ChoiseText": ["a", "b"])"),
                  "field \"ChoiseText\" is not allowed"},
        FaultCase{"event field in a choice", withLines(R"("kind": "ChoiseConversation", "Univ": "浪人")"),
                  "field \"Univ\" is not allowed in a ChoiseConversation template"},
        FaultCase{"no lines", R"({"kind": "SuperConversation"})", "lines: missing"},
        FaultCase{"zero lines", R"({"kind": "SuperConversation", "lines": []})", "at least one line"},
        FaultCase{"empty line", R"({"kind": "SuperConversation", "lines": [{"text": ""}]})", "lines[0].text: a line needs at least one character"},
        FaultCase{"line without text", R"({"kind": "SuperConversation", "lines": [{"bubble": 1}]})", "lines[0]: the line has no text"},
        FaultCase{"unknown line key", R"({"kind": "SuperConversation", "lines": [{"text": "a", "speaking": "b"}]})",
                  "unknown key \"speaking\""},
        FaultCase{"speaker not text", R"({"kind": "SuperConversation", "lines": [{"text": "a", "speaker": 3}]})",
                  "lines[0].speaker: expected a string"},
        FaultCase{"speaker too long", R"({"kind": "SuperConversation", "lines": [{"text": "a", "speaker": "生徒会長の桐生先輩"}]})",
                  "lines[0].speaker: \"生徒会長の桐生先輩\" is longer than 8 characters"},
        FaultCase{"speaker on two lines", R"({"kind": "SuperConversation", "lines": [{"text": "a", "speaker": "桐生\n先輩"}]})",
                  "lines[0].speaker: a speaker's name is one line"},
        FaultCase{"missing picture", R"({"kind": "SuperConversation", "lines": [{"text": "a", "right": "P/Nope"}]})",
                  "lines[0].right: no picture named \"P/Nope\""},
        FaultCase{"unknown flag", withLines(R"("kind": "SuperConversation", "flagName": "KiryuFlg")"),
                  "flagName: unknown FlagName \"KiryuFlg\""},
        FaultCase{"unknown state", withLines(R"("kind": "SuperConversation", "bifurcation": "Engaged")"),
                  "unknown Bifurcation \"Engaged\""},
        FaultCase{"unknown item", withLines(R"("kind": "SuperConversation", "Item_List": ["おにぎり", "ケーキ"])"),
                  "Item_List[1]: unknown Items \"ケーキ\""},
        FaultCase{"unknown move", withLines(R"("kind": "SuperConversation", "Kill_List": ["Subjunctive-mood"])"),
                  "unknown Kills \"Subjunctive-mood\""},
        FaultCase{"unknown scene", withLines(R"("kind": "SuperConversation", "NextScene": "Maze")"), "unknown NextBamen \"Maze\""},
        FaultCase{"unknown career", withLines(R"("kind": "SuperConversation", "Univ": "東京大学")"),
                  "unknown Universities \"東京大学\""},
        FaultCase{"Title in a girlfriend conversation", withLines(R"("kind": "KanojoConv", "NextScene": "Title")"),
                  "unknown NextBamen \"Title\""},
        FaultCase{"ノンスター in a girlfriend conversation", withLines(R"("kind": "KanojoConv", "Item_List": ["ノンスター"])"),
                  "unknown Items \"ノンスター\""},
        FaultCase{"Title in a choice", withLines(R"("kind": "ChoiseConversation", "NextScene": "Title")"),
                  "unknown NextBamen \"Title\""},
        FaultCase{"a picture as an answer button", withLines(R"("kind": "ChoiseConversation", "ChoiseButton2_1": "UI/Button")"),
                  "ChoiseButton2_1: unknown answer button template \"UI/Button\""},
        FaultCase{"number as text", withLines(R"("kind": "SuperConversation", "HPUP": "10")"), "HPUP: expected a number"},
        FaultCase{"fractional bubble", R"({"kind": "SuperConversation", "lines": [{"text": "a", "bubble": 1.5}]})",
                  "lines[0].bubble: expected a whole number"},
        FaultCase{"unknown component", withLines(R"("kind": "SuperConversation", "components": ["Saver"])"),
                  "unknown component \"Saver\""},
        FaultCase{"percentages short of 100",
                  withLines(R"("kind": "ProbChoise", "ChoiseText": ["a", "b"], "ChoisedConvName": ["X1", "X2"],
                               "ProbabilityListList": [[70, 30], [50, 40]])"),
                  "ProbabilityListList[1]: the percentages add up to 90, not 100"},
        FaultCase{"an answer without percentages",
                  withLines(R"("kind": "ProbChoise", "ChoiseText": ["a", "b"], "ChoisedConvName": ["X1", "X2"],
                               "ProbabilityListList": [[70, 30]])"),
                  "2 answers but 1 lists of percentages"},
        FaultCase{"fewer percentages than follow-ups",
                  withLines(R"("kind": "ProbChoise", "ChoiseText": ["a", "b"], "ChoisedConvName": ["X1", "X2", "X3"],
                               "ProbabilityListList": [[70, 30], [50, 50]])"),
                  "2 percentages for 3 follow-ups"},
        FaultCase{"a negative percentage",
                  withLines(R"("kind": "ProbChoise", "ChoiseText": ["a", "b"], "ChoisedConvName": ["X1", "X2"],
                               "ProbabilityListList": [[-10, 110], [50, 50]])"),
                  "a percentage cannot be negative"}));

// The four are the unknown flagName, the unknown Univ, the empty text and the missing picture. The
// parser must go on after a fault, inside a line as well, so that an author sees all of them at
// once.
TEST(TemplateParser, ReportsEveryFaultOfAFile) {
    const auto result = parser().parse(
        R"({"kind": "SuperConversation", "flagName": "X", "Univ": "Y", "lines": [{"text": "", "left": "P/Nope"}]})", "Broken");
    EXPECT_EQ(result.faults.size(), 4U);
}

// ---- Through the scene -----------------------------------------------------------------------

struct RefusedCase {
    // Passed to the scene just as the record would hold it, so the rows can also contain names
    // that are paths.
    const char* convName;
    const char* logged;  // a fragment of the first log line
};

// Prints the conversation's name for a failing row, which is enough to tell the rows apart.
std::ostream& operator<<(std::ostream& out, const RefusedCase& row) { return out << row.convName; }

class RefusedConversation : public ::testing::TestWithParam<RefusedCase> {};

// Follows a refusal from start to finish: no object is created, the log gives the cause and then
// the consequence, a notice appears, and pressing its button loads the week's choice.
TEST_P(RefusedConversation, CreatesNothingLogsTheCauseAndOffersTheWeeksChoice) {
    const RefusedCase& row = GetParam();
    testing_support::GameWorld game{1, {testing_support::conversationFixtures()}};
    game.open(row.convName);
    // An object created from a template has (Clone) in its name, so none of the scene's root
    // objects may contain it.
    for (eng::Object* root : game.world().roots()) {
        EXPECT_EQ(root->name().find("(Clone)"), std::string::npos) << root->name() << " was created";
    }
    const auto& lines = game.tw.log.lines();
    // Stops the test if a log line is missing, since both are indexed below. Their order matters
    // too: the cause comes first, then what the scene does about it.
    ASSERT_GE(lines.size(), 2U);
    EXPECT_NE(lines[0].find(row.logged), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("no conversation to show for ALLConversation/"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("back to the week's choice"), std::string::npos) << lines[1];

    // The player is not left before an empty scene: the notice leads on to the week's choice.
    game.tw.step(3);
    // The scene has not changed yet; leaving it takes the player's press on the notice.
    EXPECT_EQ(game.world().sceneName(), "NewConversation");
    ASSERT_NE(game.world().find("ErrorNotice"), nullptr);
    EXPECT_NE(game.world().find("ErrorNoticeText"), nullptr);
    // The notice offers only the way on in this case, with no button to try again.
    EXPECT_EQ(game.world().find("ErrorRetry"), nullptr);
    eng::Object* goOn = game.world().find("ErrorGoOn");
    ASSERT_NE(goOn, nullptr);
    game.world().queuePress(*goOn);
    // The press is queued, so frames have to pass before it is handled and the new scene is
    // loaded.
    game.tw.step(2);
    EXPECT_EQ(game.world().sceneName(), "NANIWO");
}

// The rows cover a faulty template, a missing picture, a conversation that is too short, templates
// that do not exist and names that climb out of the folder. The short one has 16 lines where 17
// are needed: 2 for the opening and 15 for the five blocks. Both path rows are refused with the
// same cause, whether the dots come first or after a folder name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedConversation,
    ::testing::Values(RefusedCase{"StatusBroken", "ALLConversation/General/StatusBroken.json refused: flagName: unknown FlagName \"KiryuFlg\""},
                      RefusedCase{"StatusNoPicture", "no picture named \"Fixture/Nowhere\""},
                      RefusedCase{"StatusKanojoShort", "ALLConversation/General/StatusKanojoShort.json refused: lines: a girlfriend "
                                                       "conversation needs at least 17 lines (the student's opening of 2 and the "
                                                       "five girlfriends' blocks), found 16"},
                      RefusedCase{"StatusNowhere", "ALLConversation/General/StatusNowhere"},
                      RefusedCase{"Kiryu9", "ALLConversation/Kiryu/Kiryu9"},
                      RefusedCase{"../../../../etc/passwd", "could lead outside the assets"},
                      RefusedCase{"General/../../Secret", "could lead outside the assets"}));

// Checks an accepted template after the refused ones: the object exists, and it carries both the
// conversation and the component its template lists.
TEST(ConversationObject, IsNamedAfterItsTemplateAndCarriesItsComponents) {
    testing_support::GameWorld game{1, {testing_support::conversationFixtures()}};
    // Set before opening, because the extra component copies the student's name at the moment the
    // object is created.
    game.record().NAME = "テスト";
    game.open("StatusSaved");
    // The suffix is part of the created object's name, so a search for StatusSaved alone would not
    // match it.
    eng::Object* created = game.world().find("StatusSaved(Clone)");
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created->get<seishun::SuperConversation>(), nullptr);
    EXPECT_NE(created->get<seishun::ZezirizuSave>(), nullptr);
    // The extra component did its work when the object was created.
    ASSERT_EQ(game.lifetime().ZezirizusList.size(), 1U);
    EXPECT_EQ(game.lifetime().ZezirizusList[0].Name, "テスト");
}

} // namespace
