#include "state/ChangeCorectSaveFlag.h"

#include "flow/StatusBox.h"
#include "state/BiggestSave.h"

namespace seishun {

void ChangeCorectSaveFlag::awake() { recordsStore(world()).BigData.CorrectSaveFlag = SaveFlag::ActiveSave; }

} // namespace seishun
