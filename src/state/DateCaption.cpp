/*
 * Splits a date code by its decimal digits and range-checks each part.
 */
#include "state/DateCaption.h"

namespace seishun {

std::string dateCaption(int date) {
    const int grade = date / 1000;
    // For 3123: 3123 / 10 is 312, and 312 % 100 is 12.
    const int month = date / 10 % 100;
    const int week = date % 10;
    if (grade < 1 || grade > 3 || month < 1 || month > 12 || week < 1 || week > 4) return {};
    return std::to_string(grade) + "年 " + std::to_string(month) + "月 " + std::to_string(week) + "週目";
}

} // namespace seishun
