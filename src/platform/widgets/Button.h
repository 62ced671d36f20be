#pragma once

#include "platform/Component.h"
#include "platform/widgets/Key.h"

#include <functional>
#include <vector>

namespace eng {

class Object;

// A button. It is pressed when the pointer goes down inside it and is released inside it again
// (the engine hit-tests, topmost first), or by one of its keys. The handler is told which object
// was pressed, so that one handler can serve many buttons by name.
class Button final : public Component {
public:
    using Handler = std::function<void(Object& pressed)>;
    Button() = default;
    explicit Button(Handler handler) : onClick(std::move(handler)) {}

    Handler onClick;
    std::vector<Key> keys;
    bool interactable = true;
};

} // namespace eng
