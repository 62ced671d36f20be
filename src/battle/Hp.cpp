/*
 * Brings the battle's three gauges to their starting values and keeps references to them, to the
 * save store and to the dragon record on its own object.
 */
#include "battle/Hp.h"

#include "battle/BattleSceneNames.h"
#include "battle/OpponentRecords.h"
#include "platform/World.h"
#include "platform/widgets/Slider.h"
#include "state/DataSaver_Loader.h"
#include "state/Stores.h"

namespace seishun {

void Hp::start() {
    saveload = eng::refTo(saveStore(world()));
    auto& record = object().require<Dragonstatus>();
    dragon = eng::refTo(record);
    // The record itself is refilled, so the opponent gauge below starts from the maximum.
    record.HP = record.MAXHP;
    EneHP = eng::refTo(world().require(kEnemyGauge).require<eng::Slider>());
    MyHP = eng::refTo(world().require(kHpGauge).require<eng::Slider>());
    MP = eng::refTo(world().require(kMpGauge).require<eng::Slider>());
    EneHP->setValue(record.HP);
    const Mystatus& s = saveload->Status;
    MyHP->setValue(s.HP);
    MP->setValue(s.MENTAL);
}

} // namespace seishun
