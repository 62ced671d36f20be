// The save store: the two student files, the automatic save and the save button, and what a
// broken file or a failed write leaves behind.
#include "flow/AudioTry.h"
#include "flow/StatusBox.h"
#include "platform/JsonRecord.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using seishun::Mystatus;
using seishun::SaveFlag;
using testing_support::fieldsOf;
using testing_support::GameWorld;

// The forty character slots in file order. Other slot arrays line up with this one by position, so
// index 7 is Kamo here and KamoFlag in the next list, and index 30 is Kiryu after sixteen NONE
// entries. Inserting a name in the middle would shift every later slot.
constexpr const char* kSlotNames =
    "[\"Ohmoriyama\",\"Yagiyama\",\"Utsunomiya\",\"Asahiyama\",\"Hakkeijima\",\"Seito\",\"Sakura\",\"Kamo\",\"Nasu\","
    "\"Ueno\",\"Oharai\",\"Echizen\",\"Kamokawa\",\"Sandwich\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\","
    "\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"Kiryu\",\"Ohji\","
    "\"Belize\",\"Kaikyo\",\"Kyoto\",\"Nagasaki\",\"Uozu\",\"Kuma\",\"Josco\",\"NONE\"]";
// Must stay parallel to kSlotNames: each named slot has its flag at the same index and each NONE
// stands opposite a NONE.
constexpr const char* kSlotFlags =
    "[\"OhmoriyamaFlag\",\"YagiyamaFlag\",\"UtsunomiyaFlag\",\"AsahiyamaFlag\",\"HakkeijimaFlag\",\"SeitoFlag\","
    "\"SakuraFlag\",\"KamoFlag\",\"NasuFlag\",\"UenoFlag\",\"OharaiFlag\",\"EchizenFlag\",\"KamokawaFlag\","
    "\"SandwichFlag\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\","
    "\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"NONE\",\"KiryuFlag\",\"OhjiFlag\",\"BelizeFlag\",\"KaikyoFlag\","
    "\"KyotoFlag\",\"NagasakiFlag\",\"UozuFlag\",\"KumaFlag\",\"JoscoFlag\",\"NONE\"]";

// Builds the text of a JSON array that holds one element n times, with no spaces, as the record
// writer leaves none. The element is raw JSON, so a string brings its own quotes:
// repeated("\"Null\"", 2) gives ["Null","Null"], and n = 0 gives [].
std::string repeated(const std::string& element, int n = 40) {
    std::string out = "[";
    for (int i = 0; i < n; ++i) out += (i > 0 ? "," : "") + element;
    return out + "]";
}

TEST(SaveStore, StartingValuesFileHoldsExactlyItsText) {
    GameWorld w;
    // Spelled out by hand rather than produced by writeRecord, so that a change of key order,
    // number format or default value in the record shows up here. The comparison is byte for byte;
    // a new field in the starting values needs its place in this text too.
    const std::string expected = std::string(
                                     "{\"ID\":1,\"NAME\":\"\",\"MAXHP\":100,\"MENTAL\":80,\"MAXMENTAL\":100,\"HP\":100,"
                                     "\"Japanese\":20,\"Math\":20,\"Science\":20,\"Social\":20,\"English\":20,\"Date\":1041,"
                                     "\"turn\":0,\"ItemList\":[],\"KillList\":[],\"ConvName\":\"\",\"MovieName\":\"\","
                                     "\"PPosission\":0,\"EPosission\":[],\"ESprite\":[],\"Edate\":[],\"Ebehave\":[],"
                                     "\"HumanList\":") +
                                 kSlotNames + ",\"humancountflag\":" + repeated("1") + ",\"FlagNameList\":" + kSlotFlags +
                                 ",\"FlagStateList\":" + repeated("\"Null\"") + ",\"NextRandomCheck\":" + repeated("true") +
                                 "}";
    EXPECT_EQ(w.file(seishun::kInitialFile), expected);
}

TEST(SaveStore, StartingValuesFileIsRewrittenAtEveryStart) {
    // A later start is needed here: the old file has to be in the folder before start() runs,
    // otherwise it would overwrite the fresh file instead of being overwritten.
    GameWorld w(GameWorld::Start::Later);
    w.write(seishun::kInitialFile, "{\"ID\":7}");
    w.start();
    EXPECT_EQ(w.file(seishun::kInitialFile), eng::writeRecord(seishun::InitialStatus()));
}

// The starting values name only some of the record's keys. LoadInitialData therefore has to read
// them over a fresh record and not over the current one, or the previous student's career and
// battle would pass to the new student.
TEST(SaveStore, NewStudentReadFromTheStartingValuesKeepsTheRecordsOwnDefaultsElsewhere) {
    GameWorld w;
    // These two keys are absent from the starting values, so only a fresh record can bring them
    // back to -1 and 浪人 below.
    w.store().Status.BattleEnemyNumber = 3;
    w.store().Status.university = "芸人";
    w.store().LoadInitialData();
    const Mystatus& s = w.store().Status;
    EXPECT_EQ(s.MENTAL, 80);
    for (float subject : {s.Japanese, s.Math, s.Science, s.Social, s.English}) EXPECT_EQ(subject, 20);
    EXPECT_EQ(s.Date, 1041);
    // Shows that a key present in the file wins over the default: a fresh record has turn 100, the
    // starting values say 0.
    EXPECT_EQ(s.turn, 0);
    EXPECT_EQ(s.ConvName, "");
    EXPECT_EQ(s.MovieName, "");
    EXPECT_EQ(s.BattleEnemyNumber, -1);
    EXPECT_EQ(s.university, "浪人");
    EXPECT_EQ(s.DELTAMENTAL, 0);
    EXPECT_EQ(s.koshienflag, false);
}

TEST(SaveStore, AFolderThatCannotBeWrittenStillBeginsANewStudentFromTheStartingValuesInMemory) {
    GameWorld w(GameWorld::Start::Later);
    // Set before start(), so that every write of the start-up fails at its first stage. With
    // nothing on storage, LoadInitialData must get the same values without the file.
    w.tw.storage->setFaultInjector([](std::string_view stage) { return stage == "open"; });
    w.start();  // no start-up write lands, and none stops the start
    EXPECT_FALSE(w.tw.storage->exists(seishun::kInitialFile));
    EXPECT_EQ(w.tw.storage->failedWrites(), 3u);  // the starting values, the records, their pristine copy
    w.store().LoadInitialData();
    // The expected student goes through text as well: the starting values are written, then read
    // over a default Mystatus, which fills in the keys they lack. readRecord returns an error or
    // nullopt, so nullopt means the text was accepted. The lambda uses EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    EXPECT_EQ(fieldsOf(w.store().Status), fieldsOf([] {
                  Mystatus expected;
                  EXPECT_EQ(eng::readRecord(eng::writeRecord(seishun::InitialStatus()), expected), std::nullopt);
                  return expected;
              }()));
}

// A student who is out of the ordinary in many fields yet still accepted by the loader: fractions,
// a negative subject, zero MENTAL, a repeated item. The refusal rows below damage its saved text
// one place at a time, so every value here must stay within its domain, or those rows would be
// refused for the wrong reason.
Mystatus unusualStudent() {
    Mystatus s;
    s.NAME = "佐藤";
    s.MAXHP = 130;
    s.HP = 52.3f;
    s.MAXMENTAL = 120.5f;
    s.MENTAL = 0;
    s.Japanese = 61.7f;
    s.Math = 45.25f;
    s.Science = -3;
    s.Social = 70;
    s.English = 33.3f;
    s.DELTAMAXHP = 5;
    s.DELTAHP = -10;
    s.DELTAMAXMENTAL = 1.5f;
    s.DELTAMENTAL = -0.1f;
    s.DELTAJapanese = 2;
    s.DELTAMath = 3;
    s.DELTAScience = 4;
    s.DELTASocial = 5;
    s.DELTAEnglish = 6;
    s.Date = 2123;
    s.turn = 37;
    s.a = 12;
    s.baseballcount = 9;
    s.koshienflag = true;
    // ItemList and KillList need at least two entries, since refusal rows overwrite index 1 of
    // each.
    s.ItemList = {"おにぎり", "すし", "おにぎり"};
    s.KillList = {"胡蝶の夢", "Subjunctive-mood"};
    s.ConvName = "Kamo3";
    s.MovieName = "NextDay";
    s.PPosission = 44;
    s.BattleEnemyNumber = 1;
    // The four monster lists EPosission, ESprite, Edate and Ebehave describe the same monsters by
    // index and must have equal lengths, here two. The 15 in Edate and the 3 in Ebehave are
    // accepted, while the refusal rows show 16 and 4 turned away.
    s.EPosission = {10, 20};
    s.ESprite = {{5}, {6}};
    s.Edate = {2, 15};
    s.Ebehave = {0, 3};
    s.score = 2;
    s.university = "慶凰大学";
    s.humancountflag[7] = 4;
    // Slots 7 and 30 are Kamo and Kiryu, one on each side of the NONE entries, so a shift within
    // the slot arrays would be noticed.
    s.FlagStateList[7] = "Dating";
    s.FlagStateList[30] = "Finished";
    s.NextRandomCheck[8] = false;
    return s;
}

TEST(SaveStore, StudentSavedAndReadBackIsEqualFieldByField) {
    GameWorld w;
    w.store().Status = unusualStudent();
    w.store().SavePlayerData();
    // Clears the record in memory, so that the values compared below can only have come from the
    // file.
    w.store().Status = Mystatus();
    w.store().LoadPlayerData();
    const auto saved = fieldsOf(unusualStudent());
    const auto loaded = fieldsOf(w.store().Status);
    // Stops here if the sizes differ, because the loop indexes both lists with one counter. Each
    // entry is a key with its JSON text, so a mismatch prints the name of the field.
    ASSERT_EQ(saved.size(), loaded.size());
    for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(loaded[i], saved[i]);
}

TEST(SaveStore, StudentWithNoItemsIsSavedWithAnEmptyListAndFullSlotArrays) {
    GameWorld w;
    w.store().SavePlayerData();
    const auto file = eng::Json::parse(w.file(seishun::kSaveFile));
    EXPECT_EQ(file["ItemList"], eng::Json::array());
    for (const char* key : {"HumanList", "humancountflag", "FlagNameList", "FlagStateList", "NextRandomCheck"}) {
        EXPECT_EQ(file[key].size(), 40u) << key;
    }
    // The save file's keys come in the record's order.
    const auto ordered = eng::OrderedJson::parse(w.file(seishun::kSaveFile));
    // OrderedJson keeps keys as they stand in the file, and fieldsOf lists them in the order in
    // which the record's fields() visits them. Comparing the two lists also catches a key that is
    // missing or extra.
    std::vector<std::string> keys;
    for (const auto& [key, value] : ordered.items()) keys.push_back(key);
    std::vector<std::string> expected;
    for (const auto& [key, value] : fieldsOf(Mystatus())) expected.push_back(key);
    EXPECT_EQ(keys, expected);
}

TEST(SaveStore, AutomaticSaveStampsThePassiveSaveInMemoryAndOnStorage) {
    GameWorld w;
    // Starts from a different flag, so that the PassiveSave seen afterwards must have been set by
    // the save itself.
    w.recordsStore().BigData.CorrectSaveFlag = SaveFlag::Punishment;
    w.store().SavePlayerData();
    EXPECT_TRUE(w.recordsStore().BigData.SaveOrNot);
    EXPECT_EQ(w.recordsStore().BigData.CorrectSaveFlag, SaveFlag::PassiveSave);
    const auto records = eng::Json::parse(w.file(seishun::kRecordsFile));
    EXPECT_EQ(records["SaveOrNot"], true);
    // The flag is stored as a number: 1 is PassiveSave, and the save button's test below finds 0
    // for an active save.
    EXPECT_EQ(records["CorrectSaveFlag"], 1);
}

TEST(SaveStore, SaveButtonStampsAnActiveSaveAndReturnsToTheTitleWithItsMusic) {
    GameWorld w;
    w.tw.world->loadScene("GameOrDic");
    w.tw.step();
    // Asks for other music before the save, so that the title clip has to come from the save
    // button's method.
    seishun::musicPlayer(w.world()).DailySoundPlay();
    w.store().Status.NAME = "鈴木";
    w.store().SavePlayerDataOnNANIWOScene();
    EXPECT_EQ(eng::Json::parse(w.file(seishun::kRecordsFile))["CorrectSaveFlag"], 0);
    EXPECT_EQ(eng::Json::parse(w.file(seishun::kRecordsFile))["SaveOrNot"], true);
    EXPECT_EQ(eng::Json::parse(w.file(seishun::kSaveFile))["NAME"], "鈴木");
    // The music has changed by the time the call returns, whereas the scene asked for is checked
    // only after the next frame.
    EXPECT_EQ(w.tw.music.clip(), "Music/title");
    w.tw.step();
    EXPECT_EQ(w.world().sceneName(), "TitleDummy");
}

// A save file that is not a record of the right shape is refused as a whole.
struct RefusalCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters and digits.
    const char* name;
    // Receives the text of a valid save. A row may alter one value through edited(), cut the text,
    // or ignore it and return something else.
    std::function<std::string(const std::string& goodText)> damage;  // returns the file's text
    // Matched as a substring. Rows that expect a key include its quotes, and its index for a list
    // element, so "ItemList[1]" proves that the error points to the exact entry.
    const char* fault;  // a word of the error
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

// Changes one thing in valid JSON text and leaves the rest, including the key order, as it was.
// The text must parse, so the rows for truncated and empty files do not go through here.
std::string edited(const std::string& text, const std::function<void(eng::OrderedJson&)>& edit) {
    auto json = eng::OrderedJson::parse(text);
    edit(json);
    return json.dump();
}

// A load must be all or nothing. The good text comes from a real save, is damaged and put back,
// and then a different student is made current; any field copied from the file before the fault
// was found would show in the comparison.
TEST_P(Refusal, LeavesTheCurrentStudentAsItWas) {
    GameWorld w;
    w.store().Status = unusualStudent();
    w.store().SavePlayerData();
    w.write(seishun::kSaveFile, GetParam().damage(w.file(seishun::kSaveFile)));
    Mystatus current;
    current.NAME = "いまの学生";
    current.Date = 1073;
    w.store().Status = current;
    // Stays empty if nothing is thrown, and then the search for the fault word fails. A load that
    // wrongly succeeds is therefore caught without a separate check.
    std::string fault;
    try {
        w.store().LoadPlayerData();
    } catch (const eng::EngineError& e) {
        fault = e.what();
    }
    EXPECT_EQ(fieldsOf(w.store().Status), fieldsOf(current));
    // The error, which the frame loop logs, names the file and the fault.
    EXPECT_NE(fault.find(seishun::kSaveFile), std::string::npos) << fault;
    EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
}

// The first seven rows break the shape of the file, the others keep it and break a single value.
// Several sit just beside something accepted: the good text has Edate 15 and Ebehave 3, the rows
// use 16 and 4; Subjunctive-mood is accepted, Subjunctive_mood is not; Date 1041 is a starting
// value, 1045 is refused. UnequalMonsterLists pushes a third entry into Edate while the other
// three lists keep two.
INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, Refusal,
    testing::Values(
        RefusalCase{"WrongType", [](const std::string& good) { return edited(good, [](auto& j) { j["Date"] = "2123"; }); }, "Date"},
        RefusalCase{"SlotArrayOf39",
                    [](const std::string& good) { return edited(good, [](auto& j) { j["humancountflag"].erase(0); }); },
                    "humancountflag"},
        RefusalCase{"UnequalMonsterLists",
                    [](const std::string& good) { return edited(good, [](auto& j) { j["Edate"].push_back(4); }); }, "monster"},
        RefusalCase{"WrongElementType",
                    [](const std::string& good) { return edited(good, [](auto& j) { j["ItemList"][1] = 3; }); }, "ItemList"},
        RefusalCase{"Truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }, "refused"},
        RefusalCase{"NotAnObject", [](const std::string&) { return std::string("[1041]"); }, "object"},
        RefusalCase{"Empty", [](const std::string&) { return std::string(); }, "refused"},
        // Values of the right JSON type outside the field's domain: a week after the largest
        // integer would overflow, a cursor past the slots or a monster outside every maze would
        // index past a table.
        RefusalCase{"DateBeyondEveryDate", [](const std::string& good) { return edited(good, [](auto& j) { j["Date"] = 2147483647; }); },
                    "\"Date\""},
        RefusalCase{"DateAfterTheLastWeek", [](const std::string& good) { return edited(good, [](auto& j) { j["Date"] = 3024; }); },
                    "\"Date\""},
        RefusalCase{"DateWithWeekFive", [](const std::string& good) { return edited(good, [](auto& j) { j["Date"] = 1045; }); },
                    "\"Date\""},
        RefusalCase{"CursorPastTheSlots", [](const std::string& good) { return edited(good, [](auto& j) { j["a"] = 41; }); }, "\"a\""},
        RefusalCase{"CounterNearOverflow",
                    [](const std::string& good) { return edited(good, [](auto& j) { j["baseballcount"] = 2147483647; }); },
                    "\"baseballcount\""},
        RefusalCase{"NegativeEpisode",
                    [](const std::string& good) { return edited(good, [](auto& j) { j["humancountflag"][3] = -1; }); },
                    "\"humancountflag[3]\""},
        RefusalCase{"HugeScore", [](const std::string& good) { return edited(good, [](auto& j) { j["Japanese"] = 3.0e38; }); },
                    "\"Japanese\""},
        RefusalCase{"UnknownItem", [](const std::string& good) { return edited(good, [](auto& j) { j["ItemList"][1] = "ピザ"; }); },
                    "\"ItemList[1]\""},
        RefusalCase{"MoveSpelledAsInTemplates",
                    [](const std::string& good) { return edited(good, [](auto& j) { j["KillList"][1] = "Subjunctive_mood"; }); },
                    "\"KillList[1]\""},
        RefusalCase{"UnknownCareer", [](const std::string& good) { return edited(good, [](auto& j) { j["university"] = "宇宙飛行士"; }); },
                    "\"university\""},
        RefusalCase{"UnknownFlagState",
                    [](const std::string& good) { return edited(good, [](auto& j) { j["FlagStateList"][2] = "Married"; }); },
                    "\"FlagStateList[2]\""},
        RefusalCase{"UnknownCharacter",
                    [](const std::string& good) { return edited(good, [](auto& j) { j["HumanList"][5] = "../../x"; }); },
                    "\"HumanList[5]\""},
        RefusalCase{"PlayerOutsideEveryMaze",
                    [](const std::string& good) { return edited(good, [](auto& j) { j["PPosission"] = 1024; }); }, "\"PPosission\""},
        RefusalCase{"MonsterOutsideEveryMaze",
                    [](const std::string& good) { return edited(good, [](auto& j) { j["EPosission"][1] = -7; }); },
                    "\"EPosission[1]\""},
        RefusalCase{"UnknownMonsterKind", [](const std::string& good) { return edited(good, [](auto& j) { j["Edate"][0] = 16; }); },
                    "\"Edate[0]\""},
        RefusalCase{"UnknownBehaviour", [](const std::string& good) { return edited(good, [](auto& j) { j["Ebehave"][0] = 4; }); },
                    "\"Ebehave[0]\""},
        RefusalCase{"BattleWithNoSuchMonster",
                    [](const std::string& good) { return edited(good, [](auto& j) { j["BattleEnemyNumber"] = 15; }); },
                    "\"BattleEnemyNumber\""}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

// A start writes the starting values and the records but no student file, so a world that has not
// saved has nothing to load. The refusal is the same EngineError, and the current student stays.
TEST(SaveStore, MissingSaveFileIsRefusedToo) {
    GameWorld w;
    w.store().Status.NAME = "いまの学生";
    EXPECT_THROW(w.store().LoadPlayerData(), eng::EngineError);
    EXPECT_EQ(w.store().Status.NAME, "いまの学生");
}

TEST(SaveStore, ValuesWithinTheirDomainsAreTakenAsTheyAre) {
    GameWorld w;
    // Only four keys, which is enough: a missing key is no fault, unlike a key with a bad value.
    // MENTAL may be negative, so -4 must arrive without being raised to zero.
    w.write(seishun::kSaveFile, "{\"NAME\":\"X\",\"Date\":1011,\"MENTAL\":-4,\"university\":\"芸人\"}");
    w.store().LoadPlayerData();
    EXPECT_EQ(w.store().Status.Date, 1011);
    EXPECT_EQ(w.store().Status.MENTAL, -4);
    EXPECT_EQ(w.store().Status.university, "芸人");
    EXPECT_EQ(w.store().Status.turn, 100);  // absent keys keep the fresh record's values
}

// A write that fails at any stage leaves the file it was replacing whole.
struct WriteFault {
    // One of the steps a storage write passes through, by the name the fault injector receives:
    // open, write, sync or rename.
    const char* stage;
    int failingWrite;  // 1: the records file, 2: the student file (the records come first)
};

class FailedWrite : public testing::TestWithParam<WriteFault> {};

// A save is two writes, the records and then the student. Whichever fails, SavePlayerData throws
// and the student file keeps its old bytes, because a failure in the first write must also prevent
// the second.
TEST_P(FailedWrite, KeepsTheOldFileAndStopsTheSave) {
    GameWorld w;
    Mystatus earlier;
    earlier.NAME = "前の学生";
    // Written before the injector is set, so that this preparation is neither counted nor made to
    // fail.
    w.write(seishun::kSaveFile, eng::writeRecord(earlier));
    const std::string oldStudent = w.file(seishun::kSaveFile);
    const std::string oldRecords = w.file(seishun::kRecordsFile);

    // Counts writes by their open stage, and counts before comparing, so that an open can itself
    // be the failing stage. For {"rename", 2} the first write's rename passes with opens at 1; the
    // second open makes it 2, its write and sync pass because the stage differs, and its rename
    // fails.
    int opens = 0;
    w.tw.storage->setFaultInjector([&](std::string_view stage) {
        if (stage == "open") ++opens;
        return opens == GetParam().failingWrite && stage == GetParam().stage;
    });
    w.store().Status.NAME = "次の学生";
    EXPECT_THROW(w.store().SavePlayerData(), eng::EngineError);
    // Later storage work must run normally, and the injector refers to the local counter, which is
    // destroyed before the world is.
    w.tw.storage->setFaultInjector(nullptr);

    EXPECT_EQ(w.file(seishun::kSaveFile), oldStudent);
    if (GetParam().failingWrite == 2) {
        // The records were written first and keep the new save flag.
        EXPECT_EQ(eng::Json::parse(w.file(seishun::kRecordsFile))["CorrectSaveFlag"], 1);
    } else {
        EXPECT_EQ(w.file(seishun::kRecordsFile), oldRecords);
    }
    // A write that was given up must also remove its temporary file, or failed saves would pile up
    // in the data folder.
    for (const auto& entry : std::filesystem::directory_iterator(w.tw.data.path())) {
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

// The name joins stage and file because write and rename occur for both: writeOfStudent and
// writeOfRecords. With the stage alone, two tests would have the same name.
INSTANTIATE_TEST_SUITE_P(Stages, FailedWrite,
                         testing::Values(WriteFault{"open", 2}, WriteFault{"write", 2}, WriteFault{"sync", 2},
                                         WriteFault{"rename", 2}, WriteFault{"write", 1}, WriteFault{"rename", 1}),
                         [](const testing::TestParamInfo<WriteFault>& row) {
                             return std::string(row.param.stage) + (row.param.failingWrite == 1 ? "OfRecords" : "OfStudent");
                         });

} // namespace
