#pragma once

#include "platform/World.h"

namespace seishun {

// The card templates of the dictionary and the review, and the friend picture of a record card.
inline constexpr const char* kDictionaryCardTemplate = "HumanCard";
inline constexpr const char* kReviewCardTemplate = "StudentRecordCard";
inline constexpr const char* kFriendPictureTemplate = "FriendPicture";

// The picture every past student is shown with.
inline constexpr const char* kPastStudentPicture = "UI/PastStudent";

void registerCollectionTemplates(eng::World& world);

} // namespace seishun
