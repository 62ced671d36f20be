#pragma once

#include "platform/Component.h"

#include <algorithm>
#include <string>

namespace eng {

// A horizontal gauge with a minimum, a maximum and a value kept between them.
class Slider final : public Component {
public:
    [[nodiscard]] float minValue() const { return min_; }
    [[nodiscard]] float maxValue() const { return max_; }
    [[nodiscard]] float value() const { return value_; }
    void setMinValue(float v) { min_ = v; setValue(value_); }
    void setMaxValue(float v) { max_ = v; setValue(value_); }
    void setValue(float v) { value_ = max_ >= min_ ? std::clamp(v, min_, max_) : min_; }
    // Share of the bar that is filled, 0..1.
    [[nodiscard]] float fillFraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

    std::string backPicture = "UI/GaugeBack";
    std::string fillPicture = "UI/GaugeHP";

private:
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

} // namespace eng
