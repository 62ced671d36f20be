// libFuzzer target: fuzzing::readSave (tests/fuzz/FuzzEntries.h).
#include "fuzz/FuzzEntries.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Passes the size along, because the bytes are not null-terminated and may contain zeros;
// libFuzzer expects 0 back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::readSave(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
