#pragma once
#include <string>
#include <string_view>

namespace MyProject {

// The read important-news ids, loaded once at start-up; every change is saved without waiting.
class ImportantNewsSaveDataManager final {
public:
    ImportantNewsSaveDataManager() = delete;

    static void Load();
    static std::string LoadJson();
    static void Save();
    static bool IsAlreadyRead(std::string_view id);
    static void Read(std::string id);
    // Removes the file and forgets every id in memory, without saving.
    static void Delete();

    // As in a new engine: empty record, file path worked out again from the data folder.
    static void Reinitialize();
};

}  // namespace MyProject
