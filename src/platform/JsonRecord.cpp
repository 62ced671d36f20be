#include "platform/JsonRecord.h"

namespace eng {

std::optional<Json> parseJson(std::string_view text, std::string& error) {
    constexpr int kMaxDepth = 32;
    bool tooDeep = false;
    Json::parser_callback_t limit = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    Json parsed = Json::parse(text.begin(), text.end(), limit, /*allow_exceptions=*/false);
    if (tooDeep) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    if (parsed.is_discarded()) {
        error = text.empty() ? "the file is empty" : "not valid JSON (cut short or malformed)";
        return std::nullopt;
    }
    return parsed;
}

} // namespace eng
