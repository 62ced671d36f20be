// The lifetime records store: its two files, the first and later launches, an unreadable
// records file, and recording a finished student.
#include "flow/StatusBox.h"
#include "platform/JsonRecord.h"
#include "state/BiggestSave.h"
#include "state/ChangeCorectSaveFlag.h"
#include "state/DataSaver_Loader.h"
#include "state/ZezirizuSave.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using seishun::MostBiggestData;
using seishun::SaveFlag;
using testing_support::fieldsOf;
using testing_support::GameWorld;

// Runs the lifetime records store through start-up, saving and failure, comparing what it holds in
// memory with what lies in its two files. A first launch writes both files from fresh records,
// while a later launch reads the records file prepared by the test before start() is called. Bad
// contents are moved aside so that a later save cannot destroy them, and saving is refused if they
// cannot be moved. The remaining tests finish students through the recording component and check
// the entry, the character and career marks, and the file.
TEST(LifetimeRecords, FirstLaunchCreatesBothFilesFromFreshRecords) {
    GameWorld w;
    for (const auto file : {seishun::kRecordsFile, seishun::kPristineRecordsFile}) {
        // The ordered JSON type keeps keys as written, which the comparison of key order below
        // depends on.
        const auto json = eng::OrderedJson::parse(w.file(file));
        EXPECT_EQ(json["RepeatCount"], 0) << file;
        EXPECT_EQ(json["SaveOrNot"], false) << file;
        EXPECT_EQ(json["CorrectSaveFlag"], 0) << file;
        EXPECT_EQ(json["HumanList"], eng::OrderedJson(MostBiggestData().HumanList)) << file;
        EXPECT_EQ(json["FlagStateList"], eng::OrderedJson(std::vector<bool>(40, false))) << file;
        EXPECT_EQ(json["SinroList"][16], "浪人") << file;
        EXPECT_EQ(json["SinroStateList"], eng::OrderedJson(std::vector<bool>(21, false))) << file;
        EXPECT_EQ(json["ZezirizusList"], eng::OrderedJson::array()) << file;
        EXPECT_EQ(json["challengemode"], true) << file;
        std::vector<std::string> keys;
        for (const auto& [key, value] : json.items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"RepeatCount", "SaveOrNot", "CorrectSaveFlag", "HumanList", "FlagStateList",
                                                  "SinroList", "SinroStateList", "ZezirizusList", "challengemode"}));
    }
}

// The order matters because a career's position here is also its position in SinroStateList: 浪人 at
// 16 and 芸人 at 18 are the slots the recording tests expect to be marked.
TEST(LifetimeRecords, CareerTableHoldsThe21CareersInOrder) {
    const MostBiggestData fresh;
    const std::vector<std::string> careers(fresh.SinroList.begin(), fresh.SinroList.end());
    EXPECT_EQ(careers, (std::vector<std::string>{"塔強大学", "究州大学", "統北大学", "王阪大学", "慶凰大学", "倭勢田大学", "冬田大学",
                                                 "旧潟大学", "烏取大学", "埼宝大学", "五重大学", "茶岡大学", "近鮪大学", "赤山大学",
                                                 "令和大学", "お湯の水大学", "浪人", "プロ野球選手", "芸人", "MeTuber", "引きこもり"}));
}

// The later start leaves the launch to the test, so both files must be in place before start().
TEST(LifetimeRecords, LaterLaunchReadsTheRecordsAndNeverRewritesThePristineCopy) {
    GameWorld w(GameWorld::Start::Later);
    MostBiggestData earlier;
    earlier.RepeatCount = 4;
    earlier.SaveOrNot = true;
    earlier.CorrectSaveFlag = SaveFlag::PassiveSave;
    seishun::ValueList senior;
    senior.Name = "先輩";
    senior.Japanese = 70.5f;
    senior.End = "芸人";
    earlier.ZezirizusList.push_back(senior);
    w.write(seishun::kRecordsFile, eng::writeRecord(earlier));
    // Deliberately unlike fresh records, whose count is 0, so that rewriting the copy at launch
    // would show up as a changed text.
    w.write(seishun::kPristineRecordsFile, "{\"RepeatCount\":1}");
    w.start();
    EXPECT_EQ(fieldsOf(w.recordsStore().BigData), fieldsOf(earlier));
    EXPECT_EQ(w.file(seishun::kPristineRecordsFile), "{\"RepeatCount\":1}");
}

// A records file that cannot be read would be overwritten by the next save with fresh records,
// losing the finished students of every earlier game: it is set aside first.
class UnreadableRecords : public testing::TestWithParam<const char*> {};

TEST_P(UnreadableRecords, AreSetAsideAndTheGameGoesOnWithFreshRecords) {
    GameWorld w(GameWorld::Start::Later);
    w.write(seishun::kRecordsFile, GetParam());
    w.start();
    EXPECT_EQ(fieldsOf(w.recordsStore().BigData), fieldsOf(MostBiggestData()));
    // Numbering starts at 1, and with no earlier file set aside the first name is free.
    const std::string aside = std::string(seishun::kRecordsFile) + ".unreadable-1";
    EXPECT_EQ(w.file(aside), GetParam());
    EXPECT_TRUE(w.tw.log.contains("kept as"));

    // An ordinary save now creates a new records file in the old one's place. The copy set aside
    // must still hold the original bytes afterwards.
    w.store().SavePlayerData();
    EXPECT_EQ(eng::Json::parse(w.file(seishun::kRecordsFile))["SaveOrNot"], true);
    EXPECT_EQ(w.file(aside), GetParam());
}

// Names the rows by position, since the file contents hold characters a test name may not contain.
// The names must keep the order and number of the values below.
std::string unreadableName(const testing::TestParamInfo<const char*>& row) {
    constexpr const char* kNames[] = {"Truncated",   "NotJson",        "ShortSlotArray",  "WrongType",
                                      "NotAnObject", "UnknownSaveFlag", "HugeRepeatCount", "UnknownCareer"};
    return kNames[row.index];
}

// The rows go from text that does not parse to valid JSON the record refuses: a slot array with 2
// entries, a string for a bool, an array for the object, a save flag of 3, and an oversized count.
// The last row has the right 21 careers in number, so it is the unknown name that gets it refused,
// not the length.
INSTANTIATE_TEST_SUITE_P(Files, UnreadableRecords,
                         testing::Values("{\"RepeatCount\":3,\"ZezirizusList\":[{\"Name\":\"先", "not json",
                                         "{\"FlagStateList\":[true,false]}", "{\"SaveOrNot\":\"yes\"}", "[]",
                                         "{\"CorrectSaveFlag\":3}", "{\"RepeatCount\":2147483647}",
                                         "{\"SinroList\":[\"宇宙\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\","
                                         "\"13\",\"14\",\"15\",\"16\",\"17\",\"18\",\"19\",\"20\"]}"),
                         unreadableName);

// Records of earlier games, as a later launch finds them.
MostBiggestData recordsWithHistory() {
    // The marks agree with the entry below: slot 7 is Kamo, named in finishedpeople, and career 4
    // is 慶凰大学, the student's End.
    MostBiggestData records;
    records.SaveOrNot = true;
    records.FlagStateList[7] = true;
    records.SinroStateList[4] = true;
    seishun::ValueList senior;
    senior.Name = "先輩";
    senior.End = "慶凰大学";
    senior.finishedpeople = "/Kamo";
    records.ZezirizusList.push_back(senior);
    return records;
}

TEST(LifetimeRecords, AreReadBeforeAFailedStartUpWriteAndSoNeverWrittenOverWithFreshOnes) {
    GameWorld w(GameWorld::Start::Later);
    w.write(seishun::kRecordsFile, eng::writeRecord(recordsWithHistory()));
    // The pristine copy is missing; writing it fails as a full disk would.
    int opens = 0;
    // Counts opened files and fails a write only while the count stands at 2. The third open moves
    // the count on, so the save further down succeeds although the injector is still installed.
    w.tw.storage->setFaultInjector([&](std::string_view stage) {
        if (stage == "open") ++opens;
        return opens == 2 && stage == "write";
    });
    w.start();
    // Proves that the injected failure really hit the pristine copy; without this the test could
    // pass with nothing having failed.
    EXPECT_TRUE(w.tw.log.contains("bigInitial.json"));
    EXPECT_EQ(fieldsOf(w.recordsStore().BigData), fieldsOf(recordsWithHistory()));

    w.store().SavePlayerData();
    MostBiggestData expected = recordsWithHistory();
    // The save itself sets this flag, and SaveOrNot was already true in the history, so everything
    // else must come back from the file unchanged.
    expected.CorrectSaveFlag = SaveFlag::PassiveSave;
    MostBiggestData saved;
    // Reading reports an error through the optional, so an empty result means success.
    ASSERT_EQ(eng::readRecord(w.file(seishun::kRecordsFile), saved), std::nullopt);
    EXPECT_EQ(fieldsOf(saved), fieldsOf(expected));
}

TEST(LifetimeRecords, ThatCanBeNeitherReadNorSetAsideAreNeverWrittenOver) {
    GameWorld w(GameWorld::Start::Later);
    // Text cut off inside a string, so it cannot be parsed and the store will try to move it
    // aside.
    w.write(seishun::kRecordsFile, "{\"RepeatCount\":3,\"ZezirizusList\":[{\"Name\":\"先");
    // Every name it could be set aside under is taken.
    for (int n = 1; n < 1000; ++n) std::ofstream(w.tw.storage->pathOf(std::string(seishun::kRecordsFile) + ".unreadable-" + std::to_string(n)));
    const std::string kept = w.file(seishun::kRecordsFile);
    w.start();
    EXPECT_TRUE(w.tw.log.contains("not written over"));
    // With no free name left the save must throw rather than replace the only copy of the old
    // records, and the file is compared whole afterwards.
    EXPECT_THROW(w.store().SavePlayerData(), eng::EngineError);
    EXPECT_EQ(w.file(seishun::kRecordsFile), kept);
}

// Adding the component and running one step is enough: a Punishment left in memory becomes
// ActiveSave.
TEST(LifetimeRecords, ChangeCorectSaveFlagClearsThePunishmentWhenCreated) {
    GameWorld w;
    w.recordsStore().BigData.CorrectSaveFlag = SaveFlag::Punishment;
    w.world().create("Clearer").add<seishun::ChangeCorectSaveFlag>();
    w.tw.step();
    EXPECT_EQ(w.recordsStore().BigData.CorrectSaveFlag, SaveFlag::ActiveSave);
}

// The count of 9 is saved first so that memory and file can be told apart: after the load, memory
// has the pristine 0 while the records file still has 9. Making the reset last would take another
// save.
TEST(LifetimeRecords, ReadingThePristineCopyPutsTheRecordsBackInMemoryOnly) {
    GameWorld w;
    w.recordsStore().BigData.RepeatCount = 9;
    w.recordsStore().SaveBiggestData();
    w.recordsStore().LoadInitialBigData();
    EXPECT_EQ(w.recordsStore().BigData.RepeatCount, 0);
    EXPECT_EQ(eng::Json::parse(w.file(seishun::kRecordsFile))["RepeatCount"], 9);
}

// Recording finished students.
struct Finished {
    // Slots not listed keep the fresh state "Null", which does not count as completed.
    std::vector<std::pair<std::size_t, const char*>> flags;  // slot, state
    const char* career;
};

// Replaces the whole player record, so a second student inherits no flags or marks from the first,
// while the lifetime records carry on. SaveOrNot is raised beforehand so that a test can see the
// recording lower it. The recording happens when the component is created and the world steps
// once.
void finishStudent(GameWorld& w, const Finished& student, const char* name = "卒業生") {
    seishun::Mystatus s;
    s.NAME = name;
    s.Japanese = 55.5f;
    s.Social = 41;
    s.university = student.career;
    for (const auto& [slot, state] : student.flags) s.FlagStateList[slot] = state;
    w.store().Status = s;
    w.recordsStore().BigData.SaveOrNot = true;
    w.world().create("EndingSave").add<seishun::ZezirizuSave>();
    w.tw.step();
}

// Dating and Finished count as completed, Divorced and Good do not. Of slots 6 to 9 just 7 and 8
// are marked, and their names are joined with a leading slash each, giving "/Kamo/Nasu".
TEST(FinishedStudents, CompletedCharactersAndTheCareerAreRecorded) {
    GameWorld w;
    finishStudent(w, {{{7, "Dating"}, {8, "Finished"}, {9, "Divorced"}, {6, "Good"}}, "浪人"});
    const MostBiggestData& records = w.recordsStore().BigData;
    ASSERT_EQ(records.ZezirizusList.size(), 1u);
    const seishun::ValueList& entry = records.ZezirizusList[0];
    EXPECT_EQ(entry.Name, "卒業生");
    EXPECT_EQ(entry.Japanese, 55.5f);
    EXPECT_EQ(entry.Social, 41);
    EXPECT_EQ(entry.End, "浪人");
    EXPECT_EQ(entry.finishedpeople, "/Kamo/Nasu");
    EXPECT_EQ(entry.Message, "");
    for (std::size_t i = 0; i < records.FlagStateList.size(); ++i) EXPECT_EQ(records.FlagStateList[i], i == 7 || i == 8) << i;
    for (std::size_t i = 0; i < records.SinroStateList.size(); ++i) EXPECT_EQ(records.SinroStateList[i], i == 16) << i;
    EXPECT_FALSE(records.SaveOrNot);
    const auto file = eng::Json::parse(w.file(seishun::kRecordsFile));
    EXPECT_EQ(file["ZezirizusList"][0]["finishedpeople"], "/Kamo/Nasu");
    EXPECT_EQ(file["SaveOrNot"], false);
}

// A career mark is a yes or no per career, so repeating 芸人 leaves slot 18 as the single mark,
// whereas entries are appended per student in the order they finished.
TEST(FinishedStudents, TwoStudentsOfOneCareerLeaveOneCareerMarkAndTwoEntries) {
    GameWorld w;
    finishStudent(w, {{}, "芸人"}, "一人目");
    finishStudent(w, {{}, "芸人"}, "二人目");
    const MostBiggestData& records = w.recordsStore().BigData;
    ASSERT_EQ(records.ZezirizusList.size(), 2u);
    EXPECT_EQ(records.ZezirizusList[0].Name, "一人目");
    EXPECT_EQ(records.ZezirizusList[1].Name, "二人目");
    EXPECT_EQ(std::count(records.SinroStateList.begin(), records.SinroStateList.end(), true), 1);
    EXPECT_TRUE(records.SinroStateList[18]);
    EXPECT_EQ(records.ZezirizusList[1].finishedpeople, "");
    EXPECT_EQ(eng::Json::parse(w.file(seishun::kRecordsFile))["ZezirizusList"][1]["finishedpeople"], "");
}

// The slot is found by searching the loaded list, not taken from a fixed number. After the swap 浪人
// stands at 18, so mark 18 is set and 16 stays clear.
TEST(FinishedStudents, CareerIsMarkedWhereTheRecordsOwnCareerListNamesIt) {
    GameWorld w(GameWorld::Start::Later);
    MostBiggestData earlier;
    std::swap(earlier.SinroList[16], earlier.SinroList[18]);  // a records file with its careers in another order
    w.write(seishun::kRecordsFile, eng::writeRecord(earlier));
    w.start();
    finishStudent(w, {{}, "浪人"});
    const MostBiggestData& records = w.recordsStore().BigData;
    for (std::size_t i = 0; i < records.SinroStateList.size(); ++i) EXPECT_EQ(records.SinroStateList[i], i == 18) << i;
}

TEST(FinishedStudents, FailedWriteKeepsTheEntryInMemoryForTheNextWrite) {
    GameWorld w;
    // Failing at the rename leaves the records file from the first launch in place, which is why
    // it still parses and shows 0 entries.
    w.tw.storage->setFaultInjector([](std::string_view stage) { return stage == "rename"; });
    finishStudent(w, {{}, "浪人"});
    w.tw.storage->setFaultInjector(nullptr);
    EXPECT_EQ(w.recordsStore().BigData.ZezirizusList.size(), 1u);
    EXPECT_EQ(eng::Json::parse(w.file(seishun::kRecordsFile))["ZezirizusList"].size(), 0u);
    // With the fault lifted, an ordinary save writes the entry kept in memory, so the student is
    // delayed on disk but not lost.
    w.recordsStore().SaveBiggestData();
    EXPECT_EQ(eng::Json::parse(w.file(seishun::kRecordsFile))["ZezirizusList"].size(), 1u);
}

} // namespace
