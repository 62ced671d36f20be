/*
 * Builds the student card panel on a canvas of its own and, on the caller's layer, the button that
 * opens it. Two StudentCard components, one on the panel's close control and one on the open
 * button, refer to the same panel, so the panel has to be made before either is wired.
 */
#include "scenes/StudentCardPanel.h"

#include "collection/SceneView.h"
#include "collection/StudentCard.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "scenes/CollectionLayout.h"
#include "scenes/SetupWidgets.h"

#include <string>

namespace seishun {

namespace {

using collection::kAccent;
using collection::kFaint;
using collection::kInk;
using collection::makeText;

constexpr eng::Vec2 kPanelSize{600, 340};
constexpr eng::Vec3 kClosePosition{0, -126, 0};
constexpr eng::Vec2 kOpenSize{150, 44};
// Below, between the figure and the menu: clear of the figure's head and of the board's writing.
constexpr eng::Vec3 kOpenPosition{-92, -196, 0};
constexpr int kCardSortOrder = 3;

} // namespace

void buildStudentCard(eng::World& world, eng::Object& layer) {
    eng::Object& canvas = makeCanvas(world, "StudentCardCanvas", kCardSortOrder);
    const auto card = collection::makeCardPanel(world, canvas, "StudentIDCard", kPanelSize, kClosePosition);
    eng::Object& face = card.face;
    makeText(world, face, "Title", "生徒手帳", {520, 30}, {0, 128, 0}, 20, kAccent, true);
    // Made with empty text, as is HissatuName below; the headings get their fixed text here.
    makeText(world, face, "MainName", "", {500, 40}, {0, 92, 0}, 28, kInk, true);
    collection::makeScoreRow(world, face, {0, 36}, 96, 6);
    makeText(world, face, "HissatuLabel", "覚えた必殺技", {500, 26}, {0, -22, 0}, 18, kAccent, true);
    makeText(world, face, "HissatuName", "", {500, 56}, {0, -62, 0}, 20, kInk, true);

    // Escape goes to the close control alone; the opener is bound with Key::None.
    auto& closer = collection::bindFiller<StudentCard>(card.close, eng::Key::Escape);
    closer.IDCard = card.panel.ref();
    eng::Object& open = setup::makeButtonFace(world, layer, "OpenButton", "生徒手帳", kOpenSize, kOpenPosition, 20, "UI/ButtonSmall");
    auto& opener = collection::bindFiller<StudentCard>(open, eng::Key::None);
    opener.IDCard = card.panel.ref();
}

} // namespace seishun
