#include "scenes/SceneRegistry.h"

#include "collection/Review.h"
#include "collection/ReviewEachCard.h"
#include "collection/SceneView.h"
#include "platform/widgets/GridContainer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "scenes/CollectionLayout.h"
#include "scenes/CollectionTemplates.h"
#include "scenes/SetupWidgets.h"

// The review of past students: their cards four to a row, two rows to a page; a tapped card
// opens the student's record card with the scores, the career and the friends' pictures.
namespace seishun {

namespace {

using collection::kAccent;
using collection::kFaint;
using collection::kInk;
using collection::makeText;

constexpr eng::Vec2 kCardSize{150, 150};
constexpr eng::Vec2 kPanelSize{720, 400};
constexpr float kLeftX = -250;
constexpr float kRightX = 95;
constexpr float kRightWidth = 470;
constexpr eng::Vec3 kClosePosition{0, -163, 0};

// Up to 30 friends: two rows of fifteen small portraits across the card, under their keys.
constexpr int kFriendColumns = 15;
constexpr eng::Vec2 kFriendCell{40, 40};
constexpr eng::Vec2 kFriendSpacing{4, 4};
constexpr float kFriendsTop = -52;

void buildRecordCard(eng::World& world, eng::Object& canvas, eng::Object& playerPic) {
    const auto card = collection::makeCardPanel(world, canvas, "RecordCard", kPanelSize, kClosePosition);
    eng::Object& face = card.face;
    setup::makePicture(world, face, "Face", "", {130, 130}, {kLeftX, 105, 0}).require<eng::Image>().preserveAspect = true;

    makeText(world, face, "Name", "", {kRightWidth, 40}, {kRightX, 155, 0}, 28, kInk);
    makeText(world, face, "ShinroLabel", "進路", {70, 30}, {kRightX - kRightWidth / 2 + 35, 112, 0}, 18, kFaint);
    makeText(world, face, "Shinro", "", {kRightWidth - 70, 34}, {kRightX + 35, 112, 0}, 24, kAccent);
    collection::makeScoreRow(world, face, {kRightX, 52}, 90, 5);

    const float friendsWidth = kFriendColumns * kFriendCell.x + (kFriendColumns - 1) * kFriendSpacing.x;
    makeText(world, face, "FriendsLabel", "最後まで仲良しだった人", {friendsWidth, 26}, {0, 2, 0}, 18, kAccent);
    makeText(world, face, "Comment", "", {friendsWidth, 34}, {0, -30, 0}, 13, kFaint);
    eng::Object& friends = world.create("Friends", &face);
    auto& grid = friends.add<eng::GridContainer>();
    grid.columns = kFriendColumns;
    grid.cellSize = kFriendCell;
    grid.spacing = kFriendSpacing;
    friends.localPosition = {-friendsWidth / 2, kFriendsTop, 0};
    friends.size = {0, 0};

    auto& filler = collection::bindFiller<ReviewEachCard>(card.close, eng::Key::Escape);
    filler.IDCard = card.panel.ref();
    filler.forimage = kFriendPictureTemplate;
    filler.Box = friends.ref();
    filler.PlayerPic = eng::refTo(playerPic.require<eng::Image>());
}

} // namespace

void buildReview(eng::World& world) {
    const auto frame = collection::makeAlbumFrame(world, "卒業生", kCardSize);
    auto& review = collection::bindAlbum<Review>(frame, kReviewCardTemplate);
    eng::Object& nobody = makeText(world, frame.all, "NobodyYet", "卒業した生徒は、まだいません。\n三年間を過ごした生徒が、ここに記録されます。",
                                   {600, 90}, {0, 20, 0}, 24, kFaint, true)
                              .object();
    nobody.setActive(false);
    review.NobodyYet = nobody.ref();

    // Not drawn: it only holds the face that every past student is shown with.
    eng::Object& playerPic = world.create("PlayerPic", &frame.all);
    playerPic.add<eng::Image>(kPastStudentPicture);
    playerPic.setActive(false);

    eng::Object& cardCanvas = makeCanvas(world, "CardCanvas", 2);
    buildRecordCard(world, cardCanvas, playerPic);
}

} // namespace seishun
