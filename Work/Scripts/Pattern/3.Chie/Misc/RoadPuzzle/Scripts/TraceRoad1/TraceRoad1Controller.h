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
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Physics/CompositeCollider2D.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/TraceRoad1/TraceRoad1Components.h"

namespace MyProject {
class IWorkMixScene;
class WorkTraceRoad1Master;
class WorkRoadPuzzleSpriteMaster;
}  // namespace MyProject

namespace MyProject::TraceRoad::TraceRoad1 {

// The child drives a toy car with a finger along a road map to the flag at the route's far end; walls
// and the road pieces' colliders keep it on the road. A column of buttons picks the car's colour,
// kept for the rest of the run. No wrong answer. Tables "tasks" (WorkTraceRoad1Master: map p is the
// stage file named p in three digits) and "sprites" (WorkRoadPuzzleSpriteMaster).
class TraceRoad1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkTraceRoad1Master>;
    using SpriteTable = MasterTableObject<WorkRoadPuzzleSpriteMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

    // The load check of the rows a work plays: every task names maps and picture groups, every map a
    // stage file that reads as a drivable map, every group a picture of each piece, scenery and bare
    // ground included. MasterDataException naming table, task and map or group.
    static void CheckRows(const TaskTable& tasks, const std::string& tasksName, const TextAssetsSetting& maps, const SpriteTable& sprites);

    // The drive of the automatic-play run: the car's target from cell to cell of the route.
    Platform::Task<> AutoDriveAsync();

    // The colour chosen last in this run of the app.
    static RoadPuzzle::CarColorType SelectedCarColorType() { return s_selectedCarColorType; }
    const std::vector<CarButton*>& CarButtons() const { return m_carButtons; }
    const std::vector<RoadPuzzle::Road*>& Roads() const { return m_roads; }
    const RoadPuzzle::JsonMap& Map() const { return m_jsonMap; }

    Platform::Ref<Platform::Node> m_root;
    Platform::Ref<Platform::BoxCollider2D> m_wallLeft;
    Platform::Ref<Platform::BoxCollider2D> m_wallRight;
    Platform::Ref<Platform::BoxCollider2D> m_wallTop;
    Platform::Ref<Platform::BoxCollider2D> m_wallBottom;
    TextAssetsSetting m_textAssetsSetting;
    Platform::Ref<Platform::CompositeCollider2D> m_compositeCollider2D;
    std::vector<Platform::Ref<RoadPuzzle::Road>> m_roadSources;  // by road type
    Platform::Ref<DraggableCar> m_draggableCar;
    Platform::Ref<RoadPuzzle::Car> m_car;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<Platform::Node> m_flag;
    Platform::Ref<CarButton> m_carButtonSource;
    float m_roadLayoutSpacing = 2.56f;
    float m_carButtonLayoutSpacing = 2.0f;
    glm::vec2 m_tweenCheckmarkOffset{0.0f, 0.0f};

private:
    Platform::Task<> AnswerAsync();
    void SelectCarColor(RoadPuzzle::CarColorType carColorType, CarButton* button);
    glm::vec2 CellTarget(int index) const;

    static inline RoadPuzzle::CarColorType s_selectedCarColorType = RoadPuzzle::CarColorType::RED;
    std::function<void()> m_onAfterPlayInAsync;
    IWorkMixScene* m_scene = nullptr;
    RoadPuzzle::JsonMap m_jsonMap;
    std::vector<RoadPuzzle::Road*> m_roads;
    std::vector<CarButton*> m_carButtons;
    bool m_isAnswered = false;

public:
    PLATFORM_FIELDS(TraceRoad1Controller, m_root, m_wallLeft, m_wallRight, m_wallTop, m_wallBottom, m_textAssetsSetting, m_compositeCollider2D,
                    m_roadSources, m_draggableCar, m_car, m_tweenCheckmark, m_flag, m_carButtonSource, m_roadLayoutSpacing, m_carButtonLayoutSpacing,
                    m_tweenCheckmarkOffset)
};

}  // namespace MyProject::TraceRoad::TraceRoad1
