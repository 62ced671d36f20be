#pragma once

#include "platform/JsonRecord.h"
#include "state/Calendar.h"
#include "state/CharacterSlots.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seishun {

// The whole state of the student being played; also the body of "/lagoon.json". Fields are in
// declaration order, which is the key order of the save file. Texts that the game leaves absent
// until set are empty strings here (the file writes an absent text as "").
class Mystatus {
public:
    Mystatus();

    int ID = 1;
    std::string NAME;
    float MAXHP = 100;
    float HP = 100;
    float MAXMENTAL = 100;
    float MENTAL = 100;  // exactly 0: the student no longer goes to school
    float Japanese = 30;
    float Math = 30;
    float Science = 30;
    float Social = 30;
    float English = 30;
    // Pending changes of the week's activity, applied by the next event conversation.
    float DELTAMAXHP = 0;
    float DELTAHP = 0;
    float DELTAMAXMENTAL = 0;
    float DELTAMENTAL = 0;
    float DELTAJapanese = 0;
    float DELTAMath = 0;
    float DELTAScience = 0;
    float DELTASocial = 0;
    float DELTAEnglish = 0;
    int Date = calendar::kFirstWeek;  // grade * 1000 + month * 10 + week
    int turn = 100;   // exam time left in the current maze
    int a = 0;        // graduation endings cursor
    int baseballcount = 0;
    bool koshienflag = false;
    std::vector<std::string> ItemList;
    std::vector<std::string> KillList;
    std::string ConvName;
    std::string MovieName;
    int PPosission = 0;
    int BattleEnemyNumber = -1;
    // The four monster lists of a maze in progress, always of equal length.
    std::vector<int> EPosission;
    std::vector<eng::PictureRef> ESprite;
    std::vector<int> Edate;
    std::vector<int> Ebehave;
    int score = 0;
    std::string university = "浪人";
    SlotTexts HumanList;
    SlotInts humancountflag;
    SlotTexts FlagNameList;
    SlotTexts FlagStateList;
    SlotBools NextRandomCheck;

    // Character lookups
    [[nodiscard]] std::optional<std::size_t> slotOfCharacter(std::string_view name) const { return slotOf(HumanList, name); }
    [[nodiscard]] std::optional<std::size_t> slotOfFlag(std::string_view flagName) const { return slotOf(FlagNameList, flagName); }
    // The flag state of a character by name ("Null" ... "Divorced"), if it has a flag.
    [[nodiscard]] std::optional<std::string> flagStateOf(std::string_view character) const;

    // Moves `Date` on by one week: the last week becomes the graduation date; week 4 goes to the
    // next month, March to the next grade, December to January of the same school year. No
    // week follows the graduation, and a date that is no date code is left as it is.
    void advanceWeek();

    // A date of the game: grade 1-3, month 1-12, week 1-4, from 1041 in school order to the last
    // week played, 3023, or the graduation, 3031.
    [[nodiscard]] static bool isDateCode(int date);

    // The first value outside its field's domain, naming the key; save files holding one are
    // refused (dates by the date code, names by their lists, indexes within their tables, four
    // monster lists of one length, counters and numbers within bounds no game reaches).
    [[nodiscard]] std::optional<std::string> domainFault() const;

    static constexpr bool kJsonRecord = true;
    template <class V>
    void fields(V& v) {
        v("ID", ID);
        v("NAME", NAME);
        v("MAXHP", MAXHP);
        v("HP", HP);
        v("MAXMENTAL", MAXMENTAL);
        v("MENTAL", MENTAL);
        v("Japanese", Japanese);
        v("Math", Math);
        v("Science", Science);
        v("Social", Social);
        v("English", English);
        v("DELTAMAXHP", DELTAMAXHP);
        v("DELTAHP", DELTAHP);
        v("DELTAMAXMENTAL", DELTAMAXMENTAL);
        v("DELTAMENTAL", DELTAMENTAL);
        v("DELTAJapanese", DELTAJapanese);
        v("DELTAMath", DELTAMath);
        v("DELTAScience", DELTAScience);
        v("DELTASocial", DELTASocial);
        v("DELTAEnglish", DELTAEnglish);
        v("Date", Date);
        v("turn", turn);
        v("a", a);
        v("baseballcount", baseballcount);
        v("koshienflag", koshienflag);
        v("ItemList", ItemList);
        v("KillList", KillList);
        v("ConvName", ConvName);
        v("MovieName", MovieName);
        v("PPosission", PPosission);
        v("BattleEnemyNumber", BattleEnemyNumber);
        v("EPosission", EPosission);
        v("ESprite", ESprite);
        v("Edate", Edate);
        v("Ebehave", Ebehave);
        v("score", score);
        v("university", university);
        v("HumanList", HumanList);
        v("humancountflag", humancountflag);
        v("FlagNameList", FlagNameList);
        v("FlagStateList", FlagStateList);
        v("NextRandomCheck", NextRandomCheck);
    }
};

} // namespace seishun
