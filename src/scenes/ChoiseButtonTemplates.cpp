#include "scenes/ChoiseButtonTemplates.h"

#include "conversation/ConversationSceneNames.h"
#include "platform/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "scenes/SetupWidgets.h"

namespace seishun {

namespace {

constexpr eng::Color kInk{58, 44, 60, 255};  // the message window's ink
constexpr float kCaptionPoints = 21;
// Wide enough for the longest answers (eleven characters); narrow enough to leave the actors in view.
constexpr eng::Vec2 kTwoSize{330, 54};
constexpr eng::Vec2 kThreeSize{330, 54};
// Three answers stacked in their panel, the middle one at its centre.
constexpr float kThreeSpacing = 66;

struct AnswerButton {
    const char* templateName;
    const char* captionName;
    eng::Vec2 size;
    eng::Vec3 position;
};

constexpr AnswerButton kButtons[] = {
    {kChoiseButton2_1, kChoise2_1Text, kTwoSize, {}},
    {kChoiseButton2_2, kChoise2_2Text, kTwoSize, {}},
    {kChoiseButton3_0, kChoiseText3_0, kThreeSize, {0, kThreeSpacing, 0}},
    {kChoiseButton3_1, kChoiseText3_1, kThreeSize, {0, 0, 0}},
    {kChoiseButton3_2, kChoiseText3_2, kThreeSize, {0, -kThreeSpacing, 0}},
};

void fill(const AnswerButton& button, eng::Object& root) {
    root.add<eng::Image>("UI/Button");
    root.add<eng::Button>();
    root.size = button.size;
    root.localPosition = button.position;
    // The face's rim sits low in the picture; the caption is lifted to the middle of the face.
    setup::makeLabel(root.world(), root, button.captionName, "", {button.size.x - 24, button.size.y - 6},
                     {0, button.size.y * 0.05f, 0}, {.points = kCaptionPoints, .color = kInk});
}

} // namespace

void registerChoiseButtonTemplates(eng::World& world) {
    for (const auto& button : kButtons) {
        world.registerTemplate(button.templateName, [&button](eng::Object& root) { fill(button, root); });
    }
}

} // namespace seishun
