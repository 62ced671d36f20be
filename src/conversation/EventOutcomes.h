#pragma once

#include "conversation/ConversationTemplate.h"
#include "state/GameEnums.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace seishun {

class Mystatus;

// What the event and the girlfriend conversations do to the record once their lines are done:
// the nine status changes with their clamps and reward messages, the items, the story flag. The
// two kinds keep their slots in different orders and differ on the cap of the maxima and on
// rounding, so each passes its own slot table and rules.
namespace outcomes {

// One status slot: the record's field, its pending change, the template's change, the label of
// the reward message.
struct StatusSlot {
    float Mystatus::*value;
    float Mystatus::*pending;
    float EventSettings::*change;
    std::string_view label;
};
using StatusSlots = std::array<StatusSlot, 9>;

// The event conversation's order: MAXHP, HP, MAXMENTAL, MENTAL, Japanese, Math, English,
// Science, Social.
extern const StatusSlots kEventSlots;
// The girlfriend conversation's order: the same up to Math, then Science, Social, English.
extern const StatusSlots kGirlfriendSlots;

enum class MaximaCap { UpTo150, None };
enum class Rounding { OneDecimal, None };

struct StatusRules {
    MaximaCap cap = MaximaCap::UpTo150;
    Rounding rounding = Rounding::OneDecimal;
};

// The template's own nine changes in slot order.
[[nodiscard]] std::vector<float> templateChanges(const EventSettings& settings, const StatusSlots& slots);

// Clamps HP and MENTAL within 0 and their present maxima, caps the maxima where the rules say,
// adds each change to its record field in slot order and returns one reward message per change
// that is not 0 ("HPが5上がった"). `labels` name the slots (the slot's own label where missing).
[[nodiscard]] std::vector<std::string> applyStatusChanges(Mystatus& record, const StatusSlots& slots, std::vector<float> changes,
                                                          const std::vector<std::string>& labels, StatusRules rules);

// Adds the items to the record's ItemList in order and returns one message each ("パンを手に入れた").
[[nodiscard]] std::vector<std::string> receiveItems(Mystatus& record, const std::vector<Items>& items);

// The story flag `flag` takes the state `state`; Nothing moves no flag.
void setStoryFlag(Mystatus& record, FlagName flag, Bifurcation state);

} // namespace outcomes

} // namespace seishun
