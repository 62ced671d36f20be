#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "state/Mystatus.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class Object;
class Slider;
} // namespace eng

namespace seishun {

class DataSaver_Loader;

// The item panel of the battle: one button per item held, an explanation, a use button and a
// back button. The main instance sits on "GameManager" and builds the buttons when the scene
// starts; every item button and the use and back buttons carry a copy of their own that takes
// its button's press. Choosing an item shows its explanation; using it restores HP, MP or exam
// time, takes one piece from the record and rebuilds the buttons. Items cost no exam time and
// leave the battle as it is.
class Item final : public eng::Component {
public:
    // Scene references
    eng::Ref<eng::Object> canvas;  // "ItemBox", parent of the item buttons
    std::string item;              // the item button template
    eng::Ref<eng::Label> Explain;

    eng::Ref<DataSaver_Loader> saveload;
    eng::Ref<eng::Object> use;   // no operation reads them
    eng::Ref<eng::Object> back;
    // The pictures the item buttons take, by item
    std::string onigiri = "Items/onigiri";
    std::string choco = "Items/choco";
    std::string katudon = "Items/katudon";
    std::string gum = "Items/gum";
    std::string pan = "Items/pan";
    std::string ramen = "Items/ramen";
    std::string chahan = "Items/chahan";
    std::string susi = "Items/susi";
    std::string monster = "Items/monster";
    eng::Ref<eng::Label> TurnNum;  // the battle's exam time label
    eng::Ref<eng::Slider> MyHP;
    eng::Ref<eng::Slider> MyMP;
    std::vector<eng::Ref<eng::Object>> TempList;  // every item button made, in order
    int Itemflag = 0;  // code of the chosen item (1-9), 0 when none; kept on the main instance

    // Hooks: the main instance builds the buttons.
    void start() override;

    // The press handler of the item, use and back buttons, by the name of its own object.
    void OnClick();
    void SetItem();
    void Expl();
    void Use();
    void HpRecover(int quan);
    void MpRecover(int quan);
    void Time();
    void DestroyItem();

private:
    [[nodiscard]] bool isMain() const;
    [[nodiscard]] Item& main() const;
    [[nodiscard]] Mystatus& record();
    Mystatus me;  // a spare record no operation reads
};

} // namespace seishun
