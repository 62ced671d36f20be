#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Image;
}

namespace seishun {

class BiggestSave;

// Fills and closes the record card of a past student: the five scores, the name, the career
// and the characters the student ended up close to, with their pictures.
class ReviewEachCard final : public eng::Component {
public:
    static constexpr std::size_t kMostFriends = 30;

    eng::Ref<eng::Object> IDCard;  // the record card panel (scene reference)
    std::string Name;              // the card that opened it: "Humans " + entry index
    eng::Ref<BiggestSave> BigSave;
    std::string forimage;                          // template of a character picture
    eng::Ref<eng::Object> Box;                     // holds the character pictures
    std::vector<eng::Ref<eng::Object>> Nakayoshis;  // the character pictures made
    eng::Ref<eng::Image> PlayerPic;                // its picture is every past student's face

    // Rewrites the record card for the student named by `Name`. A friend whose figure
    // "NewConv/" + key + "_" cannot be loaded is skipped.
    void Writing();
    // "CloseButton" removes the pictures and hides the record card; other names do nothing.
    void Onclick(eng::Object& pressed);

private:
    void removePictures();
    void addPicture(const std::string& key);
};

} // namespace seishun
