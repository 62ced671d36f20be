// The calendar digits and the two gauges of the week's screen.
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"

namespace {

using testing_support::GameWorld;

// Checks what the week's screen shows for a given record: the date as digit pictures, and HP and
// MENTAL as sliders whose length follows their maximum. Each test makes a fresh GameWorld, writes
// the record, loads the NANIWO scene and steps it before reading the objects back by name. The
// record has to be filled before the first step, because the gauges take their values at the scene
// start and ignore later changes.
std::string picture(const GameWorld& game, const char* name) {
    return game.world().require(name).require<eng::Image>().picture;
}

struct DateCase {
    int date;
    const char* grade;
    const char* monthTens;
    const char* monthOnes;
    const char* week;
};

class CalendarDigits : public ::testing::TestWithParam<DateCase> {};

TEST_P(CalendarDigits, ShowGradeMonthAndWeek) {
    const DateCase& row = GetParam();
    GameWorld game;
    game.record().Date = row.date;
    game.load("NANIWO");
    game.step();
    EXPECT_EQ(picture(game, "Grade"), row.grade);
    EXPECT_EQ(picture(game, "Month10"), row.monthTens);
    EXPECT_EQ(picture(game, "Month1"), row.monthOnes);
    EXPECT_EQ(picture(game, "Week"), row.week);
}

// Date reads as grade, two month digits and week: 2104 gives grade 2, month 10, week 4. A zero in
// the tens place becomes Numbers/Null, as in 1041, while a zero in the ones place is drawn as
// number0.
INSTANTIATE_TEST_SUITE_P(
    Dates, CalendarDigits,
    ::testing::Values(DateCase{1041, "Numbers/number1", "Numbers/Null", "Numbers/number4", "Numbers/number1"},
                      DateCase{2123, "Numbers/number2", "Numbers/number1", "Numbers/number2", "Numbers/number3"},
                      DateCase{3013, "Numbers/number3", "Numbers/Null", "Numbers/number1", "Numbers/number3"},
                      DateCase{2104, "Numbers/number2", "Numbers/number1", "Numbers/number0", "Numbers/number4"},
                      DateCase{1094, "Numbers/number1", "Numbers/Null", "Numbers/number9", "Numbers/number4"}));

struct GaugeCase {
    float maximum;
    float value;
    float width;
    float x;
    float shownValue;  // the slider keeps the value within its range
};

class Gauges : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(Gauges, LengthGrowsWithTheMaximumFromAFixedLeftEnd) {
    const GaugeCase& row = GetParam();
    for (const bool hp : {true, false}) {
        GameWorld game;
        if (hp) {
            game.record().MAXHP = row.maximum;
            game.record().HP = row.value;
        } else {
            game.record().MAXMENTAL = row.maximum;
            game.record().MENTAL = row.value;
        }
        game.load("NANIWO");
        game.step();
        const eng::Object& bar = game.world().require(hp ? "HpBar" : "MpBar");
        const auto& slider = bar.require<eng::Slider>();
        EXPECT_EQ(slider.maxValue(), row.maximum);
        EXPECT_EQ(slider.value(), row.shownValue);
        EXPECT_FLOAT_EQ(bar.size.x, row.width);  // 120 / 100 * 200 is 240.00001 in floats
        EXPECT_EQ(bar.size.y, 20.0f) << "the height is the scene's";
        EXPECT_FLOAT_EQ(bar.localPosition.x, row.x);
        EXPECT_EQ(bar.localPosition.y, hp ? 200.0f : 160.0f);
        // The position is the bar's centre, so half the width leads back to the left end: 230 -
        // 300 / 2 = 80.
        EXPECT_FLOAT_EQ(bar.localPosition.x - bar.size.x / 2, 80.0f);
    }
}

// Width is twice the maximum and x is 80 plus the maximum, whatever the value: 150 gives 300 and
// 230. A value of 130 over a maximum of 100 is shown as 100.
INSTANTIATE_TEST_SUITE_P(Maxima, Gauges,
                         ::testing::Values(GaugeCase{100, 100, 200, 180, 100}, GaugeCase{150, 120, 300, 230, 120},
                                           GaugeCase{120, 30, 240, 200, 30}, GaugeCase{80, 10, 160, 160, 10},
                                           GaugeCase{100, 130, 200, 180, 100}, GaugeCase{100, 0, 200, 180, 0}));

TEST(Gauges, ShowTheValuesOfTheSceneStart) {
    GameWorld game;
    game.record().HP = 70;
    game.load("NANIWO");
    game.step();
    game.record().HP = 20;
    game.record().MAXHP = 150;
    game.run(0.5);
    const eng::Object& bar = game.world().require("HpBar");
    EXPECT_EQ(bar.require<eng::Slider>().value(), 70.0f);
    // Still twice the starting maximum of 100; the new maximum of 150 would have given 300.
    EXPECT_EQ(bar.size.x, 200.0f);
}

} // namespace
