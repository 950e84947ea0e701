/*
 * Exercises a store that keeps one JSON file per key below a data folder, and the key builders
 * that lay out an account's files. A key doubles as the relative path of its file, so saving
 * creates folders and deleting a folder removes the records under it. Each store test opens its
 * own DataFolder first and then works through the static LocalStore calls, looking at the disk
 * directly where the store's answer alone would not prove the point.
 */
#include "Base/Scripts/System/KeyValueStore/LocalStore.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>
#include "Base/Scripts/System/KeyValueStore/LocalStoreKey.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/System/SaveData/SaveDataTestSupport.h"

namespace MyProject {
namespace {

// Sample record with a number, a text and a list. The defaulted equality lets a loaded record be
// compared with the saved one in one step.
struct PlayerState {
    int m_level = 0;
    std::string m_name;
    std::vector<std::string> m_ids;
    bool operator==(const PlayerState&) const = default;
};
// Generates the JSON conversions that Save and Load use. Member names become JSON keys, so
// renaming a member changes the stored text.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerState, m_level, m_name, m_ids)

TEST(LocalStore, SavedRecordsReadBackUnderNewSubFolders) {
    SaveDataTest::DataFolder folder;
    const std::string key = LocalStoreKey::GetSelectionWorkRecordKey("u1", "p1", "W-01");
    const PlayerState state{3, "はなこ", {"a", "b"}};
    LocalStore::Save(key, state);
    EXPECT_EQ(LocalStore::GetPath(key), (folder.Path() / "u1/p1/selection_work_record/W-01.json").string());
    // The keys come out sorted, m_ids before m_level, because nlohmann::json orders object members
    // by name by default. The text is compact and keeps Japanese as plain UTF-8.
    EXPECT_EQ(SaveDataTest::ReadBytes(LocalStore::GetPath(key)), R"({"m_ids":["a","b"],"m_level":3,"m_name":"はなこ"})");
    EXPECT_EQ(LocalStore::Load<PlayerState>(key), state);

    LocalStore::Save(key, PlayerState{4, "", {}});
    // A second save under the same key replaces the record instead of adding to it or failing.
    EXPECT_EQ(LocalStore::Load<PlayerState>(key)->m_level, 4);
}

TEST(LocalStore, MissingOrBlankFilesReadAsNoRecordWithoutCreatingAnything) {
    SaveDataTest::DataFolder folder;
    EXPECT_FALSE(LocalStore::Load<PlayerState>("u/missing").has_value());
    // Reading must not leave the parent folder of a missing record behind.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "u"));
    SaveDataTest::WriteBytes(folder.Path() / "blank.json", " \n");
    // White space alone counts as no record, while the cut-off JSON in the next test raises a
    // parse error.
    EXPECT_FALSE(LocalStore::Load<int>("blank").has_value());
}

TEST(LocalStore, BadTextAndUnsafeKeysReachTheCaller) {
    SaveDataTest::DataFolder folder;
    SaveDataTest::WriteBytes(folder.Path() / "bad.json", "{\"m_level\":");
    EXPECT_THROW(LocalStore::Load<PlayerState>("bad"), nlohmann::json::exception);
    // The keys cover a parent step, an absolute path, an empty segment, an empty key and a "."
    // segment.
    for (const char* key : {"../outside", "/etc/passwd", "a//b", "", "a/./b"}) {
        EXPECT_THROW(LocalStore::Save(key, 1), Platform::ArgumentException) << key;
        EXPECT_THROW(LocalStore::DeleteDirectory(key), Platform::ArgumentException) << key;
    }
    // "../outside" would resolve to this sibling of the data folder, so its absence shows that the
    // rejected save wrote nothing there.
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "outside.json"));
}

TEST(LocalStore, DeletingAUserFolderRemovesTheWholeAccountLayout) {
    SaveDataTest::DataFolder folder;
    const std::vector<std::string> keys = {
        LocalStoreKey::GetPlayerIdsKey("u1"),
        LocalStoreKey::GetPlayerPreferenceKey("u1", "p1"),
        LocalStoreKey::GetPlayerStateKey("u1", "p1"),
        LocalStoreKey::GetPlayerAchievementKey("u1", "p2"),
        LocalStoreKey::GetPlayerPlayEntity("u1", "p2"),
        LocalStoreKey::GetThemeWorkRecordKey("u1", "p1", "T1"),
        LocalStoreKey::GetPlayCountKey("u1", "p1", "2024-05-01"),
    };
    for (const auto& key : keys) LocalStore::Save(key, 1);
    // A second account acts as the control: deleting u1 must leave its value 2 readable.
    LocalStore::Save(LocalStoreKey::GetPlayerIdsKey("u2"), 2);
    LocalStore::DeleteFile(keys[0]);
    EXPECT_FALSE(LocalStore::Load<int>(keys[0]).has_value());
    LocalStore::DeleteFile(keys[0]);  // already gone: nothing happens
    LocalStore::DeleteDirectory("u1");
    for (const auto& key : keys) EXPECT_FALSE(LocalStore::Load<int>(key).has_value()) << key;
    EXPECT_EQ(LocalStore::Load<int>(LocalStoreKey::GetPlayerIdsKey("u2")), 2);
    // Deleting a folder that is already gone is accepted, as it is for a single file.
    LocalStore::DeleteDirectory("u1");
}

// Since the key is also the file path, changing a segment here would make records saved under the
// old layout unreachable.
TEST(LocalStoreKey, KeysFollowTheAccountLayout) {
    struct Case { std::string key; const char* expected; };
    for (const Case& c : {
             Case{LocalStoreKey::GetPlayerIdsKey("U"), "U/player_ids"},
             Case{LocalStoreKey::GetPlayerPreferenceKey("U", "P"), "U/P/player_preference"},
             Case{LocalStoreKey::GetPlayerStateKey("U", "P"), "U/P/player_state"},
             Case{LocalStoreKey::GetPlayerAchievementKey("U", "P"), "U/P/player_achievement"},
             Case{LocalStoreKey::GetPlayerPlayEntity("U", "P"), "U/P/player_play_entity"},
             Case{LocalStoreKey::GetSelectionWorkRecordKey("U", "P", "W"), "U/P/selection_work_record/W"},
             Case{LocalStoreKey::GetThemeWorkRecordKey("U", "P", "W"), "U/P/theme_work_record/W"},
             Case{LocalStoreKey::GetPlayCountKey("U", "P", "20240501"), "U/P/play_count/20240501"},
         }) {
        EXPECT_EQ(c.key, c.expected);
    }
}

}  // namespace
}  // namespace MyProject
