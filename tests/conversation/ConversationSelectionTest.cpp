// Which template a conversation name leads to: the selector's folders, the ending rename and
// the flag-state variant with its fallback, and the two shorter rules of the choice buttons.
#include "conversation/SuperConversation.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include "conversation/ConversationNames.h"
#include "conversation/SetConversation.h"
#include "state/Mystatus.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using seishun::ConversationNames;
using seishun::FolderRule;
using seishun::Mystatus;
using seishun::SetConversation;

// The rows fill these fields by name, and designated initializers must follow the declaration
// order. A new field therefore needs a default and a place that fits the order the rows already
// use.
struct SelectorCase {
    const char* convName;
    const char* character = "";  // whose flag state is set before selecting
    const char* state = "Null";
    // Full paths with the folder, because the selector asks with the whole path: a bare
    // "Kiryu3Good" would not match.
    std::set<std::string> existing = {};  // templates that exist (for the variant)
    const char* expectedPath = "";
    const char* expectedConvName = nullptr;  // null: unchanged
};

// GoogleTest prints a failing row through this operator; without it the parameter would show as
// raw bytes. It must stay in the namespace of SelectorCase, where argument-dependent lookup finds
// it.
std::ostream& operator<<(std::ostream& out, const SelectorCase& row) { return out << row.convName << " (" << row.state << ")"; }

class Selector : public ::testing::TestWithParam<SelectorCase> {};

// selectTemplate returns the path and may also rewrite ConvName in the record it is given, so both
// are checked for each row. The record is new each time, which leaves the flag states at their
// defaults except the one a row sets.
TEST_P(Selector, FilesTheNameUnderItsFolder) {
    const SelectorCase& row = GetParam();
    Mystatus record;
    record.ConvName = row.convName;
    // A row without a character changes no state. The slot is dereferenced directly, so a row may
    // only name a character the record knows.
    if (*row.character != '\0') record.FlagStateList[*record.slotOfCharacter(row.character)] = row.state;
    // The lambda stands for the asset lookup: a template exists exactly when the row lists it. The
    // set has no transparent comparator, hence the string built from the view.
    const auto path = SetConversation::selectTemplate(
        record, [&](std::string_view name) { return row.existing.count(std::string(name)) > 0; });
    EXPECT_EQ(path, row.expectedPath);
    // A variant changes only the path, a rename changes the record too: Kiryu3 in state Good leads
    // to the path of Kiryu3Good while ConvName stays Kiryu3, but EndingKuma becomes KumaEnding in
    // both.
    EXPECT_EQ(record.ConvName, row.expectedConvName != nullptr ? row.expectedConvName : row.convName);
}

// These rows set no flag state and list no existing template, so the expected path follows from
// the name alone. EndingKuma is turned round to KumaEnding, whereas EndingSave and EndingSave1
// begin the same way and keep their names.
INSTANTIATE_TEST_SUITE_P(
    Rows, Selector,
    ::testing::Values(
        SelectorCase{.convName = "StaticEvent1071", .expectedPath = "ALLConversation/StaticEvent/StaticEvent1071"},
        SelectorCase{.convName = "StaticEvent1071Sakura", .expectedPath = "ALLConversation/StaticEvent/StaticEvent1071Sakura"},
        SelectorCase{.convName = "StatusGirlBif1071", .expectedPath = "ALLConversation/General/StatusGirlBif1071"},
        SelectorCase{.convName = "Test_finish_Bad", .expectedPath = "ALLConversation/General/Test_finish_Bad"},
        SelectorCase{.convName = "Studied", .expectedPath = "ALLConversation/General/Studied"},
        SelectorCase{.convName = "Clubed", .expectedPath = "ALLConversation/General/Clubed"},
        SelectorCase{.convName = "Lested", .expectedPath = "ALLConversation/General/Lested"},
        SelectorCase{.convName = "Draft5", .expectedPath = "ALLConversation/Special/Draft5"},
        SelectorCase{.convName = "Koshien", .expectedPath = "ALLConversation/Special/Koshien"},
        SelectorCase{.convName = "NoKoshien", .expectedPath = "ALLConversation/Special/NoKoshien"},
        SelectorCase{.convName = "Owakare", .expectedPath = "ALLConversation/Special/Owakare"},
        SelectorCase{.convName = "NoGirls", .expectedPath = "ALLConversation/Special/NoGirls"},
        SelectorCase{.convName = "TokyoPass", .expectedPath = "ALLConversation/StaticEvent/TokyoPass"},
        SelectorCase{.convName = "SonotaFail", .expectedPath = "ALLConversation/StaticEvent/SonotaFail"},
        SelectorCase{.convName = "Sotsugyosiki", .expectedPath = "ALLConversation/StaticEvent/Sotsugyosiki"},
        SelectorCase{.convName = "EndingKuma", .expectedPath = "ALLConversation/Ending/KumaEnding", .expectedConvName = "KumaEnding"},
        SelectorCase{.convName = "EndingSave", .expectedPath = "ALLConversation/Ending/EndingSave"},
        SelectorCase{.convName = "EndingSave1", .expectedPath = "ALLConversation/Ending/EndingSave1"},
        SelectorCase{.convName = "AkayamaDaigaku", .expectedPath = "ALLConversation/CenterFinished/AkayamaDaigaku"},
        SelectorCase{.convName = "Huyuta", .expectedPath = "ALLConversation/CenterFinished/Huyuta"},
        SelectorCase{.convName = "Karasu2", .expectedPath = "ALLConversation/CenterFinished/Karasu2"},
        SelectorCase{.convName = "Kinyuu", .expectedPath = "ALLConversation/CenterFinished/Kinyuu"},
        SelectorCase{.convName = "Kyugata", .expectedPath = "ALLConversation/CenterFinished/Kyugata"},
        SelectorCase{.convName = "Kyusyu", .expectedPath = "ALLConversation/CenterFinished/Kyusyu"},
        SelectorCase{.convName = "OsakaGood", .expectedPath = "ALLConversation/CenterFinished/OsakaGood"},
        SelectorCase{.convName = "Reiwa1", .expectedPath = "ALLConversation/CenterFinished/Reiwa1"},
        SelectorCase{.convName = "Ronin", .expectedPath = "ALLConversation/CenterFinished/Ronin"},
        SelectorCase{.convName = "Tohoku", .expectedPath = "ALLConversation/CenterFinished/Tohoku"},
        SelectorCase{.convName = "Tyaoka", .expectedPath = "ALLConversation/CenterFinished/Tyaoka"},
        SelectorCase{.convName = "Waseda", .expectedPath = "ALLConversation/CenterFinished/Waseda"},
        SelectorCase{.convName = "HikikomoriEnding", .expectedPath = "ALLConversation/Ending/HikikomoriEnding"},
        SelectorCase{.convName = "InCorrectSave", .expectedPath = "ALLConversation/Special/InCorrectSave"},
        SelectorCase{.convName = "Hint7", .expectedPath = "ALLConversation/Hint/Hint7"},
        SelectorCase{.convName = "Hint0", .expectedPath = "ALLConversation/Hint/Hint0"},
        SelectorCase{.convName = "HintOfTheDay", .expectedPath = "ALLConversation/Hint/HintOfTheDay"},
        // No row: the stem is the folder, with "Ending" stems filed under the endings.
        SelectorCase{.convName = "CenterFinished3", .expectedPath = "ALLConversation/CenterFinished/CenterFinished3"},
        SelectorCase{.convName = "OhmoriyamaEndingBad", .expectedPath = "ALLConversation/Ending/OhmoriyamaEndingBad"},
        SelectorCase{.convName = "Seito7-0", .expectedPath = "ALLConversation/Seito/Seito7-0"},
        // Short stems are their own folder, except the two short university names.
        SelectorCase{.convName = "Keio", .expectedPath = "ALLConversation/CenterFinished/Keio"},
        SelectorCase{.convName = "Oyu2", .expectedPath = "ALLConversation/CenterFinished/Oyu2"},
        SelectorCase{.convName = "Kamo3", .expectedPath = "ALLConversation/Kamo/Kamo3"}));

// The state is appended to the plain path, and the result is used only if that template exists:
// Kiryu3 with Good gives Kiryu3Good, while Kiryu2 with Dating and nothing listed falls back to
// Kiryu2. Null counts as no state, which is why the first row lists Kiryu2Null and still expects
// Kiryu2.
INSTANTIATE_TEST_SUITE_P(
    FlagVariant, Selector,
    ::testing::Values(
        SelectorCase{.convName = "Kiryu2", .character = "Kiryu", .state = "Null", .existing = {"ALLConversation/Kiryu/Kiryu2Null"},
                     .expectedPath = "ALLConversation/Kiryu/Kiryu2"},
        SelectorCase{.convName = "Kiryu3", .character = "Kiryu", .state = "Good", .existing = {"ALLConversation/Kiryu/Kiryu3Good"},
                     .expectedPath = "ALLConversation/Kiryu/Kiryu3Good"},
        SelectorCase{.convName = "Kiryu2", .character = "Kiryu", .state = "Dating", .existing = {},
                     .expectedPath = "ALLConversation/Kiryu/Kiryu2"},
        // A chance encounter's name already ends with its state: the doubled name, or itself.
        SelectorCase{.convName = "Ohmoriyama3Good", .character = "Ohmoriyama", .state = "Good", .existing = {},
                     .expectedPath = "ALLConversation/Ohmoriyama/Ohmoriyama3Good"},
        // The variant belongs to the folder's character, not to any name.
        SelectorCase{.convName = "Studied", .character = "Kiryu", .state = "Good", .existing = {"ALLConversation/General/StudiedGood"},
                     .expectedPath = "ALLConversation/General/Studied"}));

// The part after "Ending" moves to the front and the character's state decides the tail: Finished
// gives YagiyamaEndingBad, Dating gives YagiyamaEnding. No template is listed as existing, so
// "Bad" comes from the rename and not from the variant lookup.
INSTANTIATE_TEST_SUITE_P(
    EndingRename, Selector,
    ::testing::Values(SelectorCase{.convName = "EndingYagiyama", .character = "Yagiyama", .state = "Finished",
                                   .expectedPath = "ALLConversation/Ending/YagiyamaEndingBad", .expectedConvName = "YagiyamaEndingBad"},
                      SelectorCase{.convName = "EndingYagiyama", .character = "Yagiyama", .state = "Dating",
                                   .expectedPath = "ALLConversation/Ending/YagiyamaEnding", .expectedConvName = "YagiyamaEnding"},
                      // Only the rename leads to the sadder form.
                      SelectorCase{.convName = "YagiyamaEnding", .character = "Yagiyama", .state = "Finished",
                                   .expectedPath = "ALLConversation/Ending/YagiyamaEnding"}));

// A plain TEST can share the suite name because the parameterised suites are registered under
// their prefixes, as in Rows/Selector. It derives from ::testing::Test and not from the fixture
// above, so it has no GetParam.
TEST(Selector, AsksForTheVariantBeforeFallingBack) {
    Mystatus record;
    record.ConvName = "Kiryu2";
    record.FlagStateList[*record.slotOfCharacter("Kiryu")] = "Dating";
    std::vector<std::string> asked;
    const auto path = SetConversation::selectTemplate(record, [&](std::string_view name) {
        // The question is stored as its own string, so the list does not depend on how long the
        // viewed text lives.
        asked.emplace_back(name);
        return false;
    });
    EXPECT_EQ(path, "ALLConversation/Kiryu/Kiryu2");
    // Exactly one question is expected. The plain path is returned without asking whether it
    // exists, so the fallback comes back even though the lambda denies everything.
    EXPECT_EQ(asked, std::vector<std::string>{"ALLConversation/Kiryu/Kiryu2Dating"});
}

// The rows fill this by position, so the order of the three folders decides which rule each one is
// compared with.
struct ButtonCase {
    const char* chosen;
    const char* choiceFolder;
    const char* chanceFolder;
    const char* selectorFolder;
};

class ButtonFolders : public ::testing::TestWithParam<ButtonCase> {};

// Each name goes through all three rules, so a change that makes one rule behave like another
// shows up in the rows where they differ.
TEST_P(ButtonFolders, FollowTheirOwnShorterRules) {
    const ButtonCase& row = GetParam();
    EXPECT_EQ(ConversationNames::folderOf(row.chosen, FolderRule::ChoiceButton), row.choiceFolder);
    EXPECT_EQ(ConversationNames::folderOf(row.chosen, FolderRule::ChanceChoiceButton), row.chanceFolder);
    EXPECT_EQ(ConversationNames::folderOf(row.chosen, FolderRule::Selector), row.selectorFolder);
}

// TokyoPass separates all three rules: its own stem for the choice button, CenterFinished for the
// chance button, StaticEvent for the selector. Clube1 is General except for the choice button,
// which keeps the stem Clube, and Sotsugyosiki leaves its stem only under the selector.
INSTANTIATE_TEST_SUITE_P(Rows, ButtonFolders,
                         ::testing::Values(ButtonCase{"Kiryu2Good", "Kiryu", "Kiryu", "Kiryu"},
                                           ButtonCase{"Studied", "General", "General", "General"},
                                           ButtonCase{"Keio", "Keio", "CenterFinished", "CenterFinished"},
                                           ButtonCase{"Clube1", "Clube", "General", "General"},
                                           ButtonCase{"Draft5", "Draft", "Special", "Special"},
                                           ButtonCase{"TokyoPass", "TokyoPass", "CenterFinished", "StaticEvent"},
                                           ButtonCase{"EndingSave1", "EndingSave", "Ending", "Ending"},
                                           ButtonCase{"Owakare", "Special", "Special", "Special"},
                                           ButtonCase{"Sotsugyosiki", "Sotsugyosiki", "Sotsugyosiki", "StaticEvent"},
                                           ButtonCase{"Tohoku", "Tohoku", "CenterFinished", "CenterFinished"}));

// The state suffix goes in both modes; only the digit differs. With All the 8 is removed, with
// ZeroToSeven it stays and the stem is Ohmoriyama8. In Seito7-0 the hyphen goes together with the
// digits on both sides of it.
TEST(Stem, RemovesEightAndNineOnlyForTheFolderRules) {
    EXPECT_EQ(ConversationNames::stem("Ohmoriyama8Good", seishun::StemDigits::All), "Ohmoriyama");
    EXPECT_EQ(ConversationNames::stem("Ohmoriyama8Good", seishun::StemDigits::ZeroToSeven), "Ohmoriyama8");
    EXPECT_EQ(ConversationNames::stem("Seito7-0", seishun::StemDigits::ZeroToSeven), "Seito");
}

// Through the scene: the variant that exists is created, and the plain name where it does not.
TEST(SelectorScene, CreatesTheVariantOrThePlainTemplate) {
    testing_support::GameWorld game{1, {testing_support::conversationFixtures()}};
    // The state has to be set before open, because the template is chosen while the scene opens.
    game.record().FlagStateList[*game.record().slotOfCharacter("Kiryu")] = "Dating";
    game.open("Kiryu2");
    EXPECT_NE(game.world().find("Kiryu2Dating(Clone)"), nullptr);

    // A second world, so that neither the first conversation object nor its Dating state can
    // satisfy the checks below.
    testing_support::GameWorld other{1, {testing_support::conversationFixtures()}};
    other.record().FlagStateList[*other.record().slotOfCharacter("Kiryu")] = "Bad";
    other.open("Kiryu2");
    EXPECT_NE(other.conversation("Kiryu2"), nullptr);
    // Falling back is a normal outcome and must leave nothing in the log. The streamed part is
    // evaluated only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(other.tw.log.lines().empty()) << other.tw.log.lines().front();
}

} // namespace
