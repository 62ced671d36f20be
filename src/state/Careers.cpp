/*
 * Looks a career up by exact text; an unlisted one gives nullopt.
 */
#include "state/Careers.h"

namespace seishun {

std::optional<std::size_t> careerIndex(std::string_view career) {
    for (std::size_t i = 0; i < kCareers.size(); ++i) {
        if (kCareers[i] == career) return i;
    }
    return std::nullopt;
}

} // namespace seishun
