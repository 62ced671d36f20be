#include "state/Mystatus.h"

namespace seishun {

Mystatus::Mystatus() : HumanList(initialHumanList()), FlagNameList(initialFlagNameList()) {
    humancountflag.fill(1);
    FlagStateList.fill("Null");
    NextRandomCheck.fill(true);
}

std::optional<std::string> Mystatus::flagStateOf(std::string_view character) const {
    const auto slot = slotOfFlag(std::string(character) + kFlagSuffix);
    if (!slot) return std::nullopt;
    return FlagStateList[*slot];
}

void Mystatus::advanceWeek() {
    if (Date == calendar::kLastWeek) {
        Date = calendar::kGraduationDay;
        return;
    }
    if (Date % 10 == 4) {
        Date += 7;
        const int month = (Date / 10) % 100;
        if (month == 4) {
            Date += 1000;
        } else if (month == 13) {
            Date -= 120;
        }
    } else {
        Date += 1;
    }
}

std::optional<std::string> Mystatus::shapeFault() const {
    const std::size_t n = EPosission.size();
    if (ESprite.size() != n || Edate.size() != n || Ebehave.size() != n) {
        return "the monster lists EPosission, ESprite, Edate and Ebehave differ in length (" + std::to_string(n) + ", " +
               std::to_string(ESprite.size()) + ", " + std::to_string(Edate.size()) + ", " + std::to_string(Ebehave.size()) + ")";
    }
    return std::nullopt;
}

} // namespace seishun
