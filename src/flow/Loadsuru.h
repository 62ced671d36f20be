#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <string_view>

namespace seishun {

class BiggestSave;
class DataSaver_Loader;
class Name;

// "LoadScene": continue the stored student or begin a new one. The scene's controller sits on
// "GameManager" (whose `flag` drives the flow after each message); every button carries a copy
// of its own, with the same scene references, whose OnClick acts by the button's name.
class Loadsuru final : public eng::Component {
public:
    ::seishun::Name* Name = nullptr;  // the Name controller of "GameManager", taken at each press
    DataSaver_Loader* saveload = nullptr;
    eng::Ref<eng::Object> Continue;
    eng::Ref<eng::Object> Beginning;
    eng::Ref<eng::Object> Cyes;
    eng::Ref<eng::Object> Cno;
    eng::Ref<eng::Object> Byes;
    eng::Ref<eng::Object> Bno;
    eng::Ref<eng::Object> Nyes;
    eng::Ref<eng::Object> Nno;
    eng::Ref<eng::Object> Decide;
    DataSaver_Loader* save = nullptr;
    int flag = 0;  // after the message: 0 nothing, 1 name input, 2 ask about the name, 3 start
    eng::Ref<eng::Object> HaikeiGreen;  // the panel behind the choice buttons
    BiggestSave* bigsave = nullptr;
    eng::Ref<eng::Object> Back;  // back to the menu; hidden once a new student is being named

    static constexpr int kShowNameInput = 1;
    static constexpr int kAskName = 2;
    static constexpr int kStartGame = 3;

    // The first choice: "Continue" only when a stored student exists; otherwise "Continue" is
    // removed and "Beginning" takes its place 100 units higher. Runs on "GameManager" only:
    // the copies on the buttons just press.
    void start() override;

    // By the pressed button's name; "Back" returns to the menu.
    void OnClick();
    // Asks for the name: the message, then the name input.
    void Namae();
    // Shows the yes/no question about the typed name.
    void NameSelect();
    // Each subject changes by a whole number from -5 to +4 (mostly near 0).
    void RandomBuff();
    // The carry-over bonus of challenge mode, grown from what earlier students achieved.
    void StatusChanger();

private:
    [[nodiscard]] Loadsuru& manager() const;
    // "Continue" (where there is a stored student) and "Beginning" again, the question hidden.
    void backToFirstChoice();
    void showMessage(std::string_view message) const;
};

} // namespace seishun
