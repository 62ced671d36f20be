/*
 * Fills the one identity card panel from a character's asset, with the extra text or a locked note
 * depending on the saved records, and hides it again on request. Name must be set before Writing
 * is called.
 */
#include "collection/EachCard.h"

#include "collection/CardFace.h"
#include "collection/Human.h"
#include "flow/StatusBox.h"
#include "platform/EngineError.h"
#include "platform/World.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"

namespace seishun {

namespace {
constexpr std::string_view kNamePrefix = "氏名:";
constexpr std::string_view kLockedNote = "Locked";  // stands where the extra description is not yet earned
} // namespace

void EachCard::Writing() {
    // Loaded before any line is touched, so a character that fails to load leaves the card as it
    // was.
    const auto human = loadHuman(world(), Name);
    if (!human) throw eng::EngineError("no character for the card '" + Name + "'");
    BiggestSave& records = recordsStore(world());
    DataSaver_Loader& store = saveStore(world());
    BigSave = eng::refTo(records);
    saveload = eng::refTo(store);

    eng::Object& face = cards::faceOf(IDCard);
    cards::setLine(face, "MainName", std::string(kNamePrefix) + human->NAME);
    cards::setLine(face, "HissatuName", human->setumei);
    cards::setPicture(face, "Face", human->sprite);
    cards::setLine(face, "BirthDayNum", human->Birth);
    cards::setLine(face, "Huri", human->Hurigana);
    const bool completed = storyCompleted(*human, store.Status, records.BigData);
    // The panel is reused from character to character, so a locked one must blank this line or the
    // previous character's text would remain.
    cards::setLine(face, "Tokutyou2", completed ? human->setumeiplus : std::string());
    face.requireChild(kLockedNote).setActive(!completed);
}

void EachCard::Onclick(eng::Object& pressed) {
    if (pressed.name() != "CloseButton") return;
    // The panel is only made inactive, so it can be filled and shown again.
    if (eng::Object* card = IDCard.get()) card->setActive(false);
}

} // namespace seishun
