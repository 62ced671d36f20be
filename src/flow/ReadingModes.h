#pragma once

#include "platform/Component.h"

namespace seishun {

// How the player lets the lines go by: auto mode (each finished line goes on by itself after a
// pause) and skip mode (read lines go by at once). Skip is toggled by its control or runs while
// a Ctrl key is held; it ends at the first unread line, at a choice and on any screen other than
// a conversation or a transition, and a held Ctrl that met such a stop skips again only once
// released and held anew. Both live on the status box, so they carry from one conversation to
// the next.
class ReadingModes final : public eng::Component {
public:
    void update() override;

    // Modes
    [[nodiscard]] bool autoMode() const { return auto_; }
    void setAutoMode(bool on) { auto_ = on; }
    [[nodiscard]] bool skipMode() const { return skip_; }
    void setSkipMode(bool on);
    // True while lines are skipped, by the toggle or by a held Ctrl.
    [[nodiscard]] bool skipping() const;
    // A stop that needs the player: the toggle goes off and a held Ctrl no longer skips.
    void stopSkipping();

    // The pause before auto mode goes on from a finished line of that many characters.
    [[nodiscard]] static double autoPause(double basePause, std::size_t characters);
    static constexpr double kAutoPausePerCharacter = 0.06;

private:
    bool auto_ = false;
    bool skip_ = false;
    bool heldStopped_ = false;  // Ctrl is still held since a stop
};

} // namespace seishun
