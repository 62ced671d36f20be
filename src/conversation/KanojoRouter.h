#pragma once

#include "state/GameEnums.h"

#include <string>
#include <string_view>

namespace eng {
class Random;
}

namespace seishun {

class Mystatus;

// Where a girlfriend conversation leads once its lines and rewards are done: the scene its
// template names, the dated event of the day (on a girlfriend date with the name of the one
// girlfriend still dating, "manygirls" or "nogirls" appended), or a chance encounter. It changes
// the record (ConvName, MovieName, the met character's episode count) and says which scene to
// load; the caller saves the record and loads it. Unlike the event conversation's routing there
// are no endings, hints, tournament, draft or second-stage steps, and no episode count of its own.
class KanojoRouter {
public:
    KanojoRouter(Mystatus& record, eng::Random& random);

    struct Ended {
        NextBamen NextScene = NextBamen::Event;
        std::string_view NextConv;
    };

    // The scene to load.
    [[nodiscard]] std::string route(const Ended& ended);

    // Chance encounters
    // A character's next episode, or "NONE". The character's count is raised before it is
    // read, and only a finished story is passed over: there is no even chance of meeting nobody,
    // and girlfriends, dating or left, are met too.
    [[nodiscard]] std::string RandomChoose();
    // "NONE" for the characters a girlfriend conversation never meets by chance, the name otherwise.
    [[nodiscard]] static std::string Nothing(std::string_view name);
    // The state of name + "Flag", or "" when it is "Null" or there is no such flag.
    [[nodiscard]] std::string PlusFlagState(std::string_view name) const;

    // What a girlfriend date's name gets when more than one girlfriend, or none, is dating.
    static constexpr std::string_view kManyGirlfriends = "manygirls";
    static constexpr std::string_view kNoGirlfriend = "nogirls";

private:
    void datedEvent();

    Mystatus& record_;
    eng::Random& random_;
};

} // namespace seishun
