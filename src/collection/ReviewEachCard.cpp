/*
 * Writes a past student's record onto the card panel and manages the friend pictures shown there.
 * Writing() turns the opening card's name into an index into the records, fills the text lines,
 * then replaces the pictures left from the last opening. Nakayoshis tracks the pictures made, so
 * that both a new Writing() and the close button can destroy them.
 */
#include "collection/ReviewEachCard.h"

#include "collection/CardFace.h"
#include "collection/Human.h"
#include "flow/StatusBox.h"
#include "platform/EngineError.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/widgets/Image.h"
#include "state/BiggestSave.h"

#include <charconv>

namespace seishun {

namespace {

constexpr std::string_view kNamePrefix = "氏名:";
constexpr std::string_view kFigureFolder = "NewConv/";
constexpr std::string_view kFigureSuffix = "_";
constexpr std::string_view kFriendSeparator = "/";

// Strips the card prefix and demands that the whole rest be a number: "Humans 12" gives 12, while
// "Humans 12a" stops parsing before the end and throws, as does a name with nothing after the
// prefix.
std::size_t entryIndex(const std::string& cardName) {
    const std::string digits = eng::text::removeAll(cardName, kHumanCardPrefix);
    std::size_t k = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
    if (fault != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        throw eng::EngineError("the card '" + cardName + "' names no finished student");
    }
    return k;
}

} // namespace

void ReviewEachCard::Writing() {
    BiggestSave& records = recordsStore(world());
    BigSave = eng::refTo(records);
    const std::size_t k = entryIndex(Name);
    const auto& students = records.BigData.ZezirizusList;
    if (k >= students.size()) throw eng::EngineError("no finished student " + std::to_string(k));
    const ValueList& student = students[k];

    eng::Object& face = cards::faceOf(IDCard);
    cards::setLine(face, "JapaneseNum", cards::recordScore(student.Japanese));
    cards::setLine(face, "MathNum", cards::recordScore(student.Math));
    cards::setLine(face, "EnglishNum", cards::recordScore(student.English));
    cards::setLine(face, "ScienceNum", cards::recordScore(student.Science));
    cards::setLine(face, "SocialNum", cards::recordScore(student.Social));
    cards::setLine(face, "Name", std::string(kNamePrefix) + student.Name);
    cards::setLine(face, "Shinro", student.End);
    cards::setLine(face, "Comment", student.finishedpeople);
    const eng::Image* player = PlayerPic.get();
    cards::setPicture(face, "Face", player != nullptr ? player->picture : std::string());

    // A card opened again shows only its own student's friends.
    removePictures();
    // Besides having no friends to show, an empty string would make substr(1) below throw.
    if (student.finishedpeople.empty()) return;
    // The first character is dropped as the leading separator: "/A/B" becomes "A/B" and splits
    // into the keys A and B.
    const auto keys = eng::text::regexSplit(student.finishedpeople.substr(1), eng::text::regexEscape(kFriendSeparator));
    for (std::size_t i = 0; i < keys.size() && i < kMostFriends; ++i) addPicture(keys[i]);
}

// A missing figure costs only that one picture and is logged, but a missing container or template
// throws, since no picture could be made without them.
void ReviewEachCard::addPicture(const std::string& key) {
    const std::string picture = std::string(kFigureFolder) + key + std::string(kFigureSuffix);
    if (key.empty() || !world().assets().pictureExists(picture)) {
        world().log().error("no figure '" + picture + "' for a friend of a past student; skipped");
        return;
    }
    eng::Object* box = Box.get();
    if (box == nullptr) throw eng::EngineError("the record card has no container for the pictures");
    eng::Object* made = world().instantiate(forimage, box);
    if (made == nullptr) throw eng::EngineError("no picture template '" + forimage + "'");
    made->require<eng::Image>().picture = picture;
    Nakayoshis.push_back(made->ref());
}

void ReviewEachCard::removePictures() {
    for (const auto& picture : Nakayoshis) {
        // A picture may already be gone, so each handle is checked before its object is destroyed.
        if (eng::Object* o = picture.get()) world().destroy(*o);
    }
    Nakayoshis.clear();
}

void ReviewEachCard::Onclick(eng::Object& pressed) {
    if (pressed.name() != "CloseButton") return;
    removePictures();
    if (eng::Object* card = IDCard.get()) card->setActive(false);
}

} // namespace seishun
