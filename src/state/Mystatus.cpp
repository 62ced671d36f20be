/*
 * Gives the played student its starting slots, finds a character's flag state, moves the date code
 * on and checks a record's fields. isDateCode is the rule shared by the last two: advanceWeek
 * leaves a date it rejects alone, and domainFault reports one. domainFault sends its checks
 * through one RecordDomain that keeps only the first fault, so their order decides which key is
 * named.
 */
#include "state/Mystatus.h"

#include "state/AnimationNames.h"
#include "state/Calendar.h"
#include "state/Careers.h"
#include "state/FlagStates.h"
#include "state/GameEnums.h"
#include "state/RecordDomain.h"

#include <algorithm>
#include <array>
#include <utility>

namespace seishun {

namespace {

// The texts a slot array may hold: the names of the slot table and "NONE".
std::vector<std::string_view> namesOf(const SlotTexts& table) {
    // Empty slots share one name, so repeats are dropped. The views point into the strings of the
    // table, which must outlive the returned list.
    std::vector<std::string_view> names;
    for (const auto& name : table) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

// The move names as the record holds them: the third one with a hyphen.
std::vector<std::string_view> storedMoveNames() {
    const auto names = enumNames<Kills>();
    std::vector<std::string_view> stored(names.begin(), names.end());
    // Only this copy is changed; the table behind enumNames keeps its underscore. Without the
    // replacement, a record holding the hyphenated move would be refused.
    stored[static_cast<std::size_t>(Kills::Subjunctive_mood)] = kSubjunctiveMoodText;
    return stored;
}

} // namespace

Mystatus::Mystatus() : HumanList(initialHumanList()), FlagNameList(initialFlagNameList()) {
    humancountflag.fill(1);
    FlagStateList.fill("Null");
    NextRandomCheck.fill(true);
}

// The slot found in FlagNameList is used as the index into FlagStateList, so the two arrays must
// stay aligned. A character whose name plus suffix is not in the list gives no value, which
// differs from the state "Null".
std::optional<std::string> Mystatus::flagStateOf(std::string_view character) const {
    const auto slot = slotOfFlag(std::string(character) + kFlagSuffix);
    if (!slot) return std::nullopt;
    return FlagStateList[*slot];
}

bool Mystatus::isDateCode(int date) {
    // The decimal digits hold the parts: 2113 gives grade 2, month 11, week 3.
    const int grade = date / 1000;
    const int month = (date / 10) % 100;
    const int week = date % 10;
    if (date < 0 || grade < 1 || grade > 3 || month < 1 || month > 12 || week < 1 || week > 4) return false;
    // The last school year ends with the second-stage exam week and then the graduation.
    const bool afterLastWeek = grade == 3 && month <= 3 && date > calendar::kLastWeek;
    // In grade 3, 3024 and 3032 are refused and 3031 is the one date accepted after 3023. A larger
    // number is not always a later date: 3041 is valid because April opens the school year, which
    // is why the test above looks only at months 1 to 3.
    return !afterLastWeek || date == calendar::kGraduationDay;
}

void Mystatus::advanceWeek() {
    if (!isDateCode(Date) || Date == calendar::kGraduationDay) return;
    // This has to come before the week arithmetic, which would turn 3023 into 3024, a code
    // isDateCode rejects.
    if (Date == calendar::kLastWeek) {
        Date = calendar::kGraduationDay;
        return;
    }
    if (Date % 10 == 4) {
        // From week 4, adding 7 gives week 1 of the next month: 1044 becomes 1051.
        Date += 7;
        const int month = (Date / 10) % 100;
        if (month == 4) {
            // The grade rises on entering April, not January: 1034 becomes 1041 and then 2041.
            // Grade 3 cannot get here, since isDateCode rejects 3034, so no grade 4 arises.
            Date += 1000;
        } else if (month == 13) {
            // Month 13 wraps to January with the grade kept: 1124 becomes 1131 and then 1011.
            Date -= 120;
        }
    } else {
        Date += 1;
    }
}

std::optional<std::string> Mystatus::domainFault() const {
    RecordDomain d;
    const std::pair<const char*, float> values[] = {
        {"MAXHP", MAXHP},           {"HP", HP},
        {"MAXMENTAL", MAXMENTAL},   {"MENTAL", MENTAL},
        {"Japanese", Japanese},     {"Math", Math},
        {"Science", Science},       {"Social", Social},
        {"English", English},       {"DELTAMAXHP", DELTAMAXHP},
        {"DELTAHP", DELTAHP},       {"DELTAMAXMENTAL", DELTAMAXMENTAL},
        {"DELTAMENTAL", DELTAMENTAL}, {"DELTAJapanese", DELTAJapanese},
        {"DELTAMath", DELTAMath},   {"DELTAScience", DELTAScience},
        {"DELTASocial", DELTASocial}, {"DELTAEnglish", DELTAEnglish},
    };
    for (const auto& [key, value] : values) d.value(key, value);
    // The date is tested by its parts, because a plain range from first to last code would let in
    // numbers such as 1990, whose month is 99.
    if (!isDateCode(Date)) {
        d.fault("Date",
                "a date code from " + std::to_string(calendar::kFirstWeek) + " to " + std::to_string(calendar::kGraduationDay) +
                    " (grade 1-3, month 1-12, week 1-4)",
                std::to_string(Date));
    }
    d.range("turn", turn, -kCounterLimit, kCounterLimit);
    // The upper bound is inclusive, so kSlotCount itself, one past the last slot index, is
    // accepted.
    d.range("a", a, 0, static_cast<long long>(kSlotCount));
    d.range("baseballcount", baseballcount, 0, kCounterLimit);
    const auto items = enumNames<Items>();
    for (std::size_t i = 0; i < ItemList.size(); ++i) d.oneOf(RecordDomain::entry("ItemList", i), ItemList[i], items);
    static const std::vector<std::string_view> moves = storedMoveNames();
    for (std::size_t i = 0; i < KillList.size(); ++i) d.oneOf(RecordDomain::entry("KillList", i), KillList[i], moves);
    // Empty in a new student; otherwise the animation the transition plays next.
    static const std::vector<std::string_view> animations = [] {
        std::vector<std::string_view> names{""};
        names.insert(names.end(), kAnimations.begin(), kAnimations.end());
        return names;
    }();
    d.oneOf("MovieName", MovieName, animations);

    // The exam maze in progress: four lists of one length, cells of the largest layout.
    const std::size_t n = EPosission.size();
    // Comparing three lists with the length of EPosission covers all four, so the single limit on
    // n below bounds each of them.
    if (ESprite.size() != n || Edate.size() != n || Ebehave.size() != n) {
        d.fault("EPosission", "the four monster lists EPosission, ESprite, Edate and Ebehave of one length",
                std::to_string(n) + ", " + std::to_string(ESprite.size()) + ", " + std::to_string(Edate.size()) + ", " +
                    std::to_string(Ebehave.size()));
    }
    if (n > kMostMonsters) d.fault("EPosission", "at most " + std::to_string(kMostMonsters) + " monsters", std::to_string(n));
    // Cells count from 0, so the highest index accepted is 32 * 32 - 1 = 1023, for PPosission and
    // for each entry of EPosission.
    d.range("PPosission", PPosission, 0, kMazeCellLimit - 1);
    // The starting value -1 must pass, as a new student has it; the highest index is 14, for
    // fifteen monsters.
    d.range("BattleEnemyNumber", BattleEnemyNumber, -1, static_cast<long long>(kMostMonsters) - 1);
    for (std::size_t i = 0; i < EPosission.size(); ++i) d.range(RecordDomain::entry("EPosission", i), EPosission[i], 0, kMazeCellLimit - 1);
    for (std::size_t i = 0; i < Edate.size(); ++i) d.range(RecordDomain::entry("Edate", i), Edate[i], kFirstMonsterKind, kLastMonsterKind);
    for (std::size_t i = 0; i < Ebehave.size(); ++i) d.range(RecordDomain::entry("Ebehave", i), Ebehave[i], 0, kLastBehaviour);
    d.range("score", score, 0, kCounterLimit);
    d.oneOf("university", university, kCareers);

    static const std::vector<std::string_view> characters = namesOf(initialHumanList());
    static const std::vector<std::string_view> flags = namesOf(initialFlagNameList());
    static constexpr std::array<std::string_view, 6> states = {kStateNull,     kStateGood,   kStateBad,
                                                               kStateFinished, kStateDating, kStateDivorced};
    // The four slot arrays share one index and are checked together, so a fault in a low slot of
    // any of them is reported before one in a higher slot.
    for (std::size_t i = 0; i < kSlotCount && !d.failed(); ++i) {
        d.oneOf(RecordDomain::entry("HumanList", i), HumanList[i], characters);
        d.range(RecordDomain::entry("humancountflag", i), humancountflag[i], 0, kCounterLimit);
        d.oneOf(RecordDomain::entry("FlagNameList", i), FlagNameList[i], flags);
        d.oneOf(RecordDomain::entry("FlagStateList", i), FlagStateList[i], states);
    }
    return d.result();
}

} // namespace seishun
