#pragma once

#include "state/ConversationLeads.h"
#include "state/GameEnums.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace eng {
class Random;
}

namespace seishun {

class Mystatus;

// Where an event conversation leads once its lines and rewards are done: an ending and its
// hint, another conversation, a dated event of the day, a chance encounter with a character,
// or the scene its template names. It changes the record (ConvName, MovieName, university, the
// episode count, koshienflag) and says which scene to load; the caller loads it.
class EventRouter {
public:
    // The lifetime records' count of finished students, asked only at the very end of a game.
    using FinishedStudents = std::function<std::size_t()>;

    EventRouter(Mystatus& record, eng::Random& random, FinishedStudents finishedStudents);

    // What the conversation that ended is and names.
    struct Ended {
        std::string_view name;  // its template name, "(Clone)" removed
        NextBamen NextScene = NextBamen::Event;
        std::string_view NextConv;
        Universities Univ = Universities::Ronin;
    };

    struct Decision {
        std::string scene;         // the one scene to load
        bool battleMusic = false;  // switch to the battle music first (the maze)
        bool waitFlash = false;    // flash before a chance encounter
    };

    [[nodiscard]] Decision route(const Ended& ended);

    // Chance encounters
    // A character's next episode met by chance, or "NONE". At most half of the time, and only a
    // character whose story is open (Null, Good, Bad) and whose next episode comes by chance.
    [[nodiscard]] std::string RandomChoose();
    // "NONE" for the characters who never come by chance, the name otherwise.
    [[nodiscard]] static std::string Nothing(std::string_view name);
    // The state of name + "Flag", or "" when it is "Null" or there is no such flag.
    [[nodiscard]] std::string PlusFlagState(std::string_view name) const;

    // The professional draft's outcome: "Draft1", "Draft3" or "Draft5".
    [[nodiscard]] std::string draftOutcome();

    // Conversations the routing names on a dated event's date in place of the event's own: a
    // girlfriend date with many girlfriends or none, the tournament reached or not, the draft.
    static constexpr std::array<std::string_view, 2> kGirlfriendOutcomes = {"Owakare", "NoGirls"};
    static constexpr std::array<std::string_view, 2> kTournament = {"Koshien", "NoKoshien"};
    static constexpr std::array<std::string_view, 3> kDraftOutcomes = {"Draft1", "Draft3", "Draft5"};

    // For the content checker
    // Every conversation the routing can lead to.
    [[nodiscard]] static ConversationLeads conversationLeads();
    // Whether the end of a conversation of that name writes its Univ into the record whatever the
    // date: a conversation of the ending family.
    [[nodiscard]] static bool endingSetsUniversity(std::string_view name);
    // Whether a conversation of that name plays on the date of its dated event, where ending it
    // with NextScene Event would select that event again.
    [[nodiscard]] static bool playsOnItsOwnDate(std::string_view name);

private:
    [[nodiscard]] bool routeEnding(const Ended& ended, Decision& decision);
    void countEpisode(std::string_view name);
    void datedEvent(std::string_view name);

    Mystatus& record_;
    eng::Random& random_;
    FinishedStudents finishedStudents_;
};

} // namespace seishun
