/*
 * Switches one referenced panel on or off; both handlers throw when the reference is empty,
 * instead of ignoring the press.
 */
#include "collection/ForBack.h"

#include "platform/EngineError.h"
#include "platform/Object.h"

namespace seishun {

namespace {
eng::Object& panel(const eng::Ref<eng::Object>& aa) {
    eng::Object* target = aa.get();
    if (target == nullptr) throw eng::EngineError("ForBack has no panel");
    return *target;
}
} // namespace

void ForBack::OnClick() { panel(aa).setActive(false); }

void ForBack::OnClick1() { panel(aa).setActive(true); }

} // namespace seishun
