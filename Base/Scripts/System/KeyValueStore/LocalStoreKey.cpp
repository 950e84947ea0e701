/*
 * Builds the slash-separated keys that LocalStore turns into nested folders and a file. The user
 * id comes first and the player id second, so the records of one player share a folder, while the
 * player_ids record sits directly under the user. Paths are checked by LocalStore when a key is
 * used, not here.
 */
#include "Base/Scripts/System/KeyValueStore/LocalStoreKey.h"

#include <initializer_list>

namespace MyProject {

namespace {

// An empty part still gets its separator: {"u1", "", "x"} gives "u1//x".
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string key;
    bool first = true;
    for (std::string_view part : parts) {
        if (!first) key += '/';
        key += part;
        first = false;
    }
    return key;
}

}  // namespace

std::string LocalStoreKey::GetPlayerIdsKey(std::string_view userId) { return Join({userId, "player_ids"}); }

std::string LocalStoreKey::GetPlayerPreferenceKey(std::string_view userId, std::string_view playerId) {
    return Join({userId, playerId, "player_preference"});
}

std::string LocalStoreKey::GetPlayerStateKey(std::string_view userId, std::string_view playerId) {
    return Join({userId, playerId, "player_state"});
}

std::string LocalStoreKey::GetPlayerAchievementKey(std::string_view userId, std::string_view playerId) {
    return Join({userId, playerId, "player_achievement"});
}

std::string LocalStoreKey::GetPlayerPlayEntity(std::string_view userId, std::string_view playerId) {
    return Join({userId, playerId, "player_play_entity"});
}

std::string LocalStoreKey::GetSelectionWorkRecordKey(std::string_view userId, std::string_view playerId, std::string_view workId) {
    // User "u1", player "p1" and work "w7" give "u1/p1/selection_work_record/w7".
    return Join({userId, playerId, SELECTION_WORK_RECORD_DIRECTORY_NAME, workId});
}

std::string LocalStoreKey::GetThemeWorkRecordKey(std::string_view userId, std::string_view playerId, std::string_view workId) {
    // A folder of its own lets the same work id also have a selection record without a clash.
    return Join({userId, playerId, THEME_WORK_RECORD_DIRECTORY_NAME, workId});
}

std::string LocalStoreKey::GetPlayCountKey(std::string_view userId, std::string_view playerId, std::string_view date) {
    // The date text is used as given, so a "/" in it would add a folder level.
    return Join({userId, playerId, PLAY_COUNT_DIRECTORY_NAME, date});
}

}  // namespace MyProject
