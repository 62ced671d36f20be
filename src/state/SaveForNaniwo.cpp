#include "state/SaveForNaniwo.h"

#include "flow/StatusBox.h"
#include "state/DataSaver_Loader.h"

namespace seishun {

void SaveForNaniwo::OnClick() {
    saveload = &saveStore(world());
    saveload->SavePlayerDataOnNANIWOScene();
}

} // namespace seishun
