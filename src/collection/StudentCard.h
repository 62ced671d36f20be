#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace seishun {

class DataSaver_Loader;

// The card of the student in play: name, the five scores and the special moves, read from the
// current record each time it is opened.
class StudentCard final : public eng::Component {
public:
    eng::Ref<eng::Object> IDCard;  // the card panel (scene reference)
    eng::Ref<DataSaver_Loader> status;

    // "OpenButton" shows the card and fills it; "CloseButton" hides it; other names do nothing.
    void Onclick(eng::Object& pressed);
    void Writing();
};

} // namespace seishun
