#pragma once

namespace eng {

// Keys the game binds to buttons or reads from the frame. The backends translate their own key
// codes into these.
enum class Key { None, Enter, Space, Escape, Up, Down, Left, Right, Backspace, PageUp, PageDown, Home, End, F1, PrintScreen, A, S };

} // namespace eng
