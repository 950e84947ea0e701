/*
 * Passes the hub's entry record on to the shared scene loader and hands its task back, so callers
 * can await or forget it.
 */
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneLoader.h"
#include <utility>
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"

namespace MyProject {

Platform::Task<void> ParentalSceneLoader::LoadWithFadeAsync(std::shared_ptr<ParentalSceneData> entryData) {
    return SceneBaseLoader::LoadWithFadeAsync(std::move(entryData));
}

}  // namespace MyProject
