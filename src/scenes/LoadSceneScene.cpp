#include "scenes/SceneRegistry.h"

#include "collection/SceneView.h"
#include "flow/Blinker.h"
#include "flow/LoadSceneNames.h"
#include "flow/Loadsuru.h"
#include "flow/MessageL.h"
#include "flow/Name.h"
#include "flow/StatusBox.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "scenes/SetupWidgets.h"

#include <array>
#include <string>

namespace seishun {

namespace {

constexpr const char* kBackground = "BackGround/Classroom";

// "HaikeiGreen": a green veil over the classroom with a panel behind the choices.
constexpr eng::Vec2 kScreen{800, 450};
constexpr eng::Color kVeil{18, 56, 30, 110};
constexpr eng::Vec2 kPanelSize{460, 260};
constexpr eng::Vec3 kPanelPosition{0, -5, 0};
constexpr eng::Color kPanelTint{214, 242, 214, 255};

// The first choice; without a stored student "Beginning" rises into the place of "Continue".
constexpr eng::Vec2 kChoiceSize{300, 72};
constexpr float kChoicePoints = 28;
constexpr eng::Vec3 kContinuePosition{0, 55, 0};
constexpr eng::Vec3 kBeginningPosition{0, -70, 0};

// Yes and no under a question.
constexpr eng::Vec2 kAnswerSize{180, 64};
constexpr float kAnswerPoints = 26;
constexpr eng::Vec3 kYesPosition{-105, -55, 0};
constexpr eng::Vec3 kNoPosition{105, -55, 0};
constexpr eng::Vec2 kQuestionSize{420, 90};
constexpr eng::Vec3 kQuestionOffset{105, 100, 0};  // from the yes button to the panel's upper half
constexpr float kQuestionPoints = 22;

// The question of beginning anew warns of the stored student once the scene starts with one.
struct Question {
    const char* yes;
    const char* no;
    const char* text;
};
constexpr std::array kQuestions = {
    Question{kContinueYes, kContinueNo, "前回のつづきからはじめますか？"},
    Question{kBeginningYes, kBeginningNo, "新しい学生ではじめますか？"},
    Question{kNameYes, kNameNo, "この名前ではじめますか？"},
};

// Under "つづきから": who the stored student is and how far they got, written when the scene
// starts with one.
constexpr eng::Vec2 kStoredSize{440, 26};
constexpr eng::Vec3 kStoredOffset{0, -52, 0};  // from the continue button
constexpr float kStoredPoints = 18;

// Back to the menu, in the corner where the tutorial keeps its もどる.
constexpr eng::Vec2 kBackSize{124, 40};
constexpr float kBackPoints = 21;
constexpr eng::Vec3 kBackPosition{-322, -202, 0};
constexpr const char* kBackCaption = "もどる";

// The name input and its button, below the chalkboard's writing. The field is wide enough for
// the longest name at its own text size.
constexpr eng::Vec2 kInputSize{440, 56};
constexpr eng::Vec3 kInputPosition{0, -92, 0};
constexpr eng::Vec2 kInputCaptionSize{420, 36};
constexpr eng::Vec3 kInputCaptionOffset{0, 54, 0};
constexpr float kInputCaptionPoints = 22;
constexpr const char* kInputCaption = "名前を入力してください";
constexpr const char* kPlaceholder = "なまえ";
constexpr eng::Vec2 kDecideSize{180, 64};
constexpr eng::Vec3 kDecidePosition{0, -170, 0};

// The message window along the bottom edge.
constexpr eng::Vec2 kWindowSize{780, 130};
constexpr eng::Vec3 kWindowPosition{0, -152, 0};
constexpr eng::Vec2 kWindowTextSize{700, 96};
constexpr float kWindowPoints = 26;
constexpr eng::Vec2 kCueSize{32, 32};
constexpr eng::Vec3 kCuePosition{350, -36, 0};  // in the window's lower right corner
constexpr const char* kCueMark = "▼";

constexpr const char* kYes = "はい";
constexpr const char* kNo = "いいえ";

struct Scene {
    eng::Object& canvas;
    eng::Object& manager;
    eng::Ref<eng::Object> choicePanel;
    std::array<eng::Ref<eng::Object>, 9> buttons;  // in the order of Loadsuru's fields
    eng::Ref<eng::Object> back;
};

eng::Object& makeButton(eng::World& world, eng::Object& canvas, const char* name, const char* caption, eng::Vec2 size,
                        eng::Vec3 position, float points, const std::string& face = "UI/Button") {
    eng::Object& button = setup::makeButtonFace(world, canvas, name, caption, size, position, points, face);
    auto& flow = button.add<Loadsuru>();
    button.add<eng::Button>([target = eng::refTo(flow)](eng::Object&) {
        if (Loadsuru* l = target.get()) l->OnClick();
    });
    button.setActive(false);
    return button;
}

// Every Loadsuru of the scene knows the same buttons, so each can act on its own press.
void wire(Loadsuru& flow, const Scene& scene) {
    flow.Continue = scene.buttons[0];
    flow.Beginning = scene.buttons[1];
    flow.Cyes = scene.buttons[2];
    flow.Cno = scene.buttons[3];
    flow.Byes = scene.buttons[4];
    flow.Bno = scene.buttons[5];
    flow.Nyes = scene.buttons[6];
    flow.Nno = scene.buttons[7];
    flow.Decide = scene.buttons[8];
    flow.HaikeiGreen = scene.choicePanel;
    flow.Back = scene.back;
}

// The window's own ▼ under a piece that is shown whole and brings no ▼ of its own.
bool wantsTapCue(const MessageL& window) {
    if (window.isEndMessage || !window.isOneMessage) return false;
    const eng::Label* text = window.messageText.get();
    return text != nullptr && !text->text.ends_with(kCueMark);
}

} // namespace

void buildLoadScene(eng::World& world) {
    ensureStatusBox(world);
    makeSceneCamera(world);
    eng::Object& canvas = makeCanvas(world, "Canvas");
    eng::Object& manager = world.create(kGameManager);
    auto& flow = manager.add<Loadsuru>();
    auto& naming = manager.add<Name>();

    setup::makeBackground(world, canvas, kBackground);
    eng::Object& panel = world.create(kChoicePanel, &canvas);
    panel.size = kScreen;
    panel.add<eng::Image>().fill = kVeil;
    setup::makePicture(world, panel, "Panel", "UI/Panel", kPanelSize, kPanelPosition).require<eng::Image>().tint = kPanelTint;
    panel.setActive(false);

    Scene scene{canvas, manager, panel.ref(), {}, {}};
    auto add = [&](std::size_t slot, const char* name, const char* caption, eng::Vec2 size, eng::Vec3 position, float points) {
        scene.buttons[slot] = makeButton(world, canvas, name, caption, size, position, points).ref();
    };
    // Made before the answers: while a question is open, Escape answers it with いいえ, the
    // answer on top, and only then leads back to the menu.
    eng::Object& back = makeButton(world, canvas, kBackButton, kBackCaption, kBackSize, kBackPosition, kBackPoints, "UI/ButtonSmall");
    back.require<eng::Button>().keys = {eng::Key::Escape};
    back.setActive(true);
    scene.back = back.ref();

    add(0, kContinueButton, "つづきから", kChoiceSize, kContinuePosition, kChoicePoints);
    setup::makeLabel(world, *scene.buttons[0], kStoredStudentLabel, "", kStoredSize, kStoredOffset, {.points = kStoredPoints});
    add(1, kBeginningButton, "はじめから", kChoiceSize, kBeginningPosition, kChoicePoints);
    for (std::size_t q = 0; q < kQuestions.size(); ++q) {
        const Question& question = kQuestions[q];
        add(2 + 2 * q, question.yes, kYes, kAnswerSize, kYesPosition, kAnswerPoints);
        add(3 + 2 * q, question.no, kNo, kAnswerSize, kNoPosition, kAnswerPoints);
        scene.buttons[3 + 2 * q]->require<eng::Button>().keys = {eng::Key::Escape};
        setup::makeLabel(world, *scene.buttons[2 + 2 * q], kQuestionLabel, question.text, kQuestionSize, kQuestionOffset,
                         {.points = kQuestionPoints});
    }

    eng::Object& input = world.create(kNameInput, &canvas);
    input.size = kInputSize;
    input.localPosition = kInputPosition;
    auto& field = input.add<eng::InputField>();
    field.placeholder = kPlaceholder;
    field.focusWhenShown = true;  // the name is typed as soon as it is asked for
    field.onValueChanged = [target = eng::refTo(naming)](const std::string&) {
        if (Name* n = target.get()) n->InputText();
    };
    setup::makeLabel(world, input, "Caption", kInputCaption, kInputCaptionSize, kInputCaptionOffset,
                     {.points = kInputCaptionPoints, .color = setup::kPaper, .outline = true});
    input.setActive(false);
    naming.inputField = eng::refTo(field);

    add(8, kDecideButton, "決定", kDecideSize, kDecidePosition, kAnswerPoints);
    scene.buttons[8]->require<eng::Button>().keys = {eng::Key::Enter};

    eng::Object& messages = world.create(kMessageUI, &canvas);
    eng::Object& window = setup::makePicture(world, messages, "MessagePanel", "UI/MessageWindow", kWindowSize, kWindowPosition);
    setup::makeLabel(world, window, "MessageText", "", kWindowTextSize, {}, {.points = kWindowPoints, .align = eng::TextAlign::Left});
    auto& messageWindow = messages.add<MessageL>();
    messageWindow.inputField = eng::refTo(field);
    eng::Object& cue = setup::makeLabel(world, window, "TapCue", kCueMark, kCueSize, kCuePosition, {.points = kWindowPoints});
    cue.add<Blinker>().shownWhile = [target = eng::refTo(messageWindow)] {
        const MessageL* w = target.get();
        return w != nullptr && wantsTapCue(*w);
    };

    wire(flow, scene);
    for (const auto& button : scene.buttons) wire(button->require<Loadsuru>(), scene);
}

} // namespace seishun
