#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace seishun {

class DataSaver_Loader;
class WaitFlasher;

// The controller of scene "Movie": when the scene starts it activates the animation named by
// the record's `MovieName` (a child of "anime"), flashing first on the graduation date.
class SetAnime final : public eng::Component {
public:
    void start() override;

private:
    eng::Ref<DataSaver_Loader> saveload;
    eng::Ref<WaitFlasher> wait;
};

} // namespace seishun
