/*
 * Runs the dated list of plays: DoStart resolves the player, takes the logs from the entry record
 * or loads them, wires the buttons and rows, fills the list and then fades in. Back either runs
 * the callback the entry record brought or opens the summary scene. The handlers hold a Ref to the
 * scene and look it up on each call, so one that outlives the scene does nothing.
 */
#include "Base/Scenes/Notebook/WorkHistoryDetailScene/Scripts/WorkHistoryDetailScene.h"
#include <utility>
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/SceneData/WorkHistorySummarySceneData.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkHistoryDetail {

PLATFORM_REGISTER_COMPONENT(WorkHistoryDetailScene, WorkHistoryDetailScene);

Platform::Task<void> WorkHistoryDetailScene::DoStart(Platform::CancellationToken) {
    // These four are used below without a check, so a missing one stops the start here. The player
    // icon and empty text may be absent and are tested where they are used.
    if (!m_backButton || !m_helpButton || !m_workHistoryCellScrollRect || !m_workDetailDialog) throw Platform::NullReferenceException();
    // The scene can be destroyed while a co_await is suspended, so self is tested after each one
    // before a member is touched again.
    Platform::Ref<WorkHistoryDetailScene> self(this);
    const std::shared_ptr<WorkHistoryDetailSceneData> entry = EntryData();
    Platform::Task<std::shared_ptr<PlayerData>> begin = MenuSceneStart::StartWithFirstChildAsync(this, entry->PlayerData);
    m_currentPlayerData = co_await std::move(begin);
    if (!self) throw Platform::OperationCanceledException();
    m_onBack = entry->OnBack;
    m_workHistoryDatas = entry->WorkHistoryDatas;
    // An empty list counts as not supplied, just like null, and triggers a load.
    if (!m_workHistoryDatas || m_workHistoryDatas->empty()) {
        Platform::Task<std::shared_ptr<const std::vector<WorkHistoryData>>> load = m_currentPlayerData->LoadSelectionWorkPlayLog(this);
        m_workHistoryDatas = co_await std::move(load);
        if (!self) throw Platform::OperationCanceledException();
    }
    // The load may still give null; an empty list in its place keeps the dereferences below valid
    // and shows the empty text.
    if (!m_workHistoryDatas) m_workHistoryDatas = std::make_shared<const std::vector<WorkHistoryData>>();

    m_backButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickBackButton();
    });
    m_helpButton->SetOnClick([self] {
        if (auto* scene = self.Get())
            TextIdExtensionMethods::OpenChildCloseDialogAsync(TextIds::WORK_HISTORY_DETAIL_HELP(), false, scene->m_dialogParent.Get()).Forget();
    });
    m_workHistoryCellScrollRect->SetOnClick([self](const WorkHistoryData& row) {
        auto* scene = self.Get();
        // The list is not filtered on entry, so a tap on an invalid row is dropped here before its
        // work is looked up.
        if (!scene || !row.IsValid()) return;
        if (auto* dialog = scene->m_workDetailDialog.Get()) dialog->Open(scene->m_currentPlayerData->WorkDatas()[row.WorkId()]);
    });
    m_workHistoryCellScrollRect->Setup(*m_workHistoryDatas);
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* empty = m_emptyText.Get()) empty->SetActive(m_workHistoryDatas->empty());

    Platform::Task<void> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) throw Platform::OperationCanceledException();
    // Registered last, so the device's back key is not tied to the button until the fade has
    // finished.
    AndroidBackKey::Add(this, m_backButton.Get());
}

void WorkHistoryDetailScene::OnClickBackButton() {
    if (m_onBack) {
        m_onBack();
        return;
    }
    // Hands over the logs so that the summary need not load them again, unless they are empty.
    // Page 0 is its first page, and the null callback makes its own Back lead to the player detail
    // scene.
    SceneBaseLoader::LoadWithFade(std::make_shared<WorkHistorySummarySceneData>(m_currentPlayerData, m_workHistoryDatas, 0, nullptr));
}

}  // namespace MyProject::WorkHistoryDetail
