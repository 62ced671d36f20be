/*
 * Builds the common parts of the collection screens: the album page with its card grid and page
 * controls, the row of subject scores, and the hidden panel for an opened card. The functions only
 * create and place objects, leaving many labels empty, and return references to the parts. The
 * caller then passes those to bindAlbum or bindFiller, which add the classes and buttons that
 * react to presses. Child order and control order matter to that second step.
 */
#include "scenes/CollectionLayout.h"

#include "collection/SceneView.h"
#include "flow/StatusBox.h"
#include "platform/widgets/GridContainer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Key.h"
#include "scenes/SetupWidgets.h"

#include <string>

namespace seishun::collection {

namespace {

constexpr const char* kBackground = "BackGround/Menu";
constexpr int kColumns = 4;
constexpr eng::Vec2 kCardSpacing{22, 16};
constexpr eng::Vec3 kTitlePosition{0, 196, 0};
constexpr eng::Vec2 kTitleSize{320, 48};
constexpr eng::Vec2 kTitlePlate{300, 46};
constexpr float kTitlePoints = 28;
// Top edge of the card grid. Two rows of 150-unit cards with the 16-unit gap reach down to 166 -
// 316 = -150, which leaves the bar's controls clear, as their tops are at -196 + 24 = -172.
constexpr float kBoxTop = 166;

constexpr float kBarY = -196;
constexpr eng::Vec2 kArrowSize{96, 48};
// An arrow 96 wide centred here spans 64 to 160, so it stays 9 units off the page plate, which
// ends at 55.
constexpr float kArrowX = 112;
constexpr eng::Vec2 kPageSize{110, 44};
constexpr eng::Vec2 kBackSize{150, 48};
constexpr eng::Vec3 kBackPosition{-300, kBarY, 0};
constexpr eng::Color kPlate{255, 255, 255, 200};
constexpr eng::Color kShade{30, 24, 40, 150};
constexpr eng::Color kSheet{255, 252, 246, 250};

struct Subject {
    const char* line;
    const char* caption;
};
// The line names double as object names: makeScoreRow gives the score label the bare name and adds
// "Plate" and "Label" for its neighbours, so each must be unique within a face.
constexpr std::array<Subject, 5> kSubjects = {{{"JapaneseNum", "国語"},
                                               {"MathNum", "数学"},
                                               {"EnglishNum", "英語"},
                                               {"ScienceNum", "理科"},
                                               {"SocialNum", "社会"}}};
constexpr float kScorePlateHeight = 66;
constexpr eng::Color kScorePlate{250, 236, 242, 255};

// Makes the face alone. It does nothing when pressed until an eng::Button is added, which
// bindAlbum and bindFiller do.
eng::Object& control(eng::World& world, eng::Object& parent, const char* name, const char* caption, eng::Vec2 size,
                     eng::Vec3 position, float points) {
    return setup::makeButtonFace(world, parent, name, caption, size, position, points, "UI/ButtonSmall");
}

} // namespace

eng::Label& makeText(eng::World& world, eng::Object& parent, const char* name, std::string text, eng::Vec2 size,
                     eng::Vec3 position, float points, eng::Color colour, bool centred) {
    eng::Object& o = world.create(name, &parent);
    auto& label = o.add<eng::Label>(std::move(text), points, colour);
    label.align = centred ? eng::TextAlign::Center : eng::TextAlign::Left;
    label.verticalCenter = centred;
    o.size = size;
    o.localPosition = position;
    return label;
}

AlbumFrame makeAlbumFrame(eng::World& world, const char* title, eng::Vec2 cardSize) {
    ensureStatusBox(world);
    makeSceneCamera(world);
    eng::Object& canvas = makeCanvas(world, "Canvas");
    setup::makeBackground(world, canvas, kBackground);
    setup::makePicture(world, canvas, "TitlePlate", "", kTitlePlate, kTitlePosition).require<eng::Image>().fill = kPlate;
    makeText(world, canvas, "Title", title, kTitleSize, kTitlePosition, kTitlePoints, kAccent, true);

    eng::Object& all = world.create("All", &canvas);
    all.size = {0, 0};
    eng::Object& box = world.create("Box", &canvas);
    auto& grid = box.add<eng::GridContainer>();
    grid.columns = kColumns;
    grid.cellSize = cardSize;
    grid.spacing = kCardSpacing;
    // Four cards have three gaps between them: for 150-unit cards this is 4 * 150 + 3 * 22 = 666,
    // so the box starts at x = -333 and the full row is centred on the canvas.
    const float width = kColumns * cardSize.x + (kColumns - 1) * kCardSpacing.x;
    box.localPosition = {-width / 2, kBoxTop, 0};
    box.size = {0, 0};

    setup::makePicture(world, canvas, "PagePlate", "", kPageSize, {0, kBarY, 0}).require<eng::Image>().fill = kPlate;
    eng::Label& pageNum = makeText(world, canvas, "PageNum", "", {44, 44}, {-16, kBarY, 0}, 26, kInk, true);
    eng::Label& pageCount = makeText(world, canvas, "PageCount", "", {50, 44}, {24, kBarY - 2, 0}, 19, kFaint, true);
    eng::Object& right = control(world, canvas, "RightButton", "次へ ▶", kArrowSize, {kArrowX, kBarY, 0}, 20);
    eng::Object& left = control(world, canvas, "LeftButton", "◀ 前へ", kArrowSize, {-kArrowX, kBarY, 0}, 20);
    eng::Object& back = control(world, canvas, "ChangeScene", "もどる", kBackSize, kBackPosition, 22);
    // The controls must stay in the order right, left, back, because bindAlbum pairs them by index
    // with kAlbumKeys; swapping two would give each the other's key.
    return {all, box, pageNum, pageCount, {&right, &left, &back}};
}

void makeScoreRow(eng::World& world, eng::Object& face, eng::Vec2 centre, float plateWidth, float gap) {
    const float width = kSubjects.size() * plateWidth + (kSubjects.size() - 1) * gap;
    for (std::size_t i = 0; i < kSubjects.size(); ++i) {
        // Centre of plate i, counted from the row's left edge. With plates of 100, gaps of 10 and
        // a centre of 0 the row is 540 wide and the plates stand at -220, -110, 0, 110 and 220.
        const float x = centre.x - width / 2 + plateWidth / 2 + static_cast<float>(i) * (plateWidth + gap);
        const std::string line = kSubjects[i].line;
        setup::makePicture(world, face, line + "Plate", "", {plateWidth, kScorePlateHeight}, {x, centre.y, 0})
            .require<eng::Image>()
            .fill = kScorePlate;
        makeText(world, face, (line + "Label").c_str(), kSubjects[i].caption, {plateWidth, 22}, {x, centre.y + 18, 0}, 16, kFaint,
                 true);
        makeText(world, face, kSubjects[i].line, "", {plateWidth, 34}, {x, centre.y - 10, 0}, 26, kInk, true);
    }
}

CardPanel makeCardPanel(eng::World& world, eng::Object& parent, const char* name, eng::Vec2 size, eng::Vec3 closePosition) {
    eng::Object& panel = world.create(name, &parent);
    panel.size = {800, 450};
    eng::Object& shade = setup::makePicture(world, panel, "Shade", "", {800, 450}, {});
    shade.require<eng::Image>().fill = kShade;
    shade.add<eng::Button>();  // swallows taps meant for the cards beneath

    eng::Object& face = world.create("BackGround", &panel);
    face.size = size;
    // The sheet ends 20 units inside the frame on every side: a 720 by 400 panel gets a 680 by 360
    // sheet.
    setup::makePicture(world, face, "Sheet", "", {size.x - 40, size.y - 40}, {}).require<eng::Image>().fill = kSheet;
    setup::makePicture(world, face, "Frame", "UI/Panel", size, {});

    // Created after the shade and the face to be the panel's third child; another child made
    // before it would shift that index.
    eng::Object& close = control(world, panel, "CloseButton", "とじる", {150, 50}, closePosition, 22);
    // The panel starts hidden, but the returned references stay usable, so the caller can go on
    // adding lines and the filler to it.
    panel.setActive(false);
    return {panel, face, close};
}

} // namespace seishun::collection
