#pragma once

#include "conversation/ConversationNames.h"
#include "conversation/ConversationPresenter.h"
#include "platform/Geometry.h"
#include "state/GameEnums.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seishun {

// What the two choice kinds share. The lines are shown like every conversation's, except that
// entering actors step in from where they stand; after the last line two or three answer
// buttons are offered in the panels of "ChoiseCanvas". An answer hides the conversation, its
// panel and every button below it, and creates the follow-up the kind picks for that answer in
// the same scene, filed by the kind's folder rule. The record is not touched: ConvName keeps
// naming the choice, and no flag or count moves.
class ChoicePresenter : public ConversationPresenter {
public:
    // Template fields
    NextBamen NextScene = NextBamen::Event;  // read only by the episode check of event conversations
    std::vector<std::string> ChoiseText;     // the answer captions, in button order
    std::vector<std::string> ChoisedConvName;
    std::string ChoiseButton2_1;  // button templates (the game's defaults where the template names none)
    std::string ChoiseButton2_2;
    std::string ChoiseButton3_0;
    std::string ChoiseButton3_1;
    std::string ChoiseButton3_2;

    // The buttons made from them, once the answers are offered
    eng::Ref<eng::Object> NullButton2_1;
    eng::Ref<eng::Object> NullButton2_2;
    std::array<eng::Ref<eng::Object>, 3> NullButton3;
    bool PPPP = true;  // the buttons are still to be made

    // Presses: the first and second of two answers, and answer 0, 1 or 2 of three.
    void C2_1Click();
    void C2_2Click();
    void Click3(int answer);

protected:
    ChoicePresenter(const ConversationTemplate& conversation, FolderRule rule);

    // The conversation an answer leads to; empty when it leads to none.
    [[nodiscard]] virtual std::string followUp(int answer) = 0;

private:
    // The lines are over: the question, the last line, stays in the window (without its end
    // mark) while the answers are offered. The answers need the player: skipping stops here.
    void afterLines() override;
    // Each frame after the lines: shows the panel of the answers and makes its buttons once.
    void endBehaviour() override;
    [[nodiscard]] eng::Routine humanmove(int move) override;

    void answer(int answer);
    [[nodiscard]] eng::Object& answerPanel() const;
    eng::Object& makeButton(const std::string& templateName, eng::Object& panel, std::optional<eng::Vec3> position,
                            const std::string& caption, std::function<void(ChoicePresenter&)> press);

    FolderRule rule_;
    bool answered_ = false;  // one follow-up per choice, however many presses arrive
};

} // namespace seishun
