#include "app/AutoplayPolicy.h"

namespace app {

namespace {

// Uniform over the offered controls and one tap of the screen.
class RandomPolicy final : public AutoplayPolicy {
public:
    std::optional<std::size_t> choose(const PlayMoment& moment, std::mt19937_64& random) override {
        std::uniform_int_distribution<std::size_t> pick(0, moment.controls.size());
        const std::size_t choice = pick(random);
        if (choice == moment.controls.size()) return std::nullopt;
        return choice;
    }
};

} // namespace

std::unique_ptr<AutoplayPolicy> makeAutoplayPolicy(std::string_view name) {
    if (name == "random") return std::make_unique<RandomPolicy>();
    return nullptr;
}

std::string_view autoplayPolicyNames() { return "random"; }

} // namespace app
