/*
 * Runs the exam maze from set-up to departure. The set-up reads the record, builds the tiles, and
 * fills parallel lists in which one index stands for one monster; tokens follow at the end of the
 * frame. A press then drives a turn: positions change in the lists first, and placeToken moves the
 * tokens after them. The record gets its copy of the lists only when they are saved, whereas turn
 * and HP are changed in it directly. Both ways out, contact and time running out, block further
 * presses until the next scene loads.
 */
#include "maze/SuperMap.h"

#include "flow/AudioTry.h"
#include "flow/StatusBox.h"
#include "maze/MazeDates.h"
#include "maze/MazeSceneNames.h"
#include "maze/MonsterIdHolder.h"
#include "maze/MonsterKinds.h"
#include "maze/WallPicture.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/GridContainer.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SpriteRenderer.h"
#include "state/DataSaver_Loader.h"
#include "state/ExamResults.h"
#include "state/SceneNames.h"

#include <algorithm>
#include <cstdlib>

namespace seishun {

namespace {

// A gauge is 200 long at a maximum of 100 and grows to the right: placed at
// (width - 200) * 0.5 - 250, its left end stays at kGaugeLeftEdge (-350).
constexpr float kGaugeWidthPerHundred = 200;
constexpr float kHpGaugeY = 100;
constexpr float kMpGaugeY = 70;
// Tokens draw above the tiles.
constexpr int kTokenOrder = 1;
constexpr float kHpPerTurn = 3.0f;
constexpr double kTimeOverSeconds = 2;
// A random walker tries this many directions before it gives up for the turn.
constexpr int kRandomWalkTries = 101;

eng::Slider& requireSlider(const eng::World& world, const char* name) { return world.require(name).require<eng::Slider>(); }

// Returns the width as well, so that setUpGauges can pass the longer gauge on to the panel layout.
float sizeGauge(eng::Slider& gauge, float maximum, float value, float y) {
    gauge.setMaxValue(maximum);
    gauge.setValue(value);
    eng::Object& bar = gauge.object();
    const float width = SuperMap::gaugeWidth(maximum);
    bar.size.x = width;
    // The bar is placed by its middle: a maximum of 150 gives width 300 and x = -200, and -200 -
    // 150 is again -350.
    bar.localPosition = {(width - kGaugeWidthPerHundred) * 0.5f - 250.0f, y, 0};
    return width;
}

// OnClick recognises the controls by these names alone, so a missing control stops the set-up with
// an error.
void renameControl(const eng::Ref<eng::Object>& control, const char* name) {
    eng::Object* o = control.get();
    if (o == nullptr) throw eng::EngineError(std::string("the maze has no control to name ") + name);
    o->setName(name);
}

// The number is the monster's index in the lists, not its kind; SetEnemy gives the name and
// contact finds the token by it.
std::string monsterTokenName(int monster) { return kMonsterTokenPrefix + std::to_string(monster); }

} // namespace

// ---- Set-up ------------------------------------------------------------------------------------

void SuperMap::start() {
    // This comes first because the gauges, the layout and the choice between resuming and starting
    // afresh all read the record.
    saveload = eng::refTo(saveStore(world()));
    setUpGauges();
    renameControl(UpButton, kUpMoveButton);
    renameControl(LeftButton, kLeftMoveButton);
    renameControl(RightButton, kRightMoveButton);
    renameControl(DownButton, kDownMoveButton);
    // The layout must be known before the grid gets its column count and before any tile is made.
    MapDateGetter();
    GridContent = eng::refTo(object().require<eng::GridContainer>());
    GridContent->columns = GridMapHorizontalSize;

    // The set-up code below only appends, so leftovers would shift the monster indices.
    EnemyPosission.clear();
    EnemySprite.clear();
    Enemydate.clear();
    EnemyBehave.clear();
    EnemyObject.clear();
    // Kinds in the record mean that a maze is under way; an empty list means that one has to be
    // begun.
    if (!saveload->Status.Edate.empty()) {
        resume();
    } else {
        EnemyDateGetter();
        MapCreater();
        MapSave();
    }

    startRoutine(SetPlayerPos());
    // The tokens enter EnemyObject as these routines resume, and EnemyMove needs that order to
    // equal the monsters' indices.
    for (int i = 0; i < TotalEnemy; ++i) {
        const auto index = static_cast<std::size_t>(i);
        startRoutine(SetEnemy(EnemySprite[index], EnemyPosission[index], i));
    }
    // The label is written after the branch above, since a fresh maze may just have set a new turn
    // budget.
    if (eng::Label* turns = TurnNum.get()) turns->text = std::to_string(saveload->Status.turn);
}

void SuperMap::setUpGauges() {
    const Mystatus& s = saveload->Status;
    MyHP = eng::refTo(requireSlider(world(), kYourHp));
    MP = eng::refTo(requireSlider(world(), kYourMp));
    const float hpWidth = sizeGauge(*MyHP, s.MAXHP, s.HP, kHpGaugeY);
    const float mpWidth = sizeGauge(*MP, s.MAXMENTAL, s.MENTAL, kMpGaugeY);
    // The hook is optional, and the panel has to fit the longer of the two gauges.
    if (fitStatusPanel) fitStatusPanel(std::max(hpWidth, mpWidth));
    world().log().info(eng::text::formatGeneral(hpWidth) + "  " + eng::text::formatGeneral(mpWidth));
}

// The start cell set here is provisional: resume replaces it with the player's recorded cell.
void SuperMap::MapDateGetter() {
    const MazeDate& maze = MazeDates::forDate(saveload->Status.Date);
    GridMapHorizontalSize = maze.layout->width;
    GridMapVerticalSize = maze.layout->height;
    GridMapdata = maze.layout->cells;
    PlayerPosission = maze.startCell;
}

void SuperMap::EnemyDateGetter() {
    const MazeDate& maze = MazeDates::forDate(saveload->Status.Date);
    // A date without a budget leaves the record's remaining turns as they are.
    if (maze.turnBudget) saveload->Status.turn = *maze.turnBudget;
    for (const MonsterSummon& monster : maze.monsters) EnemySummon(monster.cell, monster.kind);
    // Counted from the list and not from the date's monsters, because EnemySummon may refuse some.
    TotalEnemy = static_cast<int>(EnemyPosission.size());
}

void SuperMap::EnemySummon(int pos, int No) {
    // The kind is checked before the position is stored; otherwise EnemySetter would add nothing
    // and the position list would be one longer than the others.
    if (!MonsterKinds::of(No)) {
        world().log().error("the maze summons no monster of kind " + std::to_string(No));
        return;
    }
    EnemyPosission.push_back(pos);
    EnemySetter(No);
}

// The position is the caller's part: these three lists grow together, and EnemyPosission must gain
// its entry for the same monster.
void SuperMap::EnemySetter(int No) {
    const auto kind = MonsterKinds::of(No);
    if (!kind) {
        world().log().error("the maze knows no monster of kind " + std::to_string(No));
        return;
    }
    Enemydate.push_back(No);
    EnemySprite.emplace_back(kind->picture);
    EnemyBehave.push_back(static_cast<int>(kind->behaviour));
}

void SuperMap::resume() {
    Mystatus& s = saveload->Status;
    // Tiles depend only on the layout, so they can be built before the recorded lists are checked.
    MapCreater();
    const std::size_t count = s.Edate.size();
    if (s.EPosission.size() != count || s.ESprite.size() != count || s.Ebehave.size() != count) {
        // Only an edited record gets here (the save reader refuses such lists): begin afresh.
        world().log().error("the record's maze lists differ in length; the maze starts afresh");
        // MapSave appends, so the record is cleared before the fresh monsters are written to it.
        ExamResults::clearMaze(s);
        EnemyDateGetter();
        MapSave();
        return;
    }
    TotalEnemy = static_cast<int>(count);
    PlayerPosission = s.PPosission;
    for (std::size_t i = 0; i < count; ++i) {
        EnemyPosission.push_back(s.EPosission[i]);
        const auto picture = MonsterKinds::pictureOf(s.ESprite[i]);
        const auto kind = MonsterKinds::of(s.Edate[i]);
        // An unknown picture reference falls back to the picture of the kind. If the kind is
        // unknown too, the name stays empty and repairEditedMaze drops the monster.
        EnemySprite.emplace_back(picture ? *picture : kind ? kind->picture : std::string_view{});
        Enemydate.push_back(s.Edate[i]);
        EnemyBehave.push_back(s.Ebehave[i]);
    }
    // Repair comes before relocation, because dropping monsters renumbers the rest and
    // relocateEscaped uses the number as an index.
    repairEditedMaze();
    if (s.BattleEnemyNumber != -1) relocateEscaped();
}

void SuperMap::repairEditedMaze() {
    Mystatus& s = saveload->Status;
    // Cells are numbered row by row, so the valid ones run from 0 to width * height - 1.
    const int cells = GridMapHorizontalSize * GridMapVerticalSize;
    if (PlayerPosission < 0 || PlayerPosission >= cells) {
        world().log().error("the record puts the player on cell " + std::to_string(PlayerPosission) +
                            ", outside the maze; the player starts on the start cell");
        PlayerPosission = MazeDates::forDate(s.Date).startCell;
    }
    bool dropped = false;
    int escaped = s.BattleEnemyNumber;
    // -1 is valid and means that no monster is marked.
    if (escaped < -1 || escaped >= TotalEnemy) {
        world().log().error("the record's BattleEnemyNumber " + std::to_string(escaped) + " names no monster of the maze");
        escaped = -1;
        dropped = true;
    }
    // Going from the last monster to the first keeps the indices still to be visited unchanged by
    // an erase.
    for (int i = TotalEnemy - 1; i >= 0; --i) {
        const auto index = static_cast<std::size_t>(i);
        const bool onMaze = EnemyPosission[index] >= 0 && EnemyPosission[index] < cells;
        const bool known = MonsterKinds::of(Enemydate[index]).has_value();
        if (onMaze && known) continue;
        world().log().error("the record's monster " + std::to_string(i) + " (kind " + std::to_string(Enemydate[index]) +
                            " on cell " + std::to_string(EnemyPosission[index]) + ") cannot be played; it is left out");
        // All four lists lose the same index, or the later monsters would take on each other's
        // kind, picture or behaviour.
        EnemyPosission.erase(EnemyPosission.begin() + i);
        EnemySprite.erase(EnemySprite.begin() + i);
        Enemydate.erase(Enemydate.begin() + i);
        EnemyBehave.erase(EnemyBehave.begin() + i);
        // The marked number follows the erase: with 3 marked, dropping monster 1 turns it into 2,
        // while dropping monster 3 itself turns it into -1.
        if (escaped == i) escaped = -1;
        if (escaped > i) --escaped;
        dropped = true;
    }
    // The count must be right before EnemyRemove, since MapSave copies that many entries.
    TotalEnemy = static_cast<int>(EnemyPosission.size());
    if (!dropped) return;
    // The record mirrors the maze that is played.
    EnemyRemove();
    // Written after EnemyRemove, which clears the maze in the record, and in the new numbering.
    s.BattleEnemyNumber = escaped;
}

// Moves the monster of the last contact off the cell where it met the player, so that the resumed
// maze does not begin with the two together.
void SuperMap::relocateEscaped() {
    const int monster = saveload->Status.BattleEnemyNumber;
    if (monster < 0 || monster >= TotalEnemy) return;
    const int floors = static_cast<int>(std::count(GridMapdata.begin(), GridMapdata.end(), MazeLayout::kFloor));
    if (floors == 0) return;
    // The c-th floor cell for c in 1 … F − 1: never the last one.
    const int chosen = world().random().range(1, floors);
    // Counts floor cells in index order: with floor on cells 5, 8 and 9 and 2 chosen, the monster
    // lands on cell 8.
    int seen = 0;
    for (int cell = 0; cell < static_cast<int>(GridMapdata.size()); ++cell) {
        if (GridMapdata[static_cast<std::size_t>(cell)] != MazeLayout::kFloor) continue;
        if (++seen == chosen) {
            EnemyPosission[static_cast<std::size_t>(monster)] = cell;
            return;
        }
    }
}

void SuperMap::MapCreater() {
    GridInformations.clear();
    const int cells = GridMapHorizontalSize * GridMapVerticalSize;
    for (int i = 0; i < cells; ++i) {
        const int value = GridMapdata[static_cast<std::size_t>(i)];
        std::string picture;
        if (value == MazeLayout::kFloor) {
            picture = kFloorPicture;
        } else if (value == MazeLayout::kWall) {
            picture = WallPicture::nameFor(GridMapdata, GridMapHorizontalSize, GridMapVerticalSize, i);
        } else {
            // A cell of any other value gets no tile and no entry, so placeToken finds nothing
            // there.
            continue;
        }
        eng::Object* tile = world().instantiate(AAAAA, &object());
        if (tile == nullptr) throw eng::EngineError("the maze has no tile template '" + AAAAA + "'");
        tile->setName(kTilePrefix + std::to_string(i));
        tile->require<eng::SpriteRenderer>().picture = std::move(picture);
        // The cell index is the key by which placeToken later finds the tile.
        GridInformations[i] = tile->ref();
    }
}

// The player's cell is overwritten but the monster lists grow, so a second call without clearing
// would record every monster twice.
void SuperMap::MapSave() {
    Mystatus& s = saveload->Status;
    s.PPosission = PlayerPosission;
    for (std::size_t i = 0; i < static_cast<std::size_t>(TotalEnemy); ++i) {
        s.EPosission.push_back(EnemyPosission[i]);
        // The record holds the picture as its number from 1 to 6; resume turns it back into a
        // name.
        s.ESprite.push_back(MonsterKinds::referenceTo(EnemySprite[i]));
        s.Edate.push_back(Enemydate[i]);
        s.Ebehave.push_back(EnemyBehave[i]);
    }
}

// The player's cell is read after the wait, not passed in as the monsters' cells are.
eng::Routine SuperMap::SetPlayerPos() {
    const std::string picture = kPlayerPicture;
    co_await eng::endOfFrame();
    eng::Object& canvas = world().require(kPlayerCanvas);
    eng::Object* token = world().instantiate(AAAAA, &canvas, eng::Vec3{});
    if (token == nullptr) throw eng::EngineError("the maze has no token template '" + AAAAA + "'");
    token->setName(kPlayerToken);
    PPPlayer = token->ref();
    placeToken(token, PlayerPosission);
    auto& sprite = token->require<eng::SpriteRenderer>();
    sprite.picture = picture;
    sprite.sortingOrder = kTokenOrder;
    // As a child of the token the camera follows each step of the player without further code.
    if (eng::Camera* camera = world().mainCamera()) camera->object().setParent(token);
    // The cover is lifted last, when the player's token already stands on its tile.
    if (eng::Object* cover = world().require(kMazeCanvas).child(kLoding)) cover->setActive(false);
}

// The picture name is taken by value because the routine outlives the call that starts it.
eng::Routine SuperMap::SetEnemy(std::string ENE, int ENEPOS, int ENENUM) {
    co_await eng::endOfFrame();
    eng::Object& canvas = world().require(kPlayerCanvas);
    eng::Object* token = world().instantiate(AAAAA, &canvas, eng::Vec3{});
    if (token == nullptr) throw eng::EngineError("the maze has no token template '" + AAAAA + "'");
    // The token's place in this list is what EnemyMove uses to find it.
    EnemyObject.push_back(token->ref());
    token->setName(monsterTokenName(ENENUM));
    placeToken(token, ENEPOS);
    auto& sprite = token->require<eng::SpriteRenderer>();
    sprite.picture = std::move(ENE);
    sprite.sortingOrder = kTokenOrder;
}

eng::Vec3 SuperMap::GetLocalPosition(const eng::Object& objectPanel) { return objectPanel.localPosition; }

float SuperMap::gaugeWidth(float maximum) { return maximum / 100.0f * kGaugeWidthPerHundred; }

int SuperMap::getid(const eng::World& world) { return MonsterIdHolder::get(world); }

// Takes over the tile's local position, although tokens and tiles have different parents, so both
// parents must line up. A token not yet made, or a cell without a tile, changes nothing.
void SuperMap::placeToken(eng::Object* token, int cell) const {
    if (token == nullptr) return;
    const auto tile = GridInformations.find(cell);
    if (tile == GridInformations.end()) return;
    if (const eng::Object* panel = tile->second.get()) token->localPosition = GetLocalPosition(*panel);
}

// ---- Turns -------------------------------------------------------------------------------------

void SuperMap::OnClick(eng::Object& pressed) {
    // The handler is static and gets only the pressed control, so it looks the map up by name in
    // that control's world.
    SuperMap& map = pressed.world().require(kMapsprite).require<SuperMap>();
    // After a contact the battle is on its way; nothing more happens in the maze.
    if (map.TestEnd || pressed.world().sceneLoadPending()) return;
    const std::string& name = pressed.name();
    if (name == kUpMoveButton) {
        map.movedirection = PushedButton::UP;
    } else if (name == kLeftMoveButton) {
        map.movedirection = PushedButton::LEFT;
    } else if (name == kRightMoveButton) {
        map.movedirection = PushedButton::RIGHT;
    } else if (name == kDownMoveButton) {
        map.movedirection = PushedButton::DOWN;
    }
    map.Turn();
}

void SuperMap::Turn() {
    // A press before the set-up has run finds no maze to walk.
    if (!built()) return;
    // The player steps first, so walking into a monster counts before that monster can move away.
    PlayerMove();
    // Contact ends the turn at once: no monster moves, no time is spent and no HP comes back.
    for (int i = 0; i < TotalEnemy; ++i) {
        if (EnemyPosission[static_cast<std::size_t>(i)] == PlayerPosission) {
            contact(i);
            return;
        }
    }
    // Monsters step one after another, so a later one sees the cells its predecessors have just
    // taken. The check after each step stops the round at the first contact.
    for (int j = 0; j < TotalEnemy; ++j) {
        EnemyMoveSelect(j);
        if (EnemyPosission[static_cast<std::size_t>(j)] == PlayerPosission) {
            contact(j);
            return;
        }
    }
    Mystatus& s = saveload->Status;
    // With 3 spent per turn, a record at 3 drops to 0 and still allows a press; the next turn
    // reaches -3 and ends the exam.
    s.turn -= Mappassturn;
    // The gain stops at the maximum: 98 of 100 becomes 100, not 101.
    s.HP = std::min(s.HP + kHpPerTurn, s.MAXHP);
    if (eng::Slider* hp = MyHP.get()) hp->setValue(s.HP);
    if (s.turn >= 0) {
        if (eng::Label* turns = TurnNum.get()) turns->text = std::to_string(s.turn);
        return;
    }
    // Set before the two-second wait, so that OnClick ignores presses while the banner shows.
    TestEnd = true;
    ExamResults::finishExam(s);
    MusicChanger();
    startRoutine(TimeOver());
}

// Prepares everything the battle and the return need before the scene load is requested: the
// monster's kind, the maze as it stands and the monster's index.
void SuperMap::contact(int monster) {
    if (eng::Object* token = world().require(kPlayerCanvas).child(monsterTokenName(monster))) token->setActive(false);
    MonsterIdHolder::set(world(), Enemydate[static_cast<std::size_t>(monster)]);
    // The touched monster stays in the saved lists, on the player's cell; relocateEscaped moves it
    // on resuming if its number is still set.
    EnemyRemove();
    // Set after EnemyRemove, because that clears the maze in the record first.
    saveload->Status.BattleEnemyNumber = monster;
    world().loadScene(kBattleScene);
}

// Pure arithmetic on the cell number: in a maze 10 wide, cell 23 leads to 13 up, 33 down, 22 left
// and 24 right. The callers must test the result before using it.
int SuperMap::stepTarget(int from, PushedButton direction) const {
    switch (direction) {
    case PushedButton::UP:
        return from - GridMapHorizontalSize;
    case PushedButton::LEFT:
        return from - 1;
    case PushedButton::RIGHT:
        return from + 1;
    case PushedButton::DOWN:
        return from + GridMapHorizontalSize;
    case PushedButton::STAY:
        break;
    }
    return from;
}

void SuperMap::PlayerMove() {
    if (movedirection != PushedButton::STAY) {
        const int target = stepTarget(PlayerPosission, movedirection);
        // Only walls stop the player; a monster's cell may be entered, and Turn then finds the
        // contact.
        if (!isWall(target)) PlayerPosission = target;
    }
    placeToken(PPPlayer.get(), PlayerPosission);
}

void SuperMap::EnemyMoveSelect(int ENENUM) {
    const auto index = static_cast<std::size_t>(ENENUM);
    const int enemy = EnemyPosission[index];
    const int player = PlayerPosission;
    const int v = Verticaldifference(player, enemy);
    const int h = Horizontaldifference(player, enemy);
    // Columns are compared, not cell numbers, because a lower number may simply mean a higher row.
    const bool playerLeft = player % GridMapHorizontalSize < enemy % GridMapHorizontalSize;
    switch (EnemyBehave[index]) {
    case static_cast<int>(MonsterBehaviour::RandomWalk): {
        for (int attempt = 0; attempt < kRandomWalkTries; ++attempt) {
            // The upper bound 4 is excluded, so the draw covers the four real directions and never
            // STAY.
            const auto direction = static_cast<PushedButton>(world().random().range(0, 4));
            // Only walls cause another draw. If a monster stands on the chosen cell, EnemyMove
            // refuses the step and the turn is used up.
            if (!isWall(stepTarget(enemy, direction))) {
                EnemyMove(ENENUM, direction);
                return;
            }
        }
        return;
    }
    case static_cast<int>(MonsterBehaviour::Chase):
        // The longer distance is closed first: 2 rows and 3 columns away means a sideways step,
        // and a tie goes up or down. If that step is blocked, the other axis is not tried.
        if (v < h) {
            EnemyMove(ENENUM, playerLeft ? PushedButton::LEFT : PushedButton::RIGHT);
        } else {
            // Here the rows differ, since Turn has already dealt with a shared cell; the smaller
            // cell number is then the upper row.
            EnemyMove(ENENUM, player < enemy ? PushedButton::UP : PushedButton::DOWN);
        }
        return;
    case static_cast<int>(MonsterBehaviour::Flee):
        // The same axis as in a chase, but in the opposite direction.
        if (v < h) {
            EnemyMove(ENENUM, playerLeft ? PushedButton::RIGHT : PushedButton::LEFT);
        } else {
            EnemyMove(ENENUM, player < enemy ? PushedButton::DOWN : PushedButton::UP);
        }
        return;
    case static_cast<int>(MonsterBehaviour::Stay):
        EnemyMove(ENENUM, PushedButton::STAY);
        return;
    default:
        return;  // a monster of another code does nothing
    }
}

void SuperMap::EnemyMove(int ENENUM, PushedButton ENEDIR) {
    const auto index = static_cast<std::size_t>(ENENUM);
    if (ENEDIR != PushedButton::STAY) {
        const int target = stepTarget(EnemyPosission[index], ENEDIR);
        // The player's cell is not refused, which lets a monster's step end in contact.
        if (KabeOrEnemy(target)) EnemyPosission[index] = target;
    }
    // Tokens appear only at the end of the first frame, so the list may still be shorter than the
    // number of monsters.
    if (index < EnemyObject.size()) placeToken(EnemyObject[index].get(), EnemyPosission[index]);
}

// Used for the player's step and the random draw. A cell that is neither floor nor wall passes
// here, whereas KabeOrEnemy accepts floor only.
bool SuperMap::isWall(int cell) const {
    // A cell outside the grid counts as wall, so no step ever leaves it.
    return cell < 0 || cell >= static_cast<int>(GridMapdata.size()) || GridMapdata[static_cast<std::size_t>(cell)] == MazeLayout::kWall;
}

bool SuperMap::KabeOrEnemy(int MapNum) const {
    if (MapNum < 0 || MapNum >= static_cast<int>(GridMapdata.size())) return false;
    if (GridMapdata[static_cast<std::size_t>(MapNum)] != MazeLayout::kFloor) return false;
    // The list already holds this turn's earlier steps, which keeps two monsters from stepping
    // onto one cell.
    return std::find(EnemyPosission.begin(), EnemyPosission.end(), MapNum) == EnemyPosission.end();
}

// Each cell is reduced to the first cell of its row: at width 10, cells 23 and 47 become 20 and
// 40, which are 2 rows apart.
int SuperMap::Verticaldifference(int a, int b) const {
    const int h = GridMapHorizontalSize;
    return std::abs((a - a % h) - (b - b % h)) / h;
}

// The remainder is the column: at width 10, cells 23 and 47 give 3 and 7, a distance of 4.
int SuperMap::Horizontaldifference(int a, int b) const {
    const int h = GridMapHorizontalSize;
    return std::abs(a % h - b % h);
}

// Takes no monster out of the maze being played; clearing first is needed because MapSave appends
// to the record's lists.
void SuperMap::EnemyRemove() {
    ExamResults::clearMaze(saveload->Status);
    MapSave();
}

void SuperMap::MusicChanger() {
    Audio = eng::refTo(musicPlayer(world()));
    Audio->DailySoundPlay();
}

// The canvas must exist, but a missing banner is passed over, and the scene still changes after
// the wait.
eng::Routine SuperMap::TimeOver() {
    if (eng::Object* banner = world().require(kMazeCanvas).child(kTimeOverBanner)) banner->setActive(true);
    co_await eng::seconds(kTimeOverSeconds);
    world().loadScene(kConversationScene);
}

} // namespace seishun
