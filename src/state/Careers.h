#pragma once

#include <array>
#include <string_view>

namespace seishun {

// The 21 careers, in the order of the lifetime records' SinroList and of the enumeration
// `Universities` that conversation templates name.
inline constexpr std::size_t kCareerCount = 21;
inline constexpr std::array<std::string_view, kCareerCount> kCareers = {
    "塔強大学", "究州大学", "統北大学", "王阪大学", "慶凰大学", "倭勢田大学", "冬田大学",
    "旧潟大学", "烏取大学", "埼宝大学", "五重大学", "茶岡大学", "近鮪大学", "赤山大学",
    "令和大学", "お湯の水大学", "浪人", "プロ野球選手", "芸人", "MeTuber", "引きこもり"};
inline constexpr std::string_view kDefaultCareer = "浪人";

} // namespace seishun
