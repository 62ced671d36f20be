#pragma once

#include <string>

namespace seishun {

// A date code (grade * 1000 + month * 10 + week) as the player reads it: "1年 4月 1週目", as
// the week's calendar shows it. A code outside the school years gives an empty text.
[[nodiscard]] std::string dateCaption(int date);

} // namespace seishun
