// Routines: when a wait ends, and how a routine ends with its object.
#include "platform/World.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::TestWorld;

enum class WaitKind { Seconds, NextFrame, EndOfFrame };

struct WaitCase {
    const char* name;
    WaitKind kind;
    double seconds;
    double deltaTime;
    long long framesLater;  // the frame of the first resume, counted from the frame it began waiting in
};

// Starts one routine in its first update and notes the frame in which the wait ended.
class OneWait final : public eng::Component {
public:
    explicit OneWait(WaitCase c) : case_(c) {}
    void update() override {
        if (begun_ >= 0) return;
        begun_ = world().frame();
        startRoutine(run());
    }
    long long begun_ = -1;
    long long resumed_ = -1;
    bool ranToFirstWait_ = false;

private:
    eng::Routine run() {
        ranToFirstWait_ = true;
        switch (case_.kind) {
        case WaitKind::Seconds: co_await eng::seconds(case_.seconds); break;
        case WaitKind::NextFrame: co_await eng::nextFrame(); break;
        case WaitKind::EndOfFrame: co_await eng::endOfFrame(); break;
        }
        resumed_ = world().frame();
    }
    WaitCase case_;
};

class RoutineWaits : public testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, FirstResumeComesInTheExpectedFrame) {
    TestWorld tw;
    tw.backend->setDeltaTime(GetParam().deltaTime);
    auto& waiter = tw.world->create("Waiter").add<OneWait>(GetParam());
    tw.step(2);  // it wakes, then starts the routine in its first update
    EXPECT_TRUE(waiter.ranToFirstWait_);  // a routine runs at once up to its first wait
    for (int i = 0; i < 200 && waiter.resumed_ < 0; ++i) tw.step();
    EXPECT_EQ(waiter.resumed_ - waiter.begun_, GetParam().framesLater);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaits,
    testing::Values(WaitCase{"TenthOfASecondAtSixtyHertz", WaitKind::Seconds, 0.1, 1.0 / 60, 6},
                    WaitCase{"OneSecondAtSixtyHertz", WaitKind::Seconds, 1.0, 1.0 / 60, 60},
                    WaitCase{"TenthOfASecondAtTwentyHertz", WaitKind::Seconds, 0.1, 0.05, 2},
                    WaitCase{"TenthOfASecondInLongFrames", WaitKind::Seconds, 0.1, 0.25, 1},
                    WaitCase{"ZeroSeconds", WaitKind::Seconds, 0.0, 1.0 / 60, 1},
                    WaitCase{"NextFrame", WaitKind::NextFrame, 0, 1.0 / 60, 1},
                    WaitCase{"EndOfThisFrame", WaitKind::EndOfFrame, 0, 1.0 / 60, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// Runs a body given by the test; the flag tells whether its frame (and its locals) still exist.
class Host final : public eng::Component {
public:
    void start() override {
        if (body) startRoutine(body(*this));
    }
    std::function<eng::Routine(Host&)> body;
};

// Sets a flag when the routine frame that holds it is destroyed.
struct FrameAlive {
    explicit FrameAlive(bool& alive) : alive_(alive) { alive_ = true; }
    ~FrameAlive() { alive_ = false; }
    FrameAlive(const FrameAlive&) = delete;
    FrameAlive& operator=(const FrameAlive&) = delete;
    bool& alive_;
};

eng::Routine waitLong(Host&, bool& frameAlive, int& resumes) {
    FrameAlive guard(frameAlive);
    co_await eng::seconds(1.0);
    ++resumes;
}

TEST(Routine, ASceneLoadCutsAWaitAndDestroysTheRoutine) {
    TestWorld tw;
    bool frameAlive = false;
    int resumes = 0;
    tw.world->registerScene("First", [&](eng::World& w) {
        w.create("Host").add<Host>().body = [&](Host& h) { return waitLong(h, frameAlive, resumes); };
    });
    tw.world->registerScene("Second", [](eng::World& w) { w.create("Other"); });
    tw.world->loadScene("First");
    tw.step(2);
    ASSERT_TRUE(frameAlive);
    tw.backend->runFor(0.5);
    tw.world->loadScene("Second");
    tw.step();
    EXPECT_FALSE(frameAlive);
    tw.backend->runFor(2.0);
    EXPECT_EQ(resumes, 0);
}

TEST(Routine, DeactivationStopsItForGoodAndDestroyEndsIt) {
    TestWorld tw;
    bool firstAlive = false;
    bool secondAlive = false;
    int firstResumes = 0;
    int secondResumes = 0;
    auto& deactivated = tw.world->create("Deactivated");
    deactivated.add<Host>().body = [&](Host& h) { return waitLong(h, firstAlive, firstResumes); };
    auto& destroyed = tw.world->create("Destroyed");
    destroyed.add<Host>().body = [&](Host& h) { return waitLong(h, secondAlive, secondResumes); };
    tw.step(2);
    ASSERT_TRUE(firstAlive && secondAlive);

    deactivated.setActive(false);
    tw.world->destroy(destroyed);
    tw.step();
    EXPECT_FALSE(secondAlive);
    deactivated.setActive(true);
    tw.backend->runFor(2.0);
    EXPECT_EQ(firstResumes, 0);
    EXPECT_EQ(secondResumes, 0);
    EXPECT_FALSE(firstAlive);
    EXPECT_EQ(deactivated.require<Host>().runningRoutines(), 0u);
}

TEST(Routine, APersistentObjectsRoutineOutlivesASceneLoad) {
    TestWorld tw;
    bool frameAlive = false;
    int resumes = 0;
    tw.world->registerScene("Next", [](eng::World& w) { w.create("Thing"); });
    auto& box = tw.world->create("StatusBox");
    box.markPersistent();
    box.add<Host>().body = [&](Host& h) { return waitLong(h, frameAlive, resumes); };
    tw.step();
    tw.world->loadScene("Next");
    tw.backend->runFor(1.5);
    EXPECT_EQ(resumes, 1);
}

// A routine that destroys its own object, starts a sibling routine and goes on waiting: nothing
// is freed while it runs, and the frame goes when the object does.
eng::Routine selfDestroying(Host& host, bool& frameAlive, int& steps) {
    FrameAlive guard(frameAlive);
    host.startRoutine([](int& n) -> eng::Routine {
        ++n;
        co_await eng::nextFrame();
        ++n;
    }(steps));
    ++steps;
    host.world().destroy(host.object());
    co_await eng::nextFrame();
    ++steps;
}

TEST(Routine, ARoutineMayDestroyItsOwnObject) {
    TestWorld tw;
    bool frameAlive = false;
    int steps = 0;
    tw.world->create("Self").add<Host>().body = [&](Host& h) { return selfDestroying(h, frameAlive, steps); };
    tw.step(2);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(frameAlive);
    EXPECT_EQ(tw.world->find("Self"), nullptr);
    tw.step(3);
    EXPECT_EQ(steps, 2);
}

eng::Routine everyEndOfFrame(Host& host, std::vector<long long>& frames) {
    while (true) {
        co_await eng::endOfFrame();
        frames.push_back(host.world().frame());
    }
}

TEST(Routine, AnEndOfFrameWaitTakenAgainResumesOncePerFrame) {
    TestWorld tw;
    std::vector<long long> frames;
    tw.world->create("Loop").add<Host>().body = [&](Host& h) { return everyEndOfFrame(h, frames); };
    tw.step(5);  // woken in the first frame, started in the second
    EXPECT_EQ(frames, (std::vector<long long>{2, 3, 4, 5}));
}

eng::Routine endOfFrameOnce(Host& host, std::vector<long long>& frames) {
    co_await eng::endOfFrame();
    frames.push_back(host.world().frame());
}

eng::Routine startsAnotherAtEndOfFrame(Host&, Host& later, std::vector<long long>& frames) {
    co_await eng::endOfFrame();
    later.startRoutine(endOfFrameOnce(later, frames));
}

TEST(Routine, AnEndOfFrameWaitBegunInThatPhaseWaitsForTheNextFrameEvenOnALaterComponent) {
    TestWorld tw;
    std::vector<long long> frames;
    auto& first = tw.world->create("First").add<Host>();
    auto& later = tw.world->create("Later").add<Host>();
    first.body = [&](Host& h) { return startsAnotherAtEndOfFrame(h, later, frames); };
    tw.step(2);  // woken in the first frame; in the second the first routine starts the other at its end
    EXPECT_TRUE(frames.empty());
    tw.step();
    EXPECT_EQ(frames, (std::vector<long long>{3}));
}

eng::Routine tick(std::vector<std::string>& log, std::string name) {
    while (true) {
        co_await eng::nextFrame();
        log.push_back(name);
    }
}

eng::Routine startsTheFirstComponentsRoutine(Host& first, std::vector<std::string>& log) {
    co_await eng::nextFrame();
    first.startRoutine(tick(log, "A"));
    while (true) {
        co_await eng::nextFrame();
        log.push_back("C");
    }
}

TEST(Routine, RoutinesResumeInTheOrderTheirComponentsWereMadeWhoeverStartedThemFirst) {
    TestWorld tw;
    std::vector<std::string> log;
    auto& a = tw.world->create("A").add<Host>();
    tw.world->create("B").add<Host>().body = [&](Host&) { return tick(log, "B"); };
    tw.world->create("C").add<Host>().body = [&](Host&) { return startsTheFirstComponentsRoutine(a, log); };
    tw.step(5);  // started in the second frame; C starts A's routine in the third
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A", "B", "C", "A", "B", "C"}));
}

} // namespace
