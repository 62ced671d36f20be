#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "state/Mystatus.h"

namespace eng {
class Slider;
}

namespace seishun {

class DataSaver_Loader;
class Dragonstatus;

// Sets the battle's gauges at the scene start: the opponent gauge from the dragon record's
// maximum (the gauge clamps it to its own maximum), the student's from the record.
class Hp final : public eng::Component {
public:
    void start() override;

    eng::Ref<Dragonstatus> dragon;
    eng::Ref<DataSaver_Loader> saveload;
    float ehp = 0;  // no operation reads it
    eng::Ref<eng::Slider> EneHP;
    eng::Ref<eng::Slider> MyHP;
    eng::Ref<eng::Slider> MP;

private:
    Mystatus me;  // a spare record no operation reads
};

} // namespace seishun
