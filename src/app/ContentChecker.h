#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AssetStore;
}

namespace app {

// The content check behind `seishun lint`: every conversation template passes the checks of the
// loader, and every conversation name that a template names or the game produces leads to a
// template that exists. Names still to be written may be listed, one per line as
// "<folder>/<name>", in "ALLConversation/lint-pending.txt"; a listed name that exists or that
// nothing needs any more is itself a fault, so the list only ever shrinks.
class ContentChecker {
public:
    explicit ContentChecker(const eng::AssetStore& assets);

    // Every fault, one line each, in a stable order.
    [[nodiscard]] std::vector<std::string> check() const;

    static constexpr std::string_view kPendingList = "ALLConversation/lint-pending";
    static constexpr std::string_view kPendingExtension = ".txt";

private:
    const eng::AssetStore& assets_;
};

} // namespace app
