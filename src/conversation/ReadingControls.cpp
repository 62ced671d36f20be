/*
 * Runs the message window's controls: update() switches the buttons off while the history is open,
 * lets the wheel open it and lights the mode buttons, while Press() handles clicks by object name.
 * The modes live in ReadingModes and are read afresh on each update, so a mode changed elsewhere
 * shows here too.
 */
#include "conversation/ReadingControls.h"

#include "conversation/HistoryPanel.h"
#include "flow/GameKeys.h"
#include "flow/ReadingModes.h"
#include "flow/StatusBox.h"
#include "platform/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

#include <string_view>

namespace seishun {

namespace {
constexpr const char* kOffPicture = "UI/Chip";
constexpr const char* kOnPicture = "UI/ChipOn";
} // namespace

bool ReadingControls::pressedOn(const eng::World& world) {
    if (!world.pointer().down) return false;
    // The target may lie below the controls' own object, so the search climbs through the parents
    // until it meets that object or runs out.
    for (const eng::Object* o = world.pointerTarget(); o != nullptr; o = o->parent()) {
        if (o->name() == kReadingControls) return true;
    }
    return false;
}

void ReadingControls::update() {
    const HistoryPanel* history = history_.get();
    const bool historyOpen = history != nullptr && history->isOpen();
    for (eng::Object* control : object().children()) {
        if (auto* button = control->get<eng::Button>()) button->interactable = !historyOpen;
    }
    if (!historyOpen && world().pointer().wheel > 0) openHistory();
    const ReadingModes& modes = readingModes(world());
    light(kAutoButton, modes.autoMode());
    light(kSkipButton, modes.skipping());
}

void ReadingControls::Press(eng::Object& pressed) {
    const std::string_view name = pressed.name();
    ReadingModes& modes = readingModes(world());
    if (name == kHistoryButton) {
        openHistory();
    } else if (name == kAutoButton) {
        modes.setAutoMode(!modes.autoMode());
    } else if (name == kSkipButton) {
        modes.setSkipMode(!modes.skipMode());
    } else if (name == kReadingHelpButton) {
        GameKeys::openHelp(world());
    }
}

void ReadingControls::openHistory() {
    if (HistoryPanel* history = history_.get()) {
        history->open();
        // When the wheel opens the history, update() has already enabled the buttons in this pass;
        // without this loop they would stay pressable until the next one.
        for (eng::Object* control : object().children()) {
            if (auto* button = control->get<eng::Button>()) button->interactable = false;
        }
    }
}

void ReadingControls::light(const char* control, bool on) {
    if (eng::Object* o = object().child(control)) {
        if (auto* image = o->get<eng::Image>()) image->picture = on ? kOnPicture : kOffPicture;
    }
}

} // namespace seishun
