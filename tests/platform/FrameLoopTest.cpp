// The frame loop's documented order and its containment of failures.
#include "platform/Renderer.h"
#include "platform/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::TestWorld;

// A renderer that draws nothing and notes that it was asked to.
class NotingRenderer final : public eng::Renderer {
public:
    // The list is held by reference and shared with the test's other probes, so one vector shows
    // the order across all of them; it must outlive the renderer.
    explicit NotingRenderer(std::vector<std::string>& lines) : lines_(lines) {}
    [[nodiscard]] eng::ScreenSize screenSize() const override { return {800, 450}; }
    // Clearing stands for the whole render phase. The expected list has a single "render", so a
    // frame may clear only once.
    void clear(eng::Color) override { lines_.push_back("render"); }
    void fillRect(const eng::PixelRect&, eng::Color) override {}
    void drawPicture(const std::string&, const eng::PixelRect&, bool, eng::Color) override {}
    void drawText(std::string_view, const eng::PixelRect&, float, eng::Color, eng::TextAlign, bool, bool) override {}
    void drawFieldLine(const eng::FieldLine&, const eng::PixelRect&, float, float, eng::Color) override {}

private:
    std::vector<std::string>& lines_;
};

// The note comes from the destructor, so it marks when the component is really gone and not when
// destroy() was called.
class NotesDestruction final : public eng::Component {
public:
    explicit NotesDestruction(std::vector<std::string>& lines) : lines_(lines) {}
    ~NotesDestruction() override { lines_.push_back("destroy"); }

private:
    std::vector<std::string>& lines_;
};

// On its second frame: notes its update, starts an end-of-frame routine, destroys "Victim" and
// asks for a scene load; a routine waiting since the first frame notes the routine phase.
class PhaseProbe final : public eng::Component {
public:
    explicit PhaseProbe(std::vector<std::string>& lines) : lines_(lines) {}
    // The routine starts a frame ahead so that it is already waiting when the observed frame
    // begins; started in that frame, it would resume only in the one after.
    void start() override { startRoutine(afterOneFrame()); }
    void update() override {
        // The test's second step makes this count 1 and its third makes it 2, so the notes below
        // are written once, in the third step.
        if (++frames_ != 2) return;
        lines_.push_back("update");
        startRoutine(atEndOfFrame());
        // Both requests are made during the update but must take effect late: "destroy" is
        // expected after the end-of-frame routine, and "scene" after that.
        world().destroy(world().require("Victim"));
        world().loadScene("Next");
    }

private:
    eng::Routine afterOneFrame() {
        co_await eng::nextFrame();
        lines_.push_back("routine");
    }
    eng::Routine atEndOfFrame() {
        co_await eng::endOfFrame();
        lines_.push_back("endOfFrame");
    }
    std::vector<std::string>& lines_;
    int frames_ = 0;
};

// Each phase adds one word to the shared list, so the final comparison checks the order and also
// that no phase ran twice.
TEST(FrameLoop, RunsInputUpdatesRoutinesRenderEndOfFrameDestroysThenTheSceneLoad) {
    TestWorld tw;
    eng::World& w = *tw.world;
    std::vector<std::string> lines;
    NotingRenderer renderer(lines);
    w.registerScene("Next", [&](eng::World&) { lines.push_back("scene"); });
    auto& probe = w.create("Probe");
    probe.markPersistent();
    probe.add<PhaseProbe>(lines);
    w.create("Victim").add<NotesDestruction>(lines);
    auto& button = w.create("Button");
    button.add<eng::Button>([&](eng::Object&) { lines.push_back("input"); });

    w.step({}, 1.0 / 60);  // the probe wakes
    w.step({}, 1.0 / 60);  // it starts, and its routine begins to wait
    // An empty list after two frames means that all seven words must come from the third.
    ASSERT_TRUE(lines.empty());
    // The press is only queued here; its handler runs inside the next step, ahead of the updates.
    w.queuePress(button);
    // This is the only step given a renderer; the earlier two run without drawing.
    w.step({}, 1.0 / 60, &renderer);
    EXPECT_EQ(lines, (std::vector<std::string>{"input", "update", "routine", "render", "endOfFrame", "destroy", "scene"}));
}

// Throws from the hook it is told to, every time that hook runs.
class Thrower final : public eng::Component {
public:
    // The hook is picked by name. Hooks with another name pass through fail() without effect, so
    // each case has one failing place.
    explicit Thrower(std::string hook) : hook_(std::move(hook)) {}
    void awake() override { fail("awake"); }
    void onEnable() override { fail("onEnable"); }
    // In the "start" case the exception leaves before the routine is started, so that case can't
    // also log a routine failure.
    void start() override {
        fail("start");
        startRoutine(failingRoutine());
    }
    void update() override { fail("update"); }

private:
    void fail(const char* hook) const {
        if (hook_ == hook) throw eng::EngineError("boom");
    }
    // The throw comes after the first wait, so the exception appears when the loop resumes the
    // routine and not within start(). The loop must therefore guard routines separately.
    eng::Routine failingRoutine() {
        co_await eng::nextFrame();
        fail("routine");
    }
    std::string hook_;
};

// Counts its updates into the test's variable, which shows whether the loop still reaches other
// objects after a failure.
class Tally final : public eng::Component {
public:
    explicit Tally(int& count) : count_(count) {}
    void update() override { ++count_; }

private:
    int& count_;
};

// A hook is logged as class and method, "Thrower.start", but a routine has no method name and
// reads "Thrower routine".
struct FailureCase {
    const char* hook;
    const char* logged;  // what the log line names after the object
};

class CallbackFailure : public testing::TestWithParam<FailureCase> {};

// The object is named by its path from the parent down, so the "update" case must log "'Panel/Bad'
// Thrower.update failed: boom".
TEST_P(CallbackFailure, IsLoggedWithObjectAndCallbackAndTheNextCallbackStillRuns) {
    TestWorld tw;
    eng::World& w = *tw.world;
    auto& parent = w.create("Panel");
    w.create("Bad", &parent).add<Thrower>(GetParam().hook);
    int goodUpdates = 0;
    w.create("Good").add<Tally>(goodUpdates);
    // Objects made outside a scene builder spend their first step waking, without an update; that
    // is why the three further steps give exactly 3.
    tw.step();  // both wake
    tw.step(3);
    EXPECT_EQ(goodUpdates, 3);
    EXPECT_TRUE(tw.log.contains(std::string("'Panel/Bad' ") + GetParam().logged + " failed: boom")) << tw.log.lines().size();
}

INSTANTIATE_TEST_SUITE_P(Hooks, CallbackFailure,
                         testing::Values(FailureCase{"awake", "Thrower.awake"}, FailureCase{"onEnable", "Thrower.onEnable"},
                                         FailureCase{"start", "Thrower.start"}, FailureCase{"update", "Thrower.update"},
                                         FailureCase{"routine", "Thrower routine"}),
                         [](const auto& param) { return std::string(param.param.hook); });

TEST(FrameLoop, AFailingButtonHandlerOrSceneBuilderIsContainedToo) {
    TestWorld tw;
    eng::World& w = *tw.world;
    int updates = 0;
    // The object is made before the throw on purpose: the test needs something left over from a
    // half-built scene.
    w.registerScene("Broken", [&](eng::World& world) {
        world.create("Built").add<Tally>(updates);
        throw eng::EngineError("missing picture");
    });
    auto& button = w.create("Byes");
    button.markPersistent();
    button.add<eng::Button>([](eng::Object&) { throw eng::EngineError("no list entry"); });

    // Both failures fall into one step, the press early and the scene load at its end, so the
    // handler's exception must not keep the load from happening.
    w.queuePress(button);
    w.loadScene("Broken");
    tw.step();
    EXPECT_TRUE(tw.log.contains("'Byes' Button.onClick failed: no list entry"));
    EXPECT_TRUE(tw.log.contains("building scene Broken failed: missing picture"));
    // What the builder made before it failed stays, and runs.
    EXPECT_EQ(w.sceneName(), "Broken");
    // Unlike "Good" above, an object made by a scene builder needs no extra step to wake: the
    // scene is built at the end of one step, and the next already updates it.
    tw.step();
    EXPECT_EQ(updates, 1);
}

TEST(FrameLoop, AClosedSceneGateHoldsTheLoadWhileTheOldScenePlaysOn) {
    TestWorld tw;
    eng::World& w = *tw.world;
    int oldUpdates = 0;
    int newUpdates = 0;
    w.registerScene("Old", [&](eng::World& world) { world.create("Old").add<Tally>(oldUpdates); });
    w.registerScene("New", [&](eng::World& world) { world.create("New").add<Tally>(newUpdates); });
    w.loadScene("Old");
    tw.step();
    std::vector<std::string> asked;
    bool open = false;
    // The gate is set once "Old" is loaded, so it is asked about "New" alone. It reads `open` by
    // reference, which lets the test open it later.
    w.setSceneGate([&](std::string_view scene) {
        asked.emplace_back(scene);
        return open;
    });
    w.loadScene("New");
    tw.step(3);
    EXPECT_EQ(w.sceneName(), "Old");
    EXPECT_TRUE(w.sceneLoadPending());
    EXPECT_EQ(oldUpdates, 3);
    // The gate is asked once in each frame while the load waits, so three steps give three
    // entries.
    EXPECT_EQ(asked, std::vector<std::string>(3, "New"));
    // Opening the gate is enough: the waiting request is kept, and the next step carries it out
    // without a second loadScene().
    open = true;
    tw.step();
    EXPECT_EQ(w.sceneName(), "New");
    EXPECT_FALSE(w.sceneLoadPending());
    tw.step();
    EXPECT_EQ(newUpdates, 1);
}

} // namespace
