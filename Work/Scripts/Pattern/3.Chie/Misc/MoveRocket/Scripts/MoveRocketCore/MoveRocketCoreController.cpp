/*
 * Sets up one task of the screen, counts the targets touched and answers the scene when the last
 * is reached. SetupAsync picks and lays out the stage, creates the shared counter and hands over
 * to the elephant or the rocket branch, which copies one target per point. Each copy's action
 * starts HitAsync with that counter. On the elephant screen OnAfterPlayInAsync must run after
 * setup, since it plays the sequence built there and then switches the fruits' colliders on.
 * Coroutines that touch the controller after a wait first check that it still exists.
 */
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
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/SpritePath.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Master/Generated/Scripts/Runtime/WorkMoveRocketStageMaster.h"

namespace MyProject::MoveRocket {

PLATFORM_REGISTER_COMPONENT(MoveRocketCoreController, MoveRocketCoreController);

// The index into this list also picks the rocket's picture, so reordering one without the other
// gives a picture and a trail of different colours.
const std::array<CommonSpriteColorType, 9> MoveRocketCoreController::COLOR_TYPES{
    CommonSpriteColorType::RED,    CommonSpriteColorType::GREEN,        CommonSpriteColorType::BLUE,
    CommonSpriteColorType::YELLOW, CommonSpriteColorType::ORANGE,       CommonSpriteColorType::YELLOW_GREEN,
    CommonSpriteColorType::AQUA,   CommonSpriteColorType::PURPLE,       CommonSpriteColorType::PINK};

// The progress of one setup. Each target's action holds a share of it, so a late hit counts
// towards the task its target was made for, even after m_task has been replaced.
struct MoveRocketCoreController::Task {
    IWorkMixScene* scene = nullptr;
    int currentCount = 0;
    int totalCount = 0;
};

Platform::Task<> MoveRocketCoreController::SetupAsync(const WorkMixPatternSetupData& given) {
    // Kept in the frame: the elephant's fruit picture loads before the title is set.
    const WorkMixPatternSetupData setupData = given;
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks").All();
    const auto& stages = tables.Get<WorkMoveRocketStageMaster>("stages").All();
    // Looks at the whole tables, not only this task's row, so a bad stage used by another task is
    // reported here as well.
    tables.CheckOnce([&] { CheckStages(row.TablePath("tasks"), tasks, row.TablePath("stages"), stages); });
    const WorkTaskPatternMaster* taskRow = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!taskRow) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    // Either character will do. With both present the elephant branch below is taken.
    if (!m_starParent || (!m_rocket && !m_elephant)) throw Platform::InvalidOperationException("the screen needs a rocket or an elephant and a parent for its targets");

    const int stageId = UsedValuesStatic::Get(taskRow->PatternIds());
    const WorkMoveRocketStageMaster* stage = nullptr;
    // The loop runs to the end, so of two rows with the same id the later one is used.
    for (const WorkMoveRocketStageMaster& s : stages)
        if (s.StageId() == stageId) stage = &s;
    if (!stage) throw Platform::InvalidOperationException(row.TablePath("stages") + ": no stage " + std::to_string(stageId));
    // A missing marker counts as (0, 0). The markers matter only to a stage that asks for the
    // default position.
    const auto local = [](const Platform::Ref<Platform::Node>& marker) { return marker ? glm::vec2(marker->LocalPosition()) : glm::vec2(0.0f); };
    const StageLayout layout = LayOut(*stage, local(m_defaultPositionFrom), local(m_defaultPositionTo));

    auto task = std::make_shared<Task>();
    task->scene = setupData.WorkMixScene();
    task->totalCount = static_cast<int>(layout.targets.size());
    // Must be set before either branch runs: both read the scene from m_task and capture it in
    // their targets' actions.
    m_task = task;
    // Both branches take setupData and layout by reference. They live in this frame, which stays
    // until the awaited branch is done.
    if (m_elephant) co_await SetupElephant(setupData, layout);
    else co_await SetupRocket(setupData, layout);
}

Platform::Task<> MoveRocketCoreController::SetupRocket(const WorkMixPatternSetupData& setupData, const StageLayout& layout) {
    if (!m_starSource) throw Platform::InvalidOperationException("the rocket screen needs its star");
    const int colorIndex = setupData.GetRepeatedIndex(static_cast<int>(COLOR_TYPES.size()));
    const CommonSpriteColorType colorType = COLOR_TYPES[static_cast<size_t>(colorIndex)];
    m_rocket->SetLocalPosition(glm::vec3(layout.start, 0.0f));
    m_rocket->Setup(colorIndex, colorType, m_task->scene);

    // The template is only copied, never played, so it is hidden. Each copy is placed before it is
    // switched on and so does not show at the template's position.
    m_starSource->GetNode()->SetActive(false);
    for (const glm::vec2& at : layout.targets) {
        WisdomMoveRocket1::Star* star = Platform::Instantiate(m_starSource.Get(), m_starParent.Get());
        star->SetLocalPosition(glm::vec3(at, 0.0f));
        star->GetNode()->SetActive(true);
        star->Setup(colorType, [this, task = m_task] { HitAsync(task).Forget(); });
    }
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> MoveRocketCoreController::SetupElephant(const WorkMixPatternSetupData& setupData, const StageLayout& layout) {
    if (!m_fruitSource) throw Platform::InvalidOperationException("the elephant screen needs its fruit");
    const WorkRow& row = setupData.Row();
    const auto& fruits = setupData.Tables().Get<WorkMoveRocketFruitMaster>("fruits").All();
    if (fruits.empty()) throw Platform::InvalidOperationException(row.TablePath("fruits") + ": no fruit");
    const WorkMoveRocketFruitMaster& fruit = fruits[static_cast<size_t>(setupData.GetRepeatedIndex(static_cast<int>(fruits.size())))];
    // Two frames make a colour: 6 pictures give 3 colours, and colour 2 uses pictures 4 and 5. An
    // odd picture at the end is left out.
    const int colorCount = static_cast<int>(m_elephantSprites.size() / 2);
    if (colorCount == 0) throw Platform::InvalidOperationException("the elephant screen needs the elephant's frames");
    const size_t color = static_cast<size_t>(setupData.GetRepeatedIndex(colorCount));
    // The screen may close while the picture loads. After the wait no member may be touched until
    // this reference has been tested.
    const Platform::Ref<Platform::Component> alive(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await SpritePath("Sprites/move_rocket/" + fruit.SpriteFileName() + ".png").LoadSpriteAsync(this);
    if (!alive) co_return;

    m_elephant->SetLocalPosition(glm::vec3(layout.start, 0.0f));
    m_elephant->Setup(m_task->scene, {m_elephantSprites[2 * color].Shared(), m_elephantSprites[2 * color + 1].Shared()}, layout.start, layout.next);
    m_fruitSource->GetNode()->SetActive(false);
    m_fruits.clear();
    const int count = static_cast<int>(layout.targets.size());
    for (int i = 0; i < count; ++i) {
        Fruit* copy = Platform::Instantiate(m_fruitSource.Get(), m_starParent.Get());
        copy->SetLocalPosition(glm::vec3(layout.targets[static_cast<size_t>(i)], 0.0f));
        copy->GetNode()->SetActive(true);
        copy->Setup(i, count, sprite, [this, task = m_task] { HitAsync(task).Forget(); });
        // Nothing is touched before the fruits have popped in.
        copy->SetIsEnabledCollider2D(false);
        m_fruits.push_back(copy);
    }
    // Built here but played only in OnAfterPlayInAsync, which also uses the sequence's presence to
    // tell whether there are fruits to bring in.
    std::vector<const Platform::Component*> shown(m_fruits.begin(), m_fruits.end());
    m_tweenSequenceIn = TweenSequenceIn::Create(this, shown, true, true, 0.0f);
    setupData.SetRowTitle({{"fruit", fruit.Name(), fruit.TitleVoice()}});
}

Platform::Task<> MoveRocketCoreController::OnAfterPlayInAsync() {
    if (m_rocket) m_rocket->SetTrailRendererEnabled(true);
    // The rocket branch builds no sequence, so a rocket screen is done here; its stars' colliders
    // are not held back.
    if (!m_tweenSequenceIn) co_return;
    const Platform::Ref<Platform::Component> alive(this);
    co_await m_tweenSequenceIn->PlayAsync();
    if (!alive) co_return;
    // Undoes the switch-off made in SetupElephant. Without this step the fruits could not be
    // touched and the task could not end.
    for (Fruit* fruit : m_fruits) fruit->SetIsEnabledCollider2D(true);
}

// First half of the ending, before the delay: the character learns that the task is cleared and
// the finger's touch stream stops.
void MoveRocketCoreController::SetCleared(bool cleared) {
    if (m_rocket) m_rocket->SetIsCleared(cleared);
    if (m_elephant) m_elephant->SetIsCleared(cleared);
    if (m_singleTouchEvent) m_singleTouchEvent->SetEnabled(!cleared);
}

// Second half of the ending, after the delay. The rocket's trail follows the flag in reverse, so
// ending the task switches it off.
void MoveRocketCoreController::SetEnded(bool ended) {
    if (m_rocket) {
        m_rocket->SetIsEnded(ended);
        m_rocket->SetTrailRendererEnabled(!ended);
    }
    if (m_elephant) m_elephant->SetIsEnded(ended);
}

// Runs once per target touched. The tap block lives in the coroutine's frame: a hit that is not
// the last lets it go at once, the last one holds it until the answer is done. The count relies on
// each target reporting once, which a star ensures with its hit flag.
Platform::Task<> MoveRocketCoreController::HitAsync(std::shared_ptr<Task> task) {
    auto block = TapBlocker::Block("MoveRocket.Hit");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*task->scene);
    // Several targets may be touched in one frame: the count lets only the last one finish.
    if (++task->currentCount < task->totalCount) {
        // With 3 targets, hits 1 and 2 end here with the small sound; hit 3 fails the test 3 < 3
        // and goes on to the ending.
        SeTypeExtensionMethods::Play(SeType::POCO);
        co_return;
    }
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    SetCleared(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    SetEnded(true);
    co_await task->scene->Answer();
}

}  // namespace MyProject::MoveRocket
