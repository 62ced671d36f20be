/*
 * Fills the slot arrays of a new student; the other fields keep their initializers.
 */
#include "state/InitialStatus.h"

namespace seishun {

InitialStatus::InitialStatus() : HumanList(initialHumanList()), FlagNameList(initialFlagNameList()) {
    humancountflag.fill(1);
    FlagStateList.fill("Null");
    NextRandomCheck.fill(true);
}

} // namespace seishun
