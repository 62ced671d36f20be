#pragma once

#include "platform/JsonRecord.h"
#include "state/Careers.h"
#include "state/CharacterSlots.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace seishun {

// Kind of the last save; stored as its number.
enum class SaveFlag : int { ActiveSave = 0, PassiveSave = 1, Punishment = 2 };

// One finished student.
struct ValueList {
    std::string Name;
    float Japanese = 0;
    float Math = 0;
    float English = 0;
    float Science = 0;
    float Social = 0;
    std::string End;
    std::string Message;         // no operation sets it
    std::string finishedpeople;  // "/" + each character that ended "Dating" or "Finished"

    static constexpr bool kJsonRecord = true;
    template <class V>
    void fields(V& v) {
        v("Name", Name);
        v("Japanese", Japanese);
        v("Math", Math);
        v("English", English);
        v("Science", Science);
        v("Social", Social);
        v("End", End);
        v("Message", Message);
        v("finishedpeople", finishedpeople);
    }
};

// The lifetime records that outlive every student ("/biggest.json").
class MostBiggestData {
public:
    MostBiggestData();

    int RepeatCount = 0;
    bool SaveOrNot = false;
    SaveFlag CorrectSaveFlag = SaveFlag::ActiveSave;
    SlotTexts HumanList;
    SlotBools FlagStateList{};  // per slot: some student ended with that character Dating or Finished
    std::array<std::string, kCareerCount> SinroList;
    std::array<bool, kCareerCount> SinroStateList{};
    std::vector<ValueList> ZezirizusList;
    bool challengemode = true;

    // The first value outside its field's domain, naming the key: the save flag 0 to 2, slot and
    // career names from their tables, counters and scores within bounds no game reaches. Only
    // what the game relies on is checked; a finished student's texts are shown as they stand.
    [[nodiscard]] std::optional<std::string> domainFault() const;

    static constexpr bool kJsonRecord = true;
    template <class V>
    void fields(V& v) {
        v("RepeatCount", RepeatCount);
        v("SaveOrNot", SaveOrNot);
        v("CorrectSaveFlag", CorrectSaveFlag);
        v("HumanList", HumanList);
        v("FlagStateList", FlagStateList);
        v("SinroList", SinroList);
        v("SinroStateList", SinroStateList);
        v("ZezirizusList", ZezirizusList);
        v("challengemode", challengemode);
    }
};

// The pristine copy written once to "/bigInitial.json": the same fields and fresh values.
class MostBiggestInitial : public MostBiggestData {};

} // namespace seishun
