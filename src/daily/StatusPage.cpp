/*
 * Turns the current record into the texts of the status sheet and writes them to its labels. The
 * start hook reads the record once and passes it, or single fields of it, through static functions
 * that only build strings; nothing here changes the record or refreshes the sheet afterwards.
 * Labels are found by path below the sheet, and one that is absent is skipped.
 */
#include "daily/StatusPage.h"

#include "collection/Human.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/widgets/Label.h"
#include "state/Calendar.h"
#include "state/FlagStates.h"
#include "state/Mystatus.h"
#include "state/Stores.h"
#include "state/DataSaver_Loader.h"

#include <array>
#include <cmath>
#include <utility>

namespace seishun {

namespace {

constexpr const char* kNone = "なし";
constexpr const char* kNobodyYet = "まだ誰とも話していない";
constexpr const char* kGraduation = "卒業";
constexpr std::string_view kListSeparator = "、";
constexpr std::string_view kNameGap = "　";
constexpr std::string_view kEmptySlot = "NONE";

// The first row doubles as the fallback for unknown or missing states, so it has to stay in front.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kRoadWords = {{
    {"Null", "知り合い"},
    {"Good", "仲良し"},
    {"Bad", "すれ違い"},
    {"Dating", "恋人"},
    {"Divorced", "別れた"},
    {"Finished", "結末を迎えた"},
}};

// A number as the sheet shows it: whole numbers without a decimal, others with one.
std::string number(float value) {
    // The 0.05 limit matches rounding to one decimal: 12.96 becomes "13" rather than "13.0", while
    // 12.5 keeps its decimal. Going through an integer also turns -0.02 into "0" without a minus
    // sign.
    const float rounded = std::round(value);
    return std::abs(value - rounded) < 0.05f ? std::to_string(static_cast<long long>(rounded)) : eng::text::formatFixed1(value);
}

// Puts separators between pieces only, and gives the word for none when there is nothing to list.
std::string joined(const std::vector<std::string>& pieces) {
    std::string out;
    for (const auto& piece : pieces) {
        if (!out.empty()) out += kListSeparator;
        out += piece;
    }
    return out.empty() ? kNone : out;
}

void setText(eng::Object& sheet, const std::string& path, const std::string& text) {
    if (eng::Object* o = sheet.path(path)) o->require<eng::Label>().text = text;
}

} // namespace

// A date packs grade, month and week as digits: 3123 gives 3, then 312 % 100 = 12, then 3.
// Graduation is tested first, so that day and any later number show the word instead of being
// split.
std::string StatusPage::dateText(int date) {
    if (date >= calendar::kGraduationDay) return kGraduation;
    const int grade = date / 1000;
    const int month = date / 10 % 100;
    const int week = date % 10;
    return std::to_string(grade) + "年 " + std::to_string(month) + "月 " + std::to_string(week) + "週目";
}

std::string StatusPage::gaugeText(float value, float maximum) { return number(value) + " / " + number(maximum); }

std::string StatusPage::subjectsText(const Mystatus& r) {
    return "国語　" + number(r.Japanese) + "\n数学　" + number(r.Math) + "\n理科　" + number(r.Science) + "\n社会　" +
           number(r.Social) + "\n英語　" + number(r.English);
}

std::string StatusPage::itemsText(const std::vector<std::string>& items) {
    // One entry per kind, in the order first held, with the count of pieces.
    std::vector<std::pair<std::string, int>> counted;
    // A plain search keeps the order of first appearance, which a sorted map would lose. Items A,
    // B, A come out as A×2 and then B; a single piece carries no count.
    for (const auto& item : items) {
        auto it = std::find_if(counted.begin(), counted.end(), [&](const auto& entry) { return entry.first == item; });
        if (it == counted.end()) {
            counted.emplace_back(item, 1);
        } else {
            ++it->second;
        }
    }
    std::vector<std::string> pieces;
    for (const auto& [item, count] : counted) pieces.push_back(count > 1 ? item + "×" + std::to_string(count) : item);
    return joined(pieces);
}

// Unlike items, repeated entries are not merged.
std::string StatusPage::movesText(const std::vector<std::string>& moves) { return joined(moves); }

// The returned view points into the constant table, so it stays valid after the call.
std::string_view StatusPage::roadWord(std::string_view flagState) {
    for (const auto& [state, word] : kRoadWords) {
        if (state == flagState) return word;
    }
    return kRoadWords.front().second;
}

std::vector<std::string> StatusPage::peopleLines(const eng::World& world, const Mystatus& r) {
    std::vector<std::string> lines;
    for (std::size_t slot = 0; slot < r.HumanList.size(); ++slot) {
        const std::string& key = r.HumanList[slot];
        // The next conversation's number is 1 until the first one has been seen.
        if (key == kEmptySlot || r.humancountflag[slot] <= 1) continue;
        // A missing display name falls back to the key, and a missing flag state to the table's
        // first state, so each person who passes the check above gets a line.
        const std::string name = characterName(world, key).value_or(key);
        const auto state = r.flagStateOf(key);
        lines.push_back(name + std::string(kNameGap) + std::string(roadWord(state.value_or(std::string(kRoadWords.front().first)))));
    }
    return lines;
}

void StatusPage::start() {
    const Mystatus& r = saveStore(world()).Status;
    eng::Object& sheet = object();
    // Labels are addressed as "StatusPageFrame/StatusName" and so on, relative to the object this
    // component sits on.
    const std::string frame = std::string(kStatusPage) + "Frame/";
    setText(sheet, frame + kStatusName, r.NAME);
    setText(sheet, frame + kStatusDate, dateText(r.Date));
    setText(sheet, frame + kStatusHp, gaugeText(r.HP, r.MAXHP));
    setText(sheet, frame + kStatusMp, gaugeText(r.MENTAL, r.MAXMENTAL));
    setText(sheet, frame + kStatusSubjects, subjectsText(r));
    setText(sheet, frame + kStatusItems, itemsText(r.ItemList));
    setText(sheet, frame + kStatusMoves, movesText(r.KillList));
    const auto people = peopleLines(world(), r);
    // Columns filled one after the other, as many lines to each as the people need.
    std::array<std::string, kPeopleColumns> columns;
    // Division rounded up: 7 people give (7 + 2) / 3 = 3 a column, filled 3, 3 and 1. This keeps i
    // / perColumn below the column count. With nobody it is 0, but then the loop that divides by
    // it does not run.
    const std::size_t perColumn = (people.size() + kPeopleColumns - 1) / kPeopleColumns;
    for (std::size_t i = 0; i < people.size(); ++i) {
        std::string& column = columns[i / perColumn];
        if (!column.empty()) column += "\n";
        column += people[i];
    }
    if (people.empty()) columns[0] = kNobodyYet;
    // Writes unused columns too, so an empty string replaces whatever text their labels had.
    for (std::size_t c = 0; c < kPeopleColumns; ++c) setText(sheet, frame + kStatusPeople + std::to_string(c), columns[c]);
}

} // namespace seishun
