/*
 * Builds the object tree of the week's screen and hands its parts to the components that drive it.
 * NANIWOserihu is created first, because the tap cue and the menu buttons hold references to it.
 * DatePicture receives the gauges and digit pictures it works on, and NANIWOserihu receives the
 * three menu panels and the three person buttons. Menu presses travel back to NANIWOserihu through
 * one shared handler, while the save button has a handler of its own. The menu layer starts
 * inactive, as does each panel in it.
 */
#include "scenes/SceneRegistry.h"

#include "collection/SceneView.h"
#include "daily/DatePicture.h"
#include "daily/NANIWOserihu.h"
#include "daily/NaniwoNames.h"
#include "flow/AudioTry.h"
#include "flow/Blinker.h"
#include "flow/SaveFailureNotice.h"
#include "flow/StatusBox.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "scenes/ScreenControls.h"
#include "scenes/SetupWidgets.h"
#include "scenes/StudentCardPanel.h"
#include "state/SaveForNaniwo.h"

#include <array>
#include <functional>
#include <string>

// The week's choice screen. Left: the figure sliding in over the background. Top right: the
// status panel (HP and MP gauges, the date). Bottom: the message window, replaced after the
// tap by the menu panel on the right.
namespace seishun {

namespace {

constexpr eng::Color kInk{60, 50, 70, 255};
constexpr eng::Color kTitleInk{200, 80, 120, 255};
constexpr eng::Color kSheet{255, 252, 246, 215};

// A menu button: its face, its handler and its caption.
eng::Object& menuButton(eng::World& world, eng::Object& parent, const char* name, const char* caption, eng::Vec2 size,
                        eng::Vec3 position, eng::Button::Handler handler, const char* face = "UI/Button") {
    eng::Object& o = setup::makePicture(world, parent, name, face, size, position);
    o.add<eng::Button>(std::move(handler));
    // An empty caption leaves the label out, so the caller can add its own: the save button needs
    // smaller text, and the person buttons carry a figure and a caption plate.
    if (caption[0] != '\0') {
        // The label is inset from the face: a button of 165 by 60 gets a text area of 149 by 52.
        setup::makeLabel(world, o, "Label", caption, {size.x - 16, size.y - 8}, {0, 2, 0}, {.points = 24, .color = kInk});
    }
    return o;
}

// Returns the panel inactive, with only its frame and title; the caller adds the buttons. The
// panel object gets no position of its own, so buttons are placed in the same coordinates as the
// frame, which is centred on (202, -70) and spans x from 12 to 392 and y from -215 to 75.
eng::Object& menuPanel(eng::World& world, const char* name, eng::Object& parent, const char* title) {
    eng::Object& panel = world.create(name, &parent);
    panel.setActive(false);
    // The panel picture is translucent; a paler sheet inside it keeps the buttons readable over
    // a busy background.
    eng::Object& sheet = world.create("Sheet", &panel);
    sheet.add<eng::Image>().fill = kSheet;
    sheet.localPosition = {202, -70, 0};
    // Smaller than the frame of 380 by 290 around the same centre, which leaves a margin of 12 on
    // each side.
    sheet.size = {356, 266};
    setup::makePicture(world, panel, "Panel", "UI/Panel", {380, 290}, {202, -70, 0});
    setup::makeLabel(world, panel, "Title", title, {340, 36}, {202, 46, 0},
                     {.points = 24, .color = kTitleInk, .align = eng::TextAlign::Center});
    return panel;
}

void buildStatus(eng::World& world, eng::Object& canvas) {
    // At the canvas origin, so that the gauges' positions are reference-view positions.
    eng::Object& status = world.create("Status", &canvas);
    // The component is added before the widgets exist; its references are filled in below, as each
    // gauge and digit is made.
    auto& calendar = status.add<DatePicture>();
    eng::Object& sheet = world.create("StatusSheet", &status);
    sheet.add<eng::Image>().fill = kSheet;
    sheet.localPosition = {205, 151, 0};
    sheet.size = {358, 116};
    setup::makePicture(world, status, "StatusPanel", "UI/Panel", {380, 136}, {205, 151, 0});

    setup::makeLabel(world, status, "HPLabel", "HP", {50, 26}, {52, 200, 0},
                     {.points = 22, .color = kTitleInk, .align = eng::TextAlign::Center});
    eng::Object& hp = world.create("HpBar", &status);
    hp.size = {200, 20};
    hp.add<eng::Slider>().fillPicture = "UI/GaugeHP";
    setup::makeLabel(world, status, "MPLabel", "MP", {50, 26}, {52, 160, 0},
                     {.points = 22, .color = kTitleInk, .align = eng::TextAlign::Center});
    eng::Object& mp = world.create("MpBar", &status);
    mp.size = {200, 20};
    mp.add<eng::Slider>().fillPicture = "UI/GaugeMP";
    calendar.HpBar = hp.ref();
    calendar.MpBar = mp.ref();

    // "1年 _4月 1週目": digit pictures between the words.
    constexpr eng::Vec2 kDigit{26, 36};
    constexpr float kRow = 113;
    // The digits start on the "Numbers/Null" picture, and DatePicture gets a reference to each of
    // them.
    calendar.grade = setup::makePicture(world, status, "Grade", "Numbers/Null", kDigit, {62, kRow, 0}).ref();
    setup::makeLabel(world, status, "YearText", "年", {30, 30}, {92, kRow, 0}, {.points = 24, .color = kInk});
    // The two month digits stand exactly one digit width apart, 128 and 154 with a width of 26, so
    // they read as a single number.
    calendar.month10 = setup::makePicture(world, status, "Month10", "Numbers/Null", kDigit, {128, kRow, 0}).ref();
    calendar.month1 = setup::makePicture(world, status, "Month1", "Numbers/Null", kDigit, {154, kRow, 0}).ref();
    setup::makeLabel(world, status, "MonthText", "月", {30, 30}, {184, kRow, 0}, {.points = 24, .color = kInk});
    calendar.week = setup::makePicture(world, status, "Week", "Numbers/Null", kDigit, {222, kRow, 0}).ref();
    setup::makeLabel(world, status, "WeekText", "週目", {60, 30}, {266, kRow, 0}, {.points = 24, .color = kInk});
}

void buildMenus(eng::World& world, eng::Object& layer, NANIWOserihu& naniwo) {
    // Copied into each button that leads to the controller. It holds a reference that is checked
    // on every press, so a press does nothing once the controller is gone, and it passes on the
    // pressed object so that OnClick can tell the buttons apart.
    auto press = [controller = eng::refTo(naniwo)](eng::Object& pressed) {
        if (NANIWOserihu* n = controller.get()) n->OnClick(pressed);
    };

    eng::Object& first = menuPanel(world, "First", layer, "今週は何をしよう？");
    menuButton(world, first, naniwo::kStudy, "勉強する", {165, 60}, {112, -5, 0}, press);
    menuButton(world, first, naniwo::kClubActive, "部活", {165, 60}, {292, -5, 0}, press);
    menuButton(world, first, naniwo::kMovement, "出かける", {165, 60}, {112, -80, 0}, press);
    menuButton(world, first, naniwo::kLest, "休む", {165, 60}, {292, -80, 0}, press);
    // Made without a handler, because the handler needs the SaveForNaniwo that is added to this
    // very button; onClick is set once that component exists.
    eng::Object& save = menuButton(world, first, "SaveButton", "", {250, 44}, {202, -165, 0}, nullptr, "UI/ButtonSmall");
    setup::makeLabel(world, save, "Label", "セーブしてタイトルへ", {230, 36}, {0, 1, 0}, {.points = 20, .color = kInk});
    auto& saver = save.add<SaveForNaniwo>();
    // A save that fails is told; going on stays in the week, with its music again.
    save.require<eng::Button>().onClick = [saving = eng::refTo(saver)](eng::Object& pressed) {
        eng::World& w = pressed.world();
        // The inner callback takes its own copy of the reference and checks it again, so it does
        // not depend on this handler still running. The second callback holds the world by
        // reference, so the world has to outlive it.
        saveAskedOrTell(
            w, [saving] { if (SaveForNaniwo* s = saving.get()) s->OnClick(); }, [&w] { musicPlayer(w).DailySoundPlay(); });
    };

    eng::Object& second = menuPanel(world, "Second", layer, "何を勉強する？");
    // Each pair is the object's name, which comes from the shared naniwo constants, and the
    // caption shown on it.
    constexpr std::array<std::pair<const char*, const char*>, 5> kSubjects = {{{naniwo::kStudyJapanese, "国語"},
                                                                              {naniwo::kStudyMath, "数学"},
                                                                              {naniwo::kStudyScience, "理科"},
                                                                              {naniwo::kStudySocial, "社会"},
                                                                              {naniwo::kStudyEnglish, "英語"}}};
    for (std::size_t i = 0; i < kSubjects.size(); ++i) {
        // Two columns filled row by row: even indices go left, odd ones right, and the integer
        // division gives the row. Index 3 lands at (292, -62) and index 4 at (112, -124). The back
        // button takes the sixth cell at (292, -124), so a sixth subject would cover it.
        const float x = i % 2 == 0 ? 112 : 292;
        const float y = 0 - 62 * static_cast<float>(i / 2);
        menuButton(world, second, kSubjects[i].first, kSubjects[i].second, {165, 52}, {x, y, 0}, press);
    }
    menuButton(world, second, naniwo::kBack1, "もどる", {165, 52}, {292, -124, 0}, press).require<eng::Button>().keys = {eng::Key::Escape};

    eng::Object& people = menuPanel(world, "Urotukis", layer, "誰に会いに行く？");
    std::array<eng::Object*, 3> humans{};
    constexpr std::array<const char*, 3> kHumanNames = {naniwo::kHuman1, naniwo::kHuman2, naniwo::kHuman3};
    for (std::size_t i = 0; i < humans.size(); ++i) {
        // Centres at 82, 202 and 322: the row is centred on the panel, with gaps of 10 between
        // buttons 110 wide.
        const float x = 82 + 120 * static_cast<float>(i);
        eng::Object& human = menuButton(world, people, kHumanNames[i], "", {110, 150}, {x, -40, 0}, press, "UI/Panel");
        // Every person button uses the same child names, so a figure or caption has to be looked
        // up under its own button. The picture is left empty here, and keeping its aspect stops a
        // figure from being stretched to 100 by 140.
        eng::Object& face = setup::makePicture(world, human, naniwo::kPicture, "", {100, 140}, {0, 0, 0});
        face.require<eng::Image>().preserveAspect = true;
        // Whom the button leads to, under the figure.
        setup::makePicture(world, human, "CaptionPlate", "", {104, 26}, {0, -60, 0}).require<eng::Image>().fill = kSheet;
        setup::makeLabel(world, human, naniwo::kCaption, "", {104, 26}, {0, -60, 0}, {.points = 16, .color = kInk});
        humans[i] = &human;
    }
    // The third person is not shown before the meeting: the scene gives that button a question mark.
    setup::makeLabel(world, *humans[2], "Mystery", "？", {100, 100}, {0, 4, 0},
                     {.points = 56, .color = kTitleInk, .align = eng::TextAlign::Center});
    // Has to follow the loop, which creates the caption child; requireChild looks it up under the
    // third button only.
    humans[2]->requireChild(naniwo::kCaption).require<eng::Label>().text = "？？？";
    // Lies across the middle of the person buttons, at the same height of -40, so it starts
    // inactive.
    eng::Object& nobody = setup::makeLabel(world, people, naniwo::kNobodyText, "今週は会いに行ける人がいない", {340, 40}, {202, -40, 0},
                                           {.points = 22, .color = kInk});
    nobody.setActive(false);
    menuButton(world, people, naniwo::kBack2, "もどる", {165, 48}, {202, -168, 0}, press).require<eng::Button>().keys = {eng::Key::Escape};

    // From here the controller can reach the panels and person buttons directly, without searching
    // for them by name.
    naniwo.First = first.ref();
    naniwo.Second = second.ref();
    naniwo.Urotukis = people.ref();
    naniwo.HUMAN1 = humans[0]->ref();
    naniwo.HUMAN2 = humans[1]->ref();
    naniwo.HUMAN3 = humans[2]->ref();
}

} // namespace

void buildNANIWO(eng::World& world) {
    ensureStatusBox(world);

    makeSceneCamera(world);
    eng::Object& canvas = makeCanvas(world, "Canvas");

    eng::Object& system = world.create(naniwo::kSystem);
    // Added before any widget, since the cue's condition and the menu handlers both take a
    // reference to it.
    auto& naniwo = system.add<NANIWOserihu>();

    // The controller chooses the picture by the kind of week when the scene starts.
    setup::makePicture(world, canvas, naniwo::kBackground, "", {800, 450}, {0, 0, 0});
    world.create(naniwo::kHumanCanvas, &canvas).size = {800, 450};
    buildStatus(world, canvas);

    // The message window and the menus share this second canvas, apart from the background, figure
    // and status on the first.
    eng::Object& all = makeCanvas(world, naniwo::kAllData, 1);
    eng::Object& message = world.create(naniwo::kMessageCanvas, &all);
    setup::makePicture(world, message, "MessageWindow", "UI/MessageWindow", {780, 130}, {0, -155, 0});
    setup::makeLabel(world, message, naniwo::kSerihuText, "", {700, 96}, {0, -155, 0},
                     {.points = 26, .color = kInk, .align = eng::TextAlign::Left});
    // A ▼ in the window's corner once the message is whole: a tap brings the menu.
    setup::makeLabel(world, message, "TapCue", "▼", {32, 32}, {350, -191, 0}, {.points = 26, .color = kInk})
        .add<Blinker>()
        .shownWhile = [week = eng::refTo(naniwo)] {
        // The cue stays hidden if the controller no longer exists.
        const NANIWOserihu* n = week.get();
        return n != nullptr && n->isOneMessage;
    };
    eng::Object& select = world.create(naniwo::kSelectCanvas, &all);
    // The menu is behind two switches: this layer and the single panels, which menuPanel also
    // leaves inactive. Both have to be turned on before a panel can be seen.
    select.setActive(false);
    buildMenus(world, select, naniwo);
    // The week controls and the student card are built under the same layer as the menu panels,
    // not under the message.
    makeWeekControls(world, select);
    buildStudentCard(world, select);
}

} // namespace seishun
