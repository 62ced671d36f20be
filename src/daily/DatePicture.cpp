/*
 * Draws the calendar digits and the HP and MENTAL gauges from the record, all in start(). The
 * date's four decimal digits each choose a picture, and both gauges go through sizeGauge() with
 * their own values and height. A missing digit or gauge object stops the set-up with an error.
 */
#include "daily/DatePicture.h"

#include "flow/StatusBox.h"
#include "platform/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "state/DataSaver_Loader.h"

#include <string>

namespace seishun {

namespace {

constexpr const char* kDigitPrefix = "Numbers/number";
constexpr const char* kBlankDigit = "Numbers/Null";

// A maximum of 100 gives a bar 200 wide; the bar grows to the right, its left end staying at
// x = 80 whatever its width.
constexpr float kBarWidthPerHundred = 200;
constexpr float kHpBarY = 200;
constexpr float kMpBarY = 160;

void showPicture(const eng::Ref<eng::Object>& holder, const std::string& picture) {
    eng::Object* o = holder.get();
    if (o == nullptr) throw eng::EngineError("a calendar digit is missing from the scene");
    o->require<eng::Image>().picture = picture;
}

std::string digitPicture(int digit) { return kDigitPrefix + std::to_string(digit); }

void sizeGauge(const eng::Ref<eng::Object>& holder, float maximum, float value, float y) {
    eng::Object* bar = holder.get();
    if (bar == nullptr) throw eng::EngineError("a gauge is missing from the scene");
    auto& slider = bar->require<eng::Slider>();
    slider.setMaxValue(maximum);
    slider.setValue(value);
    const float width = maximum / 100.0f * kBarWidthPerHundred;
    bar->size.x = width;
    // The middle moves by half of what the width grows: maximum 100 gives width 200 and x 180,
    // maximum 150 gives width 300 and x 230, and both left ends are at 80.
    bar->localPosition = {(width - 180.0f) * 0.5f + 170.0f, y, 0};
}

} // namespace

void DatePicture::start() {
    saveload = eng::refTo(saveStore(world()));
    const Mystatus& s = saveload->Status;
    const int date = s.Date;

    // A Date of 2043 gives grade 2, tens 0, ones 4 and week 3; the zero tens digit becomes the
    // blank picture, so the month reads 4 and not 04.
    const int gradeDigit = date / 1000;
    const int monthTens = (date % 1000) / 100;
    const int monthOnes = (date % 100) / 10;
    const int weekDigit = date % 10;
    showPicture(grade, digitPicture(gradeDigit));
    showPicture(month10, monthTens != 0 ? digitPicture(monthTens) : kBlankDigit);
    showPicture(month1, digitPicture(monthOnes));
    showPicture(week, digitPicture(weekDigit));

    sizeGauge(HpBar, s.MAXHP, s.HP, kHpBarY);
    sizeGauge(MpBar, s.MAXMENTAL, s.MENTAL, kMpBarY);
}

} // namespace seishun
