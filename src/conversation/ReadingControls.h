#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace eng {
class Object;
}

namespace seishun {

class HistoryPanel;

// The small controls on the message window and their children, named for tests from outside.
inline constexpr const char* kReadingControls = "ReadingControls";
inline constexpr const char* kHistoryButton = "HistoryButton";  // opens the history (Page Up)
inline constexpr const char* kAutoButton = "AutoButton";        // auto mode on and off (A)
inline constexpr const char* kSkipButton = "SkipButton";        // skip mode on and off
inline constexpr const char* kReadingHelpButton = "HelpButton";  // the help (F1)

// The controls of the message window: the history (also opened by the wheel turned up), auto
// mode and skip mode, each lit while its mode is on. A press on them is only theirs: it does
// not also go on to the next line. While the history is open they stand aside, so that its keys
// and taps are its own.
class ReadingControls final : public eng::Component {
public:
    explicit ReadingControls(eng::Ref<HistoryPanel> history) : history_(std::move(history)) {}

    void update() override;
    // The one handler of the controls, by the pressed object's name.
    void Press(eng::Object& pressed);

    // True when the pointer went down on one of the controls this frame.
    [[nodiscard]] static bool pressedOn(const eng::World& world);

private:
    void openHistory();
    void light(const char* control, bool on);

    eng::Ref<HistoryPanel> history_;
};

} // namespace seishun
