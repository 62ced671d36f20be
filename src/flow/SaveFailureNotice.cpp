/*
 * Runs a save and, when it throws an EngineError, logs it and shows a notice that offers to try
 * again or go on. playingWithoutSaving in the store silences later automatic failures until a save
 * succeeds; a save the player asked for shows the notice each time it fails. told notes the
 * storage's failure count before a notice, so tellUntoldSaveFailures reports only newer ones.
 */
#include "flow/SaveFailureNotice.h"

#include "flow/ErrorNotice.h"
#include "flow/StatusBox.h"
#include "platform/World.h"
#include "state/DataSaver_Loader.h"

#include <utility>

namespace seishun {

namespace {

constexpr const char* kSaveFailed = "セーブできませんでした。\nこれまでのセーブデータは失われていません。\nもう一度試すか、セーブせずに先へ進めます。";
constexpr const char* kStorageUnwritable =
    "セーブデータの保存先に書き込めませんでした。\nこれまでのセーブデータは失われていません。\nこのままセーブせずに遊ぶことができます。";

// The player now knows of every write that failed so far.
void told(eng::World& world) { saveStore(world).failuresTold = world.storage().failedWrites(); }

} // namespace

void saveOrTell(eng::World& world, std::function<void()> next) {
    DataSaver_Loader& store = saveStore(world);
    try {
        store.SavePlayerData();
        store.playingWithoutSaving = false;
    } catch (const eng::EngineError& e) {
        world.log().error(std::string("the automatic save failed: ") + e.what());
        if (!store.playingWithoutSaving) {
            told(world);
            ErrorNotice::show(
                world, kSaveFailed,
                [&world, next] {
                    saveStore(world).playingWithoutSaving = true;
                    if (next) next();
                },
                [&world, next] { saveOrTell(world, next); });
            // `next` now belongs to the notice's answers; falling through would run it while the
            // notice is still open.
            return;
        }
        told(world);
    }
    // Outside the try block, so an exception from `next` is not taken for a failed save.
    if (next) next();
}

void saveAskedOrTell(eng::World& world, std::function<void()> save, std::function<void()> goOn) {
    try {
        save();
        saveStore(world).playingWithoutSaving = false;
    } catch (const eng::EngineError& e) {
        world.log().error(std::string("the save failed: ") + e.what());
        told(world);
        ErrorNotice::show(world, kSaveFailed, std::move(goOn), [&world, save, goOn] { saveAskedOrTell(world, save, goOn); });
    }
}

void tellUntoldSaveFailures(eng::World& world) {
    // With two failures already told, a count of 2 shows nothing and a count of 3 opens the
    // notice.
    if (world.storage().failedWrites() <= saveStore(world).failuresTold) return;
    told(world);
    ErrorNotice::show(world, kStorageUnwritable, [&world] { saveStore(world).playingWithoutSaving = true; });
}

} // namespace seishun
