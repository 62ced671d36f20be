#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "state/ConversationLeads.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Object;
}

namespace seishun {

class DataSaver_Loader;
class WaitFlasher;

// One transition animation of scene "Movie" (a child of "anime", named after the `MovieName`
// it plays): four frames shown in turn, then what comes next. After an activity it names the
// status conversation; after "NextDay" it advances the week and saves; on the graduation date
// it tells the endings one by one; the shut-in animations hand over to ever slower ones.
class Anime final : public eng::Component {
public:
    // Scene references (set by the scene builder): the four frames.
    eng::Ref<eng::Object> mai1;
    eng::Ref<eng::Object> mai2;
    eng::Ref<eng::Object> mai3;
    eng::Ref<eng::Object> mai4;
    // The characters that have an ending conversation, in the order of their endings.
    std::vector<std::string> Endings;
    // A character's ending conversation is named this + the character ("EndingKuma").
    static constexpr std::string_view kEndingPrefix = "Ending";

    Anime();

    // When the animation object becomes active: the advertising service and the routine.
    void onEnable() override;

    // Shows an advert if the advertising service has one ready; otherwise nothing.
    void CMshow();

    // The conversations the transition leads to: the follow-ups of the activities, the graduation
    // and the endings.
    [[nodiscard]] static ConversationLeads conversationLeads();

private:
    eng::Routine movie();
    void tellNextEnding();
    void decide();
    // After the week's save: the advert of a new school year, then the week's choice.
    void openNextWeek();

    eng::Ref<DataSaver_Loader> saveload;
    eng::Ref<WaitFlasher> wait;
};

} // namespace seishun
