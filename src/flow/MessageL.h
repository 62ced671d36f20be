#pragma once

#include "platform/Component.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "state/ConversationLeads.h"

#include <optional>
#include <string>
#include <vector>

namespace seishun {

class DataSaver_Loader;
class Loadsuru;

// The small message window of "LoadScene". It types a message out character by character,
// piece by piece ("<>" separates the pieces); a press shows the rest of a piece, and a release
// that follows a press on a piece that was already shown moves on. When the last piece has
// been read it acts on "GameManager"'s flag. Its panel is the first child of its object.
class MessageL final : public eng::Component {
public:
    std::optional<std::string> allMessage;  // absent until the first message
    eng::Ref<eng::Label> messageText;
    std::string splitString = "<>";
    std::vector<std::string> splitMessage;
    int messageNum = 0;
    float textSpeed = 0.1f;  // seconds per character
    float elapsedTime = 0;
    int nowTextNum = 0;
    bool isOneMessage = false;
    bool isEndMessage = true;
    eng::Ref<eng::InputField> inputField;  // the name input, set in the scene
    eng::Ref<Loadsuru> loadsuru;           // of "GameManager"
    DataSaver_Loader* saveload = nullptr;

    void awake() override;
    void update() override;

    // Shows the window with `message`, typed from its first piece.
    void SetMessagePanel(const std::string& message);
    void DestroyMessage();

    // The conversation a new game begins with.
    [[nodiscard]] static ConversationLeads conversationLeads();

private:
    void SetMessage(const std::string& message);
    void typeOn();
    void readOn();
    void finish();
    [[nodiscard]] eng::Object& panel() const;
    [[nodiscard]] eng::Label& text() const;
    [[nodiscard]] const std::string& piece() const;
    // The press that completed a piece must not also move past it when it is released: the
    // player gets to read the piece before the next tap.
    bool pressCompletedPiece_ = false;
};

} // namespace seishun
