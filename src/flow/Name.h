#pragma once

#include "platform/Component.h"
#include "platform/widgets/InputField.h"

#include <functional>

namespace seishun {

class DataSaver_Loader;
class Loadsuru;
class MessageL;

// The new student's name input of "LoadScene", on "GameManager". Every change of the text is
// saved at once, so leaving during naming already replaces the stored student.
class Name final : public eng::Component {
public:
    eng::Ref<eng::InputField> inputField;  // set in the scene
    eng::Ref<MessageL> messagel;           // of "MessageUI"
    eng::Ref<Loadsuru> loadsuru;           // of "GameManager"
    DataSaver_Loader* saveload = nullptr;

    void start() override;

    // Bound to each change of the input: the typed name is saved and "Decide" is offered.
    void InputText();
    // Bound to "Decide": saves the name, hides the input and asks whether the name is right.
    void EndText();

private:
    [[nodiscard]] eng::InputField& field() const;
    [[nodiscard]] Loadsuru& manager() const;
    [[nodiscard]] eng::Object& decideButton() const;
    // The typed name into the record and saved; `next` runs once the save is made or passed over.
    void takeName(std::function<void()> next);
    void askAboutName();
};

} // namespace seishun
