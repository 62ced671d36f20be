/*
 * Finds the panel and face of a card by their places in the scene and writes text, pictures and
 * scores on them. A missing panel or filler raises an error that names what is absent.
 */
#include "collection/CardFace.h"

#include "platform/EngineError.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

#include <cmath>

namespace seishun::cards {

namespace {
constexpr std::string_view kCardCanvas = "CardCanvas";
constexpr std::string_view kFace = "BackGround";
// Counts from 0, so this is the third child. Panel and filler are found by position, so reordering
// the children in the scene would pick other objects.
constexpr std::size_t kFillerIndex = 2;
} // namespace

OpenedPanel openedPanel(const eng::World& world) {
    eng::Object& canvas = world.require(kCardCanvas);
    eng::Object* panel = canvas.childAt(0);
    if (panel == nullptr) throw eng::EngineError("\"CardCanvas\" holds no card panel");
    eng::Object* filler = panel->childAt(kFillerIndex);
    if (filler == nullptr) throw eng::EngineError("the card panel '" + panel->name() + "' has no third child");
    return {*panel, *filler};
}

eng::Object& faceOf(const eng::Ref<eng::Object>& panel) {
    eng::Object* card = panel.get();
    if (card == nullptr) throw eng::EngineError("the card has no panel");
    return card->requireChild(kFace);
}

void setLine(eng::Object& face, std::string_view line, std::string text) {
    face.requireChild(line).require<eng::Label>().text = std::move(text);
}

void setPicture(eng::Object& face, std::string_view line, std::string picture) {
    face.requireChild(line).require<eng::Image>().picture = std::move(picture);
}

// Floors instead of rounding: 52.37 becomes 523.7, then 523, then 52.3. A negative score moves
// away from zero, -0.25 to -0.3.
float cutToOneDecimal(float score) { return std::floor(score * 10.0f) / 10.0f; }

std::string recordScore(float score) { return eng::text::formatGeneral(cutToOneDecimal(score)); }

// Cutting before formatting keeps 52.96 at 52.9, where rounding to one decimal would show 53.0.
std::string studentScore(float score) { return eng::text::formatFixed1(cutToOneDecimal(score)); }

} // namespace seishun::cards
