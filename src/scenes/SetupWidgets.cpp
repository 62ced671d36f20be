/*
 * Creates the pictures, labels and button faces that screens are made of. makePicture and
 * makeLabel do the work, and makeBackground and makeButtonFace build on them. Each function
 * returns the new object, so that a caller can hide it or add widgets to it. Positions are
 * relative to the parent and mark the object's centre.
 */
#include "scenes/SetupWidgets.h"

#include "platform/World.h"
#include "platform/widgets/Image.h"

namespace seishun::setup {

namespace {
constexpr eng::Vec2 kReferenceView{800, 450};
}

eng::Object& makeBackground(eng::World& world, eng::Object& parent, const std::string& picture) {
    return makePicture(world, parent, "Background", picture, kReferenceView, {});
}

eng::Object& makePicture(eng::World& world, eng::Object& parent, std::string name, const std::string& picture, eng::Vec2 size,
                         eng::Vec3 position) {
    eng::Object& o = world.create(std::move(name), &parent);
    o.add<eng::Image>(picture);
    o.size = size;
    o.localPosition = position;
    return o;
}

eng::Object& makeLabel(eng::World& world, eng::Object& parent, std::string name, std::string text, eng::Vec2 size,
                       eng::Vec3 position, TextStyle style) {
    eng::Object& o = world.create(std::move(name), &parent);
    auto& label = o.add<eng::Label>(std::move(text), style.points, style.color);
    label.align = style.align;
    label.verticalCenter = true;
    label.outline = style.outline;
    o.size = size;
    o.localPosition = position;
    return o;
}

eng::Object& makeButtonFace(eng::World& world, eng::Object& parent, std::string name, std::string caption, eng::Vec2 size,
                            eng::Vec3 position, float points, const std::string& picture) {
    eng::Object& face = makePicture(world, parent, std::move(name), picture, size, position);
    // The face's rim sits low in the picture; the caption is lifted to the middle of the face.
    makeLabel(world, face, "Text", std::move(caption), size, {0, size.y * 0.04f, 0}, {.points = points});
    return face;
}

} // namespace seishun::setup
