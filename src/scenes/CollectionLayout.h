#pragma once

#include "platform/Geometry.h"
#include "platform/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Key.h"

#include <array>

namespace eng {
class Label;
}

// The parts the dictionary, the review and the student card share, so that the three look
// alike: the album frame with its page controls, and the card panel that a card opens.
namespace seishun::collection {

inline constexpr const char* kCardTemplatePicture = "UI/Panel";

// The album frame: background, title, the object "All", the card container, the page number
// and the three page controls.
struct AlbumFrame {
    eng::Object& all;
    eng::Object& box;
    eng::Label& pageNum;
    eng::Label& pageCount;
    std::array<eng::Object*, 3> controls;  // "RightButton", "LeftButton", "ChangeScene"
};
inline constexpr std::array<eng::Key, 3> kAlbumKeys = {eng::Key::Right, eng::Key::Left, eng::Key::Escape};
[[nodiscard]] AlbumFrame makeAlbumFrame(eng::World& world, const char* title, eng::Vec2 cardSize);

// Puts the album's class on "All", with the frame's parts and the card template, and a copy on
// each page control that handles its presses.
template <class Album>
Album& bindAlbum(const AlbumFrame& frame, const char* cardTemplate) {
    Album& album = frame.all.add<Album>();
    album.PageNum = eng::refTo(frame.pageNum);
    album.PageCount = eng::refTo(frame.pageCount);
    album.ppp = cardTemplate;
    album.Box = frame.box.ref();
    for (std::size_t i = 0; i < frame.controls.size(); ++i) {
        auto& copy = frame.controls[i]->add<Album>();
        auto& button = frame.controls[i]->add<eng::Button>([handler = eng::refTo(copy)](eng::Object& pressed) {
            if (Album* a = handler.get()) a->Onclick(pressed);
        });
        button.keys = {kAlbumKeys[i]};
    }
    return album;
}

// A card panel, hidden: a shade over the screen that keeps taps from the page beneath, the
// face "BackGround" (a sheet of `size` whose children are the lines) and the control
// "CloseButton". The panel's third child is the close control, where its filler goes.
struct CardPanel {
    eng::Object& panel;
    eng::Object& face;
    eng::Object& close;
};
[[nodiscard]] CardPanel makeCardPanel(eng::World& world, eng::Object& parent, const char* name, eng::Vec2 size,
                                      eng::Vec3 closePosition);

// Binds a filler's press handler to a control, pressed also by `key` unless it is None.
template <class Filler>
Filler& bindFiller(eng::Object& control, eng::Key key) {
    Filler& filler = control.add<Filler>();
    auto& button = control.add<eng::Button>([handler = eng::refTo(filler)](eng::Object& pressed) {
        if (Filler* f = handler.get()) f->Onclick(pressed);
    });
    if (key != eng::Key::None) button.keys = {key};
    return filler;
}

// Text styles of the panels.
inline constexpr eng::Color kInk{48, 40, 64, 255};
inline constexpr eng::Color kAccent{200, 80, 120, 255};
inline constexpr eng::Color kFaint{130, 120, 140, 255};

// A label of `size` at `position`; wrapped at its width, from its top unless centred.
eng::Label& makeText(eng::World& world, eng::Object& parent, const char* name, std::string text, eng::Vec2 size,
                     eng::Vec3 position, float points, eng::Color colour = kInk, bool centred = false);

// The five subject scores in a row of plates, each with its caption over the line that the
// card fills ("JapaneseNum", "MathNum", "EnglishNum", "ScienceNum", "SocialNum"); the row is
// centred on `centre`.
void makeScoreRow(eng::World& world, eng::Object& face, eng::Vec2 centre, float plateWidth, float gap);

} // namespace seishun::collection
