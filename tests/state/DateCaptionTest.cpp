#include "state/DateCaption.h"

#include <gtest/gtest.h>

namespace {

TEST(DateCaption, ReadsGradeMonthAndWeekOfTheSchoolYears) {
    struct Row {
        int date;
        const char* caption;
    };
    const Row rows[] = {
        {1041, "1年 4月 1週目"}, {2123, "2年 12月 3週目"}, {3023, "3年 2月 3週目"}, {3031, "3年 3月 1週目"},
        // Codes no week has (a broken save) read as nothing rather than a made-up date.
        {1045, ""}, {1040, ""}, {1131, ""}, {4011, ""}, {0, ""}, {-1041, ""},
    };
    for (const Row& row : rows) EXPECT_EQ(seishun::dateCaption(row.date), row.caption) << row.date;
}

} // namespace
