#pragma once
#include <functional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleComponents.h"

namespace MyProject {
class IWorkMixScene;
class WorkRoadPuzzle1Master;
class WorkRoadPuzzleSpriteMaster;
}  // namespace MyProject

namespace MyProject::RoadPuzzle::RoadPuzzle2 {

// A road map with some middle pieces missing and a set of piece cards; the child drags the right
// piece into each gap. A drop on a gap that needs another piece is a miss; once the last gap is
// filled the car drives the route and the task is answered. Tables "tasks" (WorkRoadPuzzle1Master:
// the maps, how many gaps and cards, the looks) and "sprites" (WorkRoadPuzzleSpriteMaster).
class RoadPuzzle2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkRoadPuzzle1Master>;
    using SpriteTable = MasterTableObject<WorkRoadPuzzleSpriteMaster>;
    static constexpr int kCardColumns = 2;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

    // The load check: the connected-map work's, and every map holds AnswerCount middle road pieces,
    // AnswerCount is at least 1 and ChoiceCount - AnswerCount cards fit among the six pieces whatever
    // pieces the gaps take. MasterDataException naming table, task and map.
    static void CheckRows(const TaskTable& tasks, const std::string& tasksName, const TextAssetsSetting& maps, const SpriteTable& sprites);

    TextAssetsSetting m_textAssetsSetting;
    Platform::Ref<Road> m_roadSource;
    Platform::Ref<DraggableSpriteCard> m_roadCard;
    Platform::Ref<DropComponent> m_roadPanelSource;
    Platform::Ref<Car> m_car;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    RoadSpriteSetting m_roadSpriteSetting;
    float m_roadLayoutSpacing = 2.56f;
    glm::vec2 m_roadCardLayoutSpacing{1.6f, 1.6f};
    glm::vec2 m_tweenCheckmarkOffset{0.0f, 0.0f};

private:
    Platform::Task<> AnswerAsync(DraggableSpriteCard* card);

    std::function<void()> m_onAfterPlayInAsync;
    IWorkMixScene* m_scene = nullptr;
    JsonMap m_jsonMap;
    std::vector<RoadType> m_correctLineTypes;
    std::vector<Road*> m_roads;
    std::vector<DraggableSpriteCard*> m_roadCards;
    int m_currentIndex = 0;
    int m_answerCount = 0;

public:
    PLATFORM_FIELDS(RoadPuzzle2Controller, m_textAssetsSetting, m_roadSource, m_roadCard, m_roadPanelSource, m_car, m_tweenCheckmark,
                    m_roadSpriteSetting, m_roadLayoutSpacing, m_roadCardLayoutSpacing, m_tweenCheckmarkOffset)
};

}  // namespace MyProject::RoadPuzzle::RoadPuzzle2
