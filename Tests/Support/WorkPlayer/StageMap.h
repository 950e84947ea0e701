#pragma once
#include <functional>

namespace Platform {
class Engine;
}

namespace MyProject {
class SealSelectDialog;
class ThemeWorkStageSelectScene;
}  // namespace MyProject

// A theme's stage map as a child plays it: the map on screen, the seal choice after a clear, and the
// achievement cards that stand over the map until closed.
namespace MyProject::WorkPlayerSupport {

// Registers the real stage map scene on the engine, with the seal choice's voice silent.
void RegisterStageMap(Platform::Engine& engine);
// The map on screen, or nullptr while it loads or once it has gone.
ThemeWorkStageSelectScene* StageMap();
// The map has started and takes taps.
bool StageMapUp();
SealSelectDialog* OpenSealDialog();
// Steps until done, closing every achievement card on the way, a tap each half second.
bool CloseAchievementsUntil(Platform::Engine& engine, const std::function<bool()>& done, int maxFrames);

}  // namespace MyProject::WorkPlayerSupport
