#pragma once
#include <memory>
#include <string>

namespace MyProject {

// Where the app's private folders are, as the running platform reports them.
class IPath {
public:
    virtual ~IPath() = default;
    virtual std::string PersistentDataPath() = 0;
    virtual std::string TemporaryCachePath() = 0;
};

// The engine's folders, asked again on every call.
class DefaultPath final : public IPath {
public:
    std::string PersistentDataPath() override;
    std::string TemporaryCachePath() override;
};

class ApplicationPath final {
public:
    ApplicationPath() = delete;

    static std::string PersistentDataPath();
    static std::string TemporaryCachePath();
    // Replaces the controller (tests); empty goes back to the default one on next use.
    static void SetPath(std::unique_ptr<IPath> path);
};

}  // namespace MyProject
