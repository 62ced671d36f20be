/*
 * Opens, fills and closes the card of the current student according to the name of the pressed
 * button. Writing() reads the saved status afresh and sends each value to a named line of the
 * card's face, so nothing shown is cached between openings.
 */
#include "collection/StudentCard.h"

#include "collection/CardFace.h"
#include "flow/StatusBox.h"
#include "platform/Object.h"
#include "state/DataSaver_Loader.h"

namespace seishun {

namespace {
constexpr std::string_view kNamePrefix = "氏名:    ";
constexpr std::string_view kMoveSeparator = "/";
constexpr std::string_view kNoMoves = "何もなし";
} // namespace

void StudentCard::Onclick(eng::Object& pressed) {
    const std::string& name = pressed.name();
    if (name == "OpenButton") {
        if (eng::Object* card = IDCard.get()) card->setActive(true);
        Writing();
    } else if (name == "CloseButton") {
        if (eng::Object* card = IDCard.get()) card->setActive(false);
    }
}

void StudentCard::Writing() {
    DataSaver_Loader& store = saveStore(world());
    status = eng::refTo(store);
    const Mystatus& s = store.Status;
    eng::Object& face = cards::faceOf(IDCard);
    cards::setLine(face, "MainName", std::string(kNamePrefix) + s.NAME);
    cards::setLine(face, "JapaneseNum", cards::studentScore(s.Japanese));
    cards::setLine(face, "MathNum", cards::studentScore(s.Math));
    cards::setLine(face, "EnglishNum", cards::studentScore(s.English));
    cards::setLine(face, "ScienceNum", cards::studentScore(s.Science));
    cards::setLine(face, "SocialNum", cards::studentScore(s.Social));
    std::string moves;
    // The separator goes before every move but the first, so moves A and B give "A/B" with no
    // trailing slash.
    for (std::size_t i = 0; i < s.KillList.size(); ++i) {
        if (i > 0) moves += kMoveSeparator;
        moves += s.KillList[i];
    }
    // With no moves the line gets a fixed text, which also replaces whatever an earlier writing
    // left there.
    cards::setLine(face, "HissatuName", s.KillList.empty() ? std::string(kNoMoves) : moves);
}

} // namespace seishun
