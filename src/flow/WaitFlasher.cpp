/*
 * Creates the flash object, waits a tenth of a second and destroys it.
 */
#include "flow/WaitFlasher.h"

#include "platform/World.h"

namespace seishun {

eng::Routine WaitFlasher::Wait() {
    eng::World& w = world();
    eng::Object* flash = w.instantiate("WaitFlash", &w.require("Canvas"));
    // Held as a reference because the object may be gone after the wait; nothing is destroyed
    // then.
    eng::Ref<eng::Object> held = flash != nullptr ? flash->ref() : eng::Ref<eng::Object>();
    co_await eng::seconds(0.1);
    if (eng::Object* o = held.get()) w.destroy(*o);
}

} // namespace seishun
