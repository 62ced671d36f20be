#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace eng {
class Object;
class Slider;
} // namespace eng

namespace seishun {

class DataSaver_Loader;

// The calendar and the two gauges of the week's screen: the date as four digit pictures (grade,
// month, week) and the HP and MP gauges, whose length grows with their maxima. It works once,
// when the scene starts; later changes in the scene do not move it.
class DatePicture final : public eng::Component {
public:
    // Scene references (set by the scene builder): picture objects for the digits and the gauges.
    eng::Ref<eng::Object> grade;
    eng::Ref<eng::Object> month1;   // ones digit of the month
    eng::Ref<eng::Object> month10;  // tens digit of the month, blank from January to September
    eng::Ref<eng::Object> week;
    eng::Ref<eng::Object> HpBar;
    eng::Ref<eng::Object> MpBar;

    void start() override;

private:
    eng::Ref<DataSaver_Loader> saveload;
};

} // namespace seishun
