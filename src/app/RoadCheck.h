#pragma once

#include "conversation/ConversationTemplate.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The roads through the content, the second half of `seishun lint`. From the names the game
// itself produces, a game goes on through each template's successor, the answers of its choices
// and the next episode of a character's story. A template that none of these reaches can never
// be shown; and what the reached templates hand out must cover every career, every ending, every
// girlfriend's "Dating", every special move and every item, or a player can never get it.
class RoadCheck {
public:
    // Every template that loads, by template name ("ALLConversation/<folder>/<name>").
    using Templates = std::map<std::string, seishun::ConversationTemplate>;

    struct Links {
        // Every existing template the selector can create for a conversation name, whatever the
        // story flags hold.
        std::function<std::vector<std::string>(std::string_view name)> selected;
        // Whether a template can play on the common test's date, where its career sticks.
        std::function<bool(const std::string& templateName)> playsOnCommonTestDay;
    };

    RoadCheck(const Templates& templates, Links links);

    // Building the roads
    // A template the game leads to by itself.
    void start(const std::string& templateName);
    // A template the game leads to when the conversation `after` ends, if that one is reached.
    void startAfter(std::string_view after, const std::string& templateName);
    // A successor: `to` follows `from` (a conversation it names, or the dated event its routing
    // selects).
    void link(const std::string& from, const std::string& to);

    // Every fault, one line each, in a stable order.
    [[nodiscard]] std::vector<std::string> faults();

private:
    void walk();
    void reach(const std::string& templateName);
    [[nodiscard]] std::vector<std::string> nextEpisodes(const std::string& templateName, const seishun::ConversationTemplate& t) const;
    [[nodiscard]] bool reachedSettingFlag(std::string_view flag, std::string_view state) const;

    void unreachedTemplates(std::vector<std::string>& out) const;
    void ungrantedCareers(std::vector<std::string>& out) const;
    void ungrantedEndings(std::vector<std::string>& out) const;
    void girlfriendsNeverDating(std::vector<std::string>& out) const;
    void ungrantedRewards(std::vector<std::string>& out) const;

    const Templates& templates_;
    Links links_;
    std::map<std::string, std::set<std::string>> successors_;
    std::multimap<std::string, std::string> afterwards_;  // conversation name -> template it unlocks
    std::set<std::string> reached_;
    std::vector<std::string> pending_;
};

} // namespace app
