#pragma once

#include <map>
#include <string>
#include <vector>

namespace eng {
class Object;
class World;
} // namespace eng
namespace seishun {
class ChoicePresenter;
}

namespace app {

// What an answer of a choice leads to, as its follow-up templates say: `road` is the expected
// turn of a character's road (+1 onto a good one: Good, Dating, Finished; -1 onto a bad one: Bad,
// Divorced; 0 where the follow-ups move no road), `university` the chance of a place at a
// university (a follow-up that names one), `passMark` the second-stage marks that university
// needs (by the answer's chances, over the follow-ups that name one).
struct AnswerOutlook {
    eng::Object* button = nullptr;
    float road = 0;
    float university = 0;
    float passMark = 0;
};

// Reads the outlook of each answer a choice offers, remembering the follow-up templates it read.
class AnswerReader {
public:
    // In answer order; empty until the answer buttons are offered.
    [[nodiscard]] std::vector<AnswerOutlook> outlooks(eng::World& world, const seishun::ChoicePresenter& choice);

private:
    struct FollowUp {
        float road = 0;
        float university = 0;
        float passMark = 0;
    };
    const FollowUp& followUp(eng::World& world, const std::string& path);

    std::map<std::string, FollowUp, std::less<>> read_;
};

} // namespace app
