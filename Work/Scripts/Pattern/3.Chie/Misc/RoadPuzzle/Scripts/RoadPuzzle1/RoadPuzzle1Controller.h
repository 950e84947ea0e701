#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/RoadPuzzle1/MapButton.h"

namespace MyProject {
class IWorkMixScene;
class WorkRoadPuzzle1Master;
class WorkRoadPuzzleSpriteMaster;
}  // namespace MyProject

namespace MyProject::RoadPuzzle::RoadPuzzle1 {

// Two copies of one road map, one with a middle piece swapped for another; the child taps the map
// whose road is connected. A wrong tap is a miss; the right one drives its car to the other end and
// answers. Tables "tasks" (WorkRoadPuzzle1Master: map n is stage file n) and "sprites"
// (WorkRoadPuzzleSpriteMaster).
class RoadPuzzle1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkRoadPuzzle1Master>;
    using SpriteTable = MasterTableObject<WorkRoadPuzzleSpriteMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

    // The load check of the rows a work plays: every task names maps and picture groups, every map
    // number has a stage file that reads as a drivable map with a middle road piece, every group a
    // picture for each piece its maps hold, scenery and empty ground included.
    // MasterDataException naming table, task and map or group.
    static void CheckRows(const TaskTable& tasks, const std::string& tasksName, const TextAssetsSetting& maps, const SpriteTable& sprites);

    TextAssetsSetting m_textAssetsSetting;
    Platform::Ref<MapButton> m_mapButtonSource;
    float m_roadLayoutSpacing = 2.56f;
    float m_mapLayoutSpacing = 8.0f;

private:
    Platform::Task<> AnswerAsync(MapButton* mapButton, bool isCorrect);

    std::function<void()> m_onAfterPlayInAsync;
    IWorkMixScene* m_scene = nullptr;
    bool m_isAnswered = false;

public:
    PLATFORM_FIELDS(RoadPuzzle1Controller, m_textAssetsSetting, m_mapButtonSource, m_roadLayoutSpacing, m_mapLayoutSpacing)
};

}  // namespace MyProject::RoadPuzzle::RoadPuzzle1
