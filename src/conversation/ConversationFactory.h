#pragma once

#include "platform/World.h"

#include <string_view>

namespace seishun {

// The world's template source for conversation templates (names beginning "ALLConversation/"):
// the object, named after the template with "(Clone)", with the controller of the template's
// kind and its extra components. A missing template is left to the world, which logs it; a
// refused name or a template that fails its checks throws EngineError naming the file and the
// fault, so the caller's guard logs one line. Either way nothing is created.
bool makeConversationTemplate(eng::World& world, std::string_view name, eng::Object& root);

} // namespace seishun
