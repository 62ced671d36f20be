#include "scenes/StudentCardPanel.h"

#include "collection/SceneView.h"
#include "collection/StudentCard.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "scenes/CollectionLayout.h"
#include "scenes/SetupWidgets.h"

#include <array>
#include <string>

namespace seishun {

namespace {

using collection::kAccent;
using collection::kFaint;
using collection::kInk;
using collection::makeText;

constexpr eng::Vec2 kPanelSize{600, 340};
constexpr eng::Vec3 kClosePosition{0, -126, 0};
constexpr eng::Vec2 kOpenSize{150, 44};
constexpr eng::Vec3 kOpenPosition{-318, 196, 0};
constexpr int kCardSortOrder = 3;

struct Subject {
    const char* line;
    const char* caption;
};
constexpr std::array<Subject, 5> kSubjects = {{{"JapaneseNum", "国語"},
                                               {"MathNum", "数学"},
                                               {"EnglishNum", "英語"},
                                               {"ScienceNum", "理科"},
                                               {"SocialNum", "社会"}}};
constexpr float kScoreWidth = 96;
constexpr float kScoreY = 36;

} // namespace

void buildStudentCard(eng::World& world, eng::Object& layer) {
    eng::Object& canvas = makeCanvas(world, "StudentCardCanvas", kCardSortOrder);
    const auto card = collection::makeCardPanel(world, canvas, "StudentIDCard", kPanelSize, kClosePosition);
    eng::Object& face = card.face;
    makeText(world, face, "Title", "生徒手帳", {520, 30}, {0, 128, 0}, 20, kAccent, true);
    makeText(world, face, "MainName", "", {500, 40}, {0, 92, 0}, 28, kInk, true);
    const float left = -(5 * kScoreWidth + 4 * 6) / 2;
    for (std::size_t i = 0; i < kSubjects.size(); ++i) {
        const float x = left + kScoreWidth / 2 + static_cast<float>(i) * (kScoreWidth + 6);
        setup::makePicture(world, face, std::string(kSubjects[i].line) + "Plate", "", {kScoreWidth, 66}, {x, kScoreY, 0})
            .require<eng::Image>()
            .fill = {250, 236, 242, 255};
        makeText(world, face, (std::string(kSubjects[i].line) + "Label").c_str(), kSubjects[i].caption, {kScoreWidth, 22},
                 {x, kScoreY + 18, 0}, 16, kFaint, true);
        makeText(world, face, kSubjects[i].line, "", {kScoreWidth, 34}, {x, kScoreY - 10, 0}, 26, kInk, true);
    }
    makeText(world, face, "HissatuLabel", "覚えた必殺技", {500, 26}, {0, -22, 0}, 18, kAccent, true);
    makeText(world, face, "HissatuName", "", {500, 56}, {0, -62, 0}, 20, kInk, true);

    auto& closer = collection::bindFiller<StudentCard>(card.close, eng::Key::Escape);
    closer.IDCard = card.panel.ref();
    eng::Object& open = setup::makeButtonFace(world, layer, "OpenButton", "生徒手帳", kOpenSize, kOpenPosition, 20, "UI/ButtonSmall");
    auto& opener = collection::bindFiller<StudentCard>(open, eng::Key::None);
    opener.IDCard = card.panel.ref();
}

} // namespace seishun
