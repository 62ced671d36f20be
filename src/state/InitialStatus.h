/*
 * Holds the starting values of a new student and passes them, key by key, to the visitor given to
 * fields. The constructor fills the slot arrays, and the remaining members start from the
 * initializers below. The keys are a subset of those in Mystatus: the DELTA values, for example,
 * have no place here.
 */
#pragma once

#include "platform/JsonRecord.h"
#include "state/Calendar.h"
#include "state/CharacterSlots.h"

#include <string>
#include <vector>

namespace seishun {

// The starting values of a new student, the body of "/Initial.json". Note the order MAXHP,
// MENTAL, MAXMENTAL, HP and the values that differ from a fresh Mystatus.
class InitialStatus {
public:
    InitialStatus();

    int ID = 1;
    std::string NAME;
    float MAXHP = 100;
    // A fresh Mystatus has 100 here, 30 instead of 20 in each of the five subjects, and a turn of
    // 100 instead of 0.
    float MENTAL = 80;
    float MAXMENTAL = 100;
    float HP = 100;
    float Japanese = 20;
    float Math = 20;
    float Science = 20;
    float Social = 20;
    float English = 20;
    int Date = calendar::kFirstWeek;
    int turn = 0;
    std::vector<std::string> ItemList;
    std::vector<std::string> KillList;
    std::string ConvName;
    std::string MovieName;
    int PPosission = 0;
    std::vector<int> EPosission;
    std::vector<eng::PictureRef> ESprite;
    std::vector<int> Edate;
    std::vector<int> Ebehave;
    SlotTexts HumanList;
    SlotInts humancountflag;
    SlotTexts FlagNameList;
    SlotTexts FlagStateList;
    SlotBools NextRandomCheck;

    static constexpr bool kJsonRecord = true;
    // Members are passed as lvalues, so this one list can serve a visitor that reads them and one
    // that fills them. A new member stays unknown to visitors until it is added here, and the
    // order of the calls is the order in which they see the keys.
    template <class V>
    void fields(V& v) {
        v("ID", ID);
        v("NAME", NAME);
        v("MAXHP", MAXHP);
        v("MENTAL", MENTAL);
        v("MAXMENTAL", MAXMENTAL);
        v("HP", HP);
        v("Japanese", Japanese);
        v("Math", Math);
        v("Science", Science);
        v("Social", Social);
        v("English", English);
        v("Date", Date);
        v("turn", turn);
        v("ItemList", ItemList);
        v("KillList", KillList);
        v("ConvName", ConvName);
        v("MovieName", MovieName);
        v("PPosission", PPosission);
        v("EPosission", EPosission);
        v("ESprite", ESprite);
        v("Edate", Edate);
        v("Ebehave", Ebehave);
        v("HumanList", HumanList);
        v("humancountflag", humancountflag);
        v("FlagNameList", FlagNameList);
        v("FlagStateList", FlagStateList);
        v("NextRandomCheck", NextRandomCheck);
    }
};

} // namespace seishun
