#include "conversation/ConversationFactory.h"

#include "conversation/ChoiseConversation.h"
#include "conversation/ConversationTemplateLoader.h"
#include "conversation/ProbChoise.h"
#include "conversation/SuperConversation.h"
#include "state/ChangeCorectSaveFlag.h"
#include "state/ZezirizuSave.h"

namespace seishun {

namespace {

void addController(eng::Object& root, std::string_view templateName, const ConversationTemplate& conversation) {
    switch (conversation.kind) {
    case ConversationKind::SuperConversation:
        root.add<SuperConversation>(conversation);
        return;
    case ConversationKind::ChoiseConversation:
        root.add<ChoiseConversation>(conversation);
        return;
    case ConversationKind::ProbChoise:
        root.add<ProbChoise>(conversation);
        return;
    case ConversationKind::KanojoConv:
        break;
    }
    throw eng::EngineError("conversation template " + std::string(templateName) + ".json: the kind " +
                           std::string(kindName(conversation.kind)) + " cannot be played yet");
}

void addComponent(eng::Object& root, const std::string& component) {
    if (component == kZezirizuSaveComponent) {
        root.add<ZezirizuSave>();
    } else if (component == kChangeCorectSaveFlagComponent) {
        root.add<ChangeCorectSaveFlag>();
    }
}

} // namespace

bool makeConversationTemplate(eng::World& world, std::string_view name, eng::Object& root) {
    if (!ConversationTemplateLoader::serves(name)) return false;
    const ConversationTemplateLoader loader(world.assets());
    const auto loaded = loader.load(name);
    if (loaded.outcome == ConversationTemplateLoader::Outcome::Missing) return false;
    if (!loaded.conversation) throw eng::EngineError(ConversationTemplateLoader::describe(name, loaded));

    const ConversationTemplate& conversation = *loaded.conversation;
    addController(root, name, conversation);
    for (const auto& component : conversation.components) addComponent(root, component);
    return true;
}

} // namespace seishun
