/*
 * Supplies the shared album with character cards: it sets the entry and page counts, opens the
 * first page, and fills each card from the character's asset and the saved records.
 */
#include "collection/Dictionary.h"

#include "flow/StatusBox.h"
#include "platform/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"

namespace seishun {

namespace {
// Must agree with the character count: 22 cards at eight to a page fill pages of 8, 8 and 6.
constexpr int kDictionaryPages = 3;
constexpr std::string_view kLockChild = "Lock";
} // namespace

Dictionary::Dictionary() {
    ALLCHARACTER = kDictionaryCharacters;
    MaxPage = kDictionaryPages;
}

void Dictionary::start() {
    // The page starts at 0, so one step to the right makes page 1.
    if (holdsPages()) RightMaking();
}

eng::Object* Dictionary::makeCard(int k) {
    const int number = k + 1;
    const auto human = loadHuman(world(), humanCardName(number));
    if (!human) return nullptr;  // logged by the loader; the other cards are still shown
    eng::Object& card = cardFromTemplate(humanCardName(number));
    card.requireChild("Text").require<eng::Label>().text = "No." + std::to_string(number);
    card.require<eng::Image>().picture = human->sprite;
    const bool completed = storyCompleted(*human, saveStore(world()).Status, recordsStore(world()).BigData);
    // A card template without this child is accepted and simply shows no lock.
    if (eng::Object* lock = card.child(kLockChild)) lock->setActive(!completed);
    return &card;
}

} // namespace seishun
