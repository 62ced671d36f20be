/*
 * Tests single values against a range, a limit or a list of names, and words a message for the
 * first that fails. The three tests all report through fault, which keeps what result later
 * returns.
 */
#include "state/RecordDomain.h"

#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace seishun {

void RecordDomain::fault(std::string_view key, const std::string& expected, const std::string& found) {
    // Later faults are dropped, so a caller can run its checks one after another without testing
    // failed after each.
    if (fault_) return;
    fault_ = "key \"" + std::string(key) + "\": expected " + expected + ", found " + found;
}

void RecordDomain::range(std::string_view key, long long value, long long lowest, long long highest) {
    if (value >= lowest && value <= highest) return;
    fault(key, "an integer from " + std::to_string(lowest) + " to " + std::to_string(highest), std::to_string(value));
}

void RecordDomain::value(std::string_view key, float value) {
    // The test asks for what is allowed, not for what is too large: a NaN compares false here and
    // so goes on to be reported, as an infinity does.
    if (std::abs(value) <= kValueLimit) return;
    fault(key, "a number from -" + eng::text::formatGeneral(kValueLimit) + " to " + eng::text::formatGeneral(kValueLimit),
          eng::text::formatGeneral(value));
}

void RecordDomain::oneOf(std::string_view key, std::string_view value, std::span<const std::string_view> names) {
    if (std::find(names.begin(), names.end(), value) != names.end()) return;
    fault(key, "one of the " + std::to_string(names.size()) + " names it may hold", "\"" + eng::text::clipped(value) + "\"");
}

std::string RecordDomain::entry(std::string_view key, std::size_t index) {
    return std::string(key) + "[" + std::to_string(index) + "]";
}

} // namespace seishun
