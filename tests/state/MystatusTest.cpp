// The player record: its fresh values, the character slots and the week advance.
#include "state/InitialStatus.h"
#include "state/Mystatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using seishun::Mystatus;

// Pins the values of a fresh player record, the layout of its character slots and the rules of its
// calendar. Names and flag names lie in parallel arrays, and a lookup turns either into a slot
// number, through which the state is read. A date is one number made of grade, month and week, for
// example 2123 for grade 2, month 12, week 3. Advancing by a week rewrites that number until
// graduation, where it stops.
TEST(Mystatus, FreshRecordHoldsTheStartingValuesOfAStudent) {
    const Mystatus s;
    EXPECT_EQ(s.ID, 1);
    EXPECT_EQ(s.NAME, "");
    EXPECT_EQ(s.MAXHP, 100);
    EXPECT_EQ(s.HP, 100);
    EXPECT_EQ(s.MAXMENTAL, 100);
    EXPECT_EQ(s.MENTAL, 100);
    for (float subject : {s.Japanese, s.Math, s.Science, s.Social, s.English}) EXPECT_EQ(subject, 30);
    for (float pending : {s.DELTAMAXHP, s.DELTAHP, s.DELTAMAXMENTAL, s.DELTAMENTAL, s.DELTAJapanese, s.DELTAMath,
                          s.DELTAScience, s.DELTASocial, s.DELTAEnglish}) {
        EXPECT_EQ(pending, 0);
    }
    EXPECT_EQ(s.Date, 1041);
    EXPECT_EQ(s.turn, 100);
    EXPECT_EQ(s.a, 0);
    EXPECT_EQ(s.baseballcount, 0);
    EXPECT_FALSE(s.koshienflag);
    EXPECT_TRUE(s.ItemList.empty());
    EXPECT_TRUE(s.KillList.empty());
    EXPECT_EQ(s.ConvName, "");
    EXPECT_EQ(s.MovieName, "");
    EXPECT_EQ(s.PPosission, 0);
    EXPECT_EQ(s.BattleEnemyNumber, -1);
    EXPECT_TRUE(s.EPosission.empty() && s.ESprite.empty() && s.Edate.empty() && s.Ebehave.empty());
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.university, "浪人");
}

// Characters fill slots 0 to 13 and 30 to 38, which makes 14 + 9 = 23. Slots 14 to 29 and slot 39
// are the 17 empty ones.
TEST(Mystatus, SlotArraysHold23CharactersAnd17EmptySlots) {
    const Mystatus s;
    EXPECT_EQ(std::count(s.HumanList.begin(), s.HumanList.end(), "NONE"), 17);
    EXPECT_EQ(std::count(s.FlagNameList.begin(), s.FlagNameList.end(), "NONE"), 17);
    for (std::size_t i = 0; i < s.HumanList.size(); ++i) {
        // Both arrays must agree slot by slot: a flag name is the character's name with "Flag"
        // added, and an empty slot reads "NONE" in both.
        const std::string expectedFlag = s.HumanList[i] == "NONE" ? "NONE" : s.HumanList[i] + "Flag";
        EXPECT_EQ(s.FlagNameList[i], expectedFlag) << "slot " << i;
        EXPECT_EQ(s.humancountflag[i], 1) << "slot " << i;
        EXPECT_EQ(s.FlagStateList[i], "Null") << "slot " << i;
        EXPECT_TRUE(s.NextRandomCheck[i]) << "slot " << i;
    }
}

struct SlotCase {
    std::size_t slot;
    const char* name;
};

class SlotTable : public testing::TestWithParam<SlotCase> {};

TEST_P(SlotTable, CharacterSitsInItsSlot) {
    const Mystatus s;
    EXPECT_EQ(s.HumanList[GetParam().slot], GetParam().name);
    // "NONE" stands in 17 slots, so looking it up could not lead back to one particular slot.
    if (std::string(GetParam().name) != "NONE") {
        EXPECT_EQ(s.slotOfCharacter(GetParam().name), GetParam().slot);
        EXPECT_EQ(s.slotOfFlag(std::string(GetParam().name) + "Flag"), GetParam().slot);
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, SlotTable,
                         testing::Values(SlotCase{0, "Ohmoriyama"}, SlotCase{1, "Yagiyama"}, SlotCase{2, "Utsunomiya"},
                                         SlotCase{3, "Asahiyama"}, SlotCase{4, "Hakkeijima"}, SlotCase{5, "Seito"},
                                         SlotCase{6, "Sakura"}, SlotCase{7, "Kamo"}, SlotCase{8, "Nasu"}, SlotCase{9, "Ueno"},
                                         SlotCase{10, "Oharai"}, SlotCase{11, "Echizen"}, SlotCase{12, "Kamokawa"},
                                         SlotCase{13, "Sandwich"}, SlotCase{14, "NONE"}, SlotCase{29, "NONE"},
                                         SlotCase{30, "Kiryu"}, SlotCase{31, "Ohji"}, SlotCase{32, "Belize"},
                                         SlotCase{33, "Kaikyo"}, SlotCase{34, "Kyoto"}, SlotCase{35, "Nagasaki"},
                                         SlotCase{36, "Uozu"}, SlotCase{37, "Kuma"}, SlotCase{38, "Josco"},
                                         SlotCase{39, "NONE"}),
                         [](const testing::TestParamInfo<SlotCase>& row) {
                             // The slot number keeps test names unique, since "NONE" appears in
                             // three rows.
                             return "Slot" + std::to_string(row.param.slot) + row.param.name;
                         });

TEST(Mystatus, LookupsOfUnknownNamesGiveNoSlot) {
    const Mystatus s;
    EXPECT_FALSE(s.slotOfCharacter("Tanaka"));
    EXPECT_FALSE(s.slotOfFlag("Kamo"));  // the flag name, not the character name
    EXPECT_FALSE(s.flagStateOf("Tanaka"));
}

// Slot 8 belongs to Nasu and slot 7 to Kamo, so changing one state must leave its neighbour at
// "Null".
TEST(Mystatus, FlagStateIsFoundThroughTheFlagName) {
    Mystatus s;
    s.FlagStateList[8] = "Dating";
    EXPECT_EQ(s.flagStateOf("Nasu"), "Dating");
    EXPECT_EQ(s.flagStateOf("Kamo"), "Null");
}

// A fresh record has 100 mental, 30 in each subject and turn 100; here they are 80, 20 and 0. The
// slot arrays must match, because slot numbers have to mean the same characters in both.
TEST(InitialStatus, StartingValuesDifferFromAFreshRecordWhereTheyShould) {
    const seishun::InitialStatus i;
    EXPECT_EQ(i.MENTAL, 80);
    for (float subject : {i.Japanese, i.Math, i.Science, i.Social, i.English}) EXPECT_EQ(subject, 20);
    EXPECT_EQ(i.turn, 0);
    EXPECT_EQ(i.HumanList, Mystatus().HumanList);
    EXPECT_EQ(i.FlagNameList, Mystatus().FlagNameList);
}

struct WeekCase {
    int before;
    int after;
};

class WeekAdvance : public testing::TestWithParam<WeekCase> {};

TEST_P(WeekAdvance, MovesTheDateOnByOneWeek) {
    Mystatus s;
    s.Date = GetParam().before;
    s.advanceWeek();
    EXPECT_EQ(s.Date, GetParam().after);
}

// Four weeks make a month, so 1044 leads to 1051. December runs into January within the same
// grade, 1124 to 1011, because the grade rises only from March to April, 1034 to 2041. The last
// step is an exception: 3023 goes straight to 3031.
INSTANTIATE_TEST_SUITE_P(Examples, WeekAdvance,
                         testing::Values(WeekCase{1041, 1042}, WeekCase{1043, 1044}, WeekCase{1044, 1051},
                                         WeekCase{1094, 1101}, WeekCase{1124, 1011}, WeekCase{1014, 1021},
                                         WeekCase{1034, 2041}, WeekCase{2034, 3041}, WeekCase{3014, 3021},
                                         WeekCase{3022, 3023}, WeekCase{3023, 3031}),
                         [](const testing::TestParamInfo<WeekCase>& row) { return "From" + std::to_string(row.param.before); });

// Grades 1 and 2 have 48 weeks each. Grade 3 has 40 from April to January and 3 in February, so 48
// + 48 + 43 = 139, counting the starting week.
TEST(Mystatus, AGameRunsThrough139ValidWeeksToGraduation) {
    Mystatus s;
    int weeks = 1;
    while (s.Date != 3023) {
        s.advanceWeek();
        ++weeks;
        const int week = s.Date % 10;
        const int month = (s.Date / 10) % 100;
        const int grade = s.Date / 1000;
        ASSERT_TRUE(week >= 1 && week <= 4 && month >= 1 && month <= 12 && grade >= 1 && grade <= 3) << s.Date;
        // Also ends the loop should the advance ever miss 3023 or stand still.
        ASSERT_LE(weeks, 139);
    }
    EXPECT_EQ(weeks, 139);
    s.advanceWeek();
    EXPECT_EQ(s.Date, 3031);
}

struct DateCase {
    int date;
    bool valid;
};

class DateCode : public testing::TestWithParam<DateCase> {};

TEST_P(DateCode, IsADateOfTheGameOnlyWithinItsGradesMonthsAndWeeks) { EXPECT_EQ(Mystatus::isDateCode(GetParam().date), GetParam().valid); }

// Beyond bad digits, such as week 5 in 1045 or month 0 in 1001, two rows look well formed but lie
// outside the calendar: 3024 is skipped, and 3032 comes after graduation.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateCode,
    testing::Values(DateCase{1041, true}, DateCase{1011, true}, DateCase{1124, true}, DateCase{2034, true}, DateCase{3023, true},
                    DateCase{3031, true}, DateCase{3024, false}, DateCase{3032, false}, DateCase{1040, false}, DateCase{1045, false},
                    DateCase{1131, false}, DateCase{1001, false}, DateCase{4041, false}, DateCase{41, false}, DateCase{0, false},
                    DateCase{-1041, false}, DateCase{2147483647, false}),
    [](const testing::TestParamInfo<DateCase>& row) {
        // A test name may not contain a minus sign, so negative dates are spelled out.
        return (row.param.date < 0 ? "Minus" + std::to_string(-row.param.date) : std::to_string(row.param.date));
    });

// Advancing leaves such a date exactly as it was, so the largest int does not overflow and 1045 is
// not rounded to a nearby week.
TEST(Mystatus, NoWeekFollowsTheGraduationAndNoDateOutsideTheGameMovesOn) {
    for (const int date : {3031, 2147483647, -5, 1045}) {
        Mystatus s;
        s.Date = date;
        s.advanceWeek();
        EXPECT_EQ(s.Date, date);
    }
}

} // namespace
