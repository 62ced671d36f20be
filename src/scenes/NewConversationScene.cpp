#include "scenes/SceneRegistry.h"

#include "collection/SceneView.h"
#include "conversation/ConversationSceneNames.h"
#include "conversation/NamePlate.h"
#include "conversation/SetConversation.h"
#include "flow/StatusBox.h"
#include "scenes/ReadingWidgets.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "scenes/SetupWidgets.h"

namespace seishun {

namespace {

// Layers, bottom to top: the background, the actors, the message window, the answers, the
// history, the flash.
constexpr int kBackgroundLayer = 0;
constexpr int kActorLayer = 1;
constexpr int kMessageLayer = 2;
constexpr int kChoiceLayer = 3;
constexpr int kHistoryLayer = 6;
constexpr int kFlashLayer = 10;

// The message window along the bottom edge; the bubbles sit on its upper edge, each on its
// speaker's side, between the actor and the middle of the screen.
constexpr eng::Vec2 kWindowSize{780, 130};
constexpr eng::Vec3 kWindowPosition{0, -152, 0};
constexpr eng::Vec2 kTextSize{716, 100};
constexpr eng::Vec3 kTextPosition{0, -154, 0};
constexpr float kTextPoints = 23;
constexpr eng::Color kTextColour{58, 44, 60, 255};
constexpr eng::Vec2 kBubbleSize{90, 60};
constexpr eng::Vec3 kLeftBubblePosition{-120, -62, 0};
constexpr eng::Vec3 kRightBubblePosition{120, -62, 0};
// The speaker's name plate straddles the window's upper edge near the speaker's corner, clear
// of the bubbles.
constexpr eng::Vec2 kNamePlateSize{196, 40};
constexpr eng::Vec3 kLeftNamePlatePosition{-282, -84, 0};
constexpr eng::Vec3 kRightNamePlatePosition{282, -84, 0};
constexpr eng::Vec2 kNamePlateTextSize{150, 32};
constexpr eng::Vec3 kNamePlateTextPosition{12, 3, 0};  // right of the blossom, above the shadow
constexpr float kNamePlatePoints = 20;
constexpr eng::Color kNamePlateTextColour{255, 255, 255, 255};
// The answer panels stand on the message window's upper edge, between the actors, so that the
// question stays readable in the window below them; their buttons are stacked in them.
constexpr eng::Vec2 kTwoPanelSize{380, 176};
constexpr eng::Vec3 kTwoPanelPosition{0, 6, 0};
constexpr eng::Vec2 kThreePanelSize{380, 230};
constexpr eng::Vec3 kThreePanelPosition{0, 33, 0};

} // namespace

void buildNewConversation(eng::World& world) {
    makeSceneCamera(world);
    makeCanvas(world, kBackGroundCanvas, kBackgroundLayer);
    makeCanvas(world, kHumanCanvas, kActorLayer);

    eng::Object& messages = makeCanvas(world, kMessageCanvas, kMessageLayer);
    setup::makePicture(world, messages, "MessageWindow", "UI/MessageWindow", kWindowSize, kWindowPosition);
    setup::makePicture(world, messages, kLeftBubble, "UI/BubbleLeft", kBubbleSize, kLeftBubblePosition).setActive(false);
    setup::makePicture(world, messages, kRightBubble, "UI/BubbleRight", kBubbleSize, kRightBubblePosition).setActive(false);
    eng::Object& plate = setup::makePicture(world, messages, kNamePlate, "UI/NamePlate", kNamePlateSize, kLeftNamePlatePosition);
    plate.add<NamePlate>(kLeftNamePlatePosition, kRightNamePlatePosition, kNamePlatePoints);
    eng::Object& plateText = world.create(kNamePlateText, &plate);
    plateText.size = kNamePlateTextSize;
    plateText.localPosition = kNamePlateTextPosition;
    auto& plateLabel = plateText.add<eng::Label>("", kNamePlatePoints, kNamePlateTextColour);
    plateLabel.align = eng::TextAlign::Center;
    plateLabel.verticalCenter = true;
    plateLabel.outline = true;
    plate.setActive(false);
    eng::Object& text = world.create(kSerihuText, &messages);
    text.size = kTextSize;
    text.localPosition = kTextPosition;
    text.add<eng::Label>("", kTextPoints, kTextColour);

    eng::Object& choices = makeCanvas(world, kChoiseCanvas, kChoiceLayer);
    setup::makePicture(world, choices, kTwoChoise, "UI/Panel", kTwoPanelSize, kTwoPanelPosition).setActive(false);
    setup::makePicture(world, choices, kThreeChoise, "UI/Panel", kThreePanelSize, kThreePanelPosition).setActive(false);

    makeReadingControls(world, messages, makeHistory(world, kHistoryLayer));
    makeCanvas(world, kFlashCanvas, kFlashLayer);

    ensureStatusBox(world);
    world.create("SetConversation").add<SetConversation>();
}

} // namespace seishun
