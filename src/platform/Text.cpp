/*
 * Splits, escapes, replaces, formats and measures text without keeping state between calls. Page
 * splitting builds a pattern with regexEscape and hands it to regexSplit, and rounding goes
 * through the one-decimal format. The UTF-8 functions share characterLength, so splitting and
 * counting agree on where each character begins, even in broken text.
 */
#include "platform/Text.h"

#include "platform/EngineError.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace eng::text {

std::vector<std::string> regexSplit(const std::string& input, const std::string& pattern) {
    std::regex re;
    try {
        re = std::regex(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error& e) {
        throw EngineError("bad split pattern '" + pattern + "': " + e.what());
    }
    // One more piece than there are matches, empty ones included at both ends ("a<>" gives "a"
    // and ""), which a token iterator would drop at the end only.
    std::vector<std::string> pieces;
    auto rest = input.cbegin();
    for (std::sregex_iterator it(input.begin(), input.end(), re), end; it != end; ++it) {
        pieces.emplace_back(rest, (*it)[0].first);
        rest = (*it)[0].second;
    }
    // The text after the last match; with no match at all, this is the whole input as the single
    // piece.
    pieces.emplace_back(rest, input.cend());
    return pieces;
}

std::string regexEscape(std::string_view literal) {
    static constexpr std::string_view kSpecial = R"(\^$.|?*+()[]{}/-)";
    std::string out;
    for (char c : literal) {
        if (kSpecial.find(c) != std::string_view::npos) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

std::vector<std::string> splitPages(const std::string& input, std::string_view separator) {
    std::string bare;
    for (char c : separator) {
        // The cast matters because isspace is undefined for negative values, which bytes above 127
        // can be where char is signed.
        if (std::isspace(static_cast<unsigned char>(c)) == 0) bare += c;
    }
    return regexSplit(input, "\\s*" + regexEscape(bare) + "\\s*");
}

void sortAscending(std::vector<std::string>& texts) { std::sort(texts.begin(), texts.end()); }

std::string formatGeneral(float value) {
    // Negative zero compares equal too, so it gives "0" where the format would print "-0".
    if (value == 0.0f) {
        return "0";
    }
    char buffer[32];
    // From 10,000,000 on, this format turns to an exponent: 12345678 gives "1.234568e+07".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string formatFixed1(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    std::string s = buffer;
    // Small negatives round to a signed zero: -0.04 prints as "-0.0" and is returned as "0.0".
    if (s == "-0.0") {
        s = "0.0";
    }
    return s;
}

float roundToOneDecimal(float value) { return std::strtof(formatFixed1(value).c_str(), nullptr); }

std::string removeAll(std::string text, std::string_view what) { return replaceAll(std::move(text), what, ""); }

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty fragment would be found at the same position forever.
    if (what.empty()) {
        return text;
    }
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = text.find(what, pos);
        if (hit == std::string::npos) {
            out.append(text, pos, std::string::npos);
            break;
        }
        out.append(text, pos, hit - pos);
        out += with;
        // The search resumes after the match in the original text, so inserted text is not
        // searched again: "a" to "aa" ends, and "aaa" with "aa" to "b" gives "ba".
        pos = hit + what.size();
    }
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
bool contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != std::string_view::npos;
}

namespace {
// The high bits of the first byte give the length: 110 means 2, 1110 means 3, 11110 means 4. For
// example, 0xE3 >> 4 is 0xE, so 3. A stray continuation byte counts as 1.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}
} // namespace

std::size_t characterLength(std::string_view utf8, std::size_t at) {
    const std::size_t n = sequenceLength(static_cast<unsigned char>(utf8[at]));
    // A sequence cut off by the end of the text falls apart into single bytes: a final E3 81
    // counts as two characters. The result is at least 1, so loops that step by it end.
    if (at + n > utf8.size()) return 1;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(utf8[at + k]) >> 6) != 0x2) return 1;
    }
    return n;
}

std::vector<std::string> characters(std::string_view utf8) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = characterLength(utf8, i);
        out.emplace_back(utf8.substr(i, n));
        i += n;
    }
    return out;
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); i += characterLength(utf8, i)) ++count;
    return count;
}

std::string clipped(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // text[cut] is the first byte left out. With three 3-byte characters and a limit of 4, byte 4
    // is a continuation byte, so the cut moves back to 3 and one character stays. The note added
    // after it comes on top of maxBytes.
    std::size_t cut = maxBytes;
    // Back to the start of a character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) >> 6) == 0x2) --cut;
    return std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes)";
}

} // namespace eng::text
