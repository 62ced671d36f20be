/*
 * Runs the battle's item panel, from the list of held items to the effect of eating one. The main
 * instance makes a button for each held entry and names it after the item. A press runs in the
 * pressed object's own instance, which leaves the chosen code on the main one. Using the item
 * reads that code back, changes the record and the display, removes one entry from the list and
 * has the main instance build the buttons anew.
 */
#include "items/Item.h"

#include "battle/BattleSceneNames.h"
#include "battle/MainBattle.h"
#include "items/ItemKinds.h"
#include "items/ItemStatus.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "state/DataSaver_Loader.h"
#include "state/Stores.h"

#include <algorithm>

namespace seishun {

namespace {

constexpr int kMoreTime = 100;  // exam time of one "ノンスター"

// Adds `quan` to a value shown on a gauge, up to its maximum; the gauge shows the new value.
void recover(eng::Slider& shown, float& value, float maximum, int quan) {
    // The sum starts from the gauge, and the record's old value is overwritten. A gauge at 70 with
    // a maximum of 100 and a gain of 40 gives 110, which is cut to 100.
    value = shown.value();
    value += static_cast<float>(quan);
    if (value >= maximum) value = maximum;
    shown.setValue(value);
}

} // namespace

// The main instance is the scene's root object of that name; the copies sit on buttons.
bool Item::isMain() const { return object().parent() == nullptr && object().name() == kBattleManager; }

Item& Item::main() const { return world().require(kBattleManager).require<Item>(); }

Mystatus& Item::record() {
    saveload = eng::refTo(saveStore(world()));
    return saveload->Status;
}

void Item::start() {
    if (isMain()) SetItem();
}

void Item::SetItem() {
    // A reference into the record, so the sort below reorders the stored list itself.
    std::vector<std::string>& held = record().ItemList;
    if (!canvas) throw eng::EngineError(std::string("the item panel has no ") + kItemBox);
    for (std::size_t i = 0; i < held.size(); ++i) {
        // The stored list stays sorted, so the buttons come in the same order every time.
        eng::text::sortAscending(held);
        eng::Object* button = world().instantiate(item, &*canvas);
        if (button == nullptr) throw eng::EngineError("the item panel has no button template " + item);
        if (auto* caption = button->getInChildren<eng::Label>(true)) caption->text = held[i];
        // OnClick recognises the item by this name, so it must stay exactly as the list holds it.
        button->setName(held[i]);
        if (const ItemKind* kind = itemKindNamed(held[i])) {
            // The kind stores a pointer to a member, so the path is read from this instance's own
            // picture field.
            if (eng::Object* picture = button->child(kItemButtonPicture)) picture->require<eng::Image>().picture = this->*(kind->picture);
        } else {
            world().log().error("no item named '" + held[i] + "'; its button has no picture and does nothing");
        }
        TempList.push_back(button->ref());
    }
}

void Item::OnClick() {
    const std::string& pressed = object().name();
    if (const ItemKind* kind = itemKindNamed(pressed)) {
        Item& m = main();
        // Stored on the main instance because the use button's copy looks for the choice there.
        // Expl also runs on the main instance, so its label is the one filled.
        m.Itemflag = kind->code;
        m.Expl();
    } else if (pressed == kUseButton) {
        Use();
        saveload = eng::refTo(saveStore(world()));
    } else if (pressed == kItemBackButton) {
        eng::Object* panel = world().require(kBattleManager).require<MainBattle>().Item.get();
        if (panel == nullptr) throw eng::EngineError("the battle has no item panel");
        panel->setActive(false);
        saveload = eng::refTo(saveStore(world()));
    }
}

void Item::Expl() {
    const ItemKind* kind = itemKindOfCode(main().Itemflag);
    if (kind == nullptr) return;
    eng::Object& explanation = world().require(kItemExplanations).requireChild(kind->explanationKey);
    const auto& status = explanation.require<ItemStatus>();
    if (eng::Label* label = Explain.get()) label->text = status.setumei;
}

void Item::Use() {
    Item& m = main();
    const ItemKind* kind = itemKindOfCode(m.Itemflag);
    if (kind == nullptr) return;  // nothing chosen
    // The effects are tested one by one, so an item can have several: choco gives 20 HP and then 5
    // MP.
    if (kind->hp > 0) HpRecover(kind->hp);
    if (kind->mp > 0) MpRecover(kind->mp);
    if (kind->moreTime) Time();
    // The old buttons must go before SetItem runs, since it only adds buttons and would leave the
    // new ones beside the old.
    DestroyItem();
    std::vector<std::string>& held = record().ItemList;
    // Only the first match is erased, so of two equal items one remains.
    if (const auto eaten = std::find(held.begin(), held.end(), kind->name); eaten != held.end()) held.erase(eaten);
    // With the choice cleared, a second press on use does nothing until an item is chosen again.
    m.Itemflag = 0;
    m.SetItem();
}

void Item::HpRecover(int quan) {
    Mystatus& s = record();
    MyHP = eng::refTo(world().require(kHpGauge).require<eng::Slider>());
    recover(*MyHP, s.HP, s.MAXHP, quan);
}

void Item::MpRecover(int quan) {
    Mystatus& s = record();
    MyMP = eng::refTo(world().require(kMpGauge).require<eng::Slider>());
    recover(*MyMP, s.MENTAL, s.MAXMENTAL, quan);
}

void Item::Time() {
    Mystatus& s = record();
    s.turn += kMoreTime;
    // The record has already gained the time here, so an instance without a label still gives the
    // effect.
    if (eng::Label* label = TurnNum.get()) label->text = std::to_string(s.turn);
}

void Item::DestroyItem() {
    for (eng::Object* child : world().require(kItemBox).children()) world().destroy(*child);
}

} // namespace seishun
