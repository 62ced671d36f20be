#pragma once

#include "platform/Component.h"

namespace seishun {

class DataSaver_Loader;

// The save button of the week's choice screen.
class SaveForNaniwo final : public eng::Component {
public:
    void OnClick();

private:
    DataSaver_Loader* saveload = nullptr;
};

} // namespace seishun
