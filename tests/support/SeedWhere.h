#pragma once

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace testing_support {

// A seed whose generator satisfies `wanted`, so that a test can force the draws of the game:
// the world's generator is seeded with it right before the action that draws.
inline std::uint64_t seedWhere(const std::function<bool(eng::Random&)>& wanted) {
    for (std::uint64_t seed = 1; seed < 2'000'000; ++seed) {
        eng::Random probe(seed);
        if (wanted(probe)) return seed;
    }
    ADD_FAILURE() << "no seed gives the wanted draws";
    return 0;
}

} // namespace testing_support
