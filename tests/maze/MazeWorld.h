#pragma once

#include "maze/MazeSceneNames.h"
#include "maze/SuperMap.h"
#include "platform/widgets/SpriteRenderer.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"
#include "support/SeedWhere.h"

#include <string>

namespace testing_support {

// The maze scene in a headless world: set the record, enter the maze, press its controls.
class MazeWorld : public GameWorld {
public:
    explicit MazeWorld(std::uint64_t seed = 1) : GameWorld(seed) {}

    // Loads "Kmp" for the record's date: built at the end of the first frame, set up in the
    // second, whose end places the tokens.
    void enter() {
        load("Kmp");
        step();
    }
    void enter(int date) {
        record().Date = date;
        enter();
    }

    [[nodiscard]] seishun::SuperMap& map() const { return world().require(seishun::kMapsprite).require<seishun::SuperMap>(); }

    // The cell a token stands on, read back from the tile that shares its place.
    [[nodiscard]] int cellOfToken(const std::string& name) const {
        const eng::Object* token = world().require(seishun::kPlayerCanvas).child(name);
        if (token == nullptr) return -1;
        for (const auto& [cell, tile] : map().GridInformations) {
            const eng::Object* t = tile.get();
            if (t != nullptr && t->localPosition.x == token->localPosition.x && t->localPosition.y == token->localPosition.y) {
                return cell;
            }
        }
        return -1;
    }

    // Presses a move control by its name, as a touch would.
    void press(const char* control) { click(control); }
    // Runs the control's handler at once, with no frame after it (the scene a contact loads
    // is not built yet).
    void pressNow(const char* control) { seishun::SuperMap::OnClick(world().require(control)); }
};

} // namespace testing_support
