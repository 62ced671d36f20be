#pragma once

#include "platform/Component.h"

#include <functional>

namespace eng {
class Object;
}

namespace seishun {

// A panel laid over a screen (settings, status, help): its root object, a canvas above the
// screen's own, carries this. A tap on the dimmed screen around its frame, its close control or
// Escape closes it; what closing means is given: an overlay over a screen destroys itself, a
// screen of its own loads the screen it came from.
class Overlay final : public eng::Component {
public:
    using Close = std::function<void(eng::Object& overlay)>;
    explicit Overlay(Close onClose) : onClose_(std::move(onClose)) {}

    // A panel that is shown again after closing (hidden, not destroyed) closes again.
    void onEnable() override { closed_ = false; }
    void close();

    // The usual way to close: the overlay goes, the screen under it stays as it was.
    static void destroy(eng::Object& overlay);

private:
    Close onClose_;
    bool closed_ = false;  // one close, however many presses arrive in a frame
};

} // namespace seishun
