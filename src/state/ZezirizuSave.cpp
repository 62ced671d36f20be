/*
 * On awake, fetches the records store through its world and has it save the finished player.
 */
#include "state/ZezirizuSave.h"

#include "state/BiggestSave.h"
#include "state/Stores.h"

namespace seishun {

void ZezirizuSave::awake() {
    bigsave = &recordsStore(world());
    bigsave->SaveFinishedPlayer();
}

} // namespace seishun
