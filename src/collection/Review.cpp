/*
 * Counts the finished students for the album's paging and makes one card per entry of the records.
 * Each card is named after its zero-based index, which ReviewEachCard later parses back to find
 * the student, while the visible number starts at 1.
 */
#include "collection/Review.h"

#include "collection/Human.h"
#include "flow/StatusBox.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/widgets/Label.h"
#include "state/BiggestSave.h"

#include <algorithm>
#include <limits>

namespace seishun {

void Review::start() {
    if (!holdsPages()) return;
    const std::size_t finished = recordsStore(world()).BigData.ZezirizusList.size();
    ALLCHARACTER = static_cast<int>(std::min<std::size_t>(finished, std::numeric_limits<int>::max()));
    // With no students this still gives one page.
    MaxPage = ALLCHARACTER / kCardsPerPage + 1;
    if (eng::Object* note = NobodyYet.get()) note->setActive(ALLCHARACTER == 0);
    RightMaking();
}

eng::Object* Review::makeCard(int k) {
    const auto& students = recordsStore(world()).BigData.ZezirizusList;
    // A negative k becomes a huge value in the cast, so it too yields no card.
    if (static_cast<std::size_t>(k) >= students.size()) return nullptr;
    eng::Object& card = cardFromTemplate(humanCardName(k));
    card.requireChild("Text").require<eng::Label>().text =
        "No." + std::to_string(k + 1) + "\n" + students[static_cast<std::size_t>(k)].Name;
    return &card;
}

} // namespace seishun
