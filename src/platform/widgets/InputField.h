#pragma once

#include "platform/Component.h"

#include <functional>
#include <string>

namespace eng {

// A one-line text input. Tapping it gives it the keyboard focus; typed text and the input
// method's committed text are appended, the composition is shown while it is being typed.
class InputField final : public Component {
public:
    using Handler = std::function<void(const std::string& text)>;

    [[nodiscard]] const std::string& text() const { return text_; }
    // Sets the text and fires onValueChanged, as typing would.
    void setText(std::string text);
    void backspace();
    // Takes the keyboard focus each time the field is shown, when `focusWhenShown` is set.
    void onEnable() override;

    Handler onValueChanged;
    Handler onEndEdit;
    std::string placeholder;
    std::string composition;  // the input method's text still being composed
    std::size_t maxCharacters = 16;
    bool interactable = true;
    bool focusWhenShown = false;  // a field the player is asked to fill in at once

private:
    std::string text_;
};

} // namespace eng
