#pragma once

namespace eng::web {

// Where the page puts the game's font in the browser's file system, in the order it arrives:
// the characters of the title (ASCII and kana) in the first download, every character of the
// game's own texts next, and the whole font, for names typed in any kanji, last. All three are
// cut from the same font, so a text drawn from several of them looks as one.
inline constexpr const char* kFirstFont = "/fonts/first.ttf";
inline constexpr const char* kTextsFont = "/fonts/texts.ttf";
inline constexpr const char* kWholeFont = "/fonts/whole.ttf";

} // namespace eng::web
