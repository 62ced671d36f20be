#pragma once

#include <string>
#include <typeinfo>

namespace eng {

// "SuperConversation" rather than a mangled name, for log lines.
[[nodiscard]] std::string demangledName(const std::type_info& type);

} // namespace eng
