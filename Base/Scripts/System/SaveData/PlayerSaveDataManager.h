#pragma once
#include <cstdint>
#include <string>

namespace MyProject {

// The device-wide work-play count, loaded once at start-up; every change is saved without waiting.
class PlayerSaveDataManager final {
public:
    PlayerSaveDataManager() = delete;

    static int32_t WorkPlayCount();
    // From the tenth counted work on.
    static bool IsStoreReview();

    static void Load();
    static std::string LoadJson();
    static void Save();
    static void AddWorkPlayCountAndSave();
    static void ResetWorkPlayCountAndSave();
    static void MaxWorkPlayCountAndSave();
    // Removes the file and starts again from zero in memory, without saving.
    static void Delete();

    // As in a new engine: default record, file path worked out again from the data folder.
    static void Reinitialize();
};

}  // namespace MyProject
