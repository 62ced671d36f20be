#include "conversation/ChoicePresenter.h"

#include "conversation/ConversationFactory.h"
#include "conversation/ConversationSceneNames.h"
#include "conversation/ConversationTemplate.h"
#include "flow/ReadingModes.h"
#include "flow/StatusBox.h"
#include "platform/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "state/SceneNames.h"

namespace seishun {

namespace {

// Entering actors of the choice kinds step in from where they stand, 15 steps of 6 units, and
// are then placed at their places; the last step does not reach them.
constexpr int kEntranceSteps = 15;

// Where the two-answer buttons go in their panel; three-answer buttons keep their templates' places.
constexpr eng::Vec3 kFirstOfTwo{0, 50, 0};
constexpr eng::Vec3 kSecondOfTwo{0, -50, 0};
constexpr const char* kFirstOfTwoName = "C2_1";
constexpr const char* kSecondOfTwoName = "C2_2";

void shiftX(const eng::Ref<eng::Object>& actor, float dx) {
    if (eng::Object* o = actor.get()) o->localPosition.x += dx;
}

void setX(const eng::Ref<eng::Object>& actor, float x) {
    if (eng::Object* o = actor.get()) o->localPosition.x = x;
}

void mirror(const eng::Ref<eng::Object>& actor) {
    if (eng::Object* o = actor.get()) o->localScale.x = -o->localScale.x;
}

std::string orDefault(const std::string& templateName, const char* fallback) {
    return templateName.empty() ? std::string(fallback) : templateName;
}

// Hides the object and every object below it one by one, so that a later choice that shows the
// panel again shows only its own buttons.
void hideAll(eng::Object& object) {
    for (eng::Object* child : object.children()) hideAll(*child);
    object.setActive(false);
}

} // namespace

ChoicePresenter::ChoicePresenter(const ConversationTemplate& conversation, FolderRule rule)
    : ConversationPresenter(conversation),
      NextScene(conversation.NextScene),
      ChoiseText(conversation.ChoiseText),
      ChoisedConvName(conversation.ChoisedConvName),
      ChoiseButton2_1(orDefault(conversation.ChoiseButton2_1, kChoiseButton2_1)),
      ChoiseButton2_2(orDefault(conversation.ChoiseButton2_2, kChoiseButton2_2)),
      ChoiseButton3_0(orDefault(conversation.ChoiseButton3_0, kChoiseButton3_0)),
      ChoiseButton3_1(orDefault(conversation.ChoiseButton3_1, kChoiseButton3_1)),
      ChoiseButton3_2(orDefault(conversation.ChoiseButton3_2, kChoiseButton3_2)),
      rule_(rule) {}

void ChoicePresenter::C2_1Click() { answer(0); }

void ChoicePresenter::C2_2Click() { answer(1); }

void ChoicePresenter::Click3(int answerNumber) { answer(answerNumber); }

eng::Object& ChoicePresenter::answerPanel() const {
    return world().require(kChoiseCanvas).requireChild(ChoiseText.size() == 2 ? kTwoChoise : kThreeChoise);
}

void ChoicePresenter::afterLines() {
    readingModes(world()).stopSkipping();
    isEndMessage = true;
    if (eng::Label* label = messageText.get(); label != nullptr && !SerihuList.empty()) label->text = SerihuList.back();
}

void ChoicePresenter::endBehaviour() {
    // Templates hold 2 or 3 captions (the content check says so); with any other number no
    // answer is offered.
    const std::size_t answers = ChoiseText.size();
    if (answers != 2 && answers != 3) return;
    eng::Object& panel = answerPanel();
    panel.setActive(true);
    if (!PPPP) return;
    // Cleared first: a button template that cannot be made is reported once, not every frame.
    PPPP = false;
    if (answers == 2) {
        eng::Object& first = makeButton(ChoiseButton2_1, panel, kFirstOfTwo, ChoiseText[0], [](ChoicePresenter& c) { c.C2_1Click(); });
        first.setName(kFirstOfTwoName);
        NullButton2_1 = first.ref();
        eng::Object& second = makeButton(ChoiseButton2_2, panel, kSecondOfTwo, ChoiseText[1], [](ChoicePresenter& c) { c.C2_2Click(); });
        second.setName(kSecondOfTwoName);
        NullButton2_2 = second.ref();
        return;
    }
    const std::array<const std::string*, 3> templates = {&ChoiseButton3_0, &ChoiseButton3_1, &ChoiseButton3_2};
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const int number = static_cast<int>(i);
        NullButton3[i] = makeButton(*templates[i], panel, std::nullopt, ChoiseText[i],
                                    [number](ChoicePresenter& c) { c.Click3(number); })
                             .ref();
    }
}

eng::Object& ChoicePresenter::makeButton(const std::string& templateName, eng::Object& panel, std::optional<eng::Vec3> position,
                                         const std::string& caption, std::function<void(ChoicePresenter&)> press) {
    eng::Object* made = world().instantiate(templateName, &panel, position);
    if (made == nullptr) throw eng::EngineError("the answers of " + conversationName() + " need the button template " + templateName);
    // The press reaches the conversation through a handle: the button may outlive it.
    made->require<eng::Button>().onClick = [self = eng::refTo(*this), press = std::move(press)](eng::Object&) {
        if (ChoicePresenter* c = self.get()) press(*c);
    };
    // The caption is the button's own label (in the game's templates "Choise2_1Text" and so on),
    // so a caption never lands on an older button of the same name.
    eng::Label* label = made->getInChildren<eng::Label>();
    if (label == nullptr) throw eng::EngineError("the button template " + templateName + " has no caption label");
    label->text = caption;
    return *made;
}

void ChoicePresenter::answer(int answerNumber) {
    if (answered_) return;
    answered_ = true;
    object().setActive(false);
    hideAll(answerPanel());
    const std::string chosen = followUp(answerNumber);
    if (chosen.empty()) {
        world().log().error(conversationName() + ": answer " + std::to_string(answerNumber) +
                            " leads to no conversation; back to the week's choice");
        world().loadScene(kNaniwoScene);
        return;
    }
    createConversationOrGoBack(world(), ConversationNames::templatePath(ConversationNames::folderOf(chosen, rule_), chosen));
}

eng::Routine ChoicePresenter::humanmove(int move) {
    switch (move) {
    case 1:
    case 2:
    case 3:
        for (int p = 0; p < kEntranceSteps; ++p) {
            if (move != 2) shiftX(lefter, kMoveStep);
            if (move != 1) shiftX(righter, -kMoveStep);
            co_await eng::seconds(kMoveInterval);
        }
        if (move != 2) setX(lefter, -kActorX);
        if (move != 1) setX(righter, kActorX);
        break;
    case 4:
    case 5:
    case 6:
        if (move == 5) mirror(righter);  // the right actor turns away before leaving
        for (int p = 0; p < kExitSteps; ++p) {
            if (move != 5) shiftX(lefter, -kMoveStep);
            if (move != 4) shiftX(righter, kMoveStep);
            co_await eng::seconds(kMoveInterval);
        }
        break;
    default:
        break;
    }
}

} // namespace seishun
