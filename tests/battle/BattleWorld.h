#pragma once

#include "battle/BattleSceneNames.h"
#include "battle/MainBattle.h"
#include "battle/Message.h"
#include "items/Item.h"
#include "maze/MonsterIdHolder.h"
#include "platform/widgets/Slider.h"
#include "state/DataSaver_Loader.h"
#include "state/SceneNames.h"
#include "support/GameWorld.h"
#include "support/SeedWhere.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace testing_support {

// The battle scene in a headless world, driven as a player would: set the record, touch a
// monster, press the commands by name, tap the messages away.
class BattleWorld : public GameWorld {
public:
    explicit BattleWorld(std::uint64_t seed = 1) : GameWorld(seed) {
        seishun::Mystatus& s = record();
        s.NAME = "テスト";
        s.Date = 1073;
        s.turn = 200;
        s.Japanese = s.Math = s.English = s.Science = s.Social = 50;
    }

    // A maze of `count` monsters in the record, the first one being fought.
    void mazeOf(int count) {
        seishun::Mystatus& s = record();
        for (int i = 0; i < count; ++i) {
            s.EPosission.push_back(102 + i);  // floor cells of the first July test
            s.ESprite.push_back({});
            s.Edate.push_back(3 + i);
            s.Ebehave.push_back(1);
        }
        s.BattleEnemyNumber = 0;
    }

    // Touches monster `kind` and starts the battle; `configure` may change the scene's records
    // (on "GameManager") after the scene is built and before it starts.
    void begin(int kind, const std::function<void(eng::Object& manager)>& configure = {}) {
        seishun::MonsterIdHolder::set(world(), kind);
        load(seishun::kBattleScene);
        if (configure) configure(world().require(seishun::kBattleManager));
        step();
    }

    [[nodiscard]] seishun::MainBattle& battle() const {
        return world().require(seishun::kBattleManager).require<seishun::MainBattle>();
    }
    [[nodiscard]] seishun::Message& window() const {
        return world().require(seishun::kBattleMessageWindow).require<seishun::Message>();
    }
    [[nodiscard]] seishun::Item& items() const { return world().require(seishun::kBattleManager).require<seishun::Item>(); }
    [[nodiscard]] eng::Slider& gauge(const char* name) const { return world().require(name).require<eng::Slider>(); }
    [[nodiscard]] float enemyGauge() const { return gauge(seishun::kEnemyGauge).value(); }
    [[nodiscard]] float hpGauge() const { return gauge(seishun::kHpGauge).value(); }

    // The message being shown, or "" when the window is hidden.
    [[nodiscard]] std::string shown() const {
        eng::Object* panel = world().require(seishun::kBattleMessageWindow).childAt(0);
        return panel != nullptr && panel->activeSelf() ? window().allMessage : "";
    }
    // Taps the message away and lets the steps it leads to run.
    void dismiss() {
        tap();
        step(2);
    }
    // Gives a command through the menus, as the buttons lead: "Japanese" goes Fight, Attack,
    // Japanese.
    void command(std::initializer_list<const char*> presses) {
        for (const char* name : presses) click(name);
    }
    // The next draws of the game's generator satisfy `wanted`.
    void forceDraws(const std::function<bool(eng::Random&)>& wanted) { world().random().seed(seedWhere(wanted)); }

    [[nodiscard]] bool shownAll(std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            if (!active(name)) return false;
        }
        return true;
    }
};

} // namespace testing_support
