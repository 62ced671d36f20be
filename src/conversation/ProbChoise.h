#pragma once

#include "conversation/ChoicePresenter.h"

#include <string>
#include <vector>

namespace eng {
class Random;
}

namespace seishun {

// The chance-choice conversation: like the choice conversation, but its answers share one list
// of possible follow-ups (ChoisedConvName) and differ in their chances of each. An answer draws
// its follow-up by its percentages, filed by the chance-choice button's folder rule. The
// student's record plays no part in the draw.
class ProbChoise final : public ChoicePresenter {
public:
    // The chances of one answer: a percentage for each entry of ChoisedConvName, in its order.
    struct ValueList {
        explicit ValueList(std::vector<int> list) : Problist(std::move(list)) {}
        std::vector<int> Problist;
    };

    explicit ProbChoise(const ConversationTemplate& conversation);

    // Template field: one list of percentages per answer, in button order.
    std::vector<ValueList> ProbabilityListList;

    // The follow-up whose band holds r (0 to 99): entry i covers s <= r < s + p, p being its
    // percentage and s the sum of those before it. Empty when no band holds r (percentages
    // short of 100, which the template check refuses).
    [[nodiscard]] static std::string chosenFor(int r, const std::vector<std::string>& names, const std::vector<int>& percentages);
    // Draws r uniformly from 0 to 99 and gives the follow-up whose band holds it.
    [[nodiscard]] static std::string draw(eng::Random& random, const std::vector<std::string>& names,
                                          const std::vector<int>& percentages);

private:
    // The draw of the answer's percentages, with the world's random numbers.
    [[nodiscard]] std::string followUp(int answer) override;
};

} // namespace seishun
