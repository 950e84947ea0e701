#pragma once
#include <optional>
#include <string>

namespace MyProject {

// The last minimum app version received. The file is read once only, so a version that arrives
// before the start-up load is not replaced by the older one in the file.
class NeedUpdateSaveDataManager final {
public:
    NeedUpdateSaveDataManager() = delete;

    // Before the first scene: empty record, not loaded, subscribed once to GetMinimumAppVersionSignal.
    static void Initialize();

    static const std::optional<std::string>& MinimumAppVersion();
    // Reads the file the first time only.
    static void Load();
    static std::string LoadJson();

    // As in a new engine, without the subscription (tests; the data folder moved).
    static void Reinitialize();
};

}  // namespace MyProject
