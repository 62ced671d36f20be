#include "state/ZezirizuSave.h"

#include "flow/StatusBox.h"
#include "state/BiggestSave.h"

namespace seishun {

void ZezirizuSave::awake() {
    bigsave = &recordsStore(world());
    bigsave->SaveFinishedPlayer();
}

} // namespace seishun
