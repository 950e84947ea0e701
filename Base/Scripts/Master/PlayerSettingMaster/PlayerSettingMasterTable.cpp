/*
 * Serves the fixed rows behind the player settings: play counts, rest times, time limits, icons
 * and titles. Every table builds its rows in a function-local static on the first All() call, and
 * each finder hands them to FindIn, which indexes them by key once. Callers get pointers into
 * those static vectors, so a row stays valid while the program runs, and an unknown key gives
 * nullptr.
 */
#include <unordered_map>
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"

namespace MyProject {

namespace {
// There is one index per instantiation, and as each finder's lambda has its own type, no two
// tables share one. The rows argument is read on the first call alone, so a finder must pass the
// same vector each time.
template <class Row, class KeyOf>
const Row* FindIn(const std::vector<Row>& rows, int key, KeyOf keyOf) {
    // Built on the first lookup; the rows never move.
    static const std::unordered_map<int, const Row*> index = [&] {
        std::unordered_map<int, const Row*> m;
        // A repeated key keeps its first row, because emplace does not overwrite.
        for (const Row& row : rows) m.emplace(keyOf(row), &row);
        return m;
    }();
    auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}
}  // namespace

const std::vector<PlayCountLimitMaster>& PlayCountLimitMasterTable::All() {
    static const std::vector<PlayCountLimitMaster> all{{10, "common/098_common.ogg"}, {15, "common/099_common.ogg"}, {20, "common/100_common.ogg"},
                                                       {25, "common/101_common.ogg"}, {30, "common/102_common.ogg"}, {0, ""}};
    return all;
}
const PlayCountLimitMaster* PlayCountLimitMasterTable::FindByValue(int value) {
    return FindIn(All(), value, [](const PlayCountLimitMaster& r) { return r.Value(); });
}

const std::vector<PlayerRestTimeMaster>& PlayerRestTimeMasterTable::All() {
    static const std::vector<PlayerRestTimeMaster> all{
        {1, "common/007_common.ogg"}, {3, "common/008_common.ogg"}, {5, "common/009_common.ogg"}, {10, "common/010_common.ogg"}};
    return all;
}
const PlayerRestTimeMaster* PlayerRestTimeMasterTable::FindByValue(int value) {
    return FindIn(All(), value, [](const PlayerRestTimeMaster& r) { return r.Value(); });
}

const std::vector<PlayerTimeLimitOnceMaster>& PlayerTimeLimitOnceMasterTable::All() {
    // The row with value 0 is found like the others, so 0 does not mean a miss.
    static const std::vector<PlayerTimeLimitOnceMaster> all{{10, false}, {15, false}, {30, false}, {45, false}, {60, false}, {0, true}};
    return all;
}
const PlayerTimeLimitOnceMaster* PlayerTimeLimitOnceMasterTable::FindByValue(int value) {
    return FindIn(All(), value, [](const PlayerTimeLimitOnceMaster& r) { return r.Value(); });
}

const std::vector<PlayerIconMaster>& PlayerIconMasterTable::All() {
    static const std::vector<PlayerIconMaster> all = [] {
        std::vector<PlayerIconMaster> v;
        // Ids run from 1 to 12; the vector is complete before the static takes it over, so no row
        // pointer exists while it grows.
        for (int id = 1; id <= 12; ++id) v.emplace_back(id);
        return v;
    }();
    return all;
}
const PlayerIconMaster* PlayerIconMasterTable::FindByPlayerIconId(int playerIconId) {
    return FindIn(All(), playerIconId, [](const PlayerIconMaster& r) { return r.PlayerIconId(); });
}

const std::vector<PlayerTitleMaster>& PlayerTitleMasterTable::All() {
    static const std::vector<PlayerTitleMaster> all{
        {1, "", "<size=80%>(なし)</size>", false}, {2, "くん", "くん", false}, {3, "ちゃん", "ちゃん", false}, {4, "さん", "さん", true}};
    return all;
}
const PlayerTitleMaster* PlayerTitleMasterTable::FindByTitleId(int titleId) {
    return FindIn(All(), titleId, [](const PlayerTitleMaster& r) { return r.TitleId(); });
}
const PlayerTitleMaster* PlayerTitleMasterTable::DefaultMaster() {
    static const PlayerTitleMaster* const found = [] {
        for (const PlayerTitleMaster& row : All())
            if (row.IsDefault()) return &row;
        // The cast gives both returns the same type; a bare nullptr would stop the lambda's return
        // type from being deduced.
        return static_cast<const PlayerTitleMaster*>(nullptr);
    }();
    return found;
}

}  // namespace MyProject
