/*
 * Builds a modal window in code and routes its presses to the caller's actions. show() makes a
 * canvas that carries the component, then a full-screen shade, then the panel with its text and
 * one or two buttons. Each button reaches OnClick through a reference to the component, and
 * OnClick picks the action by the name of the pressed object, so the object names are part of the
 * logic.
 */
#include "flow/ErrorNotice.h"

#include "collection/SceneView.h"
#include "platform/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace seishun {

namespace {

constexpr const char* kRetryCaption = "もう一度";
constexpr const char* kGoOnCaption = "先へ進む";

// Above every canvas of the game's scenes.
constexpr int kNoticeLayer = 100;
constexpr eng::Vec2 kScreen{800, 450};
constexpr eng::Color kShade{20, 16, 28, 170};
constexpr eng::Vec2 kPanelSize{600, 280};
constexpr eng::Vec3 kPanelPosition{0, 10, 0};
constexpr eng::Vec2 kTextSize{520, 150};
constexpr eng::Vec3 kTextPosition{0, 40, 0};
constexpr float kTextPoints = 22;
constexpr eng::Color kInk{48, 40, 64, 255};
constexpr eng::Vec2 kButtonSize{200, 60};
constexpr float kButtonsY = -82;
// Distance of each button from the middle when there are two: their centres lie 260 apart, which
// leaves 60 between faces 200 wide.
constexpr float kButtonsApart = 130;
constexpr float kCaptionPoints = 24;

eng::Object& makePanel(eng::World& world, eng::Object& parent, const char* name, const char* picture, eng::Vec2 size,
                       eng::Vec3 position) {
    eng::Object& o = world.create(name, &parent);
    o.add<eng::Image>(picture);
    o.size = size;
    o.localPosition = position;
    return o;
}

eng::Label& makeText(eng::World& world, eng::Object& parent, const char* name, const std::string& text, eng::Vec2 size,
                     eng::Vec3 position, float points) {
    eng::Object& o = world.create(name, &parent);
    auto& label = o.add<eng::Label>(text, points, kInk);
    label.align = eng::TextAlign::Center;
    label.verticalCenter = true;
    o.size = size;
    o.localPosition = position;
    return label;
}

void makeControl(eng::World& world, eng::Object& panel, const char* name, const char* caption, float x,
                 const eng::Ref<ErrorNotice>& notice, std::vector<eng::Key> keys) {
    eng::Object& face = makePanel(world, panel, name, "UI/Button", kButtonSize, {x, kButtonsY, 0});
    // The face's rim sits low in the picture; the caption is lifted to its middle.
    makeText(world, face, "Text", caption, kButtonSize, {0, kButtonSize.y * 0.04f, 0}, kCaptionPoints);
    // The handler holds a reference and not a bare pointer, so a press that comes once the notice
    // is gone finds null and does nothing.
    auto& button = face.add<eng::Button>([notice](eng::Object& pressed) {
        if (ErrorNotice* n = notice.get()) n->OnClick(pressed);
    });
    button.keys = std::move(keys);
}

} // namespace

ErrorNotice& ErrorNotice::show(eng::World& world, const std::string& message, Action goOn, Action retry) {
    if (eng::Object* shown = world.find(kErrorNotice)) world.destroy(*shown);

    eng::Object& root = makeCanvas(world, kErrorNotice, kNoticeLayer);
    auto& notice = root.add<ErrorNotice>();
    notice.message_ = message;
    notice.goOn_ = std::move(goOn);
    notice.retry_ = std::move(retry);
    const auto self = eng::refTo(notice);

    // The shade takes every press that misses the window's controls.
    eng::Object& shade = world.create("ErrorNoticeShade", &root);
    shade.size = kScreen;
    shade.add<eng::Image>().fill = kShade;
    shade.add<eng::Button>([](eng::Object&) {});

    eng::Object& panel = makePanel(world, root, "ErrorNoticePanel", "UI/Panel", kPanelSize, kPanelPosition);
    makeText(world, panel, kErrorNoticeText, message, kTextSize, kTextPosition, kTextPoints);
    // The member is tested because the parameter has been moved from by now.
    if (notice.retry_) {
        makeControl(world, panel, kErrorRetry, kRetryCaption, -kButtonsApart, self, {});
        // Enter and Escape both go on; the retry button is given no key, so trying again takes a
        // press on the button itself.
        makeControl(world, panel, kErrorGoOn, kGoOnCaption, kButtonsApart, self, {eng::Key::Enter, eng::Key::Escape});
    } else {
        makeControl(world, panel, kErrorGoOn, kGoOnCaption, 0, self, {eng::Key::Enter, eng::Key::Escape});
    }
    return notice;
}

void ErrorNotice::OnClick(const eng::Object& pressed) {
    const bool retrying = pressed.name() == kErrorRetry;
    // A press from an object with another name neither closes the notice nor runs an action.
    if (!retrying && pressed.name() != kErrorGoOn) return;
    // The action outlives the notice, which goes at the end of the frame.
    const Action chosen = retrying ? retry_ : goOn_;
    world().destroy(object());
    // An empty action is allowed: the notice then just closes.
    if (chosen) chosen();
}

} // namespace seishun
