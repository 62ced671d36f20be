/*
 * Lays out the help overlay as a two-column table, with the keys on the left and their effect on
 * the right. registerHelp stores fill under the help template's name; fill has makeOverlayOn
 * prepare the root and then writes one pair of labels per table entry into the frame it returns.
 */
#include "scenes/HelpWidgets.h"

#include "flow/GameKeys.h"
#include "flow/Overlay.h"
#include "platform/World.h"
#include "scenes/OverlayWidgets.h"
#include "scenes/SetupWidgets.h"

#include <string>

namespace seishun {

namespace {

constexpr const char* kTitle = "操作のしかた";
constexpr int kHelpLayer = 15;  // above every screen and its panels, below the screenshot note
constexpr float kPoints = 14;
constexpr float kRowHeight = 21;
// Rows go down from here by kRowHeight. The 13 entries end at 130 - 12 * 21 = -122; each further
// entry needs another 21 units below that.
constexpr float kFirstRowY = 130;
constexpr float kKeyX = -162;  // the keys right-aligned against the middle, what they do after
constexpr eng::Vec2 kKeySize{310, 21};
// The key column ends at -162 + 155 = -7 and this one starts at 172 - 160 = 12, so 19 units part
// the two texts. Changing a width moves both edges of its column, so its centre must be changed
// along with it.
constexpr float kWhatX = 172;
constexpr eng::Vec2 kWhatSize{320, 21};
constexpr eng::Color kKeyColour{206, 84, 124, 255};

// Every key and control of the game, with what it does.
struct HelpEntry {
    const char* keys;
    const char* what;
};
constexpr HelpEntry kEntries[] = {
    {"クリック・タップ／Enter／Space", "文章を進める・ボタンを押す"},
    {"Esc", "もどる・閉じる"},
    {"ホイール上／Page Up／「ログ」", "これまでの会話を読み返す"},
    {"ホイール／ドラッグ／↑↓／Home／End", "会話のログを動かす"},
    {"A／「オート」", "文章を自動で進める"},
    {"Ctrl（押している間）／「スキップ」", "読んだ文章をとばす"},
    {"↑↓←→／W A S D", "試験の迷路を歩く"},
    {"F1／「？」", "この説明を見る"},
    {"S／PrtSc", "スクリーンショットを撮る"},
    {"F11／Alt+Enter", "全画面を切り替える"},
    {"M", "音楽を消す・戻す"},
    {"「設定」（メニュー・週の画面）", "文字の速さや音量を変える"},
    {"「ステータス」（週の画面）", "生徒のようすを見る"},
};

void fill(eng::World& world, eng::Object& root) {
    eng::Object& frame = makeOverlayOn(world, root, kHelp, kHelpLayer, kTitle, &Overlay::destroy);
    float y = kFirstRowY;
    for (const HelpEntry& entry : kEntries) {
        setup::makeLabel(world, frame, "HelpKeys", entry.keys, kKeySize, {kKeyX, y, 0},
                         {.points = kPoints, .color = kKeyColour, .align = eng::TextAlign::Right});
        setup::makeLabel(world, frame, "HelpWhat", entry.what, kWhatSize, {kWhatX, y, 0}, {.points = kPoints, .align = eng::TextAlign::Left});
        y -= kRowHeight;
    }
}

} // namespace

void registerHelp(eng::World& world) {
    world.registerTemplate(kHelpTemplate, [](eng::Object& root) { fill(root.world(), root); });
}

} // namespace seishun
