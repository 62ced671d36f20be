#pragma once

#include <stdexcept>
#include <string>

namespace eng {

// Thrown by lookups that must succeed (`require`) and by operations that meet missing data.
// The frame loop catches it around each callback, logs it and goes on with the next callback.
class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace eng
