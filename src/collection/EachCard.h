#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

namespace seishun {

class BiggestSave;
class DataSaver_Loader;

// Fills and closes the identity card of a character: name, reading, birthday, face and
// description, and the extra description once some finished student completed the
// character's story (until then the card says how it is earned).
class EachCard final : public eng::Component {
public:
    eng::Ref<eng::Object> IDCard;  // the identity card panel (scene reference)
    std::string Name;              // the card that opened it: "Humans " + number
    eng::Ref<BiggestSave> BigSave;
    eng::Ref<DataSaver_Loader> saveload;

    // Rewrites every line of the identity card for the character named by `Name`.
    void Writing();
    // "CloseButton" hides the identity card; other names do nothing.
    void Onclick(eng::Object& pressed);
};

} // namespace seishun
