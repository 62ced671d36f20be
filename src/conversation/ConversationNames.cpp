#include "conversation/ConversationNames.h"

#include "platform/Text.h"

#include <array>

namespace seishun {

namespace {

constexpr std::string_view kEndingWord = "Ending";
constexpr std::string_view kEndingHead = "Endin";

constexpr std::string_view kDatedFolder = "StaticEvent";
constexpr std::string_view kGeneralFolder = "General";
constexpr std::string_view kSpecialFolder = "Special";
constexpr std::string_view kEndingFolder = "Ending";
constexpr std::string_view kCenterFolder = "CenterFinished";
constexpr std::string_view kHintFolder = "Hint";
constexpr std::string_view kHintHead = "Hint";  // four characters only
constexpr std::string_view kShortUniversityNames[] = {"Keio", "Oyu"};

constexpr unsigned ruleBit(FolderRule rule) { return 1U << static_cast<unsigned>(rule); }
constexpr unsigned kSelector = ruleBit(FolderRule::Selector);
constexpr unsigned kChoice = ruleBit(FolderRule::ChoiceButton);
constexpr unsigned kChance = ruleBit(FolderRule::ChanceChoiceButton);
constexpr unsigned kEvery = kSelector | kChoice | kChance;

// One row of the folder tables: the first characters of a stem, the folder, and the rules that
// hold the row. Rows are tried in order; the first that matches gives the folder.
struct FolderRow {
    std::array<std::string_view, 5> heads;  // unused places stay empty
    std::string_view folder;
    unsigned rules;
};

const std::array kRows = {
    FolderRow{{"Stati"}, kDatedFolder, kEvery},
    FolderRow{{"Statu", "Test_", "Studi", "Clube", "Leste"}, kGeneralFolder, kEvery},
    FolderRow{{"Koshi", "NoKos", "Owaka", "NoGir"}, kSpecialFolder, kEvery},
    FolderRow{{"Draft"}, kSpecialFolder, kSelector | kChance},
    // The selector files the second-stage results under the dated events; the chance-choice
    // button files "Tokyo..." with the other university words.
    FolderRow{{"Tokyo", "Sonot", "Sotsu"}, kDatedFolder, kSelector},
    FolderRow{{kEndingHead}, kEndingFolder, kSelector | kChance},
    FolderRow{{"Tokyo"}, kCenterFolder, kChance},
    FolderRow{{"Hikik"}, kEndingFolder, kSelector},
    FolderRow{{"InCor"}, kSpecialFolder, kSelector},
};

// The university words of the application choices, a row of the selector and of the
// chance-choice button (tried after the rows above; no head is in both).
constexpr std::string_view kUniversityHeads[] = {"Akaya", "Huyut", "Karas", "Kinyu", "Kyuga", "Kyusy",
                                                  "Osaka", "Reiwa", "Ronin", "Tohok", "Tyaok", "Wased"};

// The first `count` characters (code points) of `text`, or nothing when it is shorter.
std::string head(const std::vector<std::string>& characters, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count && i < characters.size(); ++i) out += characters[i];
    return out;
}

std::size_t minimumStem(FolderRule rule) { return rule == FolderRule::ChoiceButton ? 6 : 5; }

// The folder the rows of a rule give a stem; the stem itself when no row matches.
std::string matchRows(const std::string& stemText, FolderRule rule) {
    const auto characters = eng::text::characters(stemText);
    if (characters.size() < minimumStem(rule)) return stemText;
    const std::string five = head(characters, 5);
    for (const auto& row : kRows) {
        if ((row.rules & ruleBit(rule)) == 0) continue;
        for (const auto h : row.heads) {
            if (!h.empty() && h == five) return std::string(row.folder);
        }
    }
    if (rule != FolderRule::ChoiceButton) {
        for (const auto h : kUniversityHeads) {
            if (h == five) return std::string(kCenterFolder);
        }
    }
    if (rule == FolderRule::Selector) {
        if (head(characters, 4) == kHintHead) return std::string(kHintFolder);
        if (characters.size() >= 6 && eng::text::endsWith(stemText, kEndingWord)) return std::string(kEndingFolder);
    }
    return stemText;
}

} // namespace

std::string ConversationNames::stem(std::string_view name, StemDigits digits) {
    std::string out = eng::text::removeAll(std::string(name), "Good");
    out = eng::text::removeAll(std::move(out), "Bad");
    out = eng::text::removeAll(std::move(out), "-");
    const char last = digits == StemDigits::All ? '9' : '7';
    for (char d = '0'; d <= last; ++d) out = eng::text::removeAll(std::move(out), std::string_view(&d, 1));
    return out;
}

std::string ConversationNames::folderOf(std::string_view name, FolderRule rule) {
    std::string folder = matchRows(stem(name, StemDigits::All), rule);
    if (rule != FolderRule::ChoiceButton) {
        for (const auto shortName : kShortUniversityNames) {
            if (folder == shortName) return std::string(kCenterFolder);
        }
    }
    return folder;
}

std::optional<std::string> ConversationNames::renamedEnding(std::string_view name) {
    const auto characters = eng::text::characters(stem(name, StemDigits::All));
    if (characters.size() < 5 || head(characters, 5) != kEndingHead) return std::nullopt;
    if (eng::text::startsWith(name, kEndingSave)) return std::string(name);
    return eng::text::removeAll(std::string(name), kEndingWord) + std::string(kEndingWord);
}

std::string ConversationNames::templatePath(std::string_view folder, std::string_view name) {
    return std::string(kTemplateFolder) + std::string(folder) + "/" + std::string(name);
}

std::string ConversationNames::nextEpisodeName(std::string_view character, int count, Bifurcation state) {
    return eng::text::removeAll(std::string(character) + std::to_string(count + 1) + std::string(enumName(state)),
                                enumName(Bifurcation::Null));
}

std::string ConversationNames::withoutClone(std::string_view objectName) {
    return eng::text::removeAll(std::string(objectName), "(Clone)");
}

} // namespace seishun
