/*
 * Puts the shell of a panel together on a root canvas and returns its frame. makeOverlay creates
 * the root and leaves the rest to makeOverlayOn, which serves callers whose canvas already carries
 * a controller. A tap on the backdrop and a press of the close control both end in
 * Overlay::close(). Callers get back to the canvas as the frame's parent.
 */
#include "scenes/OverlayWidgets.h"

#include "collection/RectScalerWithViewport.h"
#include "platform/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "scenes/SetupWidgets.h"

namespace seishun {

namespace {
constexpr eng::Color kBackdropColour{20, 24, 48, 150};
constexpr float kTitlePoints = 24;
constexpr float kTitleFromTop = 40;
constexpr eng::Vec2 kCloseSize{150, 40};
constexpr float kCloseFromBottom = 38;
} // namespace

std::string overlayCloseName(const std::string& name) { return name + "Close"; }

eng::Object& makeOverlay(eng::World& world, const std::string& name, int sortOrder, const std::string& title, Overlay::Close onClose,
                         OverlayStyle style) {
    return makeOverlayOn(world, world.create(name), name, sortOrder, title, std::move(onClose), style);
}

eng::Object& makeOverlayOn(eng::World& world, eng::Object& canvas, const std::string& name, int sortOrder, const std::string& title,
                           Overlay::Close onClose, OverlayStyle style) {
    // A canvas over the reference view, as every screen's.
    canvas.size = {800, 450};
    canvas.add<eng::Canvas>().sortOrder = sortOrder;
    canvas.add<RectScalerWithViewport>();
    auto& overlay = canvas.add<Overlay>(std::move(onClose));
    // Holds a reference that is looked up at each press, not a plain pointer, so a press after the
    // controller has gone does nothing. The backdrop and the close control each keep a copy.
    auto closing = [controller = eng::refTo(overlay)](eng::Object&) {
        if (Overlay* o = controller.get()) o->close();
    };
    eng::Object& backdrop = world.create(name + "Backdrop", &canvas);
    backdrop.size = {800, 450};
    backdrop.add<eng::Image>().fill = kBackdropColour;
    backdrop.add<eng::Button>(closing);

    eng::Object& frame = setup::makePicture(world, canvas, name + "Frame", "UI/Panel", style.frameSize, {});
    frame.add<eng::Button>();  // takes the taps on the frame
    // Half the frame's height, since positions count from its centre: a height of 410 gives 205,
    // which puts the title at 165 and the close control at -167.
    const float top = style.frameSize.y / 2;
    setup::makeLabel(world, frame, name + "Title", title, {style.frameSize.x - 120, 36}, {0, top - kTitleFromTop, 0},
                     {.points = kTitlePoints});
    eng::Object& close = setup::makeButtonFace(world, frame, overlayCloseName(name), style.closeCaption, kCloseSize,
                                               {style.closeX, -top + kCloseFromBottom, 0}, 18, "UI/ButtonSmall");
    close.add<eng::Button>(closing).keys = {eng::Key::Escape};
    return frame;
}

} // namespace seishun
