#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace seishun {

class DataSaver_Loader;
class Mystatus;

// The selector of scene "NewConversation": when the scene starts it turns the record's ConvName
// into a template path (folder, ending rename, flag-state variant) and creates that
// conversation, which then runs on its own.
class SetConversation final : public eng::Component {
public:
    void start() override;

    using TemplateExists = std::function<bool(std::string_view templateName)>;
    // The template to create for the record's ConvName. The ending rename and the Yagiyama
    // variant are written back into ConvName; the flag-state variant is tried first and falls
    // back to the plain name where no such template exists.
    [[nodiscard]] static std::string selectTemplate(Mystatus& record, const TemplateExists& exists);

private:
    eng::Ref<DataSaver_Loader> saveload;
};

} // namespace seishun
