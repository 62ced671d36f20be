/*
 * Holds the fixed table of fourteen opponents and turns its rows into record components.
 * opponentRow finds a row by ID, the OpponentRecord constructor copies that row into its own
 * fields, and addOpponentRecords puts the records on the game manager object. A new opponent
 * therefore needs a table row, a larger array size, a record type and a line in
 * addOpponentRecords.
 */
#include "battle/OpponentRecords.h"

#include "platform/Object.h"

#include <array>

namespace seishun {

namespace {

// The colon in the names is ASCII; the last character of number 12's name is U+2015.
constexpr std::array<OpponentRow, 14> kRoster = {{
    {2, "ドラゴン", 1, "僕は最強のドラゴン", "君は誰？", "負けないよ", "ドラゴンとか受験に関係ない...", "Dragon"},
    {3, "猟師:ダイゾー", 1, "ハトと仲がいいのじゃ", "ガンをとるのは禁止じゃぞ", "72歳にしては動けるじゃろ", "外は気持ちいいの", "Daizo"},
    {4, "文豪:ダザイ", 1, "a", "i", "u", "e", "Dazai"},
    {5, "記号:インテグラン", 2, "dxが大切", "けっこう嫌われ者", "区分求積法", "ドイツ出身です", "Integral"},
    {6, "大王:ディオ", 1, "ホントは心優しいのになぁ", "邪智暴虐とはどういう意味だ？", "実は話には続きが...", "小学生に課題研究されたこともあった", "Dyio"},
    {7, "兵隊:ジュウベイ", 5, "1582年は何かが起こる", "朝の顔になりたい", "油断禁物ってこと", "実はあまり知られていない？", "Jube"},
    {8, "野菜:グリーン", 3, "緑のパプリカ", "翼はないよ", "両手挙げてるよ", "いきなり出てきたらびっくり", "Green"},
    {9, "野菜:レッド", 3, "赤のパプリカ", "翼はないよ", "両手挙げてるよ", "いきなり出てきたらびっくり", "Red"},
    {10, "野菜:イエロー", 3, "黄色のパプリカ", "翼はないよ", "両手挙げてるよ", "いきなり出てきたらびっくり", "Yellow"},
    {11, "学者:アイザック", 4, "いわゆる天才だな", "物理だけじゃないのさ", "プリンキピアぜひ読んでくれ", "リンゴはおいしいだけじゃない", "Izac"},
    {12, "魚群:スイミ―", 1, "泳ぐのは一番", "真っ黒なのは見た目だけ", "自分に自信を持つことが大切なのかな", "マグロはさすがに怖い", "Swim"},
    {13, "遺伝:ドグマ", 4, "ゲーム作者は分子生物学を学んだらしい", "親からの遺伝は一長一短", "コンピューターモデリングされると言うから驚き", "PCR検査はお手の物", "Dogma"},
    {14, "リアス", 2, "赤のパプリカ", "翼はないよ", "両手挙げてるよ", "いきなり出てきたらびっくり", "Rias"},
    {15, "シグマ", 2, "赤のパプリカ", "翼はないよ", "両手挙げてるよ", "いきなり出てきたらびっくり", "Sigma"},
}};

} // namespace

std::span<const OpponentRow> opponentRoster() { return kRoster; }

// IDs run from 2 to 15, so an ID is not an index: 2 is the first row and 15 the last. Other IDs, 0
// included, give null. The pointer refers to the static table, so it stays valid and must not be
// freed.
const OpponentRow* opponentRow(int id) {
    for (const auto& row : kRoster) {
        if (row.ID == id) return &row;
    }
    return nullptr;
}

// The ID must be in the table, because the lookup's result is dereferenced directly. The row's
// whole-number Feature is stored as a float.
OpponentRecord::OpponentRecord(int rosterId) {
    const OpponentRow& row = *opponentRow(rosterId);
    ID = row.ID;
    NAME = row.NAME;
    Conv1 = row.Conv1;
    Conv2 = row.Conv2;
    Conv3 = row.Conv3;
    Conv4 = row.Conv4;
    Feature = static_cast<float>(row.Feature);
}

void addOpponentRecords(eng::Object& gameManager) {
    gameManager.add<Dragonstatus>();
    gameManager.add<Daizostatus>();
    gameManager.add<Dazaistatus>();
    gameManager.add<Integralstatus>();
    gameManager.add<Dyiostatus>();
    gameManager.add<jubestatus>();
    gameManager.add<Greenstatus>();
    gameManager.add<Redstatus>();
    gameManager.add<Yellowstatus>();
    gameManager.add<Izacstatus>();
    gameManager.add<Swimstatus>();
    gameManager.add<Dogmastatus>();
    gameManager.add<Riasstatus>();
    gameManager.add<Sigmastatus>();
    gameManager.add<enemystatus>();
}

} // namespace seishun
