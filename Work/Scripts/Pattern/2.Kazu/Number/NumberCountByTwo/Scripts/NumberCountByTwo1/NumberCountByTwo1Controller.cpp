/*
 * Runs a task in which dropped groups add up to a target number. SetupAsync takes the target and
 * group size from the task row, loads the picture and its voice, then attaches handlers to two
 * observable values: a new count rewrites the number on screen, a new index opens the next panel.
 * DropAsync advances both values and ends the task when the count equals the target. The handlers
 * must be in place before the first drop, because DropAsync itself neither writes the text nor
 * opens a panel.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Scripts/NumberCountByTwo1/NumberCountByTwo1Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Master/Generated/WorkNumberCountByTwoTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Scripts/Common/NumberCountByTwoRows.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberCountByTwo {

PLATFORM_REGISTER_COMPONENT(NumberCountByTwo1Controller, NumberCountByTwo1Controller);

Platform::Task<> NumberCountByTwo1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied because this coroutine suspends while loading and still needs the record afterwards;
    // the caller's reference may be gone by then.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const std::string& path = setup.Row().TablePath("tasks");
    const auto& table = setup.Tables().Get<WorkNumberCountByTwo1Master>("tasks");
    const int panelCount = static_cast<int>(m_answerPanels.size());
    setup.Tables().CheckOnce([&] { Check(path, table.All(), panelCount); });
    const auto* row = &TaskTable::TaskRow(table.All(), setup);
    m_target = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row->TotalCounts());
    m_unit = row->Unit();
    m_droppedPanels.clear();
    // Room for the case where every panel is dropped.
    m_droppedPanels.reserve(m_answerPanels.size());

    const CommonSpriteMaster* picture = NumberUsedCommonSpriteIds::Get();
    if (!picture) throw Platform::InvalidOperationException("count by groups: no counting picture");
    // Both load calls come before the first await, so the two loads can overlap instead of running
    // one after the other.
    Platform::Task<std::shared_ptr<Platform::Sprite>> loadSprite = CommonSpriteLoader::LoadAsyncFromMaster(this, picture);
    auto loadVoice = VoicePlayer::LoadAsync(this, *static_cast<const IHasVoiceFileName*>(picture));
    const std::shared_ptr<Platform::Sprite> sprite = co_await loadSprite;
    co_await loadVoice;

    // The callbacks below can fire after this component is destroyed, so they hold a Ref and look
    // it up again instead of capturing this.
    const Platform::Ref<NumberCountByTwo1Controller> self(this);
    m_currentCount.OnChange() = [self] {
        auto* c = self.Get();
        if (!c) return;
        c->m_countText->SetText(std::to_string(c->m_currentCount.Value()));
        if (auto* pulse = c->m_countTextTween.Get()) ITweenOneShotExtensionMethods::Play(pulse);
    };
    m_currentIndex.OnChange() = [self] {
        auto* c = self.Get();
        if (!c) return;
        const int index = c->m_currentIndex.Value();
        // The drop of the last panel moves the index one past the end, for example to 5 with five
        // panels; there is then nothing left to open.
        if (index < static_cast<int>(c->m_answerPanels.size())) c->m_answerPanels[static_cast<size_t>(index)]->SetCanDrag(true);
    };
    for (const auto& panel : m_answerPanels) panel->SetCanDrag(false);
    m_countText->SetText("");
    // The handler above reacts to changes of the index, so the starting panel has to be opened by
    // hand. at() throws if the scene has no panels.
    m_answerPanels.at(static_cast<size_t>(m_currentIndex.Value()))->SetCanDrag(true);

    setup.SetRowTitle({{"picture", picture->Name(), picture->VoiceFileName()},
                       {"target", std::to_string(m_target), VoiceUtils::GetVoiceFileName(m_target)}});

    for (size_t i = 0; i < m_answerPanels.size(); ++i) {
        AnswerPanel* panel = m_answerPanels[i].Get();
        const int index = static_cast<int>(i);
        auto onDrop = [self, index, panel](DropComponent*) {
            if (auto* c = self.Get()) c->DropAsync(index, panel).Forget();
        };
        // The first drag stops the tutorial. The panel's index is captured because DropAsync
        // derives the sorting order from it.
        panel->Setup(m_unit, sprite, true, [self] { if (auto* c = self.Get()) c->m_dragTutorial->Stop(); }, onDrop, onDrop);
    }
    m_dragTutorial->Setup(setup.TaskId() == 1, m_answerPanels.front()->GetNode(), m_droppedPanel.Get());
}

Platform::Task<> NumberCountByTwo1Controller::DropAsync(int index, AnswerPanel* panel) {
    // Lives in the coroutine's frame, so for the final drop it is held through the delay and the
    // scene's answer.
    auto block = TapBlocker::Block("NumberCountByTwo1.Drop");
    const Platform::Ref<NumberCountByTwo1Controller> self(this);
    // Earlier panels lie behind later ones, all behind those still to move.
    panel->SetSortingOrder(index - 50);
    panel->SetCanDrag(false);
    // With groups of 5 and a target of 15, three drops give 5, 10 and 15. The change handler shows
    // the new number before the voice reads it below.
    m_currentCount.SetValue(m_currentCount.Value() + m_unit);
    m_currentIndex.SetValue(m_currentIndex.Value() + 1);
    m_droppedPanels.push_back(panel);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(true);
    VoiceNumberTypeExtensionMethods::Play(this, m_currentCount.Value());
    // Compared for equality, so the target must be a multiple of the group size that the available
    // panels can reach.
    if (m_currentCount.Value() != m_target) co_return;
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_droppedPanels);
    std::vector<CorrectPlayerBase*> players;
    for (const auto& player : m_correctPlayers)
        if (player) players.push_back(player.Get());
    CorrectPlayerBaseExtensionMethods::Play(players);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The component may have been destroyed during the delay, so no member is touched before this
    // check.
    if (!self.Get()) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberCountByTwo
