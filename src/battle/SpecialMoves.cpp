/*
 * Builds the battle's list of special moves from a fixed table and finds a move in it by name. The
 * list is made on the first call and then kept for the rest of the program, so the spans and
 * pointers handed out stay valid.
 */
#include "battle/SpecialMoves.h"

#include "battle/Subjects.h"
#include "state/GameEnums.h"

#include <array>
#include <vector>

namespace seishun {

namespace {

struct MoveArt {
    Kills move;
    std::string_view pictureKey;
    int subject;
};

constexpr std::array<MoveArt, 5> kMoveArt = {{
    {Kills::KochoNoYume, "Kotyo", kJapaneseCode},
    {Kills::NapierNoHone, "Napia", kMathCode},
    {Kills::Subjunctive_mood, "Subjunctive", kEnglishCode},
    {Kills::MaxwellNoAkuma, "Maxwell", kScienceCode},
    {Kills::SekaishiNoShikaeshi, "World", kSocialCode},
}};

} // namespace

std::span<const SpecialMove> specialMoves() {
    // The lambda runs once, on the first call. The names become owned strings, while the picture
    // keys go on viewing the literals in kMoveArt.
    static const std::vector<SpecialMove> kMoves = [] {
        std::vector<SpecialMove> moves;
        for (const auto& art : kMoveArt) {
            // The record spells the third move with a hyphen, as conversations hand it out.
            const std::string_view name = art.move == Kills::Subjunctive_mood ? kSubjunctiveMoodText : enumName(art.move);
            moves.push_back({std::string(name), art.pictureKey, art.subject});
        }
        return moves;
    }();
    return kMoves;
}

// Compares the whole name, case included.
const SpecialMove* specialMoveNamed(std::string_view name) {
    for (const auto& move : specialMoves()) {
        if (move.name == name) return &move;
    }
    return nullptr;
}

} // namespace seishun
