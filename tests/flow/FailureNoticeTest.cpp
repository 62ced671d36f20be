// Failures that reach the player: a save that fails, a folder that cannot be written, a stored
// student that cannot be read. Each shows the notice with a way on; the files stay as they were.
#include "flow/AudioTry.h"
#include "flow/ErrorNotice.h"
#include "flow/StatusBox.h"
#include "platform/JsonRecord.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_support::GameWorld;
using seishun::Mystatus;

// Every write fails as on a full disk while `full` is true.
struct FullDisk {
    explicit FullDisk(GameWorld& game) {
        game.tw.storage->setFaultInjector([this](std::string_view stage) { return full && stage == "write"; });
    }
    bool full = true;
};

std::string noticeText(GameWorld& g) {
    eng::Object* text = g.world().find(seishun::kErrorNoticeText);
    return text != nullptr ? text->require<eng::Label>().text : "<no notice>";
}

// A continued student at the end of week 1072, whose save is on storage.
void endOfWeek(GameWorld& g) {
    g.bootInto("NANIWO");
    g.store().Status.NAME = "前の週";
    g.store().Status.Date = 1072;
    g.store().SavePlayerData();
    g.store().Status.NAME = "次の週";
    g.store().Status.MovieName = "NextDay";
    g.world().loadScene("Movie");
    g.tw.step(2);
}

TEST(FailedWeekSave, IsToldAndNeverLeavesThePlayerInTheTransition) {
    GameWorld g{GameWorld::Start::Later};
    endOfWeek(g);
    const std::string student = g.file(seishun::kSaveFile);
    const std::string records = g.file(seishun::kRecordsFile);
    FullDisk disk(g);
    g.run(2.1);
    ASSERT_TRUE(g.active(seishun::kErrorNotice));
    EXPECT_NE(noticeText(g).find("セーブできませんでした"), std::string::npos) << noticeText(g);
    EXPECT_NE(noticeText(g).find("これまでのセーブデータは失われていません"), std::string::npos);
    EXPECT_TRUE(g.active(seishun::kErrorRetry));
    EXPECT_TRUE(g.active(seishun::kErrorGoOn));
    EXPECT_TRUE(g.tw.log.contains("the automatic save failed"));
    EXPECT_EQ(g.store().Status.Date, 1073);

    // Taps anywhere else change nothing.
    for (int i = 0; i < 20; ++i) g.tap();
    EXPECT_EQ(g.scene(), "Movie");
    EXPECT_EQ(g.file(seishun::kSaveFile), student);
    EXPECT_EQ(g.file(seishun::kRecordsFile), records);

    // Trying again while the disk is still full tells it again; once there is room, it saves.
    g.click(seishun::kErrorRetry);
    EXPECT_TRUE(g.active(seishun::kErrorNotice));
    EXPECT_EQ(g.scene(), "Movie");
    disk.full = false;
    g.click(seishun::kErrorRetry);
    g.tw.step();
    EXPECT_EQ(g.scene(), "NANIWO");
    EXPECT_EQ(eng::Json::parse(g.file(seishun::kSaveFile))["NAME"], "次の週");
    EXPECT_EQ(eng::Json::parse(g.file(seishun::kSaveFile))["Date"], 1073);
}

TEST(FailedWeekSave, GoingOnOpensTheWeekUnsavedAndLaterFailuresAreOnlyLogged) {
    GameWorld g{GameWorld::Start::Later};
    endOfWeek(g);
    const std::string student = g.file(seishun::kSaveFile);
    FullDisk disk(g);
    g.run(2.1);
    g.click(seishun::kErrorGoOn);
    g.tw.step();
    EXPECT_EQ(g.scene(), "NANIWO");
    EXPECT_EQ(g.store().Status.Date, 1073);
    EXPECT_EQ(g.file(seishun::kSaveFile), student);

    // The player chose to play on without saving: the next week's failure does not ask again.
    g.tw.log.clear();
    g.store().Status.MovieName = "NextDay";
    g.world().loadScene("Movie");
    g.tw.step();
    g.run(2.2);
    EXPECT_EQ(g.scene(), "NANIWO");
    EXPECT_EQ(g.store().Status.Date, 1074);
    EXPECT_TRUE(g.tw.log.contains("the automatic save failed"));

    // A save that works again ends it: the one after that is told once more.
    disk.full = false;
    g.store().Status.MovieName = "NextDay";
    g.world().loadScene("Movie");
    g.tw.step();
    g.run(2.2);
    EXPECT_EQ(eng::Json::parse(g.file(seishun::kSaveFile))["Date"], 1081);
    disk.full = true;
    g.store().Status.MovieName = "NextDay";
    g.world().loadScene("Movie");
    g.tw.step();
    g.run(2.2);
    EXPECT_EQ(g.scene(), "Movie");
    EXPECT_TRUE(g.active(seishun::kErrorNotice));
}

TEST(FailedSaveButton, IsToldAndGoingOnStaysInTheWeekWithItsMusic) {
    GameWorld g{GameWorld::Start::Later};
    g.bootInto("NANIWO");
    g.store().Status.NAME = "鈴木";
    g.store().SavePlayerData();
    const std::string student = g.file(seishun::kSaveFile);
    seishun::musicPlayer(g.world()).DailySoundPlay();
    g.run(1.5);
    g.tap();  // the week's menu
    FullDisk disk(g);
    g.store().Status.NAME = "鈴木二郎";
    g.click("SaveButton");
    ASSERT_TRUE(g.active(seishun::kErrorNotice));
    EXPECT_TRUE(g.active(seishun::kErrorRetry));
    g.click(seishun::kErrorGoOn);
    g.tw.step();
    EXPECT_EQ(g.scene(), "NANIWO");
    EXPECT_EQ(g.tw.music.clip(), "Music/daily");
    EXPECT_EQ(g.file(seishun::kSaveFile), student);

    disk.full = false;
    g.click("SaveButton");
    g.tw.step();
    EXPECT_EQ(g.scene(), "TitleDummy");
    EXPECT_EQ(eng::Json::parse(g.file(seishun::kSaveFile))["NAME"], "鈴木二郎");
}

TEST(BrokenStoredStudent, IsToldAndTheFirstChoiceComesBack) {
    GameWorld g{GameWorld::Start::Later};
    seishun::MostBiggestData records;
    records.SaveOrNot = true;
    g.earlierRecords(records);
    ASSERT_TRUE(g.tw.storage->writeText(seishun::kSaveFile, "{\"NAME\":\"途中"));
    g.bootInto("LoadScene");
    g.click("Continue");
    g.click("Cyes");
    g.tw.step();
    EXPECT_EQ(g.scene(), "LoadScene");
    ASSERT_TRUE(g.active(seishun::kErrorNotice));
    EXPECT_NE(noticeText(g).find("読み込めませんでした"), std::string::npos) << noticeText(g);
    EXPECT_FALSE(g.active(seishun::kErrorRetry));
    g.click(seishun::kErrorGoOn);
    EXPECT_FALSE(g.active(seishun::kErrorNotice));
    EXPECT_TRUE(g.active("Continue"));
    EXPECT_TRUE(g.active("Beginning"));
    EXPECT_FALSE(g.active("Cyes"));
    EXPECT_EQ(g.file(seishun::kSaveFile), "{\"NAME\":\"途中");
}

// Reads the message window of "LoadScene" to its end.
void readMessage(GameWorld& g) {
    for (int n = 0; n < 20 && g.scene() == "LoadScene" && g.world().require("MessageUI").childAt(0)->activeSelf(); ++n) g.tap();
}

// From the menu to the first conversation of a new student named `name`.
void beginNewStudent(GameWorld& g, const std::string& name) {
    g.world().loadScene("LoadScene");
    g.tw.step(2);
    g.click("Beginning");
    g.click("Byes");
    readMessage(g);
    g.world().require("NameInput").require<eng::InputField>().setText(name);
    g.tw.step();
    g.click("Decide");
    readMessage(g);
    g.click("Nyes");
    readMessage(g);
    g.tw.step();
}

TEST(UnwritableFolder, IsToldOnceAtTheTitleAndANewStudentIsPlayedWithoutSaving) {
    GameWorld g{GameWorld::Start::Later};
    g.tw.storage->setFaultInjector([](std::string_view stage) { return stage == "open"; });
    g.boot();
    g.tw.step();
    ASSERT_TRUE(g.active(seishun::kErrorNotice));
    EXPECT_NE(noticeText(g).find("書き込めませんでした"), std::string::npos) << noticeText(g);
    EXPECT_NE(noticeText(g).find("これまでのセーブデータは失われていません"), std::string::npos);
    EXPECT_FALSE(g.active(seishun::kErrorRetry));
    g.tap();  // the notice takes the tap: the title stays
    EXPECT_EQ(g.scene(), "TitleDummy");
    g.click(seishun::kErrorGoOn);
    EXPECT_FALSE(g.active(seishun::kErrorNotice));

    beginNewStudent(g, "テスト");
    EXPECT_EQ(g.scene(), "NewConversation");
    EXPECT_EQ(g.store().Status.NAME, "テスト");
    EXPECT_EQ(g.store().Status.ConvName, "StaticEvent1041");
    EXPECT_FALSE(g.tw.storage->exists(seishun::kSaveFile));

    // Told once: coming back to the title asks nothing.
    g.world().loadScene("TitleDummy");
    g.tw.step(2);
    EXPECT_FALSE(g.active(seishun::kErrorNotice));
}

TEST(FailedNamingSave, IsToldAndNamingGoesOnWhenThePlayerGoesOn) {
    GameWorld g{GameWorld::Start::Later};
    g.earlierRecords();
    g.boot();
    FullDisk disk(g);
    g.world().loadScene("LoadScene");
    g.tw.step(2);
    g.click("Beginning");
    g.click("Byes");
    readMessage(g);
    g.world().require("NameInput").require<eng::InputField>().setText("テ");
    g.tw.step();
    ASSERT_TRUE(g.active(seishun::kErrorNotice));
    EXPECT_FALSE(g.active("Decide"));
    g.click(seishun::kErrorGoOn);
    EXPECT_TRUE(g.active("Decide"));
    g.world().require("NameInput").require<eng::InputField>().setText("テスト");
    g.tw.step();
    EXPECT_FALSE(g.active(seishun::kErrorNotice));
    EXPECT_EQ(g.store().Status.NAME, "テスト");
}

} // namespace
