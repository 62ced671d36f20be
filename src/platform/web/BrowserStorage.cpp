/*
 * Asks the page's storage object through small scripts; without that object nothing counts as
 * refused and a request to keep writes does nothing.
 */
#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace eng::web {

bool storageRefused() { return EM_ASM_INT({ return Module.seishunStorage && Module.seishunStorage.refused ? 1 : 0; }) != 0; }

void keepWrites() {
    EM_ASM({ if (Module.seishunStorage) Module.seishunStorage.keep(); });
}

std::size_t refusedCopies() {
    return static_cast<std::size_t>(EM_ASM_INT({ return Module.seishunStorage ? Module.seishunStorage.refusedCopies : 0; }));
}

} // namespace eng::web
