#pragma once

#include "platform/Component.h"

#include <span>
#include <string>
#include <string_view>

namespace eng {
class Object;
}

namespace seishun {

// One row of the roster: the initial values that set an opponent kind apart from the others.
struct OpponentRow {
    int ID;
    std::string_view NAME;
    int Feature;  // subject code: 1 Japanese, 2 Math, 3 English, 4 Science, 5 Social, 6 all subjects
    std::string_view Conv1, Conv2, Conv3, Conv4;
    std::string_view pictureStem;  // "Dragon": picture "Opponents/Dragon", scene object "DragonImage"
};

// The fourteen kinds that the maze and the battle know, numbers 2 to 15, in number order.
[[nodiscard]] std::span<const OpponentRow> opponentRoster();
// The row of a kind, or null outside 2-15.
[[nodiscard]] const OpponentRow* opponentRow(int id);

// The layout that every opponent record shares. The records are components of the battle
// scene's "GameManager", one class per kind so that the scene can configure each on its own;
// they carry data only.
class OpponentRecord : public eng::Component {
public:
    int ID = 0;
    float MAXHP = 1000;
    float HP = 100;
    float MENTAL = 1000;
    std::string NAME;
    float Japanese = 50;
    float Math = 50;
    float Science = 50;
    float Social = 50;
    float English = 50;
    std::string Conv1;
    std::string Conv2;
    std::string Conv3;
    std::string Conv4;
    float Feature = 0;

protected:
    explicit OpponentRecord(int rosterId);
};

class Dragonstatus final : public OpponentRecord {
public:
    Dragonstatus() : OpponentRecord(2) {}
};
class Daizostatus final : public OpponentRecord {
public:
    Daizostatus() : OpponentRecord(3) {}
};
class Dazaistatus final : public OpponentRecord {
public:
    Dazaistatus() : OpponentRecord(4) {}
};
class Integralstatus final : public OpponentRecord {
public:
    Integralstatus() : OpponentRecord(5) {}
};
class Dyiostatus final : public OpponentRecord {
public:
    Dyiostatus() : OpponentRecord(6) {}
};
class jubestatus final : public OpponentRecord {
public:
    jubestatus() : OpponentRecord(7) {}
};
class Greenstatus final : public OpponentRecord {
public:
    Greenstatus() : OpponentRecord(8) {}
};
class Redstatus final : public OpponentRecord {
public:
    Redstatus() : OpponentRecord(9) {}
};
class Yellowstatus final : public OpponentRecord {
public:
    Yellowstatus() : OpponentRecord(10) {}
};
class Izacstatus final : public OpponentRecord {
public:
    Izacstatus() : OpponentRecord(11) {}
};
class Swimstatus final : public OpponentRecord {
public:
    Swimstatus() : OpponentRecord(12) {}
};
class Dogmastatus final : public OpponentRecord {
public:
    Dogmastatus() : OpponentRecord(13) {}
};
class Riasstatus final : public OpponentRecord {
public:
    Riasstatus() : OpponentRecord(14) {}
};
class Sigmastatus final : public OpponentRecord {
public:
    Sigmastatus() : OpponentRecord(15) {}
};
// A spare record with the values of number 8; the battle keeps a field of this type but never
// fights it.
class enemystatus final : public OpponentRecord {
public:
    enemystatus() : OpponentRecord(8) {}
};

// Adds the fifteen records to the object, in number order, `enemystatus` last.
void addOpponentRecords(eng::Object& gameManager);

} // namespace seishun
