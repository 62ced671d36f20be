#pragma once

#include "app/AnswerOutlook.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace eng {
class Object;
class World;
} // namespace eng
namespace seishun {
class Mystatus;
}

namespace app {

// What a policy sees of the screen in one moment: the scene and the controls it may press, and
// where a choice is offered, what each answer leads to.
struct PlayMoment {
    std::string_view scene;
    std::span<eng::Object* const> controls;
    const seishun::Mystatus& status;  // the student being played
    std::span<const AnswerOutlook> answers = {};
    const eng::World* world = nullptr;  // what the screen shows beyond its controls (the maze's map)
};

// The index of the offered control of that name; nothing when it is not offered.
[[nodiscard]] std::optional<std::size_t> controlNamed(const PlayMoment& moment, std::string_view name);

// How an automatic player chooses, as a player would: a control to press, or nothing to tap the
// screen (reading on, closing a message).
class AutoplayPolicy {
public:
    virtual ~AutoplayPolicy() = default;
    [[nodiscard]] virtual std::optional<std::size_t> choose(const PlayMoment& moment, std::mt19937_64& random) = 0;
};

// The policies by name; nothing for a name no policy has.
[[nodiscard]] std::unique_ptr<AutoplayPolicy> makeAutoplayPolicy(std::string_view name);
[[nodiscard]] std::string_view autoplayPolicyNames();

} // namespace app
