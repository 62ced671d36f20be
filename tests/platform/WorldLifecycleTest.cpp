// The object tree's lifecycle: hook timing, lookups, handles, templates, scene loads and
// persistence, on a headless world stepped frame by frame.
#include "platform/World.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::TestWorld;

// Writes "Name.hook" into a shared journal for every hook it receives.
class Journal final : public eng::Component {
public:
    explicit Journal(std::vector<std::string>& lines) : lines_(lines) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }

private:
    void note(const char* hook) { lines_.push_back(object().name() + "." + hook); }
    // Belongs to the test and is often declared after the world, so it is gone before the world
    // is. A hook that ran while the world is torn down must not write here.
    std::vector<std::string>& lines_;
};

// The count lives in the component and can be read only while the component does; for objects that
// get destroyed, Tally is the one to use.
class Counter final : public eng::Component {
public:
    void update() override { ++updates; }
    int updates = 0;
};

// Counts into a number that outlives the component.
class Tally final : public eng::Component {
public:
    explicit Tally(int& count) : count_(count) {}
    void update() override { ++count_; }

private:
    int& count_;
};

TEST(WorldLifecycle, SceneObjectsWakeAfterTheWholeSceneExistsAndStartTheNextFrame) {
    TestWorld tw;
    std::vector<std::string> journal;
    bool sawB = false;
    // Looks for an object that the scene function creates after the one carrying this component,
    // so it finds B only if waking waits for the whole function.
    class LooksForB final : public eng::Component {
    public:
        explicit LooksForB(bool& saw) : saw_(saw) {}
        void awake() override { saw_ = world().find("B") != nullptr; }

    private:
        bool& saw_;
    };
    tw.world->registerScene("S", [&](eng::World& w) {
        auto& a = w.create("A");
        a.add<Journal>(journal);
        a.add<LooksForB>(sawB);
        w.create("B").add<Journal>(journal);
    });
    tw.world->loadScene("S");
    tw.step();
    EXPECT_TRUE(sawB);
    // Both hooks run for one object before the next object gets its turn, in the order of
    // creation; it is not all awakes first and then all onEnables.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.onEnable", "B.awake", "B.onEnable"}));
    journal.clear();
    tw.step();
    // Start comes right before the first update of the same component, so A has already updated
    // when B starts.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.start", "A.update", "B.start", "B.update"}));
    journal.clear();
    tw.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.update", "B.update"}));
}

TEST(WorldLifecycle, ComponentAddedDuringAnUpdateWakesAtOnceAndStartsInTheNextFrame) {
    TestWorld tw;
    std::vector<std::string> journal;
    class Spawner final : public eng::Component {
    public:
        explicit Spawner(std::vector<std::string>& lines) : lines_(lines) {}
        void update() override {
            // Spawns only once, so the later frame shows the hooks of a single object.
            if (done_) return;
            done_ = true;
            world().create("Late").add<Journal>(lines_);
            lines_.push_back("spawned");
        }

    private:
        std::vector<std::string>& lines_;
        bool done_ = false;
    };
    tw.world->create("Spawner").add<Spawner>(journal);
    tw.step(2);  // the spawner wakes, then starts and updates
    // The line after add is written before the new component wakes, so its hooks do not run inside
    // add but later in the same frame, once it has been set up. Start is left for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"spawned", "Late.awake", "Late.onEnable"}));
    journal.clear();
    tw.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Late.start", "Late.update"}));
}

TEST(WorldLifecycle, ComponentMadeBetweenFramesWakesInTheNextFrameAndStartsInTheOneAfter) {
    TestWorld tw;
    std::vector<std::string> journal;
    tw.world->create("Between").add<Journal>(journal);
    // Creating and adding outside a frame runs no hook at all; the next step does the waking.
    EXPECT_TRUE(journal.empty());
    tw.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Between.awake", "Between.onEnable"}));
    journal.clear();
    tw.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Between.start", "Between.update"}));
}

TEST(WorldLifecycle, InactiveObjectWakesOnFirstActivationAndIsEnabledOnEachLater) {
    TestWorld tw;
    std::vector<std::string> journal;
    auto& parent = tw.world->create("Parent");
    parent.setActive(false);
    // The child is active itself; only its parent keeps it from waking.
    tw.world->create("Child", &parent).add<Journal>(journal);
    tw.step(3);
    EXPECT_TRUE(journal.empty());

    parent.setActive(true);
    // No step lies between setActive and this check, so the hooks have run by the time the call
    // returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"Child.awake", "Child.onEnable"}));
    journal.clear();
    parent.setActive(false);
    parent.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Child.onEnable"}));
    journal.clear();
    tw.step();
    // Start still waits for a frame, and the switching off and on before it does not make it run
    // twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"Child.start", "Child.update"}));
}

TEST(WorldLifecycle, HooksThatAddComponentsDuringActivationAreSafe) {
    TestWorld tw;
    // Enough additions to make the object's component list grow while it is being walked.
    class Grower final : public eng::Component {
    public:
        void awake() override {
            // The new components land in the list of the very object whose components are being
            // woken, so the walk must cope with that list being reallocated.
            for (int i = 0; i < 16; ++i) object().add<Counter>();
        }
        void onEnable() override { object().add<Counter>(); }
    };
    auto& o = tw.world->create("O");
    o.setActive(false);
    o.add<Grower>();
    o.add<Counter>();
    o.setActive(true);
    o.setActive(false);
    o.setActive(true);
    tw.step();
    // Sixteen from awake, one from each of the two activations and the one added by hand make 19.
    // If awake ran on the second activation too, there would be 35.
    EXPECT_EQ(o.getAll<Counter>().size(), 19u);
    // All of them woke during the activations, before the frame, so this one step starts and
    // updates each of them, even those added from within a hook.
    for (const Counter* c : o.getAll<Counter>()) EXPECT_EQ(c->updates, 1);
}

TEST(WorldLifecycle, FindSeesOnlyActiveObjectsWhileChildAndPathSeeAll) {
    TestWorld tw;
    eng::World& w = *tw.world;
    auto& panel = w.create("Panel");
    auto& image = w.create("Image", &panel);
    auto& hidden = w.create("Hidden", &panel);
    hidden.setActive(false);
    auto& underHidden = w.create("UnderHidden", &hidden);

    EXPECT_EQ(w.find("Image"), &image);
    EXPECT_EQ(w.find("Hidden"), nullptr);
    EXPECT_EQ(w.find("UnderHidden"), nullptr);  // active itself, but its parent is not
    EXPECT_EQ(panel.child("Hidden"), &hidden);
    EXPECT_EQ(panel.path("Hidden/UnderHidden"), &underHidden);
    EXPECT_EQ(panel.path("Hidden/Nothing"), nullptr);
    EXPECT_FALSE(underHidden.activeInHierarchy());
    EXPECT_TRUE(underHidden.activeSelf());
    // What require throws for is an object that find does not see, so one that exists but is
    // inactive counts as missing too.
    EXPECT_THROW((void)w.require("Hidden"), eng::EngineError);

    panel.setActive(false);
    EXPECT_EQ(w.find("Image"), nullptr);
    // Access through the parent goes on working below an inactive object, which is how code can
    // reach a hidden panel's parts before showing it.
    EXPECT_EQ(panel.childAt(0), &image);
}

TEST(WorldLifecycle, FindAnswersAfreshOnceTheTreeChanges) {
    // Each name is asked before and after each change, as scenes ask in every frame.
    TestWorld tw;
    eng::World& w = *tw.world;
    auto& panel = w.create("Panel");
    auto& first = w.create("Target", &panel);
    EXPECT_EQ(w.find("Target"), &first);
    // Asking for a name that does not exist yet matters here: the empty answer must not be
    // remembered once an object takes that name.
    EXPECT_EQ(w.find("Other"), nullptr);

    first.setName("Other");
    EXPECT_EQ(w.find("Target"), nullptr);
    EXPECT_EQ(w.find("Other"), &first);

    auto& second = w.create("Target");
    EXPECT_EQ(w.find("Target"), &second);
    first.setName("Target");
    // Both are called Target now. The search goes through the tree and not by age of the name:
    // first lies under Panel, the earlier root, so it wins over the later root.
    EXPECT_EQ(w.find("Target"), &first);  // the earlier in the tree

    panel.setActive(false);
    // Switching off Panel changes nothing on first itself, but hides it from the search, and the
    // answer moves to the next match.
    EXPECT_EQ(w.find("Target"), &second);
    panel.setActive(true);
    EXPECT_EQ(w.find("Target"), &first);

    first.setParent(&second);  // now under the later root
    // A parent is met before its children, so second now comes ahead of first.
    EXPECT_EQ(w.find("Target"), &second);
    w.destroy(second);
    // First went with its new parent, so neither match is left, even before the frame that frees
    // them.
    EXPECT_EQ(w.find("Target"), nullptr);
    tw.step();
    EXPECT_EQ(w.find("Target"), nullptr);
    EXPECT_EQ(w.find("Panel"), &panel);
}

TEST(WorldLifecycle, HandlesReadEmptyAsSoonAsTheObjectIsDestroyed) {
    TestWorld tw;
    eng::World& w = *tw.world;
    auto& parent = w.create("Parent");
    auto& child = w.create("Child", &parent);
    auto& counter = child.add<Counter>();
    const eng::Ref<eng::Object> parentRef = parent.ref();
    const eng::Ref<eng::Object> childRef = child.ref();
    const eng::Ref<Counter> counterRef = eng::refTo(counter);
    tw.step(2);
    // The first frame only wakes the component; the second starts and updates it.
    ASSERT_EQ(counter.updates, 1);

    w.destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // Destroying the parent empties the handles of the whole subtree at once, those to components
    // included, without waiting for a frame.
    EXPECT_FALSE(counterRef);
    EXPECT_EQ(w.find("Child"), nullptr);
    EXPECT_TRUE(w.roots().empty());
    // The reference may still be used here because the object stays in memory until the end of the
    // next frame; after the step below it must not be.
    w.destroy(parent);  // twice is harmless
    tw.step();
    EXPECT_EQ(childRef.get(), nullptr);
    EXPECT_TRUE(childRef.weak().expired());  // and the memory has gone at the end of the frame
}

TEST(WorldLifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    TestWorld tw;
    eng::World& w = *tw.world;
    auto& victim = w.create("Victim");
    int victimUpdates = 0;
    victim.add<Tally>(victimUpdates);
    class Destroyer final : public eng::Component {
    public:
        void update() override {
            // The search stops seeing the victim once it is destroyed, so later frames get a null
            // pointer and do nothing.
            if (eng::Object* v = world().find("Victim")) world().destroy(*v);
        }
    };
    w.create("Destroyer").add<Destroyer>();  // updates after the victim in the same frame
    // A weak pointer, since a shared one would itself keep the object alive and the check for
    // expiry could never hold.
    const auto weak = victim.weak_from_this();
    tw.step();  // both wake
    ASSERT_EQ(victimUpdates, 0);
    tw.step();
    EXPECT_EQ(victimUpdates, 1);  // destroyed later in the frame: its update had already run
    // The victim's reference is dead from here on; its updates are read from the number outside.
    EXPECT_TRUE(weak.expired());
    tw.step();
    EXPECT_EQ(victimUpdates, 1);
}

TEST(WorldLifecycle, InstantiateNamesTheCloneAndRefusesUnknownTemplates) {
    TestWorld tw;
    eng::World& w = *tw.world;
    auto& canvas = w.create("Canvas");
    // The function fills an object that the world has already made, so it only adds to the root it
    // is given.
    w.registerTemplate("Token", [](eng::Object& root) { root.add<Counter>(); });
    w.registerTemplate("Broken", [](eng::Object&) { throw eng::EngineError("broken template"); });

    eng::Object* token = w.instantiate("Token", &canvas, eng::Vec3{-370, 42, 0});
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->name(), "Token(Clone)");
    EXPECT_EQ(token->parent(), &canvas);
    EXPECT_EQ(token->localPosition, (eng::Vec3{-370, 42, 0}));
    EXPECT_NE(token->get<Counter>(), nullptr);
    w.registerTemplate("Figures/Kamo", [](eng::Object&) {});
    eng::Object* figure = w.instantiate("Figures/Kamo", &canvas);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->name(), "Kamo(Clone)");  // named after the template, not its folder

    EXPECT_EQ(w.instantiate("NoSuchTemplate", &canvas), nullptr);
    EXPECT_TRUE(tw.log.contains("NoSuchTemplate"));
    // A name nobody registered is logged and gives a null pointer, but an exception from the
    // template's own function reaches the caller.
    EXPECT_THROW(w.instantiate("Broken", &canvas), eng::EngineError);
    // The two are the Token and Kamo clones; the half-built object of the broken template has been
    // taken out again.
    EXPECT_EQ(canvas.childCount(), 2u);  // neither failure leaves an object behind
}

TEST(WorldLifecycle, SceneLoadWaitsForTheEndOfTheFrameAndKeepsPersistentObjects) {
    TestWorld tw;
    eng::World& w = *tw.world;
    int secondBuilds = 0;
    w.registerScene("First", [](eng::World& world) { world.create("Old").add<Counter>(); });
    w.registerScene("Second", [&](eng::World& world) {
        ++secondBuilds;
        world.create("New");
    });
    auto& box = w.create("StatusBox");
    box.markPersistent();
    auto& boxCounter = box.add<Counter>();
    w.loadScene("First");
    tw.step();
    ASSERT_EQ(w.sceneName(), "First");
    // Taken as a handle, since the object goes with its scene and a plain reference could not be
    // asked about afterwards.
    const eng::Ref<eng::Object> old = w.find("Old")->ref();

    // Asked for during a frame: the rest of that frame still runs in the old scene.
    class Loader final : public eng::Component {
    public:
        void update() override {
            // Asks in every update for as long as the component is there; the lines below it show
            // that the call itself switches nothing.
            world().loadScene("Second");
            sceneDuringFrame = world().sceneName();
            oldStillThere = world().find("Old") != nullptr;
        }
        std::string sceneDuringFrame;
        bool oldStillThere = false;
    };
    auto& loader = box.add<Loader>();
    tw.step();  // the loader wakes
    ASSERT_EQ(w.sceneName(), "First");
    tw.step();
    EXPECT_EQ(loader.sceneDuringFrame, "First");
    // The lookup came after the request in the same update, so the old objects stay in use until
    // the frame ends.
    EXPECT_TRUE(loader.oldStillThere);
    EXPECT_EQ(w.sceneName(), "Second");
    EXPECT_FALSE(old);
    EXPECT_NE(w.find("New"), nullptr);
    EXPECT_EQ(w.find("StatusBox"), &box);
    EXPECT_EQ(secondBuilds, 1);

    const int before = boxCounter.updates;
    // Without this the loader would ask for the scene again in the next frame, and Second would be
    // built a second time.
    loader.removeSelf();
    tw.step();
    EXPECT_EQ(boxCounter.updates, before + 1);  // the persistent object goes on updating
    EXPECT_EQ(secondBuilds, 1);
}

TEST(WorldLifecycle, ScenesBuiltBeforeTheFirstFrameStartAndDrawInIt) {
    TestWorld tw;
    eng::World& w = *tw.world;
    std::vector<std::string> journal;
    // This scene only passes on to the next one, from within its own building.
    w.registerScene("Boot", [](eng::World& world) { world.loadScene("Title"); });
    w.registerScene("Title", [&](eng::World& world) { world.create("Logo").add<Journal>(journal); });
    w.loadScene("Boot");
    // Follows the chain from Boot to Title without any frame in between; the objects of Title are
    // awake when it returns.
    w.buildPendingScenes();
    EXPECT_EQ(w.sceneName(), "Title");
    EXPECT_FALSE(w.sceneLoadPending());
    EXPECT_EQ(journal, (std::vector<std::string>{"Logo.awake", "Logo.onEnable"}));
    tw.step();
    // As the waking is already done, the very first frame starts and updates the logo. A scene
    // loaded in a frame needs one frame more for that.
    EXPECT_EQ(journal, (std::vector<std::string>{"Logo.awake", "Logo.onEnable", "Logo.start", "Logo.update"}));

    // Scenes that ask for each other are built a few times and then left to the frames.
    int builds = 0;
    w.registerScene("Ping", [&](eng::World& world) {
        ++builds;
        world.loadScene("Pong");
    });
    w.registerScene("Pong", [&](eng::World& world) {
        ++builds;
        world.loadScene("Ping");
    });
    w.loadScene("Ping");
    w.buildPendingScenes();
    // Each build asks for the other scene, so the chain would never end by itself. The limit
    // breaks it off and keeps the last request pending instead of dropping it.
    EXPECT_EQ(builds, eng::World::kChainedSceneBuilds);
    EXPECT_TRUE(w.sceneLoadPending());
    tw.step();
    // A frame builds one scene only, even though that one asks for the next again.
    EXPECT_EQ(builds, eng::World::kChainedSceneBuilds + 1);
}

TEST(WorldLifecycle, LoadingAnUnknownSceneIsLoggedAndChangesNothing) {
    TestWorld tw;
    eng::World& w = *tw.world;
    w.registerScene("Here", [](eng::World& world) { world.create("Thing"); });
    w.loadScene("Here");
    tw.step();
    w.loadScene("Nowhere");
    // The name is checked in loadScene itself, so no request is left that would tear down the
    // current scene at the end of the frame.
    EXPECT_FALSE(w.sceneLoadPending());
    tw.step();
    EXPECT_EQ(w.sceneName(), "Here");
    EXPECT_NE(w.find("Thing"), nullptr);
    EXPECT_TRUE(tw.log.contains("Nowhere"));
}

} // namespace
