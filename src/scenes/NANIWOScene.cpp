#include "scenes/SceneBuilders.h"

#include "scenes/ScreenControls.h"
#include "scenes/StudentCardPanel.h"

#include "collection/SceneView.h"
#include "daily/DatePicture.h"
#include "daily/NANIWOserihu.h"
#include "flow/AudioTry.h"
#include "flow/Blinker.h"
#include "flow/SaveFailureNotice.h"
#include "flow/StatusBox.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "state/DataSaver_Loader.h"
#include "state/SaveForNaniwo.h"

#include <algorithm>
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

eng::Object& picture(eng::World& world, const char* name, eng::Object& parent, const char* pictureName, eng::Vec2 at,
                     eng::Vec2 size) {
    eng::Object& o = world.create(name, &parent);
    o.add<eng::Image>(pictureName);
    o.localPosition = {at.x, at.y, 0};
    o.size = size;
    return o;
}

eng::Object& text(eng::World& world, const char* name, eng::Object& parent, const char* content, eng::Vec2 at, eng::Vec2 size,
                  float points, eng::TextAlign align = eng::TextAlign::Center, eng::Color colour = kInk) {
    eng::Object& o = world.create(name, &parent);
    auto& label = o.add<eng::Label>(content, points, colour);
    label.align = align;
    label.verticalCenter = true;
    o.localPosition = {at.x, at.y, 0};
    o.size = size;
    return o;
}

eng::Object& button(eng::World& world, const char* name, eng::Object& parent, const char* caption, eng::Vec2 at,
                    eng::Vec2 size, eng::Button::Handler handler, const char* face = "UI/Button") {
    eng::Object& o = picture(world, name, parent, face, at, size);
    o.add<eng::Button>(std::move(handler));
    if (caption[0] != '\0') text(world, "Label", o, caption, {0, 2}, {size.x - 16, size.y - 8}, 24);
    return o;
}

eng::Object& menuPanel(eng::World& world, const char* name, eng::Object& parent, const char* title) {
    eng::Object& panel = world.create(name, &parent);
    panel.setActive(false);
    // The panel picture is translucent; a paler sheet inside it keeps the buttons readable over
    // a busy background.
    eng::Object& sheet = world.create("Sheet", &panel);
    sheet.add<eng::Image>().fill = kSheet;
    sheet.localPosition = {202, -70, 0};
    sheet.size = {356, 266};
    picture(world, "Panel", panel, "UI/Panel", {202, -70}, {380, 290});
    text(world, "Title", panel, title, {202, 46}, {340, 36}, 24, eng::TextAlign::Center, kTitleInk);
    return panel;
}

// The background tells the kind of week at a glance.
const char* backgroundFor(const Mystatus& s, const NANIWOserihu& naniwo) {
    if (s.MENTAL == 0) return "BackGround/NightRoom";
    if (std::find(naniwo.ExamDay.begin(), naniwo.ExamDay.end(), s.Date) != naniwo.ExamDay.end()) return "BackGround/ExamHall";
    return "BackGround/Classroom";
}

void buildStatus(eng::World& world, eng::Object& canvas) {
    // At the canvas origin, so that the gauges' positions are reference-view positions.
    eng::Object& status = world.create("Status", &canvas);
    auto& calendar = status.add<DatePicture>();
    eng::Object& sheet = world.create("StatusSheet", &status);
    sheet.add<eng::Image>().fill = kSheet;
    sheet.localPosition = {205, 151, 0};
    sheet.size = {358, 116};
    picture(world, "StatusPanel", status, "UI/Panel", {205, 151}, {380, 136});

    text(world, "HPLabel", status, "HP", {52, 200}, {50, 26}, 22, eng::TextAlign::Center, kTitleInk);
    eng::Object& hp = world.create("HpBar", &status);
    hp.size = {200, 20};
    hp.add<eng::Slider>().fillPicture = "UI/GaugeHP";
    text(world, "MPLabel", status, "MP", {52, 160}, {50, 26}, 22, eng::TextAlign::Center, kTitleInk);
    eng::Object& mp = world.create("MpBar", &status);
    mp.size = {200, 20};
    mp.add<eng::Slider>().fillPicture = "UI/GaugeMP";
    calendar.HpBar = hp.ref();
    calendar.MpBar = mp.ref();

    // "1年 _4月 1週目": digit pictures between the words.
    constexpr eng::Vec2 kDigit{26, 36};
    constexpr float kRow = 113;
    calendar.grade = picture(world, "Grade", status, "Numbers/Null", {62, kRow}, kDigit).ref();
    text(world, "YearText", status, "年", {92, kRow}, {30, 30}, 24);
    calendar.month10 = picture(world, "Month10", status, "Numbers/Null", {128, kRow}, kDigit).ref();
    calendar.month1 = picture(world, "Month1", status, "Numbers/Null", {154, kRow}, kDigit).ref();
    text(world, "MonthText", status, "月", {184, kRow}, {30, 30}, 24);
    calendar.week = picture(world, "Week", status, "Numbers/Null", {222, kRow}, kDigit).ref();
    text(world, "WeekText", status, "週目", {266, kRow}, {60, 30}, 24);
}

void buildMenus(eng::World& world, eng::Object& layer, NANIWOserihu& naniwo) {
    auto press = [controller = eng::refTo(naniwo)](eng::Object& pressed) {
        if (NANIWOserihu* n = controller.get()) n->OnClick(pressed);
    };

    eng::Object& first = menuPanel(world, "First", layer, "今週は何をしよう？");
    button(world, "Study", first, "勉強する", {112, -5}, {165, 60}, press);
    button(world, "Club active", first, "部活", {292, -5}, {165, 60}, press);
    button(world, "Movement", first, "出かける", {112, -80}, {165, 60}, press);
    button(world, "Lest", first, "休む", {292, -80}, {165, 60}, press);
    eng::Object& save = button(world, "SaveButton", first, "", {202, -165}, {250, 44}, nullptr, "UI/ButtonSmall");
    text(world, "Label", save, "セーブしてタイトルへ", {0, 1}, {230, 36}, 20);
    auto& saver = save.add<SaveForNaniwo>();
    // A save that fails is told; going on stays in the week, with its music again.
    save.require<eng::Button>().onClick = [saving = eng::refTo(saver)](eng::Object& pressed) {
        eng::World& w = pressed.world();
        saveAskedOrTell(
            w, [saving] { if (SaveForNaniwo* s = saving.get()) s->OnClick(); }, [&w] { musicPlayer(w).DailySoundPlay(); });
    };

    eng::Object& second = menuPanel(world, "Second", layer, "何を勉強する？");
    constexpr std::array<std::pair<const char*, const char*>, 5> kSubjects = {{{"StudyJapanese", "国語"},
                                                                              {"StudyMath", "数学"},
                                                                              {"StudyScience", "理科"},
                                                                              {"StudySocial", "社会"},
                                                                              {"StudyEnglish", "英語"}}};
    for (std::size_t i = 0; i < kSubjects.size(); ++i) {
        const float x = i % 2 == 0 ? 112 : 292;
        const float y = 0 - 62 * static_cast<float>(i / 2);
        button(world, kSubjects[i].first, second, kSubjects[i].second, {x, y}, {165, 52}, press);
    }
    button(world, "Back1", second, "もどる", {292, -124}, {165, 52}, press).require<eng::Button>().keys = {eng::Key::Escape};

    eng::Object& people = menuPanel(world, "Urotukis", layer, "誰に会いに行く？");
    std::array<eng::Object*, 3> humans{};
    constexpr std::array<const char*, 3> kHumanNames = {"Human1", "Human2", "Human3"};
    for (std::size_t i = 0; i < humans.size(); ++i) {
        const float x = 82 + 120 * static_cast<float>(i);
        eng::Object& human = button(world, kHumanNames[i], people, "", {x, -40}, {110, 150}, press, "UI/Panel");
        eng::Object& face = picture(world, "Picture", human, "", {0, 0}, {100, 140});
        face.require<eng::Image>().preserveAspect = true;
        // Whom the button leads to, under the figure.
        picture(world, "CaptionPlate", human, "", {0, -60}, {104, 26}).require<eng::Image>().fill = kSheet;
        text(world, "Caption", human, "", {0, -60}, {104, 26}, 16);
        humans[i] = &human;
    }
    // The third person is not shown before the meeting: the scene gives that button a question mark.
    text(world, "Mystery", *humans[2], "？", {0, 4}, {100, 100}, 56, eng::TextAlign::Center, kTitleInk);
    humans[2]->requireChild("Caption").require<eng::Label>().text = "？？？";
    eng::Object& nobody = text(world, "NobodyText", people, "今週は会いに行ける人がいない", {202, -40}, {340, 40}, 22);
    nobody.setActive(false);
    button(world, "Back2", people, "もどる", {202, -168}, {165, 48}, press).require<eng::Button>().keys = {eng::Key::Escape};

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
    const Mystatus& s = saveStore(world).Status;

    makeSceneCamera(world);
    eng::Object& canvas = makeCanvas(world, "Canvas");

    eng::Object& system = world.create("NANIWOSYSTEM");
    auto& naniwo = system.add<NANIWOserihu>();

    picture(world, "BackGround", canvas, backgroundFor(s, naniwo), {0, 0}, {800, 450});
    world.create("HumanCanvas", &canvas).size = {800, 450};
    buildStatus(world, canvas);

    eng::Object& all = makeCanvas(world, "ALLDATA", 1);
    eng::Object& message = world.create("MessageCanvas", &all);
    picture(world, "MessageWindow", message, "UI/MessageWindow", {0, -155}, {780, 130});
    text(world, "SerihuText", message, "", {0, -155}, {700, 96}, 26, eng::TextAlign::Left);
    // A ▼ in the window's corner once the message is whole: a tap brings the menu.
    text(world, "TapCue", message, "▼", {350, -191}, {32, 32}, 26).add<Blinker>().shownWhile = [week = eng::refTo(naniwo)] {
        const NANIWOserihu* n = week.get();
        return n != nullptr && n->isOneMessage;
    };
    eng::Object& select = world.create("DoSelectCanvas", &all);
    select.setActive(false);
    buildMenus(world, select, naniwo);
    makeWeekControls(world, select);
    buildStudentCard(world, select);
}

} // namespace seishun
