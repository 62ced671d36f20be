#pragma once

#include "conversation/ConversationTemplate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AssetStore;
}

namespace seishun {

// Finds conversation templates in the asset store by their full name
// ("ALLConversation/<folder>/<name>", a ".json" file, the --assets folder first) and checks them.
class ConversationTemplateLoader {
public:
    explicit ConversationTemplateLoader(const eng::AssetStore& assets);

    enum class Outcome {
        Loaded,
        Missing,  // no file of that name: not a fault of any template
        Refused,  // the name could reach outside the assets (absolute, "..", backslash, NUL)
        Broken,   // the file is there but fails the checks
    };
    struct Result {
        Outcome outcome = Outcome::Missing;
        std::optional<ConversationTemplate> conversation;
        std::vector<std::string> faults;
    };

    [[nodiscard]] Result load(std::string_view templateName) const;

    // True when a template file of that name is there, whether or not it passes the checks.
    // Quiet for names that are refused: those are reported when they are loaded.
    [[nodiscard]] bool exists(std::string_view templateName) const;

    // True for the names this loader serves: those beginning "ALLConversation/".
    [[nodiscard]] static bool serves(std::string_view name);

    // The log line for a template that was refused or failed its checks.
    [[nodiscard]] static std::string describe(std::string_view templateName, const Result& result);

private:
    const eng::AssetStore& assets_;
};

} // namespace seishun
