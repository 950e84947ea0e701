/*
 * Answers the app's folder paths through a replaceable IPath object held by the current engine.
 * The static calls go through Path(), which creates the default object whenever the slot is empty.
 */
#include "Base/Scripts/System/Device/ApplicationPath.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/AppPaths.h"

namespace MyProject {

namespace {

// The running engine's.
struct PathSlot final : Platform::EngineSystem {
    std::unique_ptr<IPath> value;
};
// Returns the owning pointer by reference, so SetPath can assign through it. That assignment
// destroys the object held before.
std::unique_ptr<IPath>& Path() {
    std::unique_ptr<IPath>& ms_path = Platform::Engine::Current().GetSystem<PathSlot>().value;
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
