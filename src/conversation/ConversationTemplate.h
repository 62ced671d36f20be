#pragma once

#include "state/GameEnums.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace seishun {

// The four conversation controllers a template can carry.
enum class ConversationKind { SuperConversation, KanojoConv, ChoiseConversation, ProbChoise };

[[nodiscard]] std::string_view kindName(ConversationKind kind);

// The extra components a template may give its object, by name.
inline constexpr std::string_view kZezirizuSaveComponent = "ZezirizuSave";
inline constexpr std::string_view kChangeCorectSaveFlagComponent = "ChangeCorectSaveFlag";

// A speaker's name is shown on a small plate: a few characters on one line.
inline constexpr std::size_t kSpeakerMaxCharacters = 8;

// One line of a conversation's script: its text, the pictures of the left actor, the right actor
// and the background (empty: none), the speech bubble and the actors' move at its start, and the
// name on its name plate (empty: narration or the student's thoughts, no plate).
struct ScriptLine {
    std::string text;
    std::string left;
    std::string right;
    std::string background;
    int bubble = 0;
    int move = 0;
    std::string speaker;
};

// The settings of an event or girlfriend conversation (the choice kinds use NextScene too), shared
// by the template as read and by the event controller that plays it, which empties its lists as
// it hands out their rewards.
struct EventSettings {
    FlagName flagName = FlagName::Nothing;
    Bifurcation bifurcation = Bifurcation::Null;
    std::vector<Items> Item_List;
    std::vector<Kills> Kill_List;
    NextBamen NextScene = NextBamen::Event;
    std::string NextConv;
    Universities Univ = Universities::Ronin;
    float MAXHPUP = 0;
    float HPUP = 0;
    float MAXMENTALUP = 0;
    float MENTALUP = 0;
    float JapaneseUP = 0;
    float MathUP = 0;
    float ScienceUP = 0;
    float SocialUP = 0;
    float EnglishUP = 0;
};

// A conversation template as read from "ALLConversation/<folder>/<name>.json" and checked.
// Fields a kind does not use keep their defaults.
struct ConversationTemplate : EventSettings {
    std::string name;  // the template's own name (the last part of its path)
    ConversationKind kind = ConversationKind::SuperConversation;
    std::vector<std::string> components;  // extra components of the created object

    // Choice conversations
    std::vector<std::string> ChoiseText;
    std::vector<std::string> ChoisedConvName;
    std::vector<std::vector<int>> ProbabilityListList;  // one list of percentages per answer
    std::string ChoiseButton2_1;  // button templates; empty: the scene's default
    std::string ChoiseButton2_2;
    std::string ChoiseButton3_0;
    std::string ChoiseButton3_1;
    std::string ChoiseButton3_2;

    std::vector<ScriptLine> lines;
};

} // namespace seishun
