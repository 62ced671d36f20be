/*
 * On a click, looks up the world's save store and has it save the player's data.
 */
#include "state/SaveForNaniwo.h"

#include "state/DataSaver_Loader.h"
#include "state/Stores.h"

namespace seishun {

void SaveForNaniwo::OnClick() {
    saveload = &saveStore(world());
    saveload->SavePlayerDataOnNANIWOScene();
}

} // namespace seishun
