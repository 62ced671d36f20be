#include "scenes/CollectionTemplates.h"

#include "collection/OnCard.h"
#include "collection/ReviewOnCard.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "scenes/CollectionLayout.h"

namespace seishun {

namespace {

constexpr eng::Color kPlate{255, 255, 255, 215};

template <class Handler>
void bindCard(eng::Object& card) {
    Handler& handler = card.add<Handler>();
    card.add<eng::Button>([target = eng::refTo(handler)](eng::Object& pressed) {
        if (Handler* h = target.get()) h->OnClick(pressed);
    });
}

// A portrait card: the character's face fills the card; the number sits on a plate at its
// foot, and a lock in its corner while the character's story is not yet completed.
void fillDictionaryCard(eng::World& world, eng::Object& card) {
    card.size = {150, 150};
    card.add<eng::Image>().preserveAspect = true;
    eng::Object& plate = world.create("NumberPlate", &card);
    plate.add<eng::Image>().fill = kPlate;
    plate.localPosition = {0, -56, 0};
    plate.size = {96, 28};
    collection::makeText(world, card, "Text", "", {96, 28}, {0, -56, 0}, 19, collection::kInk, true);
    eng::Object& lock = world.create("Lock", &card);
    lock.add<eng::Image>("UI/Lock").preserveAspect = true;
    lock.localPosition = {52, 52, 0};
    lock.size = {38, 38};
    bindCard<OnCard>(card);
}

// A student card: a plain plate with the past student's face, the number and the name.
void fillReviewCard(eng::World& world, eng::Object& card) {
    card.size = {150, 150};
    card.add<eng::Image>().fill = kPlate;
    eng::Object& face = world.create("Portrait", &card);
    face.add<eng::Image>(kPastStudentPicture).preserveAspect = true;
    face.localPosition = {0, 28, 0};
    face.size = {78, 78};
    collection::makeText(world, card, "Text", "", {136, 56}, {0, -40, 0}, 18, collection::kInk, true);
    bindCard<ReviewOnCard>(card);
}

void fillFriendPicture(eng::Object& picture) {
    picture.size = {40, 40};
    picture.add<eng::Image>().preserveAspect = true;
}

} // namespace

void registerCollectionTemplates(eng::World& world) {
    world.registerTemplate(kDictionaryCardTemplate, [](eng::Object& root) { fillDictionaryCard(root.world(), root); });
    world.registerTemplate(kReviewCardTemplate, [](eng::Object& root) { fillReviewCard(root.world(), root); });
    world.registerTemplate(kFriendPictureTemplate, [](eng::Object& root) { fillFriendPicture(root); });
}

} // namespace seishun
