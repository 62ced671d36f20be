#pragma once

#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {
class GridContainer;
class Label;
class Object;
class Slider;
class World;
} // namespace eng

namespace seishun {

class AudioTry;
class DataSaver_Loader;

// The exam maze on "Mapsprite", which is also the grid container of its tiles. When the scene
// starts it builds the maze of the record's date, fresh (the date's monsters and turn budget)
// or resumed from the record after a battle; then every press of a move control runs one turn:
// the player's step, contact checks, the monsters' steps, exam time spent and a little HP back.
// Contact keeps the maze in the record and hands over to the battle; running out of time
// chooses the result conversation and leaves for it two seconds later.
class SuperMap final : public eng::Component {
public:
    // The direction of a step of the player or a monster.
    enum class PushedButton { UP = 0, LEFT = 1, RIGHT = 2, DOWN = 3, STAY = 4 };

    // Hooks
    void start() override;  // the set-up

    // Set-up
    // The layout and start cell of the record's date.
    void MapDateGetter();
    // Fresh maze only: the turn budget and the date's monsters in summon order.
    void EnemyDateGetter();
    void EnemySummon(int pos, int No);
    // Appends the kind, its picture and its behaviour; kinds outside 2–15 are refused (logged).
    void EnemySetter(int No);
    // One tile per cell, row by row, registered by cell index.
    void MapCreater();
    // Appends the maze to the record's copy (the caller clears the four lists when rewriting).
    void MapSave();
    // Placement routines: they wait for the end of the frame, when the tiles stand in place.
    eng::Routine SetPlayerPos();
    eng::Routine SetEnemy(std::string ENE, int ENEPOS, int ENENUM);
    [[nodiscard]] static eng::Vec3 GetLocalPosition(const eng::Object& objectPanel);
    // A gauge's length for its maximum (200 at a maximum of 100); it grows to the right from
    // x = kGaugeLeftEdge of its parent.
    [[nodiscard]] static float gaugeWidth(float maximum);
    static constexpr float kGaugeLeftEdge = -350;
    // The kind of the monster last touched (kept across scenes).
    [[nodiscard]] static int getid(const eng::World& world);

    // Turns
    // The handler of the move controls: the pressed control's name gives the direction.
    static void OnClick(eng::Object& pressed);
    void Turn();
    void PlayerMove();
    void EnemyMoveSelect(int ENENUM);
    void EnemyMove(int ENENUM, PushedButton ENEDIR);
    // True when the cell is floor and no monster stands on it (the player does not count).
    [[nodiscard]] bool KabeOrEnemy(int MapNum) const;
    [[nodiscard]] int Verticaldifference(int a, int b) const;
    [[nodiscard]] int Horizontaldifference(int a, int b) const;
    // Rewrites the record's copy of the maze from the controller's lists.
    void EnemyRemove();
    void MusicChanger();
    eng::Routine TimeOver();

    // Fields, in declaration order
    eng::Ref<DataSaver_Loader> saveload;
    eng::Ref<eng::Object> PPPlayer;
    int PlayerPosission = 0;
    std::vector<int> EnemyPosission;
    std::vector<std::string> EnemySprite;  // picture names
    std::vector<int> Enemydate;            // kinds
    std::vector<int> EnemyBehave;          // behaviour codes
    std::vector<eng::Ref<eng::Object>> EnemyObject;
    int TotalEnemy = 0;
    std::string AAAAA;  // scene value: the template of every tile and token
    // Scene references: the move controls.
    eng::Ref<eng::Object> UpButton;
    eng::Ref<eng::Object> LeftButton;
    eng::Ref<eng::Object> RightButton;
    eng::Ref<eng::Object> DownButton;
    eng::Ref<eng::GridContainer> GridContent;
    std::map<int, eng::Ref<eng::Object>> GridInformations;
    int GridMapHorizontalSize = 0;
    int GridMapVerticalSize = 0;
    std::vector<int> GridMapdata;
    eng::Ref<eng::Label> TurnNum;  // scene reference
    // Scene value: lays the status panel out around gauges of this length (the longer of the
    // two), once the set-up has sized them by the record's maxima.
    std::function<void(float longestGauge)> fitStatusPanel;
    eng::Ref<eng::Slider> MyHP;
    eng::Ref<eng::Slider> MP;
    PushedButton movedirection = PushedButton::STAY;  // scene value
    int Mappassturn = 3;
    bool TestEnd = false;
    eng::Ref<AudioTry> Audio;

private:
    void setUpGauges();
    void resume();
    void relocateEscaped();
    // An edited record: monsters on no cell of the layout or of no known kind are left out, a
    // player off the layout starts on the start cell, an escaped index naming no monster is
    // dropped; each with a log line, and the record is rewritten to the maze played.
    void repairEditedMaze();
    void contact(int monster);
    void placeToken(eng::Object* token, int cell) const;
    [[nodiscard]] int stepTarget(int from, PushedButton direction) const;
    [[nodiscard]] bool isWall(int cell) const;
    [[nodiscard]] bool built() const { return !GridMapdata.empty(); }
};

} // namespace seishun
