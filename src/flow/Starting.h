#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace seishun {

class BiggestSave;

// The title screen's controller: a tap leads to the tutorial on the very first launch and to
// the menu otherwise, after showing the loading text for a second.
class Starting final : public eng::Component {
public:
    BiggestSave* bigsave = nullptr;  // taken from the status box when the title is tapped
    bool flag = false;               // very first launch: no lifetime records file yet
    eng::Ref<eng::Object> LoadText;  // shown while the menu is being reached

    // Looks at the storage folder; must wake before the records store creates its file.
    void awake() override;
    // Writes of the start-up that failed (a folder that cannot be written) are told here, once.
    void start() override;

    // The title's tap. A remaining automatic save becomes a punishment (in memory only).
    void OnClick();
    // Shows LoadText, waits one second and loads the menu. Each tap starts one; the first to
    // finish loads the menu.
    [[nodiscard]] eng::Routine Next();
};

} // namespace seishun
