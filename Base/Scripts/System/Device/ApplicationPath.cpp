#include "Base/Scripts/System/Device/ApplicationPath.h"
#include "Platform/Device/AppPaths.h"

namespace MyProject {

namespace {

std::unique_ptr<IPath>& Path() {
    static std::unique_ptr<IPath> ms_path;
    if (!ms_path) ms_path = std::make_unique<DefaultPath>();
    return ms_path;
}

}  // namespace

std::string DefaultPath::PersistentDataPath() { return Platform::AppPaths::PersistentDataPath().string(); }

std::string DefaultPath::TemporaryCachePath() { return Platform::AppPaths::TemporaryCachePath().string(); }

std::string ApplicationPath::PersistentDataPath() { return Path()->PersistentDataPath(); }

std::string ApplicationPath::TemporaryCachePath() { return Path()->TemporaryCachePath(); }

void ApplicationPath::SetPath(std::unique_ptr<IPath> path) { Path() = std::move(path); }

}  // namespace MyProject
