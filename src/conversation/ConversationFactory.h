#pragma once

#include "conversation/ConversationTemplate.h"
#include "platform/World.h"

#include <string_view>

namespace seishun {

// The world's template source for conversation templates (names beginning "ALLConversation/"):
// the object, named after the template with "(Clone)", with the controller of the template's
// kind and its extra components. A missing template is left to the world, which logs it; a
// refused name or a template that fails its checks throws EngineError naming the file and the
// fault, so the caller's guard logs one line. Either way nothing is created.
bool makeConversationTemplate(eng::World& world, std::string_view name, eng::Object& root);

// Creates the conversation of a template name ("ALLConversation/<folder>/<name>") at the top of
// the scene. When nothing can be created (no such template, a refused name, a template that fails
// its checks) the cause is logged and the player is told (the ErrorNotice), whose way on is the
// week's choice, so the player is never left before an empty scene. Returns the created object,
// or null.
eng::Object* createConversationOrGoBack(eng::World& world, std::string_view templateName);

// True for the kinds the game has a controller for; a template of another kind is refused when
// it is played, and `seishun lint` reports it.
[[nodiscard]] bool isPlayable(ConversationKind kind);

} // namespace seishun
