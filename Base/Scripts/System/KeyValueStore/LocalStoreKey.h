/*
 * Names the places of a user's records in LocalStore as plain strings, without any file access.
 * The folder names are public, so a caller can address a whole record folder as well as a single
 * record.
 */
#pragma once
#include <string>
#include <string_view>

namespace MyProject {

// Keys of the per-account, per-child layout of LocalStore.
class LocalStoreKey final {
public:
    LocalStoreKey() = delete;

    // Has no extension, since LocalStore appends ".json" to file keys.
    static constexpr std::string_view USER_ID_FILE_NAME = "user_id";
    // This and the next two names are part of stored paths; after a change, existing records stay
    // behind in the old folder.
    static constexpr std::string_view SELECTION_WORK_RECORD_DIRECTORY_NAME = "selection_work_record";
    static constexpr std::string_view THEME_WORK_RECORD_DIRECTORY_NAME = "theme_work_record";
    static constexpr std::string_view PLAY_COUNT_DIRECTORY_NAME = "play_count";

    // Takes no player id, as the record belongs to the whole user.
    static std::string GetPlayerIdsKey(std::string_view userId);
    static std::string GetPlayerPreferenceKey(std::string_view userId, std::string_view playerId);
    static std::string GetPlayerStateKey(std::string_view userId, std::string_view playerId);
    static std::string GetPlayerAchievementKey(std::string_view userId, std::string_view playerId);
    // Returns a key, like the other builders, not an entity.
    static std::string GetPlayerPlayEntity(std::string_view userId, std::string_view playerId);
    static std::string GetSelectionWorkRecordKey(std::string_view userId, std::string_view playerId, std::string_view workId);
    static std::string GetThemeWorkRecordKey(std::string_view userId, std::string_view playerId, std::string_view workId);
    static std::string GetPlayCountKey(std::string_view userId, std::string_view playerId, std::string_view date);
};

}  // namespace MyProject
