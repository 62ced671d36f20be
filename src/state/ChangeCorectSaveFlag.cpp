/*
 * On waking, sets CorrectSaveFlag to ActiveSave in memory, writing no file.
 */
#include "state/ChangeCorectSaveFlag.h"

#include "state/BiggestSave.h"
#include "state/Stores.h"

namespace seishun {

void ChangeCorectSaveFlag::awake() { recordsStore(world()).BigData.CorrectSaveFlag = SaveFlag::ActiveSave; }

} // namespace seishun
