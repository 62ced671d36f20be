/*
 * Turns the record's ConvName into a template path when the scene starts and creates the
 * conversation from it. selectTemplate() settles the folder, then the ending's name, then the
 * flag-state variant; it asks which templates exist through a callback, so it needs only a record
 * and no running scene.
 */
#include "conversation/SetConversation.h"

#include "conversation/ConversationFactory.h"
#include "conversation/ConversationNames.h"
#include "conversation/ConversationTemplateLoader.h"
#include "flow/StatusBox.h"
#include "platform/World.h"
#include "state/DataSaver_Loader.h"
#include "state/FlagStates.h"
#include "state/GameEnums.h"

namespace seishun {

namespace {
constexpr std::string_view kYagiyamaEnding = "YagiyamaEnding";
constexpr std::string_view kBadSuffix = "Bad";
constexpr std::string_view kYagiyamaFlag = "YagiyamaFlag";
} // namespace

void SetConversation::start() {
    saveload = eng::refTo(saveStore(world()));
    const ConversationTemplateLoader loader(world().assets());
    const std::string path =
        selectTemplate(saveload->Status, [&loader](std::string_view templateName) { return loader.exists(templateName); });
    createConversationOrGoBack(world(), path);
}

std::string SetConversation::selectTemplate(Mystatus& record, const TemplateExists& exists) {
    std::string name = record.ConvName;
    // Taken from the name before any rename, so a renamed ending is still looked for in the first
    // name's folder and by that folder's flag.
    const std::string folder = ConversationNames::folderOf(name, FolderRule::Selector);
    if (auto renamed = ConversationNames::renamedEnding(name)) {
        name = *renamed;
        record.ConvName = name;
        // Yagiyama's ending has a sadder form once her story was completed rather than kept.
        const auto yagiyama = record.slotOfFlag(kYagiyamaFlag);
        if (name == kYagiyamaEnding && yagiyama && record.FlagStateList[*yagiyama] == kStateFinished) {
            name += kBadSuffix;
            record.ConvName = name;
        }
    }
    if (const auto slot = record.slotOfFlag(folder + kFlagSuffix)) {
        const std::string& state = record.FlagStateList[*slot];
        if (state != enumName(Bifurcation::Null)) {
            const std::string variant = ConversationNames::templatePath(folder, name + state);
            // With folder "Ueno", name "Ueno3" and state "Dating", the variant is "Ueno3Dating".
            // It is not written to ConvName.
            if (exists(variant)) return variant;
        }
    }
    return ConversationNames::templatePath(folder, name);
}

} // namespace seishun
