#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocketCore/MoveRocketCoreController.h"
#include <string>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Master/Generated/Scripts/Runtime/WorkMoveRocketStageMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocketCore/MoveRocketStages.h"

namespace MyProject::MoveRocket {

PLATFORM_REGISTER_COMPONENT(MoveRocketCoreController, MoveRocketCoreController);

const std::array<CommonSpriteColorType, 9> MoveRocketCoreController::COLOR_TYPES{
    CommonSpriteColorType::RED,    CommonSpriteColorType::GREEN,        CommonSpriteColorType::BLUE,
    CommonSpriteColorType::YELLOW, CommonSpriteColorType::ORANGE,       CommonSpriteColorType::YELLOW_GREEN,
    CommonSpriteColorType::AQUA,   CommonSpriteColorType::PURPLE,       CommonSpriteColorType::PINK};

struct MoveRocketCoreController::Task {
    IWorkMixScene* scene = nullptr;
    int currentCount = 0;
    int totalCount = 0;
};

Platform::Task<> MoveRocketCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks").All();
    const auto& stages = tables.Get<WorkMoveRocketStageMaster>("stages").All();
    tables.CheckOnce([&] { CheckStages(row.TablePath("tasks"), tasks, row.TablePath("stages"), stages); });
    const WorkTaskPatternMaster* taskRow = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!taskRow) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    if (!m_rocket || !m_starSource || !m_starParent) throw Platform::InvalidOperationException("the rocket screen needs its rocket, star and star parent");

    const int stageId = UsedValuesStatic::Get(taskRow->PatternIds());
    const WorkMoveRocketStageMaster* stage = nullptr;
    for (const WorkMoveRocketStageMaster& s : stages)
        if (s.StageId() == stageId) stage = &s;
    if (!stage) throw Platform::InvalidOperationException(row.TablePath("stages") + ": no stage " + std::to_string(stageId));
    // The stage's own start is always used: the rocket has no start of the screen's.
    const StageLayout layout = LayOut(*stage, {0.0f, 0.0f}, {1.0f, 0.0f});

    auto task = std::make_shared<Task>();
    task->scene = setupData.WorkMixScene();
    task->totalCount = static_cast<int>(layout.targets.size());
    m_task = task;

    const int colorIndex = setupData.GetRepeatedIndex(static_cast<int>(COLOR_TYPES.size()));
    const CommonSpriteColorType colorType = COLOR_TYPES[static_cast<size_t>(colorIndex)];
    m_rocket->SetLocalPosition(glm::vec3(layout.start, 0.0f));
    m_rocket->Setup(colorIndex, colorType, task->scene);

    m_starSource->GetNode()->SetActive(false);
    for (const glm::vec2& at : layout.targets) {
        WisdomMoveRocket1::Star* star = Platform::Instantiate(m_starSource.Get(), m_starParent.Get());
        star->SetLocalPosition(glm::vec3(at, 0.0f));
        star->GetNode()->SetActive(true);
        star->Setup(colorType, [this, task] { HitAsync(task).Forget(); });
    }
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> MoveRocketCoreController::OnAfterPlayInAsync() {
    if (m_rocket) m_rocket->SetTrailRendererEnabled(true);
    co_return;
}

Platform::Task<> MoveRocketCoreController::HitAsync(std::shared_ptr<Task> task) {
    auto block = TapBlocker::Block("MoveRocket.Hit");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*task->scene);
    // Several stars may be touched in one frame: the count lets only the last one finish.
    if (++task->currentCount < task->totalCount) {
        SeTypeExtensionMethods::Play(SeType::POCO);
        co_return;
    }
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    m_rocket->SetIsCleared(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    m_rocket->SetIsEnded(true);
    m_rocket->SetTrailRendererEnabled(false);
    co_await task->scene->Answer();
}

}  // namespace MyProject::MoveRocket
