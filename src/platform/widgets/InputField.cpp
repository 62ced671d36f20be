/*
 * Edits the text by whole characters, not bytes; backspace goes through setText, so the length
 * limit and the change handler apply to it too.
 */
#include "platform/widgets/InputField.h"

#include "platform/Object.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace eng {

void InputField::setText(std::string text) {
    auto chars = text::characters(text);
    if (chars.size() > maxCharacters) {
        chars.resize(maxCharacters);
        text.clear();
        for (const auto& c : chars) text += c;
    }
    text_ = std::move(text);
    if (onValueChanged) onValueChanged(text_);
}

void InputField::onEnable() {
    if (focusWhenShown && interactable) world().focusInput(object());
}

void InputField::backspace() {
    auto chars = text::characters(text_);
    // Returning here keeps onValueChanged from firing when there is nothing to remove.
    if (chars.empty()) return;
    chars.pop_back();
    std::string shorter;
    for (const auto& c : chars) shorter += c;
    setText(std::move(shorter));
}

} // namespace eng
