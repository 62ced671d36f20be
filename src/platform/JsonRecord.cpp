/*
 * Parses JSON text into a value, or returns nothing and sets error to a short reason. Syntax
 * errors arrive as exceptions, while excess depth is noted by a callback and tested after the
 * parse.
 */
#include "platform/JsonRecord.h"

namespace eng {

std::optional<Json> parseJson(std::string_view text, std::string& error) {
    constexpr int kMaxDepth = 32;
    bool tooDeep = false;
    Json::parser_callback_t limit = [&](int depth, Json::parse_event_t, Json&) {
        // Once set, the flag stays set, so everything after the first value that is too deep is
        // refused as well.
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        error = text.empty() ? "the file is empty" : "the file holds only blanks";
        return std::nullopt;
    }
    Json parsed;
    try {
        parsed = Json::parse(text.begin(), text.end(), limit);
    } catch (const Json::parse_error& e) {
        // The library's own message quotes what it read last, which may be most of the file; the
        // offset says where to look.
        error = e.byte > text.size() ? "not valid JSON: cut short at the end (byte " + std::to_string(text.size()) + ")"
                                     : "not valid JSON at byte " + std::to_string(e.byte);
        return std::nullopt;
    } catch (const Json::exception& e) {
        error = "not valid JSON: " + text::clipped(e.what());
        return std::nullopt;
    }
    // Tested before is_discarded(), because values the callback refuses are discarded too and
    // would get the vaguer message.
    if (tooDeep) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    if (parsed.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

} // namespace eng
