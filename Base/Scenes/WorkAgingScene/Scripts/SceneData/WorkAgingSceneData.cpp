/*
 * Each shorter constructor hands on to the next with a default: the kind falls back to ALL, and
 * the storage choice to UseCloudSetting::IsLocal.
 */
#include "Base/Scenes/WorkAgingScene/Scripts/SceneData/WorkAgingSceneData.h"
#include "Base/Scripts/UserData/Interface/UseCloudSetting.h"

namespace MyProject {

WorkAgingSceneData::WorkAgingSceneData() : WorkAgingSceneData(WorkAgingSceneType::ALL) {}

WorkAgingSceneData::WorkAgingSceneData(MyProject::WorkAgingSceneType type) : WorkAgingSceneData(type, UseCloudSetting::IsLocal) {}

WorkAgingSceneData::WorkAgingSceneData(MyProject::WorkAgingSceneType type, bool isLocal) : m_type(type), m_isLocal(isLocal) {}

}  // namespace MyProject
