#include "app/RoadCheck.h"

#include "conversation/ConversationNames.h"
#include "conversation/EventRouter.h"
#include "conversation/EventTables.h"
#include "conversation/SetConversation.h"
#include "flow/Anime.h"
#include "platform/Text.h"
#include "state/Careers.h"
#include "state/CharacterSlots.h"
#include "state/FlagStates.h"
#include "state/Mystatus.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

using seishun::Bifurcation;
using seishun::ConversationKind;
using seishun::ConversationNames;
using seishun::ConversationTemplate;
using seishun::enumName;

constexpr std::string_view kJson = ".json";
constexpr std::string_view kFlag = "Flag";

// A road goes on from these states; the others close it (no chance encounter, no going out).
constexpr std::array<Bifurcation, 3> kOpenStates = {Bifurcation::Null, Bifurcation::Good, Bifurcation::Bad};
// The states whose story gets its ending at graduation.
constexpr std::array<Bifurcation, 2> kEndingStates = {Bifurcation::Dating, Bifurcation::Finished};

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

[[nodiscard]] bool carriesEventSettings(const ConversationTemplate& t) {
    return t.kind == ConversationKind::SuperConversation || t.kind == ConversationKind::KanojoConv;
}

// The state a character's episode is named after ("Kiryu3Good" plays in state Good), if any.
[[nodiscard]] std::optional<Bifurcation> namedState(std::string_view rest) {
    if (rest.empty()) return Bifurcation::Null;
    return seishun::enumFromName<Bifurcation>(rest);
}

} // namespace

RoadCheck::RoadCheck(const Templates& templates, Links links) : templates_(templates), links_(std::move(links)) {}

void RoadCheck::start(const std::string& templateName) { reach(templateName); }

void RoadCheck::startAfter(std::string_view after, const std::string& templateName) {
    afterwards_.emplace(std::string(after), templateName);
}

void RoadCheck::link(const std::string& from, const std::string& to) { successors_[from].insert(to); }

void RoadCheck::reach(const std::string& templateName) {
    if (templates_.count(templateName) == 0) return;  // a missing one is the other half's fault
    if (reached_.insert(templateName).second) pending_.push_back(templateName);
}

// From every reached template to its successors, until nothing new is reached; a conversation the
// game leads to after another one is reached once that one is.
void RoadCheck::walk() {
    bool more = true;
    while (more) {
        while (!pending_.empty()) {
            const std::string name = std::move(pending_.back());
            pending_.pop_back();
            if (const auto found = successors_.find(name); found != successors_.end()) {
                for (const auto& next : found->second) reach(next);
            }
            for (const auto& next : nextEpisodes(name, templates_.at(name))) reach(next);
        }
        more = false;
        for (const auto& [after, name] : afterwards_) {
            if (reached_.count(name) != 0) continue;
            const auto forms = links_.selected(after);
            if (std::any_of(forms.begin(), forms.end(), [this](const std::string& f) { return reached_.count(f) != 0; })) {
                reach(name);
                more = more || !pending_.empty();
            }
        }
    }
}

// A character's episode leads to the character's next one, met by chance or by going out: the
// count + 1 in the state the episode leaves, or the plain name where that state has no form of
// its own. An episode named after a state plays in that state; any other may play in any.
std::vector<std::string> RoadCheck::nextEpisodes(const std::string& templateName, const ConversationTemplate& t) const {
    if (t.kind != ConversationKind::SuperConversation) return {};
    const std::string character = ConversationNames::stem(t.name, seishun::StemDigits::ZeroToSeven);
    if (character == seishun::kNoCharacter || !seishun::slotOf(seishun::initialHumanList(), character)) return {};
    if (eng::text::startsWith(character, "Sta") || !eng::text::startsWith(t.name, character)) return {};
    if (templateName != ConversationNames::templatePath(character, t.name)) return {};
    const std::size_t digitsEnd = t.name.find_first_not_of("0123456789", character.size());
    const std::string digits = t.name.substr(character.size(), digitsEnd - character.size());
    if (digits.empty() || digits.size() > 3) return {};
    const int count = std::stoi(digits);

    std::vector<Bifurcation> states;
    const std::string ownFlag = character + std::string(kFlag);
    if (t.flagName != seishun::FlagName::Nothing && enumName(t.flagName) == ownFlag) {
        states.push_back(t.bifurcation);
    } else if (const auto named = namedState(digitsEnd == std::string::npos ? "" : t.name.substr(digitsEnd))) {
        states.push_back(*named);
    } else {
        states.assign(kOpenStates.begin(), kOpenStates.end());
    }
    std::vector<std::string> next;
    const std::string plain = character + std::to_string(count + 1);
    for (const Bifurcation state : states) {
        if (std::find(kOpenStates.begin(), kOpenStates.end(), state) == kOpenStates.end()) continue;
        const std::string variant = ConversationNames::templatePath(character, plain + std::string(enumName(state)));
        const bool ownForm = state != Bifurcation::Null && templates_.count(variant) != 0;
        next.push_back(ownForm ? variant : ConversationNames::templatePath(character, plain));
    }
    return next;
}

bool RoadCheck::reachedSettingFlag(std::string_view flag, std::string_view state) const {
    return std::any_of(reached_.begin(), reached_.end(), [&](const std::string& name) {
        const ConversationTemplate& t = templates_.at(name);
        return carriesEventSettings(t) && t.flagName != seishun::FlagName::Nothing && enumName(t.flagName) == flag &&
               enumName(t.bifurcation) == state;
    });
}

std::vector<std::string> RoadCheck::faults() {
    walk();
    std::vector<std::string> out;
    unreachedTemplates(out);
    ungrantedCareers(out);
    ungrantedEndings(out);
    girlfriendsNeverDating(out);
    ungrantedRewards(out);
    return out;
}

void RoadCheck::unreachedTemplates(std::vector<std::string>& out) const {
    for (const auto& [name, t] : templates_) {
        if (reached_.count(name) == 0) out.push_back(name + std::string(kJson) + ": nothing leads to it, so no game can show it");
    }
}

// A career sticks where the routing writes it: on the common test's date, or at the end of a
// conversation of the ending family. "浪人" is every student's career until then. A Univ named
// anywhere else looks like a grant and is none (on an episode it would count only if the student
// happened to go out in the test's week).
void RoadCheck::ungrantedCareers(std::vector<std::string>& out) const {
    std::set<std::string_view> granted = {seishun::kDefaultCareer};
    for (const auto& name : reached_) {
        const ConversationTemplate& t = templates_.at(name);
        if (t.kind != ConversationKind::SuperConversation || t.Univ == seishun::Universities::Ronin) continue;
        if (seishun::EventRouter::endingSetsUniversity(t.name) || links_.playsOnCommonTestDay(name)) {
            granted.insert(enumName(t.Univ));
        } else {
            out.push_back(name + std::string(kJson) + ": Univ " + inQuotes(enumName(t.Univ)) +
                          " never becomes the career: the routing writes it only on the common test's date or at the end "
                          "of an ending, and this conversation is neither");
        }
    }
    for (const auto career : seishun::kCareers) {
        if (granted.count(career) == 0) {
            out.push_back("career " + inQuotes(career) +
                          ": no road grants it (no conversation that a game reaches names it in Univ on the common test's "
                          "date or at the end of an ending)");
        }
    }
}

// At graduation a character whose story is "Dating" or "Finished" gets the ending the selector
// files for that state (Yagiyama's differs between the two).
void RoadCheck::ungrantedEndings(std::vector<std::string>& out) const {
    const auto exists = [this](std::string_view name) { return templates_.count(std::string(name)) != 0; };
    for (const auto& character : seishun::Anime().Endings) {
        const std::string flag = character + std::string(kFlag);
        struct Form {
            std::string states;  // the states that play it, for the report
            bool granted = false;
        };
        std::map<std::string, Form> forms;  // ending template -> how a game gets it
        for (const Bifurcation state : kEndingStates) {
            seishun::Mystatus record;
            record.ConvName = std::string(seishun::Anime::kEndingPrefix) + character;
            if (const auto slot = record.slotOfFlag(flag)) record.FlagStateList[*slot] = std::string(enumName(state));
            const std::string ending = seishun::SetConversation::selectTemplate(record, exists);
            if (!exists(ending)) continue;  // missing: the other half reports it
            Form& form = forms[ending];
            form.states += (form.states.empty() ? "" : " or ") + inQuotes(enumName(state));
            form.granted = form.granted || reachedSettingFlag(flag, enumName(state));
        }
        for (const auto& [ending, form] : forms) {
            if (form.granted) continue;
            out.push_back(ending + std::string(kJson) + ": no road reaches it: no conversation that a game reaches sets " + flag +
                          " to " + form.states);
        }
    }
}

void RoadCheck::girlfriendsNeverDating(std::vector<std::string>& out) const {
    const std::string_view dating = enumName(Bifurcation::Dating);
    for (const auto girl : seishun::events::GirlFriends) {
        const std::string flag = std::string(girl) + std::string(kFlag);
        if (!reachedSettingFlag(flag, dating)) {
            out.push_back("girlfriend " + std::string(girl) + ": no conversation that a game reaches sets " + flag + " to " +
                          inQuotes(dating) + ", so her dates never play");
        }
    }
}

void RoadCheck::ungrantedRewards(std::vector<std::string>& out) const {
    std::set<seishun::Kills> moves;
    std::set<seishun::Items> items;
    for (const auto& name : reached_) {
        const ConversationTemplate& t = templates_.at(name);
        if (!carriesEventSettings(t)) continue;
        moves.insert(t.Kill_List.begin(), t.Kill_List.end());
        items.insert(t.Item_List.begin(), t.Item_List.end());
    }
    const auto moveNames = seishun::enumNames<seishun::Kills>();
    for (std::size_t i = 0; i < moveNames.size(); ++i) {
        if (moves.count(static_cast<seishun::Kills>(i)) == 0) {
            out.push_back("special move " + inQuotes(moveNames[i]) + ": no conversation that a game reaches grants it in Kill_List");
        }
    }
    const auto itemNames = seishun::enumNames<seishun::Items>();
    for (std::size_t i = 0; i < itemNames.size(); ++i) {
        if (items.count(static_cast<seishun::Items>(i)) == 0) {
            out.push_back("item " + inQuotes(itemNames[i]) + ": no conversation that a game reaches grants it in Item_List");
        }
    }
}

} // namespace app
