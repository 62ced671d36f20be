#pragma once

#include "platform/AdService.h"
#include "platform/AssetStore.h"
#include "platform/Display.h"
#include "platform/EngineError.h"
#include "platform/FrameInput.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/MusicOutput.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Storage.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Renderer;
class Camera;
class GridContainer;

// The services a world runs with. They are owned by the caller (the backend or a test), so two
// worlds can run side by side in one process.
struct WorldServices {
    Log& log;
    Storage& storage;
    AssetStore& assets;
    MusicOutput& music;
    AdService& ads;
    LinkOpener& links;
};

// The object tree, the scenes and the frame loop.
//
// One frame, in this order:
//   1. input: pointer and keys of the frame; button, toggle and input-field presses;
//   2. updates: every active component, in creation order (start() first where due);
//   3. routines waiting for seconds or for the next frame;
//   4. rendering (grid layout first);
//   5. routines waiting for the end of the frame;
//   6. destroys requested during the frame take effect;
//   7. a requested scene load takes effect: every non-persistent object goes, then the builder runs.
// Every callback runs inside a guard: an exception is logged with the object and callback names
// and the loop goes on with the next callback.
class World {
public:
    explicit World(WorldServices services, std::uint64_t seed = std::random_device{}());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects
    Object& create(std::string name, Object* parent = nullptr);
    void destroy(Object& object);  // takes effect at the end of the frame; handles read empty at once
    // The first active object of that name, searched depth-first in the order of the tree.
    [[nodiscard]] Object* find(std::string_view name) const;
    [[nodiscard]] Object& require(std::string_view name) const;
    [[nodiscard]] std::vector<Object*> roots() const;
    // Changes whenever the tree does: an object made, destroyed, moved, renamed, shown or hidden,
    // a component added or removed. What is worked out from the tree holds while it stays.
    [[nodiscard]] std::uint64_t treeVersion() const { return treeVersion_; }
    // The objects a press can reach now (shown, with an interactable button, toggle or text
    // field), depth-first in the order of the tree.
    [[nodiscard]] std::vector<Object*> interactables() const;
    // The object a tap at this point of the world lands on: the topmost pressable one there.
    [[nodiscard]] Object* hitTest(Vec2 point) const;

    // Templates: objects made by name. Objects made from a template are named after it (the last
    // part of its path) with "(Clone)" appended. Named factories are tried first, then the sources in order (pictures,
    // conversation templates...).
    using TemplateFill = std::function<void(Object& root)>;
    using TemplateSource = std::function<bool(World&, std::string_view name, Object& root)>;
    void registerTemplate(std::string name, TemplateFill fill);
    void addTemplateSource(TemplateSource source);
    // The new object, or null (logged) when no template of that name exists. With a position the
    // object is placed there in its parent's coordinates; without one it keeps its own placement.
    Object* instantiate(std::string_view name, Object* parent, std::optional<Vec3> position = std::nullopt);

    // Scenes
    using SceneBuilder = std::function<void(World&)>;
    void registerScene(std::string name, SceneBuilder builder);
    [[nodiscard]] bool hasScene(std::string_view name) const;
    void loadScene(std::string_view name);  // after the current frame
    [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
    [[nodiscard]] bool sceneLoadPending() const { return pendingScene_.has_value(); }
    // Between frames: builds the scene asked for, and the one its building asks for in turn (a
    // boot scene handing over to the title), so that the next frame starts and draws it. At most
    // kChainedSceneBuilds in a row, so that scenes asking for each other cannot hang; what is
    // still asked for then waits for the end of the next frame as usual.
    void buildPendingScenes();
    static constexpr int kChainedSceneBuilds = 4;
    // A scene load waits at the end of each frame until the gate lets it through (in a browser,
    // while the scene's pictures are still downloading); the current scene plays on meanwhile.
    using SceneGate = std::function<bool(std::string_view scene)>;
    void setSceneGate(SceneGate gate) { sceneGate_ = std::move(gate); }

    // Frame
    void step(const FrameInput& input, double deltaTime, Renderer* renderer = nullptr);
    // Draws the current state without running a frame (screenshots).
    void render(Renderer& renderer);
    [[nodiscard]] long long frame() const { return frame_; }
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] float deltaTime() const { return static_cast<float>(deltaTime_); }
    [[nodiscard]] const PointerState& pointer() const { return pointer_; }
    // The interactable the pointer went down on and has not yet been released from (null for
    // a press on nothing that reacts).
    [[nodiscard]] Object* pointerTarget() const { return pressCandidate_.get(); }
    // Keys of this frame that pressed no button and went to no text field, in order.
    [[nodiscard]] const std::vector<Key>& unclaimedKeys() const { return unclaimedKeys_; }
    [[nodiscard]] bool keyUnclaimed(Key key) const;
    [[nodiscard]] bool controlHeld() const { return controlHeld_; }
    // The runner presses a button or toggle "as a touch would" in the next frame.
    void queuePress(Object& object);

    // Screen
    void setScreenSize(ScreenSize size) { screen_ = size; }
    [[nodiscard]] ScreenSize screenSize() const { return screen_; }
    [[nodiscard]] Camera* mainCamera() const;
    // Maps a window pixel (origin top left) into the reference view through the main camera.
    [[nodiscard]] Vec2 screenToReference(float pixelX, float pixelY) const;
    [[nodiscard]] Rect canvasPixelRect() const;  // where the reference view lies on screen, in pixels (top-left origin)
    // Where an interface object's rectangle lies on screen, in pixels (top-left origin).
    [[nodiscard]] Rect pixelRectOf(const Object& object) const;

    // Services
    [[nodiscard]] Log& log() const { return services_.log; }
    [[nodiscard]] Storage& storage() const { return services_.storage; }
    [[nodiscard]] AssetStore& assets() const { return services_.assets; }
    [[nodiscard]] MusicOutput& music() const { return services_.music; }
    [[nodiscard]] AdService& ads() const { return services_.ads; }
    [[nodiscard]] LinkOpener& links() const { return services_.links; }
    // The screen the world is shown on: the window's, or a headless stand-in until a backend
    // gives one (null gives the stand-in back). The backend keeps what it gives.
    [[nodiscard]] Display& display() const { return display_ != nullptr ? *display_ : headlessDisplay_; }
    void setDisplay(Display* display) { display_ = display; }
    [[nodiscard]] Random& random() { return random_; }
    // Settings from the game's configuration file (advert identifier, ...).
    void setSetting(std::string key, std::string value) { settings_[std::move(key)] = std::move(value); }
    [[nodiscard]] std::string setting(std::string_view key, std::string_view fallback = "") const;

    // Runs one callback, logging and swallowing what it throws.
    template <class F>
    void guard(const Object* object, std::string_view callback, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            reportFailure(object, callback, e.what());
        } catch (...) {
            reportFailure(object, callback, "unknown failure");
        }
    }
    void reportFailure(const Object* object, std::string_view callback, std::string_view what) const;
    // The same for a hook of a component ("Name.update"); the name is spelled out only on failure,
    // since this runs for every component in every frame.
    template <class F>
    void guardHook(const Component& component, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            reportFailure(&component.object(), component.typeName() + "." + hook, e.what());
        } catch (...) {
            reportFailure(&component.object(), component.typeName() + "." + hook, "unknown failure");
        }
    }

    // Focused text field (set by a press on it).
    [[nodiscard]] Object* focusedInput() const;
    void focusInput(Object& field) { focused_ = field.ref(); }

private:
    friend class Object;
    friend class Component;
    friend bool detail::inEndOfFramePhase(const World& world);
    void registerComponent(Component& component);
    // Components added since the last call wake now (most calls find none).
    void wakePending() {
        if (!pendingWake_.empty()) wakeAdded();
    }
    void wakeAdded();
    // The component started a routine: it joins those runRoutines visits.
    void listRoutineOwner(Component& component);
    void wake(Component& component);
    void processInput(const FrameInput& input);
    void runUpdates();
    void runRoutines(RoutineWait::Kind phase);
    void resumeRoutine(Component& component, std::size_t index);
    void flushDestroys();
    void applySceneLoad();
    [[nodiscard]] bool sceneGateOpen() const;
    // Hands the pictures of the built scene's objects to the display to make ready.
    void prepareScenePictures();
    void press(Object& target);
    Object* findIn(const std::vector<std::shared_ptr<Object>>& objects, std::string_view name) const;
    // An object made, destroyed or moved, a component added or removed: the shape of the tree.
    void structureChanged() {
        ++structureVersion_;
        ++treeVersion_;
    }
    // An object shown, hidden or renamed.
    void appearanceChanged() { ++treeVersion_; }
    // Every object with a button, toggle or text field, shown or not, depth-first in the order
    // of the tree, with where each root's run of them ends; made again when the tree's shape changes.
    struct RootRun {
        Object* root;
        std::size_t end;
    };
    void refreshPressables() const;
    mutable std::vector<std::pair<int, std::size_t>> hitOrder_;  // the hit test's sort order and run of each root

    std::uint64_t structureVersion_ = 1;
    std::uint64_t treeVersion_ = 1;
    // Names looked up (found or not) since the tree last changed.
    mutable std::map<std::string, Object*, std::less<>> found_;
    mutable std::uint64_t foundVersion_ = 0;
    mutable std::vector<Object*> pressables_;
    mutable std::vector<RootRun> pressableRuns_;
    mutable std::uint64_t pressablesVersion_ = 0;

    WorldServices services_;
    Random random_;
    std::vector<std::shared_ptr<Object>> roots_;
    // Every component, in creation order. Components are freed only when destroys are flushed,
    // so the frame's loops go by the plain pointer and check the weak one without locking it.
    struct ComponentEntry {
        Component* component;
        std::weak_ptr<Component> alive;
        std::uint64_t made;  // the order of creation
    };
    std::vector<ComponentEntry> components_;
    std::uint64_t componentsMade_ = 0;
    // The components with routines, in the order of creation: the only ones the routine passes
    // need to visit.
    std::vector<ComponentEntry> routineOwners_;
    std::vector<std::weak_ptr<GridContainer>> grids_;    // the same order, laid out each frame
    std::vector<std::weak_ptr<Camera>> cameras_;         // the same order, for the main camera's search
    std::vector<std::weak_ptr<Component>> pendingWake_;
    std::vector<std::weak_ptr<Object>> pendingDestroy_;
    bool componentsRemoved_ = false;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::map<std::string, TemplateFill, std::less<>> templates_;
    std::vector<TemplateSource> templateSources_;
    std::map<std::string, std::string, std::less<>> settings_;
    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    SceneGate sceneGate_;
    long long frame_ = 0;
    double time_ = 0;
    double deltaTime_ = 1.0 / 60.0;
    PointerState pointer_;
    Ref<Object> pressCandidate_;
    std::vector<Key> unclaimedKeys_;
    bool controlHeld_ = false;
    Ref<Object> focused_;
    std::vector<Ref<Object>> queuedPresses_;
    ScreenSize screen_{};
    Display* display_ = nullptr;
    mutable HeadlessDisplay headlessDisplay_;
    int buildDepth_ = 0;
    bool endOfFramePhase_ = false;
};

} // namespace eng
