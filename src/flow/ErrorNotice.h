#pragma once

#include "platform/Component.h"

#include <functional>
#include <string>

namespace eng {
class Object;
class World;
}

namespace seishun {

// Object and control names of the notice; tests and scripts find the notice by them.
inline constexpr const char* kErrorNotice = "ErrorNotice";
inline constexpr const char* kErrorNoticeText = "ErrorNoticeText";
inline constexpr const char* kErrorRetry = "ErrorRetry";
inline constexpr const char* kErrorGoOn = "ErrorGoOn";

// A failure that reaches the player: a window over the whole screen that says what failed and
// that nothing saved was lost, with a way on. "ErrorGoOn" always, "ErrorRetry" where trying again
// makes sense. Nothing under the window can be pressed while it is up. It belongs to the scene it
// is shown in and goes with it.
//
//     ErrorNotice::show(world, "セーブできませんでした。…", goOnToTheWeek, saveAgain);
class ErrorNotice final : public eng::Component {
public:
    using Action = std::function<void()>;

    // Shows the notice, in place of one that is up already. `retry` empty: no retry control.
    static ErrorNotice& show(eng::World& world, const std::string& message, Action goOn, Action retry = {});

    // The press handler of both controls, by the pressed object's name: the notice closes, then
    // the chosen action runs (it may show a new notice).
    void OnClick(const eng::Object& pressed);

    [[nodiscard]] const std::string& message() const { return message_; }

private:
    std::string message_;
    Action goOn_;
    Action retry_;
};

} // namespace seishun
