/*
 * Connects the game and the page in both directions. The game's calls run short scripts on the
 * page's object, and the exported C functions let the page call back in. Without that object a
 * scene counts as ready and no data as still arriving. The two directions share a list of waiting
 * callbacks and a pointer to the world being asked about.
 */
#include "platform/web/PageBridge.h"

#include "platform/AssetStore.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"

#include <emscripten.h>

#include <string>
#include <utility>
#include <vector>

namespace eng::web {

namespace {

// Borrowed: the world must outlive the page's queries or be replaced by another.
const World* queried = nullptr;
std::vector<std::function<void()>> waitingForData;

// Searches depth first, the object itself before its children. Inactive children are skipped with
// all that is below them.
const Label* firstLabel(const Object& object) {
    if (const auto* label = object.get<Label>()) return label;
    for (const Object* child : object.children()) {
        if (!child->activeSelf()) continue;
        if (const auto* label = firstLabel(*child)) return label;
    }
    return nullptr;
}

} // namespace

bool sceneDataArrived(std::string_view scene) {
    // A string_view need not end in a zero, which UTF8ToString relies on, hence the copy.
    const std::string name(scene);
    return EM_ASM_INT({ return !window.seishunPage || window.seishunPage.sceneReady(UTF8ToString($0)) ? 1 : 0; }, name.c_str()) != 0;
}

void framePresented(const std::string& scene) {
    EM_ASM({ if (window.seishunPage) window.seishunPage.presented(UTF8ToString($0)); }, scene.c_str());
}

bool dataStillArriving() { return EM_ASM_INT({ return window.seishunPage && !window.seishunPage.laterArrived ? 1 : 0; }) != 0; }

void whenDataArrives(std::function<void()> then) { waitingForData.push_back(std::move(then)); }

void answerQueriesAbout(const World& world) { queried = &world; }

} // namespace eng::web

extern "C" {

// The page has unpacked another part of its data.
EMSCRIPTEN_KEEPALIVE void seishun_data_arrived() {
    if (eng::web::queried != nullptr) eng::web::queried->assets().forgetMissing();
    // The list is emptied before the callbacks run, so one that registers itself again waits for
    // the next arrival and doesn't change the list being walked.
    auto waiting = std::exchange(eng::web::waitingForData, {});
    for (auto& then : waiting) then();
}

// "x y width height" of the active object in the canvas's pixels; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* seishun_where(const char* name) {
    // Static, so that the returned pointer outlives the call; the next call overwrites it, so the
    // page must read it before then.
    static std::string answer;
    answer.clear();
    const eng::Object* object = eng::web::queried != nullptr ? eng::web::queried->find(name) : nullptr;
    if (object != nullptr) {
        const eng::Rect r = eng::web::queried->pixelRectOf(*object);
        answer = std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.width) + " " + std::to_string(r.height);
    }
    return answer.c_str();
}

// The text of the active object's input field, or of its label (or the first label below it).
EMSCRIPTEN_KEEPALIVE const char* seishun_text(const char* name) {
    static std::string answer;
    answer.clear();
    const eng::Object* object = eng::web::queried != nullptr ? eng::web::queried->find(name) : nullptr;
    // An input field wins over a label, so a label below the field is not reported in its place.
    if (const auto* field = object != nullptr ? object->get<eng::InputField>() : nullptr) {
        answer = field->text();
    } else if (const eng::Label* label = object != nullptr ? eng::web::firstLabel(*object) : nullptr) {
        answer = label->text;
    }
    return answer.c_str();
}

} // extern "C"
