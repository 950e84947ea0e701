/*
 * Lets the user switch a player's works between shown and hidden. DoStart loads the player, the
 * enabled works in their set order and the ids already hidden, then wires the controls and fades
 * in. Edits change m_hideWorkIds only, and the scroll list works on that same vector through a
 * pointer. The visible list is derived from all works through the filters and the search text,
 * while the two counts are derived from all works and the hidden ids alone. Back hands the
 * starting and the edited ids to the save action, which leads on to OnBack.
 */
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/WorkShowSettingScene.h"
#include <algorithm>
#include <utility>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMasterExtras.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/WorkShowSettingRules.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject::WorkShowSetting {

PLATFORM_REGISTER_COMPONENT(WorkShowSettingScene, WorkShowSettingScene);

// The steps build on each other: the player is needed for the hidden ids, the works for the
// filtering, and the bound list for its first Setup. The fade comes last, so the screen is already
// filled when it becomes visible.
Platform::Task<void> WorkShowSettingScene::DoStart(Platform::CancellationToken ct) {
    (void)ct;
    // Every scene reference is checked here once, which is why the other methods use them without
    // null checks. A reference that is not set stops the start before anything has been loaded.
    if (!m_backButton || !m_playerIcon || !m_workCellScrollRect || !m_allShowButton || !m_allHideButton || !m_filterButton || !m_easySettingButton ||
        !m_filterText || !m_filteringText || !m_filterDialog || !m_easySettingDialog || !m_workDetailDialog || !m_changeHideWorkIdsAction ||
        !m_helpButton || !m_workLevelDetailDialog || !m_showCountText || !m_hideCountText || !m_emptyText || !m_searchInputField)
        throw Platform::NullReferenceException();
    // The scene can be destroyed while a co_await is suspended. Each wait is therefore followed by
    // a test of this reference, and no member may be touched between the two.
    Platform::Ref<WorkShowSettingScene> self(this);
    Platform::Task<void> initialize = SceneInitializer::InitializeAndCreateDummyPlayerAsync(this);
    co_await std::move(initialize);
    if (!self) co_return;

    const auto entry = EntryData();
    m_playerData = entry->PlayerData;
    // A player passed in the entry record wins; only without one is the first player loaded.
    if (!m_playerData) {
        Platform::Task<std::shared_ptr<PlayerData>> first = UserDataManagerWrapper::GetFirstPlayer(this);
        m_playerData = co_await std::move(first);
        if (!self) co_return;
    }
    m_onBack = entry->OnBack;
    // The order table decides the sequence. An id that has no row in the work table is skipped, so
    // m_workMasters never holds a null pointer and later loops can dereference freely.
    for (const WorkId& id : WorkOrderMasterExtensionMethods::GetOrderedWorkIds(std::span<const WorkOrderMaster* const>(WorkOrderMasterTable::EnabledAll())))
        if (const WorkMaster* work = WorkMasterTable::FindByWorkId(id)) m_workMasters.push_back(work);
    // Needs m_workMasters to be complete, because the hidden ids are asked for exactly these
    // works.
    m_firstHideWorkIds = m_playerData->GetHideWorkIds(std::span<const WorkMaster* const>(m_workMasters));
    // From here the two lists part: the first stays as the starting point that Back passes on, the
    // second takes the edits.
    m_hideWorkIds = m_firstHideWorkIds;
    // Must come before FilterWorkMasters. With the filter lists still empty, their sizes would
    // differ from the full ones and the filtering label would light up at once.
    ResetFilters(DEFAULT_SHOW_TYPES());
    BgmTypeExtensionMethods::Play(BgmType::TITLE);

    // Binding comes before the first filtering so that the list has its pointer to the hidden ids
    // when its Setup runs.
    Bind();
    m_playerIcon->Setup(*m_playerData);
    FilterWorkMasters();
    ResetScrollPosition();
    SetupShowHideCountText();

    Platform::Task<> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) co_return;
    // Added only after the fade-in, so the Android back key is not tied to the back button while
    // the screen is still covered.
    AndroidBackKey::Add(this, m_backButton.Get());
}

void WorkShowSettingScene::Bind() {
    Platform::Ref<WorkShowSettingScene> self(this);
    // Turns an action on the scene into a callback without arguments that does nothing once the
    // scene is gone. The controls keep these callbacks, so a bare this pointer could outlive the
    // scene.
    auto with = [self](auto action) {
        return [self, action] {
            if (auto* scene = self.Get()) action(*scene);
        };
    };
    m_backButton->SetOnClick(with([](WorkShowSettingScene& s) {
        // Leaving is passed on as a continuation and happens when the action calls it. It holds
        // its own Ref, because the reference s is only good for the duration of the click.
        s.m_changeHideWorkIdsAction->Run(s.m_playerData, s.m_workMasters, s.m_firstHideWorkIds, s.m_hideWorkIds, [self = Platform::Ref<WorkShowSettingScene>(&s)] {
            if (auto* scene = self.Get()) scene->OnBack();
        });
    }));
    m_allShowButton->SetOnClick(with([](WorkShowSettingScene& s) { s.ShowAll(true); }));
    m_allHideButton->SetOnClick(with([](WorkShowSettingScene& s) { s.ShowAll(false); }));
    // A click handler cannot wait, so the dialog's task is detached with Forget and checks for
    // itself whether the scene still exists.
    m_filterButton->SetOnClick(with([](WorkShowSettingScene& s) { s.OnClickFilterButtonAsync().Forget(); }));
    m_easySettingButton->SetOnClick(with([](WorkShowSettingScene& s) { s.OnClickEasySettingButtonAsync().Forget(); }));
    m_helpButton->SetOnClick(with([](WorkShowSettingScene& s) { s.m_workLevelDetailDialog->OpenAsync().Forget(); }));
    // Runs on each change of the text. The list returns to the top, since the old scroll position
    // belonged to a different set of works.
    m_searchInputField->OnChanged() = with([](WorkShowSettingScene& s) {
        s.FilterWorkMasters();
        s.ResetScrollPosition();
    });
    // Passes the address of the member. Assigning a whole new list to it, as the easy setting
    // does, keeps that address valid, so the pointer need not be handed over again.
    m_workCellScrollRect->SetHideWorkIds(&m_hideWorkIds);
    m_workCellScrollRect->SetOnClickDetailButton([self](const WorkMaster& work) {
        if (auto* scene = self.Get()) scene->m_workDetailDialog->Open(work);
    });
    m_workCellScrollRect->SetOnChange([self](const WorkMaster& work, bool isShow) {
        if (auto* scene = self.Get()) scene->OnChange(work, isShow);
    });
}

// The record's Back runs after the save; without one the child's page opens for the same child.
void WorkShowSettingScene::OnBack() {
    if (m_onBack) m_onBack();
    else SceneBaseLoader::LoadWithFade(std::make_shared<PlayerDetailSceneData>(nullptr, m_playerData, std::vector<std::shared_ptr<PlayerData>>{}, nullptr));
}

// Keeps each id in the list at most once, and repeating a state changes nothing. With a and b
// hidden, showing a leaves b; hiding c gives b, c; hiding c again still gives b, c.
void WorkShowSettingScene::OnChange(const WorkMaster& work, bool isShow) {
    const std::string& id = work.WorkIdText();
    auto it = std::find(m_hideWorkIds.begin(), m_hideWorkIds.end(), id);
    // The erase invalidates the iterator, but the next test begins with !isShow and so does not
    // look at it after an erase.
    if (isShow && it != m_hideWorkIds.end()) m_hideWorkIds.erase(it);
    if (!isShow && it == m_hideWorkIds.end()) m_hideWorkIds.push_back(id);
    SetupShowHideCountText();
}

// Over the filtered works only; the list is not filtered again until a filter or the search changes.
void WorkShowSettingScene::ShowAll(bool isShow) {
    for (const WorkMaster* work : m_filteredWorkMasters) {
        // Looked up afresh for each work, because the erase or push_back of the round before may
        // have invalidated earlier iterators. If 10 of 50 works pass the filter, hiding all adds
        // at most 10 ids and leaves the other 40 as they were.
        auto it = std::find(m_hideWorkIds.begin(), m_hideWorkIds.end(), work->WorkIdText());
        if (isShow && it != m_hideWorkIds.end()) m_hideWorkIds.erase(it);
        if (!isShow && it == m_hideWorkIds.end()) m_hideWorkIds.push_back(work->WorkIdText());
    }
    // Sent after the loop, so a listener that reads the hidden ids finds them complete.
    Sorvel::MessageBroker::Send(ChangeAllShowSignal{});
    SetupShowHideCountText();
}

// Only sets the state; the caller must run FilterWorkMasters for the list to follow. Levels and
// types go back to their full lists, while the show types are the caller's choice.
void WorkShowSettingScene::ResetFilters(std::vector<ShowType> showTypes) {
    m_filterWorkLevels = MyProjectConst::WorkLevels();
    m_filterWorkTypes = WorkTypeExtensionMethods::All();
    m_filterShowTypes = std::move(showTypes);
}

void WorkShowSettingScene::FilterWorkMasters() {
    // Starts from all works each time and not from the last result, so loosening a filter brings
    // works back.
    m_filteredWorkMasters = WorkShowSettingRules::Filter(m_workMasters, m_hideWorkIds, m_filterWorkLevels, m_filterWorkTypes, m_filterShowTypes,
                                                         m_searchInputField->Text());
    m_workCellScrollRect->Setup(m_filteredWorkMasters);
    // A filter counts as active when its list is not as long as the full one: 3 chosen levels out
    // of 5 switch the label, all 5 do not. Comparing lengths is enough as long as the lists hold
    // no duplicates or foreign values. The search text plays no part here.
    const bool isFiltering = m_filterWorkLevels.size() != MyProjectConst::WorkLevels().size() ||
                             m_filterWorkTypes.size() != WorkTypeExtensionMethods::All().size() || m_filterShowTypes.size() != DEFAULT_SHOW_TYPES().size();
    m_filterText->SetActive(!isFiltering);
    m_filteringText->SetActive(isFiltering);
    m_emptyText->SetActive(m_filteredWorkMasters.empty());
}

// Counts over all works, so filters and search do not move the numbers. Each change of
// m_hideWorkIds has to be followed by this call.
void WorkShowSettingScene::SetupShowHideCountText() {
    m_showCountText->SetText(std::to_string(WorkShowSettingRules::ShownCount(m_workMasters, m_hideWorkIds)));
    m_hideCountText->SetText(std::to_string(WorkShowSettingRules::HiddenCount(m_workMasters, m_hideWorkIds)));
}

void WorkShowSettingScene::ResetScrollPosition() { m_workCellScrollRect->ResetPosition(); }

// A null result leaves the filters and the list alone. The dialog is closed in both cases,
// provided the scene still exists.
Platform::Task<void> WorkShowSettingScene::OnClickFilterButtonAsync() {
    Platform::Ref<WorkShowSettingScene> self(this);
    Platform::Ref<FilterDialog> dialog(m_filterDialog);
    Platform::Task<std::shared_ptr<const FilterDialogResultData>> open = dialog->OpenAsync(m_filterWorkLevels, m_filterWorkTypes, m_filterShowTypes);
    auto result = co_await std::move(open);
    if (!self) co_return;
    if (result) {
        // An empty list means all.
        m_filterWorkLevels = result->WorkLevels.empty() ? MyProjectConst::WorkLevels() : result->WorkLevels;
        m_filterWorkTypes = result->WorkTypes.empty() ? WorkTypeExtensionMethods::All() : result->WorkTypes;
        m_filterShowTypes = result->ShowTypes.empty() ? DEFAULT_SHOW_TYPES() : result->ShowTypes;
        // The list is rebuilt before the dialog closes, so the new selection is in place when it
        // disappears.
        FilterWorkMasters();
        ResetScrollPosition();
    }
    // The dialog may have been destroyed during the wait, so its reference is asked again before
    // closing.
    if (auto* open = dialog.Get()) {
        Platform::Task<void> close = open->CloseAsync();
        co_await std::move(close);
    }
}

Platform::Task<void> WorkShowSettingScene::OnClickEasySettingButtonAsync() {
    Platform::Ref<WorkShowSettingScene> self(this);
    Platform::Ref<EasySettingDialog> dialog(m_easySettingDialog);
    Platform::Task<std::shared_ptr<const EasySettingDialogResultData>> open = dialog->OpenAsync();
    auto result = co_await std::move(open);
    if (!self) co_return;
    if (result) {
        // Replaces the hidden ids as a whole from the chosen levels and types. Single switches
        // made earlier on this screen do not survive it.
        m_hideWorkIds = WorkShowSettingRules::HiddenByLevelsAndTypes(m_workMasters, result->WorkLevels, result->WorkTypes);
        // The list then shows the works left visible.
        ResetFilters({ShowType::SHOW});
        // Cleared before FilterWorkMasters, which reads the text. Clearing it silently keeps the
        // change handler from filtering once more on its own.
        m_searchInputField->SetTextWithoutNotify("");
        SetupShowHideCountText();
        FilterWorkMasters();
        ResetScrollPosition();
    }
    if (auto* open = dialog.Get()) {
        Platform::Task<void> close = open->CloseAsync();
        co_await std::move(close);
    }
}

}  // namespace MyProject::WorkShowSetting
