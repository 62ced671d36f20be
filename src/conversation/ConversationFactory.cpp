/*
 * Turns conversation templates into playable objects and gives the player a way on when that
 * fails. makeConversationTemplate() loads a template and attaches the controller for its kind plus
 * the extra components it lists. createConversationOrGoBack() instantiates a conversation by name
 * and, if none results, shows a notice that leads back to the week's choice.
 */
#include "conversation/ConversationFactory.h"

#include "conversation/ChoiseConversation.h"
#include "conversation/ConversationTemplateLoader.h"
#include "conversation/KanojoConv.h"
#include "conversation/ProbChoise.h"
#include "conversation/SuperConversation.h"
#include "flow/ErrorNotice.h"
#include "platform/Text.h"
#include "state/ChangeCorectSaveFlag.h"
#include "state/SceneNames.h"
#include "state/ZezirizuSave.h"

namespace seishun {

namespace {

constexpr const char* kConversationFailed =
    "次の会話を読み込めませんでした。\nこれまでのセーブデータは失われていません。\n先へ進むと、週の行動選択に戻ります。";

// The controller each kind of template carries.
using AddController = void (*)(eng::Object& root, const ConversationTemplate& conversation);
// One row makes a kind playable: isPlayable() and makeConversationTemplate() both look it up here,
// so they cannot disagree.
struct KindController {
    ConversationKind kind;
    AddController add;
};
constexpr KindController kControllers[] = {
    {ConversationKind::SuperConversation, [](eng::Object& r, const ConversationTemplate& c) { r.add<SuperConversation>(c); }},
    {ConversationKind::KanojoConv, [](eng::Object& r, const ConversationTemplate& c) { r.add<KanojoConv>(c); }},
    {ConversationKind::ChoiseConversation, [](eng::Object& r, const ConversationTemplate& c) { r.add<ChoiseConversation>(c); }},
    {ConversationKind::ProbChoise, [](eng::Object& r, const ConversationTemplate& c) { r.add<ProbChoise>(c); }},
};

const KindController* controllerOf(ConversationKind kind) {
    for (const auto& row : kControllers) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

// Only these two component names are acted on; any other is passed over silently.
void addComponent(eng::Object& root, const std::string& component) {
    if (component == kZezirizuSaveComponent) {
        root.add<ZezirizuSave>();
    } else if (component == kChangeCorectSaveFlagComponent) {
        root.add<ChangeCorectSaveFlag>();
    }
}

} // namespace

eng::Object* createConversationOrGoBack(eng::World& world, std::string_view templateName) {
    eng::Object* made = nullptr;
    // A thrown engine error and a null result end the same way: made stays null and the notice
    // below is shown. Other exception types pass through to the caller.
    try {
        made = world.instantiate(templateName, nullptr);  // logs a missing template itself
    } catch (const eng::EngineError& error) {
        world.log().error(error.what());
    }
    if (made == nullptr) {
        // The player is told, and the week's choice is the way on.
        world.log().error("no conversation to show for " + eng::text::clipped(templateName) + "; back to the week's choice");
        // The callback holds the world by reference, so the world must outlive the notice.
        ErrorNotice::show(world, kConversationFailed, [&world] { world.loadScene(kNaniwoScene); });
    }
    return made;
}

bool isPlayable(ConversationKind kind) { return controllerOf(kind) != nullptr; }

// Returns false when the name is not served by the loader or its template is missing, leaving root
// untouched. A template that is found but cannot be loaded, or whose kind has no controller,
// throws eng::EngineError instead.
bool makeConversationTemplate(eng::World& world, std::string_view name, eng::Object& root) {
    if (!ConversationTemplateLoader::serves(name)) return false;
    const ConversationTemplateLoader loader(world.assets());
    const auto loaded = loader.load(name);
    // Tested before the empty result below, which would otherwise turn a missing template into an
    // exception.
    if (loaded.outcome == ConversationTemplateLoader::Outcome::Missing) return false;
    if (!loaded.conversation) throw eng::EngineError(ConversationTemplateLoader::describe(name, loaded));

    const ConversationTemplate& conversation = *loaded.conversation;
    const KindController* controller = controllerOf(conversation.kind);
    if (controller == nullptr) {
        throw eng::EngineError("conversation template " + std::string(name) + ".json: the game cannot play a " +
                               std::string(kindName(conversation.kind)) + " template");
    }
    // The controller is added first, so it already sits on root when the listed components are
    // added.
    controller->add(root, conversation);
    for (const auto& component : conversation.components) addComponent(root, component);
    return true;
}

} // namespace seishun
