#pragma once

#include <cstdint>
#include <random>

namespace eng {

// Every chance draw of the game goes through this generator, so a seed makes a run repeatable.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}

    void seed(std::uint64_t value) { engine_.seed(value); }

    // Integer in [minInclusive, maxExclusive). An empty range gives minInclusive.
    [[nodiscard]] int range(int minInclusive, int maxExclusive);

    // Float in [minInclusive, maxInclusive], both ends possible. A reversed range gives min.
    [[nodiscard]] float range(float minInclusive, float maxInclusive);

private:
    std::mt19937_64 engine_;
};

} // namespace eng
