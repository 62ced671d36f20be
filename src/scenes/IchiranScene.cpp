/*
 * Builds the dictionary screen from the shared album frame and one identity card panel. The
 * album's Dictionary is bound to the frame with the card template, while the panel sits on a
 * canvas of its own and is driven by an EachCard on its close control. Labels for a character's
 * own data are created empty here; just the fixed headings and the locked notice have text.
 */
#include "scenes/SceneRegistry.h"

#include "collection/Dictionary.h"
#include "collection/EachCard.h"
#include "collection/SceneView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "scenes/CollectionLayout.h"
#include "scenes/CollectionTemplates.h"
#include "scenes/SetupWidgets.h"

// The character dictionary: four cards to a row, two rows to a page, the page controls at the
// foot; a tapped card opens the identity card over the page.
namespace seishun {

namespace {

using collection::kAccent;
using collection::kFaint;
using collection::kInk;
using collection::makeText;

constexpr eng::Vec2 kCardSize{150, 150};
constexpr eng::Vec2 kPanelSize{720, 400};

// Left column: the face, the birthday and the close control. Right column: the lines.
constexpr float kLeftX = -232;
// The right column spans -110 to 310. The left one, 190 wide around -232, ends at -137, which
// leaves 27 units between them.
constexpr float kRightX = 100;
constexpr float kRightWidth = 420;
constexpr eng::Vec3 kClosePosition{kLeftX, -148, 0};

constexpr const char* kLockedText = "この人との物語を最後まで見届けると、新しい一面がここに載ります。";

void buildIdentityCard(eng::World& world, eng::Object& canvas) {
    // The close position is measured from the panel and the other places from the face; both share
    // one centre, so the same column values serve for each.
    const auto card = collection::makeCardPanel(world, canvas, "IDCard", kPanelSize, kClosePosition);
    eng::Object& face = card.face;
    setup::makePicture(world, face, "Face", "", {190, 190}, {kLeftX, 75, 0}).require<eng::Image>().preserveAspect = true;
    makeText(world, face, "BirthDayLabel", "誕生日", {190, 26}, {kLeftX, -40, 0}, 18, kFaint, true);
    makeText(world, face, "BirthDayNum", "", {190, 34}, {kLeftX, -70, 0}, 24, kInk, true);

    makeText(world, face, "Huri", "", {kRightWidth, 24}, {kRightX, 166, 0}, 17, kFaint);
    makeText(world, face, "MainName", "", {kRightWidth, 40}, {kRightX, 136, 0}, 30, kInk);
    setup::makePicture(world, face, "NameRule", "", {kRightWidth, 3}, {kRightX, 110, 0}).require<eng::Image>().fill = kAccent;
    makeText(world, face, "HissatuName", "", {kRightWidth, 150}, {kRightX, 30, 0}, 19, kInk);

    makeText(world, face, "TokutyouLabel", "新しい一面", {kRightWidth, 26}, {kRightX, -56, 0}, 18, kAccent);
    makeText(world, face, "Tokutyou2", "", {kRightWidth, 90}, {kRightX, -115, 0}, 17, kInk);
    // Icon and notice hang under one object, so that switching it off hides both. It lies over
    // nearly the same area as "Tokutyou2" (-151 to -61 against -160 to -70), so showing both at
    // once would overlap their texts.
    eng::Object& locked = world.create("Locked", &face);
    locked.localPosition = {kRightX, -106, 0};
    locked.size = {kRightWidth, 90};
    setup::makePicture(world, locked, "LockIcon", "UI/Lock", {40, 40}, {-kRightWidth / 2 + 22, 8, 0})
        .require<eng::Image>()
        .preserveAspect = true;
    makeText(world, locked, "LockedText", kLockedText, {kRightWidth - 56, 80}, {28, 0, 0}, 17, kFaint);

    auto& filler = collection::bindFiller<EachCard>(card.close, eng::Key::Escape);
    // The filler lives on the close control, inside the panel, so it is given a handle to the
    // whole panel.
    filler.IDCard = card.panel.ref();
}

} // namespace

void buildIchiran(eng::World& world) {
    const auto frame = collection::makeAlbumFrame(world, "人物図鑑", kCardSize);
    collection::bindAlbum<Dictionary>(frame, kDictionaryCardTemplate);

    eng::Object& cardCanvas = makeCanvas(world, "CardCanvas", 2);
    buildIdentityCard(world, cardCanvas);
}

} // namespace seishun
