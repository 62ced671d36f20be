/*
 * Tells the world how to build the battle's command buttons, message window and item tiles.
 * registerBattleTemplates stores a fill function under each template name; the function is handed
 * a root object and hangs pictures, labels and components on it. Tappable roots carry their own
 * handler component, which the button reaches through a handle tested for null at the press.
 */
#include "scenes/BattleTemplates.h"

#include "battle/BattleSceneNames.h"
#include "battle/MainBattle.h"
#include "battle/Message.h"
#include "items/Item.h"
#include "platform/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "scenes/SetupWidgets.h"

#include <array>

namespace seishun {

namespace {

constexpr eng::Color kSheet{250, 246, 244, 255};

struct CommandFace {
    const char* templateName;
    const char* caption;
};

constexpr std::array<CommandFace, 13> kCommands = {{
    {kFightTemplate, "たたかう"},
    {kConversationTemplate, "話す"},
    {kItemTemplate, "アイテム"},
    {kEscapeTemplate, "逃げる"},
    {kAttackTemplate, "攻撃"},
    {kWeaponTemplate, "必殺技"},
    {kDefenceTemplate, "防御"},
    {kBackTemplate, "もどる"},
    {kJapaneseTemplate, "国語"},
    {kMathTemplate, "数学"},
    {kEnglishTemplate, "英語"},
    {kScienceTemplate, "理科"},
    {kSocialTemplate, "社会"},
}};

// The caption keeps 10 units free at each side and 3 above and below, then rises by a twentieth of
// the height: on the 150 by 46 face the label is 130 by 40, lifted by 2.3.
void fillCommand(eng::Object& root, const char* text) {
    root.size = {kCommandWidth, kCommandHeight};
    root.add<eng::Image>("UI/Button");
    auto& battle = root.add<MainBattle>();
    root.add<eng::Button>([press = eng::refTo(battle)](eng::Object&) {
        if (MainBattle* b = press.get()) b->OnClick();
    });
    // The face's rim sits low in the picture; the caption is lifted to the middle of the face.
    setup::makeLabel(root.world(), root, "Text", text, {kCommandWidth - 20, kCommandHeight - 6}, {0, kCommandHeight * 0.05f, 0},
                     {.points = 22});
}

// fillCommand has to run first, since it adds the eng::Button that require looks up to give it the
// Escape key.
void fillBack(eng::Object& root) {
    fillCommand(root, "もどる");
    root.require<eng::Button>().keys = {eng::Key::Escape};
}

void fillMessage(eng::Object& root) {
    eng::World& world = root.world();
    // An opaque sheet under the window picture, so that the menu band below does not show through.
    eng::Object& panel = world.create("Panel", &root);
    panel.add<eng::Image>().fill = kSheet;
    panel.size = {760, 112};
    panel.localPosition = {0, -155, 0};
    eng::Object& frame = world.create("Frame", &panel);
    frame.add<eng::Image>("UI/MessageWindow");
    frame.size = {780, 130};
    eng::Object& text = world.create("Text", &panel);
    auto& label = text.add<eng::Label>("", 28, setup::kInk);
    label.verticalCenter = true;
    text.size = {700, 96};
    text.localPosition = {-10, 2, 0};
    eng::Object& icon = world.create("Image", &panel);
    icon.add<eng::Image>("UI/ClickIcon");
    icon.size = {26, 26};
    icon.localPosition = {350, -38, 0};
    auto& message = root.add<Message>();
    message.textSpeed = 0.05f;  // battle messages are short; a brisk typewriter keeps the fight moving
}

void fillItemButton(eng::Object& root) {
    eng::World& world = root.world();
    root.size = {kItemTileSize, kItemTileSize};
    root.add<eng::Image>("UI/Panel");
    auto& item = root.add<Item>();
    root.add<eng::Button>([press = eng::refTo(item)](eng::Object&) {
        if (Item* i = press.get()) i->OnClick();
    });
    // The 44-unit picture spans -14 to 30 and the name below it -32 to -16, so the two stay apart
    // within the 70-unit tile.
    eng::Object& picture = world.create(kItemButtonPicture, &root);
    picture.add<eng::Image>().preserveAspect = true;
    picture.size = {44, 44};
    picture.localPosition = {0, 8, 0};
    setup::makeLabel(world, root, "Text", "", {kItemTileSize - 4, 16}, {0, -24, 0}, {.points = 12});
}

} // namespace

void registerBattleTemplates(eng::World& world) {
    for (const auto& command : kCommands) {
        // Compares addresses, not text. It works because the table row holds the very pointer
        // kBackTemplate; a literal spelled out here with the same letters need not match.
        if (command.templateName == kBackTemplate) {
            world.registerTemplate(command.templateName, &fillBack);
        } else {
            // Only the caption's pointer is captured, which is enough because the captions are
            // string literals and last as long as the program.
            world.registerTemplate(command.templateName, [text = command.caption](eng::Object& root) { fillCommand(root, text); });
        }
    }
    world.registerTemplate(kBattleMessageTemplate, &fillMessage);
    world.registerTemplate(kItemButtonTemplate, &fillItemButton);
}

} // namespace seishun
