/*
 * Applies a finished conversation's results to the player's record: status changes, items and a
 * story flag. Slot tables pair each record field with its template field and label, so one routine
 * serves both orders. templateChanges gathers the changes in table order, and applyStatusChanges
 * limits them, words the messages and only then alters the record.
 */
#include "conversation/EventOutcomes.h"

#include "platform/EngineError.h"
#include "platform/Text.h"
#include "state/Mystatus.h"

#include <cmath>

namespace seishun::outcomes {

namespace {

// These positions are fixed numbers, so both slot tables must begin with the same four slots in
// this order.
constexpr std::size_t kMaxHpSlot = 0;
constexpr std::size_t kHpSlot = 1;
constexpr std::size_t kMaxMentalSlot = 2;
constexpr std::size_t kMentalSlot = 3;

// Conversations that cap the maxima raise them to 150 at most; lowering them is not bounded.
constexpr float kMaximumCap = 150;

constexpr std::string_view kRaised = "上がった";
constexpr std::string_view kLowered = "下がった";
constexpr std::string_view kStatusJoin = "が";
constexpr std::string_view kItemGot = "を手に入れた";

// Keeps the current value plus the change within 0 and the maximum.
void clampToRange(float& change, float value, float maximum) {
    // With 90 of 100, a change of 20 becomes 10; with 5, a change of -20 becomes -5. A value
    // already above its maximum is pulled down even by a change of 0.
    if (maximum < value + change) {
        change = maximum - value;
    } else if (value + change < 0) {
        change = -value;
    }
}

void capAt150(float& change, float maximum) {
    // A maximum of 140 turns 20 into 10. One already at 160 turns 0 into -10.
    if (maximum + change > kMaximumCap) change = kMaximumCap - maximum;
}

} // namespace

const StatusSlots kEventSlots = {{
    {&Mystatus::MAXHP, &Mystatus::DELTAMAXHP, &EventSettings::MAXHPUP, "最大HP"},
    {&Mystatus::HP, &Mystatus::DELTAHP, &EventSettings::HPUP, "HP"},
    {&Mystatus::MAXMENTAL, &Mystatus::DELTAMAXMENTAL, &EventSettings::MAXMENTALUP, "最大MP"},
    {&Mystatus::MENTAL, &Mystatus::DELTAMENTAL, &EventSettings::MENTALUP, "MP"},
    {&Mystatus::Japanese, &Mystatus::DELTAJapanese, &EventSettings::JapaneseUP, "国語の偏差値"},
    {&Mystatus::Math, &Mystatus::DELTAMath, &EventSettings::MathUP, "数学の偏差値"},
    {&Mystatus::English, &Mystatus::DELTAEnglish, &EventSettings::EnglishUP, "英語の偏差値"},
    {&Mystatus::Science, &Mystatus::DELTAScience, &EventSettings::ScienceUP, "理科の偏差値"},
    {&Mystatus::Social, &Mystatus::DELTASocial, &EventSettings::SocialUP, "社会の偏差値"},
}};

// Copies entries of kEventSlots, so it must stay defined after it.
const StatusSlots kGirlfriendSlots = {{
    kEventSlots[0], kEventSlots[1], kEventSlots[2], kEventSlots[3], kEventSlots[4], kEventSlots[5],
    kEventSlots[7], kEventSlots[8], kEventSlots[6],
}};

std::vector<float> templateChanges(const EventSettings& settings, const StatusSlots& slots) {
    std::vector<float> changes;
    for (const auto& slot : slots) changes.push_back(settings.*slot.change);
    return changes;
}

std::vector<std::string> applyStatusChanges(Mystatus& record, const StatusSlots& slots, std::vector<float> d,
                                            const std::vector<std::string>& labels, StatusRules rules) {
    // A list of the wrong length changes nothing and gives no messages.
    if (d.size() != slots.size()) return {};
    // HP and MENTAL stay within 0 and their present maxima (before the maxima change).
    clampToRange(d[kHpSlot], record.HP, record.MAXHP);
    clampToRange(d[kMentalSlot], record.MENTAL, record.MAXMENTAL);
    if (rules.cap == MaximaCap::UpTo150) {
        capAt150(d[kMaxHpSlot], record.MAXHP);
        capAt150(d[kMaxMentalSlot], record.MAXMENTAL);
    }

    std::vector<std::string> messages;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Tests the limited change, so healing at full HP gives no message.
        if (d[i] == 0) continue;
        const std::string label = i < labels.size() ? labels[i] : std::string(slots[i].label);
        messages.push_back(label + std::string(kStatusJoin) + eng::text::formatGeneral(std::abs(d[i])) +
                           std::string(d[i] > 0 ? kRaised : kLowered));
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Rounds the change, not the resulting value; the messages above show the change before
        // this rounding.
        record.*slots[i].value += rules.rounding == Rounding::OneDecimal ? eng::text::roundToOneDecimal(d[i]) : d[i];
    }
    return messages;
}

std::vector<std::string> receiveItems(Mystatus& record, const std::vector<Items>& items) {
    std::vector<std::string> messages;
    for (const Items item : items) {
        const std::string name(enumName(item));
        messages.push_back(name + std::string(kItemGot));
        // The record keeps items by name, and an item listed twice is added twice.
        record.ItemList.push_back(name);
    }
    return messages;
}

void setStoryFlag(Mystatus& record, FlagName flag, Bifurcation state) {
    if (flag == FlagName::Nothing) return;
    const auto slot = record.slotOfFlag(enumName(flag));
    // Throws before the flag list is touched, so the record stays unchanged by this call.
    if (!slot) throw eng::EngineError("the record has no flag " + std::string(enumName(flag)));
    record.FlagStateList[*slot] = std::string(enumName(state));
}

} // namespace seishun::outcomes
