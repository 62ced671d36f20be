#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text helpers the game needs: splitting by a pattern, sorting, number formatting and UTF-8
// character access (typewriters count characters, not bytes).
namespace eng::text {

// Splits at every match of the ECMAScript regular expression `pattern`: one piece more than
// there are matches, empty pieces kept. An invalid pattern throws EngineError.
[[nodiscard]] std::vector<std::string> regexSplit(const std::string& input, const std::string& pattern);

// Splits at every `separator` together with any white space around it; white space inside the
// separator does not count ("a <> b" at "<>" gives "a" and "b"). Message windows page by it.
[[nodiscard]] std::vector<std::string> splitPages(const std::string& input, std::string_view separator);

// Escapes every character that has a meaning in a regular expression.
[[nodiscard]] std::string regexEscape(std::string_view literal);

// Ascending order by code point (byte order of UTF-8).
void sortAscending(std::vector<std::string>& texts);

// Shortest general form with up to 7 significant digits and no trailing zeros: 2, 1.5, 0.26.
[[nodiscard]] std::string formatGeneral(float value);

// Exactly one decimal: 0.3, 12.0.
[[nodiscard]] std::string formatFixed1(float value);

// The value written with one decimal and read back.
[[nodiscard]] float roundToOneDecimal(float value);

// Removes every occurrence of `what` from `text`.
[[nodiscard]] std::string removeAll(std::string text, std::string_view what);
[[nodiscard]] std::string replaceAll(std::string text, std::string_view what, std::string_view with);
[[nodiscard]] bool startsWith(std::string_view text, std::string_view prefix);
[[nodiscard]] bool endsWith(std::string_view text, std::string_view suffix);
[[nodiscard]] bool contains(std::string_view text, std::string_view fragment);

// A name or text as a log line shows it: at most `maxBytes` bytes, cut between characters, with
// the full length told after the cut ("ALLConversation/aaaa… (5000 bytes)").
[[nodiscard]] std::string clipped(std::string_view text, std::size_t maxBytes = 160);

// UTF-8 text split into characters (code points), each as its own byte string. Invalid bytes
// become single-byte characters rather than being dropped.
[[nodiscard]] std::vector<std::string> characters(std::string_view utf8);
[[nodiscard]] std::size_t characterCount(std::string_view utf8);
// The bytes of the character that begins at `at` (before the end), by the same rule: its whole
// sequence, or 1 for an invalid byte. For walking a text without splitting it.
[[nodiscard]] std::size_t characterLength(std::string_view utf8, std::size_t at);

} // namespace eng::text
