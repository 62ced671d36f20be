/*
 * Turns a template name into a checked conversation by fetching its text from the asset store and
 * giving it to the parser. load settles the outcome step by step: an unsafe name is refused, text
 * that cannot be had stays missing, and the parser's answer makes it loaded or broken. The store
 * is held by reference, so it must outlive the loader.
 */
#include "conversation/ConversationTemplateLoader.h"

#include "conversation/ConversationNames.h"
#include "conversation/ConversationTemplateParser.h"
#include "platform/AssetStore.h"
#include "platform/Text.h"

namespace seishun {

namespace {
constexpr std::string_view kExtension = ".json";

// "ALLConversation/a/b" gives "b"; a name without a slash is returned whole.
std::string lastPart(std::string_view name) {
    const auto slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}
} // namespace

ConversationTemplateLoader::ConversationTemplateLoader(const eng::AssetStore& assets) : assets_(assets) {}

bool ConversationTemplateLoader::serves(std::string_view name) {
    return eng::text::startsWith(name, ConversationNames::kTemplateFolder);
}

bool ConversationTemplateLoader::exists(std::string_view templateName) const {
    return eng::AssetStore::isSafeName(templateName) && assets_.resolve(templateName, kExtension).has_value();
}

ConversationTemplateLoader::Result ConversationTemplateLoader::load(std::string_view templateName) const {
    Result result;
    // Names come from save files, so an unsafe one is refused here before the store sees it.
    if (!eng::AssetStore::isSafeName(templateName)) {
        result.outcome = Outcome::Refused;
        result.faults.push_back("the name could lead outside the assets (absolute, '..', backslash or NUL); nothing is loaded");
        return result;
    }
    const auto text = assets_.readText(templateName, kExtension);
    if (!text) return result;  // Missing

    const ConversationTemplateParser parser([this](std::string_view picture) { return assets_.pictureExists(picture); });
    auto parsed = parser.parse(*text, lastPart(templateName));
    result.faults = std::move(parsed.faults);
    result.conversation = std::move(parsed.conversation);
    // Tests the moved-to optional, which is empty when the parser found a fault, so a broken
    // template never reaches the caller half read.
    result.outcome = result.conversation ? Outcome::Loaded : Outcome::Broken;
    return result;
}

std::string ConversationTemplateLoader::describe(std::string_view templateName, const Result& result) {
    std::string line = "conversation template " + std::string(templateName.substr(0, 200)) + std::string(kExtension) + " refused:";
    // The first fault follows a space and later ones "; ", as in "refused: a; b".
    for (std::size_t i = 0; i < result.faults.size(); ++i) line += (i == 0 ? " " : "; ") + result.faults[i];
    return line;
}

} // namespace seishun
