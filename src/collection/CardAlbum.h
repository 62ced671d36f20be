#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class Object;
} // namespace eng

namespace seishun {

// An album of cards, eight to a page: the paging shared by the character dictionary and the
// review of past students. The page state is the one held by the album on the object "All";
// each page control carries its own copy of the album's class, whose handler tells the control
// by its name and always works on the state of "All".
class CardAlbum : public eng::Component {
public:
    static constexpr int kCardsPerPage = 8;

    // Scene references (set by the scene builder)
    eng::Ref<eng::Label> PageNum;    // shows the page number
    eng::Ref<eng::Label> PageCount;  // shows "/ " and the number of pages beside it, if set
    std::string ppp;               // template of a card
    eng::Ref<eng::Object> Box;     // lays the cards out

    // Pages
    int page = 0;  // the page shown, from 1; 0 before the first page is made
    std::vector<eng::Ref<eng::Object>> TempList;  // the cards made so far
    int ALLCHARACTER = 0;                          // the number of entries
    int MaxPage = 1;

    // The next page (after the last, the first) with its cards.
    void RightMaking();
    // The previous page (before the first, the last) with its cards.
    void LeftMaking();
    // Removes the cards recorded by the album on "All".
    void DestroyNow();
    // The page controls, by the pressed object's name: "RightButton", "LeftButton",
    // "ChangeScene" (back to the menu); other names do nothing.
    void Onclick(eng::Object& pressed);

protected:
    CardAlbum() = default;
    // True for the album on "All", which holds the page state; the copies on the page controls
    // only handle presses.
    [[nodiscard]] bool holdsPages() const;
    // Makes the card of entry k (counting from 0, below ALLCHARACTER) from `ppp` under `Box`.
    // Returns null when the entry cannot be shown; the page goes on with the next one.
    virtual eng::Object* makeCard(int k) = 0;
    // A card made from `ppp` under `Box`, keeping its local values, named `name`.
    eng::Object& cardFromTemplate(const std::string& name);

private:
    void makePage();
    [[nodiscard]] CardAlbum& albumOnAll() const;
};

} // namespace seishun
