/*
 * Turns an answer into a follow-up conversation by chance: the answer picks its percentages, a
 * random number is drawn, and the follow-up whose band holds that number is named.
 */
#include "conversation/ProbChoise.h"

#include "conversation/ConversationTemplate.h"
#include "platform/EngineError.h"
#include "platform/World.h"

namespace seishun {

namespace {
constexpr int kPercent = 100;
}

ProbChoise::ProbChoise(const ConversationTemplate& conversation) : ChoicePresenter(conversation, FolderRule::ChanceChoiceButton) {
    for (const auto& percentages : conversation.ProbabilityListList) ProbabilityListList.emplace_back(percentages);
}

std::string ProbChoise::chosenFor(int r, const std::vector<std::string>& names, const std::vector<int>& percentages) {
    int s = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int p = i < percentages.size() ? percentages[i] : 0;
        // With percentages 30 and 70, r = 29 gives the first name and r = 30 the second. A
        // percentage of 0 makes an empty band that is never chosen, which also covers names beyond
        // the end of the percentages.
        if (s <= r && r < s + p) return names[i];
        s += p;
    }
    return {};
}

std::string ProbChoise::followUp(int answer) {
    if (answer < 0 || static_cast<std::size_t>(answer) >= ProbabilityListList.size()) {
        throw eng::EngineError(conversationName() + " has no percentages for answer " + std::to_string(answer));
    }
    return draw(world().random(), ChoisedConvName, ProbabilityListList[static_cast<std::size_t>(answer)].Problist);
}

std::string ProbChoise::draw(eng::Random& random, const std::vector<std::string>& names, const std::vector<int>& percentages) {
    return chosenFor(random.range(0, kPercent), names, percentages);
}

} // namespace seishun
