#pragma once

#include "conversation/ConversationTemplate.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seishun {

// Reads the text of a conversation template and checks it: a known kind and only the fields that
// kind uses, each of its type; at least one line and no empty one; every picture named exists;
// enumeration values are known names (of the shorter lists where a kind declares them); the
// percentages of each answer add up to 100 over the follow-ups. A field left out keeps its
// default. Garbage is never read as a default: a wrong type is a fault.
class ConversationTemplateParser {
public:
    using PictureExists = std::function<bool(std::string_view picture)>;

    explicit ConversationTemplateParser(PictureExists pictureExists);

    struct Result {
        std::optional<ConversationTemplate> conversation;  // set when there is no fault
        std::vector<std::string> faults;                   // every fault found, in file order
    };

    // `name` becomes the template's name; the file's text is not asked for it.
    [[nodiscard]] Result parse(std::string_view text, std::string_view name) const;

    // Components a template may add to its object.
    [[nodiscard]] static bool isKnownComponent(std::string_view component);

private:
    PictureExists pictureExists_;
};

} // namespace seishun
