/*
 * Runs the given close action once per showing, however often close is called.
 */
#include "flow/Overlay.h"

#include "platform/World.h"

namespace seishun {

void Overlay::close() {
    if (closed_) return;
    // Set before the callback, so a close from inside it does nothing.
    closed_ = true;
    if (onClose_) onClose_(object());
}

void Overlay::destroy(eng::Object& overlay) { overlay.world().destroy(overlay); }

} // namespace seishun
