/*
 * Lets a text box of the page stand in for the game's input field. follow() puts the box over the
 * field and passes on its text, and handOver() turns what happened in the box into the frame's key
 * presses, typed text and composition. The shown_ flag links them: after hide() nothing is handed
 * over until follow() runs again.
 */
#include "platform/web/PageTextInput.h"

#include "platform/Object.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/widgets/InputField.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>

namespace eng::web {

namespace {

// The box's text when it changed since the last call (the page keeps the flag).
bool takeChangedText(std::string& text) {
    const int length = EM_ASM_INT({ return window.seishunText ? window.seishunText.changedLength() : -1; });
    // A negative length means no change, while 0 is a real change: the box was emptied.
    if (length < 0) return false;
    // One byte more than the text, for the zero that stringToUTF8 writes at the end.
    auto buffer = std::make_unique<char[]>(static_cast<std::size_t>(length) + 1);
    EM_ASM({ stringToUTF8(window.seishunText.take(), $0, $1); }, buffer.get(), length + 1);
    text.assign(buffer.get(), static_cast<std::size_t>(length));
    return true;
}

std::string composition() {
    const int length = EM_ASM_INT({ return window.seishunText ? lengthBytesUTF8(window.seishunText.composition()) : 0; });
    if (length == 0) return {};
    auto buffer = std::make_unique<char[]>(static_cast<std::size_t>(length) + 1);
    EM_ASM({ stringToUTF8(window.seishunText.composition(), $0, $1); }, buffer.get(), length + 1);
    return std::string(buffer.get(), static_cast<std::size_t>(length));
}

int takeEnters() { return EM_ASM_INT({ return window.seishunText ? window.seishunText.takeEnters() : 0; }); }

} // namespace

void PageTextInput::follow(const Object& field, int x, int y, int width, int height) {
    const auto* input = field.get<InputField>();
    const std::string text = input != nullptr ? input->text() : std::string();
    // Also true for the first call after hide(), even if the rectangle is the same as before.
    const bool moved = !shown_ || x != x_ || y != y_ || width != width_ || height != height_;
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    shown_ = true;
    // The box shows the field's text (cut to its length), unless the player is composing.
    EM_ASM({ if (window.seishunText) window.seishunText.follow($0, $1, $2, $3, UTF8ToString($4), $5); }, x, y, width, height,
           text.c_str(), moved ? 1 : 0);
}

void PageTextInput::hide() {
    if (!shown_) return;
    shown_ = false;
    EM_ASM({ if (window.seishunText) window.seishunText.hide(); });
}

void PageTextInput::handOver(const World& world, FrameInput& input) {
    if (!shown_) return;
    Object* field = world.focusedInput();
    const auto* box = field != nullptr ? field->get<InputField>() : nullptr;
    // Leaves before anything is taken from the page, so changes and Enter presses are not used up
    // without a field to receive them.
    if (box == nullptr) return;
    std::string typed;
    if (takeChangedText(typed)) {
        // The change as backspaces over what differs and the text typed after it.
        const auto had = text::characters(box->text());
        const auto now = text::characters(typed);
        // Only the common beginning is kept. "cat" to "car" gives one Backspace and "r"; "cat" to
        // "at" gives three and then "at".
        std::size_t same = 0;
        while (same < had.size() && same < now.size() && had[same] == now[same]) ++same;
        for (std::size_t i = same; i < had.size(); ++i) input.keys.push_back(Key::Backspace);
        for (std::size_t i = same; i < now.size(); ++i) input.typedText += now[i];
    }
    input.composition = composition();
    // The Enter presses are queued after the backspaces, and one is added for each press counted.
    for (int enters = takeEnters(); enters > 0; --enters) input.keys.push_back(Key::Enter);
}

} // namespace eng::web
