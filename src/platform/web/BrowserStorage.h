#pragma once

#include <cstddef>

namespace eng::web {

// The data folder in a browser lives in memory and is copied to the browser's own storage
// (IndexedDB) by the page: loaded before the game starts, copied back after every write.

// True when the page could not open the browser's storage (a private window, storage turned
// off): nothing written would outlive the tab, so writes are refused and the player is told.
[[nodiscard]] bool storageRefused();
// Copies the data folder to the browser's storage now; a copy asked for while one runs follows it.
void keepWrites();
// Copies the browser refused since the page opened (its quota), counted as failed writes.
[[nodiscard]] std::size_t refusedCopies();

} // namespace eng::web
