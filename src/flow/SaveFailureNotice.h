#pragma once

#include <functional>

namespace eng {
class World;
}

namespace seishun {

// Saves whose failure the player is told of (with the ErrorNotice), instead of the game
// stopping where the write failed. The files on storage stay as they were; what failed is
// logged as well.

// The automatic save of the student and the records at a point the game can go on from. Then
// `next` runs: at once when the save is made; on a failure once the player has chosen to try
// again (and it worked) or to go on without saving. After that choice the game plays on
// without saving: automatic saves are still tried, and one that fails is only logged, until
// one succeeds again.
void saveOrTell(eng::World& world, std::function<void()> next);

// A save the player asked for (the save button): on a failure the notice offers to try it again
// or to go on with `goOn`.
void saveAskedOrTell(eng::World& world, std::function<void()> save, std::function<void()> goOn);

// Tells the player, once, of failed writes nobody has told them of: those of the start-up, when
// the storage folder cannot be written. The title calls it.
void tellUntoldSaveFailures(eng::World& world);

} // namespace seishun
