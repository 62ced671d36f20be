#pragma once
// Included first in every file of the browser build. Its C++ library is older than the desktop
// one: it lacks the floating-point forms of to_chars/from_chars and the ranges algorithms. The
// few the game uses are given here with the same results, so the game's code stays as it is.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

namespace std {

namespace web_compat {

// The shortest decimal that reads back as exactly the same value, as to_chars gives it.
template <class F>
to_chars_result shortestChars(char* first, char* last, F value, int maxDigits) {
    char text[64];
    int length = 0;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<F>(std::strtod(text, nullptr)) == value) break;
    }
    if (length <= 0 || length > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc()};
}

} // namespace web_compat

inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_compat::shortestChars(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_compat::shortestChars(first, last, value, 17);
}

// Plain decimal or exponent form, no leading '+', no hex, no "inf"/"nan" words read as numbers
// beyond what strtod takes; a value too large is reported as out of range like the standard form.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    const string text(first, last);
    if (text.empty() || text[0] == '+' || isspace(static_cast<unsigned char>(text[0])) ||
        text.find_first_of("xXpP") != string::npos) {
        return {first, errc::invalid_argument};
    }
    char* end = nullptr;
    errno = 0;
    const double parsed = strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc()};
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    double wide = 0;
    auto result = from_chars(first, last, wide);
    if (result.ec == errc()) value = static_cast<float>(wide);
    return result;
}

namespace ranges {
#if !defined(__cpp_lib_ranges)
template <class Range, class T>
auto find(Range&& range, const T& value) {
    return std::find(std::begin(range), std::end(range), value);
}
#endif
} // namespace ranges

} // namespace std
