/*
 * Runs a task in which objects are added or removed one at a time until their number equals a
 * target. SetupAsync draws a start and a target from Basic6Datas, places the objects and fills the
 * title. Add and Remove keep the objects and m_currentCount in step, then start ChangedAsync,
 * which speaks the new count and, once it matches the target, plays the finish and answers the
 * scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/BasicNumber3Controller.h"

#include <memory>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Master/Generated/Scripts/Runtime/WorkNumberBasicNumber3Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/Basic6Datas.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/Common/BasicNumberRows.h"

namespace MyProject::BasicNumber3 {

PLATFORM_REGISTER_COMPONENT(BasicNumber3Controller, BasicNumber3Controller);

Platform::Task<> BasicNumber3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    // Has to come before the draw below, so that the first task chooses from all pairs again.
    Basic6Datas::ClearIf(setupData.TaskNumber() == 1);
    const WorkRow& row = setupData.Row();
    const std::vector<std::string>& targetVoices = row.Strings("target_voices");
    WorkRowTables& tables = setupData.Tables();
    const auto& rows = tables.Get<WorkNumberBasicNumber3Master>("tasks").All();
    const std::string& path = row.TablePath("tasks");
    tables.CheckOnce([&] { BasicNumberRows::Check(path, rows, m_maxCount, static_cast<int>(targetVoices.size())); });
    const WorkNumberBasicNumber3Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, setupData.TaskId());
    // Thrown before a pair is drawn, so a missing row uses up none.
    if (!task) throw Platform::InvalidOperationException(path + ": no row for task id " + std::to_string(setupData.TaskId()));
    const Basic6Datas::Data pair = Basic6Datas::Get(task->StartCounts(), task->TargetCounts());
    m_targetCount = pair.TargetCount;

    m_addButton->SetOnClick([this] { Add(); });
    m_removeButton->SetOnClick([this] { Remove(); });
    const std::string& kind = m_physicsSprites->Initialize();
    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(kind);
    if (!picture) throw Platform::InvalidOperationException("BasicNumber3: the object kind " + kind + " is not in the picture catalogue");
    // The start never equals the target, and the match is tested only after a change, so at least
    // one tap is needed.
    m_physicsSprites->Add(pair.StartCount, m_initialPadding);
    m_currentCount = pair.StartCount;
    m_targetCountComponent->Setup(m_targetCount);
    m_currentCountText->SetText(std::to_string(m_currentCount));
    // Voices are listed from 1, so a target of 1 takes entry 0 and a target of 10 takes entry 9;
    // the list must be at least as long as the target.
    setupData.SetRowTitle({{"name", picture->Name(), picture->VoiceFileName()},
                           {"target", std::to_string(m_targetCount), targetVoices[static_cast<size_t>(m_targetCount - 1)]}});
    co_return;
}

// At m_maxCount the tap only gets the wrong sound, and neither the objects nor the count change.
// Otherwise both grow by one before ChangedAsync reads the count.
void BasicNumber3Controller::Add() {
    if (m_currentCount >= m_maxCount) {
        SeTypeExtensionMethods::Play(SeType::IN_CORRECT);
        return;
    }
    m_physicsSprites->Add(1, m_addRemovePadding);
    ++m_currentCount;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    ChangedAsync().Forget();
}

// The mirror of Add, with zero as the floor: removing the last object is allowed, and a tap after
// that only gets the wrong sound.
void BasicNumber3Controller::Remove() {
    if (m_currentCount < 1) {
        SeTypeExtensionMethods::Play(SeType::IN_CORRECT);
        return;
    }
    m_physicsSprites->Remove();
    --m_currentCount;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    ChangedAsync().Forget();
}

// Runs after each successful tap. With a target of 5, going from 3 to 4 shows and speaks 4 and
// stops there; the next tap to 5 goes on to the finish. A count above the target ends early too,
// and can be brought back down.
Platform::Task<> BasicNumber3Controller::ChangedAsync() {
    // The component may be destroyed during a wait, so this is tested after the waits below,
    // before any member is touched again.
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    m_currentCountText->SetText(std::to_string(m_currentCount));
    VoiceNumberTypeExtensionMethods::Play(this, m_currentCount);
    if (m_currentCount != m_targetCount) co_return;
    // Empty entries in the list are skipped.
    for (const Platform::Ref<CorrectPlayerBase>& player : m_correctPlayers)
        if (player) player->Play();
    // Released when the routine ends in any way: the count cannot pass the target meanwhile.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_answerInterval);
    if (!alive) co_return;
    // Numbers the objects that are there now; their number equals the target.
    Platform::Task<> numbering = m_physicsSpriteNumbers->PlayAsync(m_physicsSprites->List());
    co_await numbering;
    if (!alive) co_return;
    // The final count is spoken a second time, now that the numbering has finished.
    VoiceNumberTypeExtensionMethods::Play(this, m_currentCount);
    m_currentCountTextTween->PlayTween();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Nothing follows this wait, so it needs no further check of alive.
    co_await m_scene->Answer();
}

}  // namespace MyProject::BasicNumber3
