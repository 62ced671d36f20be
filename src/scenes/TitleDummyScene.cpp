#include "scenes/SceneRegistry.h"

#include "collection/SceneView.h"
#include "flow/Blinker.h"
#include "flow/MusicToMain.h"
#include "flow/Starting.h"
#include "flow/StatusBox.h"
#include "platform/widgets/Button.h"
#include "scenes/SetupWidgets.h"

namespace seishun {

namespace {
constexpr eng::Vec2 kScreen{800, 450};
constexpr eng::Vec2 kLogoSize{520, 160};
constexpr eng::Vec3 kLogoPosition{0, 70, 0};
constexpr eng::Vec2 kPromptSize{480, 44};
constexpr eng::Vec3 kPromptPosition{0, -110, 0};
constexpr float kPromptPoints = 30;
constexpr float kLoadTextPoints = 22;
constexpr const char* kPrompt = "タップしてスタート";
constexpr const char* kLoading = "読み込み中…";
} // namespace

void buildTitleDummy(eng::World& world) {
    makeSceneCamera(world);
    eng::Object& canvas = makeCanvas(world, "Canvas");

    // The title's controller is made before the status box: its first-launch test must see the
    // storage folder before the records store creates "/biggest.json" on the very first run, and
    // components wake in the order they were added. Its tap control covers the whole screen; it
    // is the screen's only control, so it needs no place on top.
    eng::Object& tap = world.create("TitleTap", &canvas);
    tap.size = kScreen;
    auto& starting = tap.add<Starting>();
    tap.add<eng::Button>([target = eng::refTo(starting)](eng::Object&) {
        if (Starting* s = target.get()) s->OnClick();
    });

    setup::makeBackground(world, canvas, "BackGround/Title");
    setup::makePicture(world, canvas, "TitleLogo", "UI/TitleLogo", kLogoSize, kLogoPosition);
    eng::Object& prompt = setup::makeLabel(world, canvas, "TapToStart", kPrompt, kPromptSize, kPromptPosition,
                                           {.points = kPromptPoints, .color = setup::kPaper, .outline = true});
    eng::Object& loading = setup::makeLabel(world, canvas, "LoadText", kLoading, kPromptSize, kPromptPosition,
                                            {.points = kLoadTextPoints, .color = setup::kPaper, .outline = true});
    loading.setActive(false);
    starting.LoadText = loading.ref();
    // Once the tap is taken the prompt gives way to the loading text.
    prompt.add<Blinker>().shownWhile = [text = loading.ref()] { return text.get() == nullptr || !text->activeSelf(); };

    ensureStatusBox(world);
    world.create("MusicToMain").add<MusicToMain>();
}

} // namespace seishun
