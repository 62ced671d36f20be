#pragma once

namespace eng {

// Keys the game binds to buttons. The backends translate their own key codes into these.
enum class Key { None, Enter, Space, Escape, Up, Down, Left, Right, Backspace };

} // namespace eng
