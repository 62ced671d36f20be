/*
 * Pages through an album by destroying the cards on show and making those of the next or previous
 * page. Page number and card list are kept by the album on "All", to which the copies on the
 * buttons pass their presses. Making a page only appends to the card list, so the old cards must
 * be destroyed first.
 */
#include "collection/CardAlbum.h"

#include "platform/EngineError.h"
#include "platform/World.h"
#include "platform/widgets/Label.h"
#include "state/SceneNames.h"

namespace seishun {

namespace {
constexpr std::string_view kAlbumHolder = "All";
}

bool CardAlbum::holdsPages() const { return object().name() == kAlbumHolder; }

CardAlbum& CardAlbum::albumOnAll() const { return world().require(kAlbumHolder).require<CardAlbum>(); }

void CardAlbum::RightMaking() {
    page = page < MaxPage ? page + 1 : 1;
    makePage();
}

void CardAlbum::LeftMaking() {
    // Page 0, before a first page is made, also leads to the last page.
    page = page > 1 ? page - 1 : MaxPage;
    makePage();
}

void CardAlbum::makePage() {
    if (eng::Label* number = PageNum.get()) number->text = std::to_string(page);
    if (eng::Label* count = PageCount.get()) count->text = "/ " + std::to_string(MaxPage);
    for (int i = 0; i < kCardsPerPage; ++i) {
        // Entries count from 0: page 3 starts at 16, so with 22 entries it makes cards 16 to 21
        // and skips its last two places.
        const long long k = static_cast<long long>(kCardsPerPage) * (page - 1) + i;
        if (k >= ALLCHARACTER) continue;
        if (eng::Object* card = makeCard(static_cast<int>(k))) TempList.push_back(card->ref());
    }
}

eng::Object& CardAlbum::cardFromTemplate(const std::string& name) {
    eng::Object* box = Box.get();
    if (box == nullptr) throw eng::EngineError("the album has no card container");
    eng::Object* card = world().instantiate(ppp, box);
    if (card == nullptr) throw eng::EngineError("no card template '" + ppp + "'");
    card->setName(name);
    return *card;
}

void CardAlbum::DestroyNow() {
    CardAlbum& album = albumOnAll();
    for (const auto& card : album.TempList) {
        // A recorded card may already be gone, in which case its reference gives null and is
        // passed over.
        if (eng::Object* o = card.get()) world().destroy(*o);
    }
    album.TempList.clear();
}

void CardAlbum::Onclick(eng::Object& pressed) {
    const std::string& name = pressed.name();
    if (name == "RightButton") {
        // This must precede the paging call, since it destroys whatever the list holds and would
        // take the new cards with it.
        DestroyNow();
        albumOnAll().RightMaking();
    } else if (name == "LeftButton") {
        DestroyNow();
        albumOnAll().LeftMaking();
    } else if (name == "ChangeScene") {
        world().loadScene(kMenuScene);
    }
}

} // namespace seishun
