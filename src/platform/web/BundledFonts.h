#pragma once

namespace eng::web {

// Where the page puts the game's font in the browser's file system: the part that the game's
// own texts need, in the first download, and the whole font, fetched after the title is up.
inline constexpr const char* kFirstFont = "/fonts/first.ttf";
inline constexpr const char* kWholeFont = "/fonts/whole.ttf";

} // namespace eng::web
