/*
 * Two constant tables translate by position: a kind number gives its picture and behaviour, and a
 * picture name gives a small reference number and back. The order of the entries is therefore part
 * of the meaning of every stored number. Input outside the tables yields nothing, or 0 for an
 * unknown name.
 */
#include "maze/MonsterKinds.h"

#include <algorithm>
#include <array>

namespace seishun {

namespace {

constexpr std::string_view kGray = "Enemy_All_Gray";
constexpr std::string_view kRed = "Enemy_Japanese_Red";
constexpr std::string_view kBlue = "Enemy_Math_Blue";
constexpr std::string_view kYellow = "Enemy_Social_Yellow";
constexpr std::string_view kPurple = "Enemy_English_Purple";
constexpr std::string_view kGreen = "Enemy_Science_Green";

// Position + 1 is the picture's reference number.
constexpr std::array<std::string_view, 6> kPictures = {kGray, kRed, kBlue, kYellow, kPurple, kGreen};

// Kinds 2 to 15, in order.
constexpr std::array<MonsterKind, 14> kKinds = {{
    {kGray, MonsterBehaviour::Stay},         // 2
    {kRed, MonsterBehaviour::Chase},         // 3
    {kRed, MonsterBehaviour::Chase},         // 4
    {kBlue, MonsterBehaviour::Chase},        // 5
    {kRed, MonsterBehaviour::Chase},         // 6
    {kYellow, MonsterBehaviour::Chase},      // 7
    {kPurple, MonsterBehaviour::Chase},      // 8
    {kPurple, MonsterBehaviour::RandomWalk}, // 9
    {kPurple, MonsterBehaviour::RandomWalk}, // 10
    {kGreen, MonsterBehaviour::Chase},       // 11
    {kRed, MonsterBehaviour::Flee},          // 12
    {kGreen, MonsterBehaviour::Chase},       // 13
    {kYellow, MonsterBehaviour::Chase},      // 14
    {kBlue, MonsterBehaviour::Chase},        // 15
}};

} // namespace

std::optional<MonsterKind> MonsterKinds::of(int kind) {
    if (kind < kFirstKind || kind > kLastKind) return std::nullopt;
    // Kind 2 reads entry 0 and kind 15 entry 13, so the table's length must follow kFirstKind and
    // kLastKind.
    return kKinds[static_cast<std::size_t>(kind - kFirstKind)];
}

eng::PictureRef MonsterKinds::referenceTo(std::string_view picture) {
    const auto found = std::find(kPictures.begin(), kPictures.end(), picture);
    // kBlue stands at position 2 and gets 3; the added 1 keeps 0 free for an unknown name.
    return {found == kPictures.end() ? 0 : static_cast<int>(found - kPictures.begin()) + 1};
}

std::optional<std::string_view> MonsterKinds::pictureOf(eng::PictureRef reference) {
    // Refusing 0 makes the answer for an unknown name come back as nothing.
    if (reference.instanceID < 1 || reference.instanceID > static_cast<int>(kPictures.size())) return std::nullopt;
    return kPictures[static_cast<std::size_t>(reference.instanceID - 1)];
}

} // namespace seishun
