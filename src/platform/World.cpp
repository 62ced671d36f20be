/*
 * Runs a tree of objects frame by frame: step() turns input into presses, updates components,
 * resumes their routines, lays out grids, draws, and then drops what was destroyed and builds a
 * requested scene. Changes made by callbacks are deferred: new components wait in pendingWake_,
 * and destroyed objects stay in the tree until flushDestroys(), so the loops can work with plain
 * pointers. Names found and the list of pressable objects are kept with a version number and made
 * again once the tree's version has moved on. The screen functions at the end convert between
 * window pixels and a centred reference view of 800 by 450 units.
 */
#include "platform/World.h"

#include "platform/Renderer.h"
#include "platform/Text.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/GridContainer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/SpriteRenderer.h"
#include "platform/widgets/Toggle.h"

#include <algorithm>

namespace eng {

namespace detail {
double worldTime(const World& world) { return world.time(); }
long long worldFrame(const World& world) { return world.frame(); }
// Reads a private member, hence the friend declaration in World. The flag is true just while
// step() resumes the routines waiting for the end of the frame.
bool inEndOfFramePhase(const World& world) { return world.endOfFramePhase_; }
} // namespace detail

World::World(WorldServices services, std::uint64_t seed) : services_(services), random_(seed) {}

// Clearing the roots in the body lets go of the tree while the other members still exist. Left to
// member destruction, roots_ would go after everything declared below it, such as components_ and
// pendingWake_.
World::~World() {
    // Routines and components go with their objects; nothing runs during teardown.
    roots_.clear();
}

// ---- Objects ---------------------------------------------------------------------------------

Object& World::create(std::string name, Object* parent) {
    auto object = std::make_shared<Object>(*this, std::move(name));
    // Taken before the pointer is moved into its list; the object itself stays where it is on the
    // heap, so the reference remains good.
    Object& raw = *object;
    if (parent != nullptr) {
        object->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    // Also discards names that find() remembered as missing, so the new object can be found at
    // once.
    structureChanged();
    return raw;
}

// The object stays in its parent's list until flushDestroys(), so callers up the stack can still
// touch it. The early return keeps it from being queued twice, and the queue holds a weak pointer
// so that it does not prolong the object's life.
void World::destroy(Object& object) {
    if (object.destroyed_) return;
    object.markDestroyed();
    pendingDestroy_.push_back(object.weak_from_this());
}

// An object is compared before its children, and its whole subtree before its next sibling. A
// hidden or destroyed object cuts off everything below it, so a result has no hidden ancestor.
Object* World::findIn(const std::vector<std::shared_ptr<Object>>& objects, std::string_view name) const {
    for (const auto& o : objects) {
        if (o->destroyed_ || !o->active_) continue;
        if (o->name_ == name) return o.get();
        if (Object* found = findIn(o->children_, name)) return found;
    }
    return nullptr;
}

Object* World::find(std::string_view name) const {
    // Scenes ask for the same few names in every frame, and most frames change nothing.
    if (foundVersion_ != treeVersion_) {
        // The map holds plain pointers, so a single change of the tree discards all of them
        // instead of checking each one.
        found_.clear();
        foundVersion_ = treeVersion_;
    }
    if (const auto it = found_.find(name); it != found_.end()) return it->second;
    Object* found = findIn(roots_, name);
    // A null is stored too: a name that does not exist costs one search per tree version, not one
    // per call.
    found_.emplace(std::string(name), found);
    return found;
}

// For callers that cannot go on without the object. Thrown inside a guarded callback, the error
// ends that callback and is logged.
Object& World::require(std::string_view name) const {
    if (Object* o = find(name)) return *o;
    throw EngineError("no active object named '" + std::string(name) + "'");
}

// Compares structureVersion_, not treeVersion_: showing, hiding or renaming leaves the list valid,
// because hidden objects are in it as well and pressable() tests their state at each use.
void World::refreshPressables() const {
    if (pressablesVersion_ == structureVersion_) return;
    pressablesVersion_ = structureVersion_;
    pressables_.clear();
    pressableRuns_.clear();
    std::vector<const Object*> stack;
    for (const auto& root : roots_) {
        stack.assign(1, root.get());
        while (!stack.empty()) {
            const Object* o = stack.back();
            stack.pop_back();
            if (o->destroyed_) continue;
            if (o->get<Button>() != nullptr || o->get<Toggle>() != nullptr || o->get<InputField>() != nullptr) {
                pressables_.push_back(const_cast<Object*>(o));
            }
            // Pushed last to first so that the first child is popped first: with children A and B,
            // A and all its descendants are listed before B.
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
        }
        // The end is exclusive, and a run begins where the previous one ends: two pressables under
        // the first root and three under the second give ends 2 and 5. A root without any still
        // gets an empty run.
        pressableRuns_.push_back({root.get(), pressables_.size()});
    }
}

namespace {
// One interactable part is enough: a disabled button does not block an interactable toggle on the
// same object. press() falls through from one to the next in the same way.
bool pressable(const Object& object) {
    if (!object.activeInHierarchy()) return false;
    const auto* button = object.get<Button>();
    const auto* toggle = object.get<Toggle>();
    const auto* field = object.get<InputField>();
    return (button != nullptr && button->interactable) || (toggle != nullptr && toggle->interactable) ||
           (field != nullptr && field->interactable);
}
} // namespace

// The result is a copy, so a caller can keep walking it while a press changes the tree and
// pressables_ is made again.
std::vector<Object*> World::interactables() const {
    refreshPressables();
    std::vector<Object*> out;
    for (Object* o : pressables_) {
        if (pressable(*o)) out.push_back(o);
    }
    return out;
}

std::vector<Object*> World::roots() const {
    std::vector<Object*> out;
    for (const auto& o : roots_) {
        // Destroyed roots remain in roots_ until the flush, so they are left out here.
        if (!o->destroyed_) out.push_back(o.get());
    }
    return out;
}

// ---- Templates -------------------------------------------------------------------------------

void World::registerTemplate(std::string name, TemplateFill fill) { templates_[std::move(name)] = std::move(fill); }

void World::addTemplateSource(TemplateSource source) { templateSources_.push_back(std::move(source)); }

// The root is created first and then filled by the named factory or by the first source that
// returns true. If none does, or one throws, the root is destroyed again.
Object* World::instantiate(std::string_view name, Object* parent, std::optional<Vec3> position) {
    // Named after the template itself: "NewConv/Kamo" makes "Kamo(Clone)".
    const auto slash = name.rfind('/');
    const std::string_view own = slash == std::string_view::npos ? name : name.substr(slash + 1);
    Object& root = create(std::string(own) + "(Clone)", parent);
    // Set before the fill, so that the template's code can already read the placement.
    if (position) root.localPosition = *position;
    bool made = false;
    // Counts nested builds. Only the outermost instantiate() wakes components, so that they see
    // the finished tree.
    ++buildDepth_;
    try {
        if (auto it = templates_.find(name); it != templates_.end()) {
            it->second(root);
            made = true;
        } else {
            for (const auto& source : templateSources_) {
                if (source(*this, name, root)) {
                    made = true;
                    break;
                }
            }
        }
    } catch (...) {
        // Without this the depth would never return to 0 after a throwing template, and later
        // calls would stop waking what they create.
        --buildDepth_;
        destroy(root);
        throw;
    }
    --buildDepth_;
    if (!made) {
        destroy(root);
        log().error("no template named '" + text::clipped(name) + "'; nothing was created");
        return nullptr;
    }
    // Set again because the template may have written its own placement; the caller's position
    // wins.
    if (position) root.localPosition = *position;
    // Called from an ordinary callback, the depth is back at 0 and active new components have run
    // awake() before the caller gets the object. Inside a scene build it is still 1, and
    // applySceneLoad() wakes them later.
    if (buildDepth_ == 0) wakePending();
    return &root;
}

// ---- Scenes ----------------------------------------------------------------------------------

void World::registerScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool World::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void World::loadScene(std::string_view name) {
    // applySceneLoad() dereferences the result of its lookup, so only registered names may become
    // pending. An unknown name leaves an earlier request in place.
    if (!hasScene(name)) {
        log().error("scene '" + text::clipped(name) + "' does not exist yet; staying in '" + sceneName_ + "'");
        return;
    }
    // A second request before the load takes effect replaces the first.
    pendingScene_ = std::string(name);
}

void World::buildPendingScenes() {
    // applySceneLoad() clears the request before it builds, so one found on the next turn was made
    // during that build.
    for (int built = 0; pendingScene_ && sceneGateOpen() && built < kChainedSceneBuilds; ++built) applySceneLoad();
}

// With no gate set or no scene pending this counts as open, so callers test pendingScene_
// themselves.
bool World::sceneGateOpen() const { return !sceneGate_ || !pendingScene_ || sceneGate_(*pendingScene_); }

void World::applySceneLoad() {
    const std::string name = *pendingScene_;
    // Cleared before the builder runs; clearing it afterwards would wipe out a loadScene() made by
    // the builder.
    pendingScene_.reset();
    for (const auto& root : roots_) {
        if (!root->persistent_) destroy(*root);
    }
    // The old objects leave the tree before the new ones are made, so the builder can reuse their
    // names and find() returns the new ones.
    flushDestroys();
    sceneName_ = name;
    const auto it = scenes_.find(name);
    ++buildDepth_;
    // A builder that throws is logged, and what it had made by then stays and is woken below.
    // Since guard() swallows the exception, buildDepth_ is always lowered again.
    guard(nullptr, "building scene " + name, [&] { it->second(*this); });
    --buildDepth_;
    wakePending();
    prepareScenePictures();
}

namespace {
// Lists each name once, in the order of first appearance in the tree, and skips empty names.
void collectPictures(const Object& object, std::vector<std::string>& names) {
    for (const auto& component : object.components()) {
        const std::string* picture = nullptr;
        if (const auto* image = dynamic_cast<const Image*>(component.get())) picture = &image->picture;
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) picture = &sprite->picture;
        if (picture != nullptr && !picture->empty() && std::find(names.begin(), names.end(), *picture) == names.end()) {
            names.push_back(*picture);
        }
    }
    for (const Object* child : object.children()) collectPictures(*child, names);
}
} // namespace

void World::prepareScenePictures() {
    // Hidden panels and menus too: they are what would otherwise be decoded when first opened.
    std::vector<std::string> names;
    for (const auto& root : roots_) {
        if (!root->destroyed_) collectPictures(*root, names);
    }
    if (!names.empty()) display().preparePictures(names);
}

// ---- Components ------------------------------------------------------------------------------

void World::registerComponent(Component& component) {
    // The numbers only grow, so appending keeps components_ in creation order, and routineOwners_
    // can be searched by them.
    component.made_ = componentsMade_++;
    components_.push_back({&component, component.weak_from_this(), component.made_});
    if (dynamic_cast<GridContainer*>(&component) != nullptr) {
        // The component must already be owned by a shared_ptr here, or shared_from_this() throws.
        // The list keeps a weak pointer, so it does not hold the grid alive.
        grids_.push_back(std::static_pointer_cast<GridContainer>(component.shared_from_this()));
    } else if (dynamic_cast<Camera*>(&component) != nullptr) {
        cameras_.push_back(std::static_pointer_cast<Camera>(component.shared_from_this()));
    }
    // Woken after the callback that added it returns (or at the end of the scene build or
    // template), so that the fields it is given right after being added are set by then.
    pendingWake_.push_back(component.weak_from_this());
}

void World::wake(Component& component) {
    if (component.awoken_ || component.removed_) return;
    // Set before the hook runs: awake() may instantiate something and so start another waking
    // pass, which must not wake this component again.
    component.awoken_ = true;
    component.awakeFrame_ = frame_;
    Object* object = component.object_;
    guardHook(component, "awake", [&] { component.awake(); });
    // awake() may have removed the component or hidden its object, so both are asked again before
    // onEnable().
    if (!component.removed_ && object->activeInHierarchy()) {
        guardHook(component, "onEnable", [&] { component.onEnable(); });
    }
}

void World::wakeAdded() {
    // Waking may add components; they join the list and are handled in the same pass.
    for (std::size_t i = 0; i < pendingWake_.size(); ++i) {
        // Going by index survives a list that grows during awake(), and the locked pointer keeps
        // the component alive through its hooks.
        auto component = pendingWake_[i].lock();
        if (!component || component->awoken_ || component->removed_) continue;
        // Components of inactive objects wake when their object is first activated.
        if (component->object_->activeInHierarchy()) wake(*component);
    }
    pendingWake_.clear();
}

void World::reportFailure(const Object* object, std::string_view callback, std::string_view what) const {
    // With an object the line reads "'path' Button.onClick failed: reason"; without one, as for a
    // scene build, it begins with the callback's name.
    std::string line = object != nullptr ? "'" + object->fullPath() + "' " : std::string();
    line += std::string(callback) + " failed: " + std::string(what);
    log().error(line);
}

// ---- Frame -----------------------------------------------------------------------------------

void World::step(const FrameInput& input, double deltaTime, Renderer* renderer) {
    // Counted up first, because runUpdates() compares it with awakeFrame_: components woken by a
    // scene load at the end of frame 7 carry 7 and start in frame 8.
    ++frame_;
    deltaTime_ = deltaTime;
    time_ += deltaTime;
    processInput(input);
    // Catches components added between frames or by text field callbacks, which do not wake them
    // themselves.
    wakePending();
    runUpdates();
    // This pass also serves the routines waiting for the next frame.
    runRoutines(RoutineWait::Kind::Seconds);
    // Laid out after updates and routines, so that the frame is drawn with the positions their
    // changes lead to.
    for (const auto& weak : grids_) {
        auto grid = weak.lock();
        if (grid && !grid->removed_ && grid->object_->activeInHierarchy()) grid->layout();
    }
    if (renderer != nullptr) render(*renderer);
    endOfFramePhase_ = true;
    runRoutines(RoutineWait::Kind::EndOfFrame);
    endOfFramePhase_ = false;
    // The loops over the component lists are finished by now, so their entries can be erased.
    flushDestroys();
    if (pendingScene_ && sceneGateOpen()) applySceneLoad();
}

void World::runUpdates() {
    // Components made by an update lie beyond this count and wait for the next frame. The index
    // stays valid when the vector grows, which an iterator would not.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Must come before the plain pointer is used, which may dangle once the weak one has
        // expired.
        if (components_[i].alive.expired()) continue;
        Component* c = components_[i].component;
        if (c->removed_ || !c->awoken_ || c->object_->destroyed_) continue;
        if (!c->object_->activeInHierarchy()) continue;
        if (!c->started_) {
            if (c->awakeFrame_ >= frame_) continue;  // made this frame: starts in the next one
            // Set before the call, so a start() that throws is logged once and not repeated every
            // frame.
            c->started_ = true;
            guardHook(*c, "start", [&] { c->start(); });
            wakePending();
        }
        guardHook(*c, "update", [&] { c->update(); });
        wakePending();
    }
}

void World::resumeRoutine(Component& component, std::size_t index) {
    auto& slot = *component.routines_[index];
    if (slot.cancelled || slot.running || slot.routine.done()) return;
    auto handle = slot.routine.handle();
    // Keeps the routine from being resumed from within itself, and keeps the clean-up in
    // runRoutines() from erasing its slot while it runs.
    slot.running = true;
    handle.resume();
    // The slot vector may have grown while the routine ran; look the slot up again.
    auto& after = *component.routines_[index];
    after.running = false;
    // The exception was caught in the routine's promise. It is rethrown inside guard() so that it
    // is logged like any other callback's, and the slot is cancelled so that it is swept out.
    if (auto error = handle.promise().error) {
        handle.promise().error = nullptr;
        after.cancelled = true;
        guard(component.object_, component.typeName() + " routine", [&] { std::rethrow_exception(error); });
    }
    wakePending();
}

void World::listRoutineOwner(Component& component) {
    if (component.routineOwner_) return;
    component.routineOwner_ = true;
    // Inserted by creation number, not at the end: with owners 2, 5 and 9, component 7 goes
    // between 5 and 9. The flag above prevents a second entry.
    const auto at = std::upper_bound(routineOwners_.begin(), routineOwners_.end(), component.made_,
                                     [](std::uint64_t made, const ComponentEntry& e) { return made < e.made; });
    routineOwners_.insert(at, {&component, component.weak_from_this(), component.made_});
}

void World::runRoutines(RoutineWait::Kind phase) {
    // In the order of creation; a component made during the pass waits for the next one, and one
    // that starts its first routine during the pass is visited in its turn. Routines may list
    // components while others run, so the next is looked up by its place in that order.
    const std::uint64_t madeBefore = componentsMade_;
    auto firstFrom = [this](std::uint64_t made) {
        return std::lower_bound(routineOwners_.begin(), routineOwners_.end(), made,
                                [](const ComponentEntry& e, std::uint64_t m) { return e.made < m; });
    };
    for (std::uint64_t next = 0;;) {
        const auto at = firstFrom(next);
        if (at == routineOwners_.end() || at->made >= madeBefore) break;
        // Copied, because a resumed routine may insert an owner and so invalidate the iterator.
        const ComponentEntry entry = *at;
        // With owners 2, 5 and 9, the search after 2 starts from 3 and finds 5, or 4 if that one
        // joined in the meantime.
        next = entry.made + 1;
        if (entry.alive.expired()) continue;
        Component* c = entry.component;
        if (c->removed_) continue;
        if (c->routines_.empty()) {
            // Dropping the flag lets listRoutineOwner() add the component again when it next
            // starts a routine.
            c->routineOwner_ = false;
            routineOwners_.erase(firstFrom(entry.made));
            continue;
        }
        // Whether the object is active is asked only once a routine is due: most are not.
        enum class Activity { Unknown, Active, Inactive } activity = Activity::Unknown;
        // Fixed before the loop, so a routine started by another one here is first looked at in
        // the next pass.
        const std::size_t routineCount = c->routines_.size();
        for (std::size_t r = 0; r < routineCount && activity != Activity::Inactive; ++r) {
            auto& slot = *c->routines_[r];
            if (slot.cancelled || slot.routine.done()) continue;
            const auto& wait = slot.routine.handle().promise().wait;
            bool due = false;
            switch (wait.kind) {
            // However short the wait, it is not over in the frame it began: one begun in frame 10
            // is resumed in frame 11 at the earliest.
            case RoutineWait::Kind::Seconds:
                // A small tolerance so that six steps of 1/60 s complete a 0.1 s wait.
                due = phase == RoutineWait::Kind::Seconds && frame_ > wait.startFrame && time_ + 1e-6 >= wait.resumeAt;
                break;
            case RoutineWait::Kind::NextFrame:
                due = phase == RoutineWait::Kind::Seconds && frame_ > wait.startFrame;
                break;
            case RoutineWait::Kind::EndOfFrame:
                // Equal frames count here: a wait begun during the updates of frame 10 ends with
                // frame 10. Each slot is visited once per pass, so a routine that waits again is
                // not resumed twice.
                due = phase == RoutineWait::Kind::EndOfFrame && frame_ >= wait.startFrame;
                break;
            case RoutineWait::Kind::Start:
                break;
            }
            if (due && activity == Activity::Unknown) {
                // One answer serves all slots of the component, and an inactive object ends the
                // loop.
                activity = c->object_->activeInHierarchy() ? Activity::Active : Activity::Inactive;
            }
            if (due && activity == Activity::Active) {
                resumeRoutine(*c, r);
            }
        }
        // Stopped routines go now, also on an inactive object (deactivation stopped them).
        auto& slots = c->routines_;
        slots.erase(std::remove_if(slots.begin(), slots.end(),
                                   [](const auto& s) { return !s->running && (s->cancelled || s->routine.done()); }),
                    slots.end());
        if (slots.empty()) {
            c->routineOwner_ = false;
            // Looked up again by number, because routines resumed above may have shifted the
            // entries.
            routineOwners_.erase(firstFrom(entry.made));
        }
    }
}

void World::flushDestroys() {
    // What was kept of the tree may still name what goes now.
    if (!pendingDestroy_.empty() || componentsRemoved_) structureChanged();
    for (const auto& weak : pendingDestroy_) {
        auto object = weak.lock();
        // An object whose parent came earlier in the list may already have been freed along with
        // it.
        if (!object) continue;
        auto& siblings = object->parent_ != nullptr ? object->parent_->children_ : roots_;
        // A parent destroyed in the same pass may already have let go of it.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
    }
    pendingDestroy_.clear();
    if (componentsRemoved_) {
        componentsRemoved_ = false;
        // Removed components stay in their object's list until now, so the whole tree is walked,
        // but only when something was removed.
        std::vector<std::shared_ptr<Object>> stack(roots_.begin(), roots_.end());
        while (!stack.empty()) {
            auto o = stack.back();
            stack.pop_back();
            auto& list = o->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [](const auto& c) { return c->removed_; }), list.end());
            stack.insert(stack.end(), o->children_.begin(), o->children_.end());
        }
    }
    // Done last, since the weak pointers expire only once the objects and components above are let
    // go. The erasing keeps the creation order that runRoutines() searches by.
    components_.erase(std::remove_if(components_.begin(), components_.end(), [](const auto& e) { return e.alive.expired(); }),
                      components_.end());
    routineOwners_.erase(std::remove_if(routineOwners_.begin(), routineOwners_.end(), [](const auto& e) { return e.alive.expired(); }),
                         routineOwners_.end());
    grids_.erase(std::remove_if(grids_.begin(), grids_.end(), [](const auto& w) { return w.expired(); }), grids_.end());
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(), [](const auto& w) { return w.expired(); }), cameras_.end());
}

// ---- Input -----------------------------------------------------------------------------------

void World::queuePress(Object& object) { queuedPresses_.push_back(object.ref()); }

Object* World::hitTest(Vec2 point) const {
    // Drawing order: roots in order, canvases by sort order; the last drawn is the topmost.
    refreshPressables();
    // hitOrder_ stores the sort order as an int; a different type would otherwise be converted
    // without notice.
    static_assert(std::is_same_v<decltype(Canvas::sortOrder), int>);
    auto& ordered = hitOrder_;
    ordered.clear();
    for (std::size_t run = 0; run < pressableRuns_.size(); ++run) {
        const auto* canvas = pressableRuns_[run].root->get<Canvas>();
        ordered.emplace_back(canvas != nullptr ? canvas->sortOrder : 0, run);
    }
    // The sort is stable, so equal orders keep the order of the roots. Roots A without a canvas
    // (0), B with 5 and C with 0 become A, C, B, and are tried as B, C, A.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // From the topmost down.
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        const std::size_t run = it->second;
        const std::size_t begin = run == 0 ? 0 : pressableRuns_[run - 1].end;
        // Compares first and then decrements, so a run from 2 to 5 visits 4, 3, 2, an empty run is
        // skipped, and the unsigned index cannot wrap at 0.
        for (std::size_t i = pressableRuns_[run].end; i-- > begin;) {
            Object* o = pressables_[i];
            if (!pressable(*o)) continue;
            const Vec3 centre = o->position();
            const Vec3 scale = o->lossyScale();
            // The position is the centre of the rectangle. A mirrored object has a negative scale,
            // which would give an empty range: size 100 at scale -0.5 must still reach 25 to each
            // side.
            const float halfW = o->size.x * std::abs(scale.x) / 2;
            const float halfH = o->size.y * std::abs(scale.y) / 2;
            if (point.x >= centre.x - halfW && point.x <= centre.x + halfW && point.y >= centre.y - halfH &&
                point.y <= centre.y + halfH) {
                return o;
            }
        }
    }
    return nullptr;
}

void World::press(Object& target) {
    if (auto* button = target.get<Button>(); button != nullptr && button->interactable) {
        if (button->onClick) guard(&target, "Button.onClick", [&] { button->onClick(target); });
    } else if (auto* toggle = target.get<Toggle>(); toggle != nullptr && toggle->interactable) {
        // Flipped before the callback, which therefore sees the new state.
        toggle->isOn = !toggle->isOn;
        if (toggle->onValueChanged) guard(&target, "Toggle.onValueChanged", [&] { toggle->onValueChanged(target, toggle->isOn); });
    } else if (target.get<InputField>() != nullptr) {
        focused_ = target.ref();
    }
    wakePending();
}

// A hidden field reads as null, but focused_ is not cleared here, so it can take input again once
// shown.
Object* World::focusedInput() const {
    Object* o = focused_.get();
    return o != nullptr && o->activeInHierarchy() ? o : nullptr;
}

void World::processInput(const FrameInput& input) {
    pointer_.down = input.pointerDown;
    pointer_.up = input.pointerUp;
    pointer_.wheel = input.wheel;
    controlHeld_ = input.controlHeld;
    unclaimedKeys_.clear();
    // Without a new position the last one stays in force for the hit tests below.
    if (input.pointerPosition) pointer_.position = *input.pointerPosition;
    if (input.pointerDown) pointer_.held = true;
    // A press and release within one frame ends up not held, yet both branches below run, so a
    // quick tap still presses its target.
    if (input.pointerUp) pointer_.held = false;

    // Moved out first, so that a press queued by one of these callbacks waits for the next frame.
    auto queued = std::move(queuedPresses_);
    queuedPresses_.clear();
    for (const auto& ref : queued) {
        if (Object* target = ref.get(); target != nullptr && target->activeInHierarchy()) press(*target);
    }

    if (input.pointerDown) {
        Object* hit = hitTest(pointer_.position);
        // Going down on nothing clears the candidate, so sliding onto a button and releasing does
        // not press it.
        pressCandidate_ = hit != nullptr ? hit->ref() : Ref<Object>();
        if (hit != nullptr && hit->get<InputField>() != nullptr) focused_ = hit->ref();
    }
    if (input.pointerUp) {
        Object* candidate = pressCandidate_.get();
        pressCandidate_.reset();
        // The release counts only if the same object is still shown and topmost under the pointer;
        // sliding off cancels the press. Text fields are left out because they took the focus on
        // the way down.
        if (candidate != nullptr && candidate->activeInHierarchy() && hitTest(pointer_.position) == candidate &&
            candidate->get<InputField>() == nullptr) {
            press(*candidate);
        }
    }

    for (Key key : input.keys) {
        // Asked anew for each key, because the previous key's press may have shown, hidden or
        // disabled something.
        const std::vector<Object*> reachable = interactables();
        Object* bound = nullptr;
        // Searched backwards, so of several buttons bound to the key the last in tree order gets
        // it.
        for (auto it = reachable.rbegin(); it != reachable.rend() && bound == nullptr; ++it) {
            if (const auto* b = (*it)->get<Button>(); b != nullptr && std::find(b->keys.begin(), b->keys.end(), key) != b->keys.end()) {
                bound = *it;
            }
        }
        if (bound != nullptr) {
            press(*bound);
            continue;
        }
        if (Object* field = focusedInput(); field != nullptr) {
            auto& f = field->require<InputField>();
            if (key == Key::Backspace) guard(field, "InputField.onValueChanged", [&] { f.backspace(); });
            if (key == Key::Enter && f.onEndEdit) guard(field, "InputField.onEndEdit", [&] { f.onEndEdit(f.text()); });
            // A focused field claims both keys, even when Enter has no handler; other keys go on
            // to unclaimedKeys_.
            if (key == Key::Backspace || key == Key::Enter) continue;
        }
        unclaimedKeys_.push_back(key);
    }
    // Asked again, because the key callbacks above may have hidden the field or moved the focus.
    if (Object* field = focusedInput(); field != nullptr) {
        auto& f = field->require<InputField>();
        if (input.composition) f.composition = *input.composition;
        if (!input.typedText.empty()) {
            // Typed text replaces the unfinished composition, even one that arrived in the same
            // frame.
            f.composition.clear();
            guard(field, "InputField.onValueChanged", [&] { f.setText(f.text() + input.typedText); });
        }
    }
}

// ---- Screen ----------------------------------------------------------------------------------

bool World::keyUnclaimed(Key key) const { return std::find(unclaimedKeys_.begin(), unclaimedKeys_.end(), key) != unclaimedKeys_.end(); }

Camera* World::mainCamera() const {
    // Asked by every scaled canvas in every frame: with the one camera a scene usually has, the
    // answer is that camera's own state, without searching the tree.
    Camera* only = nullptr;
    int candidates = 0;
    for (const auto& weak : cameras_) {
        Camera* camera = weak.lock().get();  // the world holds every live component: no dangling
        if (camera == nullptr || camera->removed_ || camera->object_->destroyed_) continue;
        only = camera;
        ++candidates;
    }
    if (candidates == 0) return nullptr;
    if (candidates == 1) {
        // The search below would find it exactly when it is main, the first camera of its object
        // and shown with all its parents.
        const bool first = only->object_->get<Camera>() == only;
        // If the object's first camera is a different one, the shortcut does not hold and the full
        // search decides.
        if (first) return only->isMain && only->object_->activeInHierarchy() ? only : nullptr;
    }
    std::vector<Object*> stack;
    for (const auto& r : roots_) stack.push_back(r.get());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // A hidden or destroyed object cuts off its whole subtree, so a camera found here is shown
        // with all its parents.
        if (o->destroyed_ || !o->active_) continue;
        if (auto* camera = o->get<Camera>(); camera != nullptr && camera->isMain) return camera;
        for (const auto& c : o->children_) stack.push_back(c.get());
    }
    return nullptr;
}

Rect World::canvasPixelRect() const {
    // At least one pixel, so a screen size that is still 0 gives a usable view.
    const float w = static_cast<float>(std::max(screen_.width, 1));
    const float h = static_cast<float>(std::max(screen_.height, 1));
    Rect view{0, 0, w, h};
    if (const Camera* camera = mainCamera()) {
        // The viewport is in fractions measured from the bottom, the result in pixels from the
        // top. With y 0 and height 0.5 on a 900 pixel screen, the top edge is at 450.
        view = {camera->viewport.x * w, (1 - camera->viewport.y - camera->viewport.height) * h, camera->viewport.width * w,
                camera->viewport.height * h};
    }
    // The reference view is the largest 16:9 rectangle centred in the viewport.
    const float scale = std::max(std::min(view.width / 800.0f, view.height / 450.0f), 1e-6f);
    // A viewport of 1000 by 900 gives the scale min(1.25, 2) = 1.25, a view of 1000 by 562.5 and a
    // strip of 168.75 above and below. The lower bound on the scale keeps screenToReference() from
    // dividing by zero.
    const float cw = 800 * scale;
    const float ch = 450 * scale;
    return {view.x + (view.width - cw) / 2, view.y + (view.height - ch) / 2, cw, ch};
}

Rect World::pixelRectOf(const Object& object) const {
    const Rect view = canvasPixelRect();
    const float scale = view.width / 800.0f;
    // World y points up and pixel y down, hence the minus below. In a 1600 by 900 view at the
    // origin the scale is 2, so an unscaled 40 by 20 object at (100, 50) gets the corner (960,
    // 330) and the size 80 by 40.
    const Vec3 centre = object.position();
    const Vec3 s = object.lossyScale();
    const float w = object.size.x * std::abs(s.x) * scale;
    const float h = object.size.y * std::abs(s.y) * scale;
    return {view.x + view.width / 2 + centre.x * scale - w / 2, view.y + view.height / 2 - centre.y * scale - h / 2, w, h};
}

// Undoes the mapping of pixelRectOf() for a single point: in a 1600 by 900 view at the origin,
// pixel (1000, 350) becomes (100, 50).
Vec2 World::screenToReference(float pixelX, float pixelY) const {
    const Rect r = canvasPixelRect();
    const float scale = r.width / 800.0f;
    return {(pixelX - (r.x + r.width / 2)) / scale, -(pixelY - (r.y + r.height / 2)) / scale};
}

// The fallback is used only when the key was never set. The result is a copy, so a later
// setSetting() does not change it.
std::string World::setting(std::string_view key, std::string_view fallback) const {
    if (auto it = settings_.find(key); it != settings_.end()) return it->second;
    return std::string(fallback);
}

} // namespace eng
