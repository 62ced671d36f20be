/*
 * Works out, for each answer button of a choice, what the conversations behind it would bring. A
 * plain choice has one follow-up per answer, whose figures are copied; a chance choice weighs all
 * its follow-ups by that answer's percentages. Both go through a cache keyed by template path, so
 * asking again every frame loads each template once.
 */
#include "app/AnswerOutlook.h"

#include "conversation/ChoicePresenter.h"
#include "conversation/ConversationNames.h"
#include "conversation/ConversationTemplateLoader.h"
#include "conversation/ProbChoise.h"
#include "platform/World.h"
#include "state/ExamResults.h"
#include "state/GameEnums.h"

namespace app {

namespace {

float roadTurn(seishun::Bifurcation state) {
    switch (state) {
    case seishun::Bifurcation::Good:
    case seishun::Bifurcation::Dating:
    case seishun::Bifurcation::Finished: return 1;
    case seishun::Bifurcation::Bad:
    case seishun::Bifurcation::Divorced: return -1;
    case seishun::Bifurcation::Null: return 0;
    }
    return 0;
}

} // namespace

// A template that yields no conversation is remembered too, as all zeros, and is not tried again.
// The returned reference stays good while further templates are read, since a std::map does not
// move its entries.
const AnswerReader::FollowUp& AnswerReader::followUp(eng::World& world, const std::string& path) {
    if (auto known = read_.find(path); known != read_.end()) return known->second;
    FollowUp outlook;
    const auto loaded = seishun::ConversationTemplateLoader(world.assets()).load(path);
    if (loaded.conversation) {
        outlook.road = roadTurn(loaded.conversation->bifurcation);
        const seishun::Universities career = loaded.conversation->Univ;
        outlook.university = career != seishun::Universities::Ronin ? 1 : 0;
        outlook.passMark = static_cast<float>(seishun::ExamResults::passMark(seishun::ExamResults::universityTier(seishun::enumName(career))));
    }
    return read_.emplace(path, outlook).first->second;
}

std::vector<AnswerOutlook> AnswerReader::outlooks(eng::World& world, const seishun::ChoicePresenter& choice) {
    std::vector<eng::Object*> buttons;
    if (choice.ChoiseText.size() == 2) {
        buttons = {choice.NullButton2_1.get(), choice.NullButton2_2.get()};
    } else {
        for (const auto& button : choice.NullButton3) buttons.push_back(button.get());
    }
    std::vector<AnswerOutlook> out;
    const auto* chance = dynamic_cast<const seishun::ProbChoise*>(&choice);
    const auto rule = chance != nullptr ? seishun::FolderRule::ChanceChoiceButton : seishun::FolderRule::ChoiceButton;
    auto pathOf = [rule](const std::string& name) {
        return seishun::ConversationNames::templatePath(seishun::ConversationNames::folderOf(name, rule), name);
    };
    for (std::size_t answer = 0; answer < buttons.size(); ++answer) {
        // One missing button drops the whole list, so a caller gets an entry for every button or
        // none.
        if (buttons[answer] == nullptr) return {};
        AnswerOutlook outlook{buttons[answer]};
        if (chance == nullptr) {
            if (answer < choice.ChoisedConvName.size()) {
                const FollowUp& next = followUp(world, pathOf(choice.ChoisedConvName[answer]));
                outlook.road = next.road;
                outlook.university = next.university;
                outlook.passMark = next.passMark;
            }
        } else if (answer < chance->ProbabilityListList.size()) {
            // Row `answer` holds the percentages, column i belongs to follow-up i, and the shorter
            // list ends the sum. With 70 on a Good follow-up and 30 on a Bad one, road is 0.7 -
            // 0.3 = 0.4.
            const std::vector<int>& percentages = chance->ProbabilityListList[answer].Problist;
            float marked = 0;  // the share of the follow-ups that name a university
            for (std::size_t i = 0; i < percentages.size() && i < choice.ChoisedConvName.size(); ++i) {
                const FollowUp& next = followUp(world, pathOf(choice.ChoisedConvName[i]));
                const float share = static_cast<float>(percentages[i]) / 100;
                outlook.road += share * next.road;
                outlook.university += share * next.university;
                outlook.passMark += share * next.university * next.passMark;
                marked += share * next.university;
            }
            // Turns the sum into a mean over the follow-ups naming a university: shares 0.3 at
            // mark 200 and 0.2 at 300 sum to 120, and 120 / 0.5 = 240. With none named, dividing
            // would be 0 / 0.
            if (marked > 0) outlook.passMark /= marked;
        }
        out.push_back(outlook);
    }
    return out;
}

} // namespace app
