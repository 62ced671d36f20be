/*
 * Draws one frame of the world into a Renderer. Sprites come first: they are gathered from the
 * object tree into a flat list, sorted and placed through the main camera. Interface canvases
 * follow, so they cover the sprites; each is drawn by recursion, parent before children. Both
 * halves turn centre-based positions with y pointing up into pixel rectangles measured from the
 * top left, which is why y is subtracted throughout.
 */
#include "platform/Renderer.h"
#include "platform/World.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LinkLabel.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SpriteRenderer.h"
#include "platform/widgets/Toggle.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// A text field's line, in parts of the field's height: its text size, the smallest it shrinks
// to so that a long name stays on one line, and the margins around it.
constexpr float kFieldTextSize = 0.5f;
// A field 40 px high gets 20 px text that may shrink to 12 px.
constexpr float kFieldSmallestText = 0.6f;  // of the text size
constexpr float kFieldLeftMargin = 0.3f;
constexpr float kFieldRightMargin = 0.95f;

// Turns interface coordinates, measured from the centre of the reference view, into screen pixels;
// one scale serves both axes.
struct CanvasMapping {
    Rect pixels;  // where the reference view lies on screen (top-left origin)
    float scale;  // pixels per reference unit

    // An object's position is its centre. With pixels {0, 0, 1600, 900} and scale 2, a 200 x 40
    // object at (100, 50) has its centre at pixel (1000, 350) and yields {800, 310, 400, 80}. The
    // absolute value keeps the size positive for mirrored objects.
    [[nodiscard]] PixelRect rectOf(const Object& object) const {
        const Vec3 centre = object.position();
        const Vec3 s = object.lossyScale();
        const float w = object.size.x * std::abs(s.x) * scale;
        const float h = object.size.y * std::abs(s.y) * scale;
        const float cx = pixels.x + pixels.width / 2 + centre.x * scale;
        const float cy = pixels.y + pixels.height / 2 - centre.y * scale;
        return {cx - w / 2, cy - h / 2, w, h};
    }
};

// Draws an object's own widgets, then its children over them. An inactive or destroyed object
// returns before the loop over children, so its whole subtree stays hidden.
void drawInterface(Renderer& renderer, const Object& object, const CanvasMapping& map) {
    if (object.destroyed() || !object.activeSelf()) return;
    const PixelRect rect = map.rectOf(object);
    const bool flip = object.lossyScale().x < 0;
    if (const auto* image = object.get<Image>()) {
        // A picture takes precedence over the fill colour, and a fully transparent fill draws
        // nothing.
        if (!image->picture.empty()) {
            renderer.drawPicture(image->picture, rect, flip, image->tint);
        } else if (image->fill.a > 0) {
            renderer.fillRect(rect, image->fill);
        }
    }
    if (const auto* slider = object.get<Slider>()) {
        renderer.drawPicture(slider->backPicture, rect, false, {255, 255, 255, 255});
        // The filled part keeps the left edge and shrinks in width: a 200 px slider at fraction
        // 0.25 gets a 50 px fill.
        PixelRect fill = rect;
        fill.width = rect.width * slider->fillFraction();
        if (fill.width > 0) renderer.drawPicture(slider->fillPicture, fill, false, {255, 255, 255, 255});
    }
    if (const auto* toggle = object.get<Toggle>()) {
        // The box is a square at the left edge, centred vertically, so a wide toggle does not
        // stretch its picture.
        const float side = std::min(rect.width, rect.height);
        renderer.drawPicture(toggle->isOn ? toggle->onPicture : toggle->offPicture, {rect.x, rect.y + (rect.height - side) / 2, side, side},
                             false, {255, 255, 255, 255});
    }
    if (const auto* field = object.get<InputField>()) {
        renderer.drawPicture("UI/InputField", rect, false, {255, 255, 255, 255});
        // Text still being composed counts as content, so the placeholder gives way as soon as
        // composition starts.
        const bool empty = field->text().empty() && field->composition.empty();
        // A caret blinks in the focused field, so the player sees where typing goes.
        const bool caretOn = object.world().focusedInput() == &object && std::fmod(object.world().time(), 1.0) < 0.5;
        // The field's picture keeps a pencil at its right end; the text stays clear of it.
        const PixelRect inner{rect.x + rect.height * kFieldLeftMargin, rect.y,
                              rect.width - rect.height * (kFieldLeftMargin + kFieldRightMargin), rect.height};
        const float size = rect.height * kFieldTextSize;
        if (empty && !caretOn) {
            renderer.drawFieldLine({.typed = field->placeholder, .composing = {}, .caret = false}, inner, size, size * kFieldSmallestText, {140, 140, 150, 255});
        } else {
            renderer.drawFieldLine({.typed = field->text(), .composing = field->composition, .caret = caretOn}, inner, size,
                                   size * kFieldSmallestText, {30, 30, 40, 255});
        }
    }
    // Font sizes are in reference units, so they are multiplied by the same scale as the
    // rectangles.
    if (const auto* label = object.get<Label>(); label != nullptr && !label->text.empty()) {
        renderer.drawText(label->text, rect, label->fontSize * map.scale, label->color, label->align, label->verticalCenter,
                          label->outline);
    }
    if (const auto* links = object.get<LinkLabel>()) {
        const Vec3 centre = object.position();
        // A run's box is relative to the object's centre and its y is the bottom edge, so the
        // height is added to reach the top edge that pixels need. At scale 2 on a 1600 x 900 view,
        // a box with y 10 and height 20 around a centre at 0 starts at pixel row 390.
        for (const auto& run : links->layout()) {
            const float x = map.pixels.x + map.pixels.width / 2 + (centre.x + run.box.x) * map.scale;
            const float y = map.pixels.y + map.pixels.height / 2 - (centre.y + run.box.y + run.box.height) * map.scale;
            renderer.drawText(run.text, {x, y, run.box.width * map.scale + 4, run.box.height * map.scale},
                              links->fontSize * map.scale, run.link.empty() ? links->color : links->linkColor, TextAlign::Left,
                              true, false);
        }
    }
    for (Object* child : object.children()) drawInterface(renderer, *child, map);
}

// The walk starts at the object itself, so an object carrying a Canvas counts as under one.
bool underCanvas(const Object& object) {
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        if (o->get<Canvas>() != nullptr) return true;
    }
    return false;
}

// Stops at a Canvas, because everything below it belongs to the interface pass. Parents are added
// before their children, and that order decides ties in the later sort.
void collectSprites(Object& object, std::vector<SpriteRenderer*>& out) {
    if (object.destroyed() || !object.activeSelf() || object.get<Canvas>() != nullptr) return;
    if (auto* sprite = object.get<SpriteRenderer>()) out.push_back(sprite);
    for (Object* child : object.children()) collectSprites(*child, out);
}

} // namespace

void World::render(Renderer& renderer) {
    screen_ = renderer.screenSize();
    renderer.clear({0, 0, 0, 255});
    // At least 1, so a window of no size still gives usable dimensions.
    const float W = static_cast<float>(std::max(screen_.width, 1));
    const float H = static_cast<float>(std::max(screen_.height, 1));

    // World space: sprites through the main camera.
    if (const Camera* camera = mainCamera()) {
        // The viewport is in fractions of the screen, measured from the bottom left. With y 0.5
        // and height 0.5 the pixel top is 0, which is the upper half.
        const PixelRect view{camera->viewport.x * W, (1 - camera->viewport.y - camera->viewport.height) * H,
                             camera->viewport.width * W, camera->viewport.height * H};
        renderer.fillRect(view, camera->background);
        std::vector<SpriteRenderer*> sprites;
        for (Object* root : roots()) collectSprites(*root, sprites);
        // The sort must be stable: sprites of equal order keep their tree order and do not swap
        // between frames.
        std::stable_sort(sprites.begin(), sprites.end(),
                         [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
        const Vec3 eye = camera->object().position();
        // The orthographic size is half the visible height: 4.5 in a 900 px view gives 100 pixels
        // per unit. The fallback of 1 avoids dividing by zero.
        const float ppu = camera->orthographicSize > 0 ? view.height / (2 * camera->orthographicSize) : 1;
        for (const SpriteRenderer* sprite : sprites) {
            const Object& o = sprite->object();
            if (!o.activeInHierarchy() || underCanvas(o)) continue;
            const Vec3 p = o.position();
            const Vec3 s = o.lossyScale();
            const float w = o.size.x * std::abs(s.x) * ppu;
            const float h = o.size.y * std::abs(s.y) * ppu;
            const float cx = view.x + view.width / 2 + (p.x - eye.x) * ppu;
            const float cy = view.y + view.height / 2 - (p.y - eye.y) * ppu;
            // A sprite wholly off the screen is not handed to the renderer (a maze has a
            // thousand tiles, of which a hundred or two are in view).
            if (cx + w / 2 < 0 || cx - w / 2 > W || cy + h / 2 < 0 || cy - h / 2 > H) continue;
            // A negative x scale mirrors the picture, since the width itself has lost its sign.
            renderer.drawPicture(sprite->picture, {cx - w / 2, cy - h / 2, w, h}, s.x < 0, sprite->tint);
        }
    }

    // Interface canvases over the world, lower sort order first.
    const Rect pixels = canvasPixelRect();
    // The reference view is 800 units wide, so 1600 px gives a scale of 2.
    const CanvasMapping map{pixels, pixels.width / 800.0f};
    std::vector<Object*> canvases;
    // Only root canvases are sorted here; one nested in another canvas is drawn at its place in
    // the tree, whatever its sortOrder.
    for (Object* root : roots()) {
        if (root->activeSelf() && root->get<Canvas>() != nullptr) canvases.push_back(root);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Object* a, Object* b) { return a->get<Canvas>()->sortOrder < b->get<Canvas>()->sortOrder; });
    for (Object* canvas : canvases) drawInterface(renderer, *canvas, map);
}

} // namespace eng
