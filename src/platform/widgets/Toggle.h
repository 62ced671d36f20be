#pragma once

#include "platform/Component.h"

#include <functional>
#include <string>

namespace eng {

class Object;

// A check box. Pressing it flips `isOn` and calls the handler with the new value.
class Toggle final : public Component {
public:
    using Handler = std::function<void(Object& pressed, bool isOn)>;
    Toggle() = default;
    Toggle(bool on, Handler handler) : isOn(on), onValueChanged(std::move(handler)) {}

    bool isOn = false;
    Handler onValueChanged;
    bool interactable = true;
    std::string offPicture = "UI/Toggle";
    std::string onPicture = "UI/ToggleOn";
};

} // namespace eng
