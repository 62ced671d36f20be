#pragma once

#include "app/AutoPlayer.h"

#include <string>
#include <vector>

namespace app {

// The balance report as one self-contained HTML page: every chart is inline SVG, nothing is
// fetched from elsewhere, and it reads on a phone. `templates` are the conversation templates
// the game has ("ALLConversation/General/Studied"); those no game showed are listed by folder.
[[nodiscard]] std::string autoplayReportHtml(const std::vector<GameResult>& games, const std::string& policy,
                                             const std::vector<std::string>& templates);

} // namespace app
