#include "flow/SetAnime.h"

#include "flow/StatusBox.h"
#include "flow/WaitFlasher.h"
#include "platform/World.h"
#include "state/Calendar.h"
#include "state/DataSaver_Loader.h"

namespace seishun {

void SetAnime::start() {
    eng::World& w = world();
    saveload = eng::refTo(saveStore(w));
    wait = eng::refTo(flasher(w));
    const Mystatus& s = saveload->Status;
    if (s.Date == calendar::kGraduationDay) startRoutine(wait->Wait());
    // A name without an animation starts none: the game stays in this scene (logged).
    eng::Object* animation = w.require("anime").child(s.MovieName);
    if (animation == nullptr) throw eng::EngineError("no animation named '" + s.MovieName + "' under 'anime'");
    animation->setActive(true);
}

} // namespace seishun
