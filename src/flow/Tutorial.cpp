/*
 * Steps through the tutorial pictures and leaves for the menu at either end. A press runs in the
 * button's own instance, but the page number is read and changed on the "Canvas" instance, so both
 * buttons share one count. The pressed instance then draws the page through its own picture
 * reference.
 */
#include "flow/Tutorial.h"

#include "platform/World.h"
#include "state/SceneNames.h"

#include <string>

namespace seishun {

namespace {
constexpr const char* kPagePrefix = "Tutorial/Tutorial";
constexpr const char* kCounterObject = "Canvas";
} // namespace

void Tutorial::awake() { show(0); }

void Tutorial::OnClick() {
    const std::string& name = object().name();
    if (name == "Next") {
        ImageSetNext();
    } else if (name == "Before") {
        ImageSetBefore();
    }
}

void Tutorial::ImageSetNext() {
    Tutorial& pages = counter();
    // With Full at 11, a press on page 10 shows page 11, and the next press loads the menu without
    // moving the counter.
    if (pages.i >= Full) {
        world().loadScene(kMenuScene);
        return;
    }
    ++pages.i;
    show(pages.i);
}

void Tutorial::ImageSetBefore() {
    Tutorial& pages = counter();
    if (pages.i <= 0) {
        world().loadScene(kMenuScene);
        return;
    }
    --pages.i;
    show(pages.i);
}

Tutorial& Tutorial::counter() const { return world().require(kCounterObject).require<Tutorial>(); }

void Tutorial::show(int page) const {
    eng::Image* shown = image.get();
    if (shown == nullptr) throw eng::EngineError("the tutorial page has no picture widget");
    // Page 3 gives "Tutorial/Tutorial3".
    shown->picture = kPagePrefix + std::to_string(page);
}

} // namespace seishun
