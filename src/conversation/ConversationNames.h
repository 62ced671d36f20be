#pragma once

#include "state/ConversationLeads.h"
#include "state/GameEnums.h"

#include <optional>
#include <string>
#include <string_view>

namespace seishun {

// Which digits a stem loses: the folder rules remove all ten; the end of an event conversation
// removes only 0 to 7, so that a name holding an 8 or a 9 names no character.
enum class StemDigits { All, ZeroToSeven };

// The three folder rules: the selector of scene "NewConversation", and the two shorter rules by
// which the choice and chance-choice buttons file the follow-up they create.
enum class FolderRule { Selector, ChoiceButton, ChanceChoiceButton };

// The naming scheme of conversations: template paths, stems and folders.
class ConversationNames {
public:
    static constexpr std::string_view kTemplateFolder = "ALLConversation/";

    // The name without every "Good", then every "Bad", then every "-", then the digits.
    [[nodiscard]] static std::string stem(std::string_view name, StemDigits digits);

    // The folder a conversation name is filed under by one of the rules.
    [[nodiscard]] static std::string folderOf(std::string_view name, FolderRule rule);

    // The selector's ending rename, for the names its "Endin" row files (nothing for others): the
    // name loses every "Ending" and gets one at its end ("EndingKuma" → "KumaEnding"), except
    // "EndingSave..." which stays as it is.
    [[nodiscard]] static std::optional<std::string> renamedEnding(std::string_view name);

    // "ALLConversation/" + folder + "/" + name.
    [[nodiscard]] static std::string templatePath(std::string_view folder, std::string_view name);

    // The episode that follows a character's episode played at `count`: the character, the
    // count + 1 and the state it left, without "Null" ("Ohmoriyama", 2, Good → "Ohmoriyama3Good").
    [[nodiscard]] static std::string nextEpisodeName(std::string_view character, int count, Bifurcation state);

    // The conversation name of a created object: its own name without "(Clone)".
    [[nodiscard]] static std::string withoutClone(std::string_view objectName);
};

} // namespace seishun
