// The content check of `seishun lint`, over a small asset folder with known faults.
#include "support/GameWorld.h"

#include "app/ContentChecker.h"
#include "platform/AssetStore.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct ContentCheck : ::testing::Test {
    eng::Log log;
    std::vector<std::string> faults;

    void SetUp() override {
        log.setEcho(false);
        const eng::AssetStore assets({testing_support::conversationFixtures() / "lint"}, log);
        faults = app::ContentChecker(assets).check();
    }
    [[nodiscard]] bool reported(std::string_view line) const {
        return std::find(faults.begin(), faults.end(), line) != faults.end();
    }
    [[nodiscard]] bool mentions(std::string_view fragment) const {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(fragment) != std::string::npos; });
    }
};

TEST_F(ContentCheck, ReportsEachFaultOfABrokenTemplate) {
    EXPECT_TRUE(reported("ALLConversation/General/StatusBroken.json: Univ: unknown Universities \"東京大学\""));
    EXPECT_TRUE(reported("ALLConversation/General/StatusBroken.json: lines[0].text: a line needs at least one character"));
}

TEST_F(ContentCheck, FollowsTheNamesTemplatesGive) {
    EXPECT_TRUE(reported("ALLConversation/Kiryu/Kiryu2.json: ChoisedConvName \"Kiryu2Bad\" leads to "
                         "ALLConversation/Kiryu/Kiryu2Bad, which does not exist"));
    EXPECT_FALSE(mentions("\"Kiryu2Good\""));
    // The chance-choice button files "Tokyo..." with the university words.
    EXPECT_TRUE(reported("ALLConversation/Nasu/Nasu2.json: ChoisedConvName \"TokyoPass\" leads to "
                         "ALLConversation/CenterFinished/TokyoPass, which does not exist"));
    EXPECT_TRUE(reported("ALLConversation/General/Lested.json: NextScene is NewConversation but NextConv names no conversation"));
    EXPECT_TRUE(reported("ALLConversation/General/Clubed.json: NextConv \"Lested\" is never used: NextScene is Event"));
    EXPECT_TRUE(reported("ALLConversation/Nasu/Nasu2.json: 4 answers in ChoiseText; a choice offers 2 or 3"));
}

TEST_F(ContentCheck, FollowsEachEpisodeToTheNextUnlessTheStoryEnds) {
    EXPECT_TRUE(reported("ALLConversation/Kiryu/Kiryu2Good.json: the next episode leads to ALLConversation/Kiryu/Kiryu3Good "
                         "(or ALLConversation/Kiryu/Kiryu3), which does not exist"));
    EXPECT_FALSE(mentions("Kiryu/Kiryu1.json")) << "Kiryu2 exists";
    EXPECT_FALSE(mentions("Kiryu/Kiryu6Good.json: the next episode")) << "a finished story has no next episode";
}

TEST_F(ContentCheck, ADatedEventMustNameItsSuccessor) {
    EXPECT_TRUE(mentions("ALLConversation/StaticEvent/StaticEvent1042.json: it ends with NextScene Event on the date of its dated event"));
}

TEST_F(ContentCheck, RequiresTheNamesTheGameProduces) {
    for (const char* name : {"ALLConversation/StaticEvent/StaticEvent1041", "ALLConversation/StaticEvent/StaticEvent3103",
                             "ALLConversation/StaticEvent/StaticEvent1022Uozu", "ALLConversation/StaticEvent/StaticEvent3023Samrai",
                             "ALLConversation/Special/Koshien", "ALLConversation/Special/Draft5", "ALLConversation/Special/Owakare",
                             "ALLConversation/Special/InCorrectSave", "ALLConversation/StaticEvent/Sotsugyosiki",
                             "ALLConversation/Ending/KumaEnding", "ALLConversation/Ending/EndingSave", "ALLConversation/Hint/Hint13",
                             "ALLConversation/General/Test_finish_all", "ALLConversation/CenterFinished/CenterFinished6",
                             "ALLConversation/StaticEvent/SonotaFail", "ALLConversation/Kuma/Kuma1"}) {
        EXPECT_TRUE(mentions(std::string(name) + ".json: missing; the game leads to it")) << name;
    }
    // Never reached: no such week, the tournament's and the second-stage exam's own names, and the
    // characters met only in dated events.
    for (const char* name : {"StaticEvent1040", "StaticEvent1063.json", "StaticEvent3023.json", "Sandwich1", "Sakura1", "Josco1",
                             "Hint14"}) {
        EXPECT_FALSE(mentions(name)) << name;
    }
    EXPECT_FALSE(mentions("General/Studied.json: missing"));
}

TEST_F(ContentCheck, AnEndingReachedFromOneEpisodeNeedsThatEpisode) {
    EXPECT_TRUE(reported("ALLConversation/Ohmoriyama/Ohmoriyama7.json: missing; the game leads to it (the only way to "
                         "OhmoriyamaEndingBad)"));
    EXPECT_TRUE(reported("ALLConversation/Seito/Seito7-0.json: missing; the game leads to it (the only way to SeitoEndingBad)"));
}

TEST_F(ContentCheck, AGirlfriendTemplateMustFillTheBlockLayout) {
    EXPECT_TRUE(mentions("ALLConversation/General/StatusKanojoShort.json: lines: a girlfriend conversation needs at least 17 lines"));
    EXPECT_FALSE(mentions("StatusKanojoDate.json: lines:"));
}

TEST_F(ContentCheck, FollowsAGirlfriendTemplatesDatedEventsOnTheDatesItCanPlay) {
    // Reached only from the girlfriend date of 2094: that day's forms, and no other date's.
    for (const char* form : {"Sakura", "Uozu", "manygirls", "nogirls"}) {
        EXPECT_TRUE(reported(std::string("ALLConversation/General/StatusKanojoDate.json: the dated event of 2094 leads to "
                                         "ALLConversation/StaticEvent/StaticEvent2094") +
                             form + ", which does not exist"))
            << form;
    }
    EXPECT_FALSE(mentions("StatusKanojoDate.json: the dated event of 1094"));
    EXPECT_FALSE(mentions("StatusKanojoDate.json: the dated event of 1063"));
    // Reached by nothing: any date of its own list, the tournament's and the second-stage
    // exam's included, which the event conversation's routing names otherwise.
    for (const char* date : {"1063", "3023", "1092", "3111"}) {
        EXPECT_TRUE(reported(std::string("ALLConversation/General/StatusKanojoAny.json: the dated event of ") + date +
                             " leads to ALLConversation/StaticEvent/StaticEvent" + date + ", which does not exist"))
            << date;
    }
    EXPECT_TRUE(mentions("StatusKanojoAny.json: the dated event of 1094 leads to ALLConversation/StaticEvent/StaticEvent1094Nasu"));
    EXPECT_FALSE(mentions("StatusKanojoAny.json: the dated event of 1042")) << "not in the girlfriend conversation's list";
}

TEST_F(ContentCheck, AGirlfriendDatedEventMustNameItsSuccessor) {
    EXPECT_TRUE(reported("ALLConversation/StaticEvent/StaticEvent1094nogirls.json: it ends with NextScene Event on 1094, "
                         "which selects StaticEvent1094nogirls again; name a fixed successor"));
}

TEST_F(ContentCheck, ReportsAGameNameOnce) {
    EXPECT_EQ(std::count_if(faults.begin(), faults.end(),
                            [](const std::string& f) { return f.starts_with("ALLConversation/Special/NoGirls.json"); }),
              1);
}

TEST_F(ContentCheck, ThePendingListOnlyShrinks) {
    // Listed and still missing: accepted.
    EXPECT_FALSE(mentions("StaticEvent/StaticEvent1071.json"));
    EXPECT_FALSE(mentions("Ending/YagiyamaEndingBad, which"));
    EXPECT_FALSE(mentions("Hint/Hint3.json"));
    // Listed but written, listed but needed by nothing, listed twice: faults.
    EXPECT_TRUE(reported("ALLConversation/lint-pending.txt: \"General/Studied\" exists now; take it off the list"));
    EXPECT_TRUE(reported("ALLConversation/lint-pending.txt: nothing leads to \"General/Nothing\" any more; take it off the list"));
    EXPECT_TRUE(reported("ALLConversation/lint-pending.txt: \"Hint/Hint3\" is listed twice"));
}

// The roads: what a game can reach from the names the game produces, and what the reached
// templates grant. The fixture's Kiryu road: 1 (Good) → 2Good, a choice → 2-1 (Finished) or
// 2-2 (Divorced); 3Bad can never come. The common test's morning passes through Kiryu9, whose
// form for a finished story grants a career.
struct RoadsCheck : ContentCheck {
    void SetUp() override {
        log.setEcho(false);
        const eng::AssetStore assets({testing_support::conversationFixtures() / "roads"}, log);
        faults = app::ContentChecker(assets).check();
    }
};

TEST_F(RoadsCheck, ReportsTheTemplatesNothingReaches) {
    EXPECT_TRUE(reported("ALLConversation/Kiryu/Kiryu3Bad.json: nothing leads to it, so no game can show it"));
    EXPECT_TRUE(reported("ALLConversation/Ueno/Ueno9.json: nothing leads to it, so no game can show it"));
    // Reached: a choice's answers, the flag's own form of a name, the test result's answers.
    for (const char* name : {"Kiryu/Kiryu2-2.json", "Kiryu/Kiryu9.json", "Kiryu/Kiryu9Finished.json", "CenterFinished/Keio.json",
                             "CenterFinished/Osaka.json", "Special/Draft1.json"}) {
        EXPECT_FALSE(mentions(std::string(name) + ": nothing leads")) << name;
    }
}

TEST_F(RoadsCheck, ReportsTheCareersNoRoadGrants) {
    const auto careerFault = [](std::string_view career) {
        return "career \"" + std::string(career) +
               "\": no road grants it (no conversation that a game reaches names it in Univ on the common test's date or at "
               "the end of an ending)";
    };
    // Named on an episode that may come on any week, after a periodic test, or nowhere.
    for (const char* career : {"MeTuber", "王阪大学", "塔強大学", "引きこもり"}) EXPECT_TRUE(reported(careerFault(career))) << career;
    // On the common test's date (through a test result, or a flag's form of the morning), at the
    // end of an ending, or every student's default.
    for (const char* career : {"芸人", "慶凰大学", "プロ野球選手", "浪人"}) EXPECT_FALSE(reported(careerFault(career))) << career;
    // The two that look like grants and are none.
    for (const auto& [file, career] : {std::pair{"Kiryu/Kiryu1", "MeTuber"}, std::pair{"CenterFinished/Osaka", "王阪大学"}}) {
        EXPECT_TRUE(reported("ALLConversation/" + std::string(file) + ".json: Univ \"" + career +
                             "\" never becomes the career: the routing writes it only on the common test's date or at the "
                             "end of an ending, and this conversation is neither"))
            << file;
    }
    EXPECT_FALSE(mentions("Kiryu9Finished.json: Univ"));
    EXPECT_FALSE(mentions("Keio.json: Univ"));
}

TEST_F(RoadsCheck, ReportsTheEndingsNoRoadReaches) {
    EXPECT_TRUE(reported("ALLConversation/Ending/KumaEnding.json: no road reaches it: no conversation that a game reaches sets "
                         "KumaFlag to \"Dating\" or \"Finished\""));
    // Yagiyama's two forms: her story only ever finishes, so the kept one is never told.
    EXPECT_TRUE(reported("ALLConversation/Ending/YagiyamaEnding.json: no road reaches it: no conversation that a game reaches "
                         "sets YagiyamaFlag to \"Dating\""));
    EXPECT_FALSE(mentions("YagiyamaEndingBad.json: no road"));
    EXPECT_FALSE(mentions("KiryuEnding.json: no road"));
}

TEST_F(RoadsCheck, ReportsTheGirlfriendsNeverDating) {
    for (const char* girl : {"Sakura", "Ueno", "Echizen", "Kamokawa", "Uozu"}) {
        EXPECT_TRUE(reported("girlfriend " + std::string(girl) + ": no conversation that a game reaches sets " + girl +
                             "Flag to \"Dating\", so her dates never play"))
            << girl;
    }
    EXPECT_FALSE(mentions("girlfriend Nasu"));
}

TEST_F(RoadsCheck, ReportsTheMovesAndItemsNoReachedTemplateGrants) {
    EXPECT_FALSE(mentions("special move \"胡蝶の夢\""));
    EXPECT_TRUE(reported("special move \"ネイピアの骨\": no conversation that a game reaches grants it in Kill_List"));
    EXPECT_FALSE(mentions("item \"おにぎり\""));
    EXPECT_TRUE(reported("item \"パン\": no conversation that a game reaches grants it in Item_List"));
    EXPECT_TRUE(reported("item \"ノンスター\": no conversation that a game reaches grants it in Item_List"));
}

} // namespace
