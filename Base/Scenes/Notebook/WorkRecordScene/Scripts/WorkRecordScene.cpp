/*
 * Runs the work record screen of one child: it obtains the records, keeps the valid ones in menu
 * order and shows them as a scrolling list. DoStart waits for the child and, if needed, for the
 * records before it connects the buttons and fills the list. A click on a row opens the detail
 * dialog for that work, and Back either runs the caller's action or loads the child's detail page.
 */
#include "Base/Scenes/Notebook/WorkRecordScene/Scripts/WorkRecordScene.h"
#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkRecord {

PLATFORM_REGISTER_COMPONENT(WorkRecordScene, WorkRecordScene);

std::vector<WorkRecordData> WorkRecordScene::OrderedValid(const std::vector<WorkRecordData>& records, const std::vector<WorkId>& menuOrder) {
    std::unordered_map<std::string, int> positions;
    // emplace does not overwrite, so an id that occurs twice in the menu order keeps its first
    // position.
    for (size_t i = 0; i < menuOrder.size(); ++i) positions.emplace(menuOrder[i].Value(), static_cast<int>(i));
    const auto positionOf = [&](const WorkRecordData& record) {
        const auto found = positions.find(record.WorkId());
        // A work that is not in the menu order gets -1 and so sorts to the front. With the order
        // A, B, C, the records C, X, A come out as X, A, C.
        return found == positions.end() ? -1 : found->second;
    };
    std::vector<WorkRecordData> out;
    for (const WorkRecordData& record : records)
        if (record.IsValid()) out.push_back(record);
    // Stability matters for records with equal positions, such as several unlisted works at -1:
    // they keep the order they came in.
    std::stable_sort(out.begin(), out.end(), [&](const WorkRecordData& a, const WorkRecordData& b) { return positionOf(a) < positionOf(b); });
    return out;
}

Platform::Task<void> WorkRecordScene::DoStart(Platform::CancellationToken) {
    // The player icon and the empty text are not required; both are tested where they are used.
    if (!m_backButton || !m_workRecordCellScrollRect || !m_workDetailDialog) throw Platform::NullReferenceException();
    Platform::Ref<WorkRecordScene> self(this);
    const std::shared_ptr<WorkRecordSceneData> entry = EntryData();
    Platform::Task<std::shared_ptr<PlayerData>> begin = MenuSceneStart::StartWithFirstChildAsync(this, entry->PlayerData);
    m_currentPlayerData = co_await std::move(begin);
    // The scene may have been destroyed during the wait, so self is checked after each co_await
    // before members are used again.
    if (!self) throw Platform::OperationCanceledException();
    std::shared_ptr<const std::vector<WorkRecordData>> records = entry->WorkRecordDatas;
    // An empty list is treated like a missing one and loaded, so a caller cannot use it to say
    // that the child has no records.
    if (!records || records->empty()) {
        Platform::Task<std::shared_ptr<const std::vector<WorkRecordData>>> load = m_currentPlayerData->LoadSelectionWorkRecords(this);
        records = co_await std::move(load);
        if (!self) throw Platform::OperationCanceledException();
    }
    m_onBack = entry->OnBack;
    // A null result from loading becomes an empty list, which leads to the empty text below
    // instead of an error.
    m_workRecordDatas = records ? OrderedValid(*records, WorkOrderMasterTable::WorkIds()) : std::vector<WorkRecordData>{};

    m_backButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickBackButton();
    });
    m_workRecordCellScrollRect->SetOnClick([self](const WorkRecordData& record) {
        auto* scene = self.Get();
        if (!scene) return;
        // The record supplies only the work id; the dialog gets the entry that the current child's
        // WorkDatas holds for it.
        if (auto* dialog = scene->m_workDetailDialog.Get()) dialog->Open(scene->m_currentPlayerData->WorkDatas()[WorkId(record.WorkId())]);
    });
    m_workRecordCellScrollRect->Setup(m_workRecordDatas);
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    // Set in both directions, and judged by the filtered list: records that are all invalid also
    // show the empty text.
    if (auto* empty = m_emptyText.Get()) empty->SetActive(m_workRecordDatas.empty());

    Platform::Task<void> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) throw Platform::OperationCanceledException();
    // Comes after the fade-in, so the back key is not tied to the button while the scene is still
    // appearing.
    AndroidBackKey::Add(this, m_backButton.Get());
}

void WorkRecordScene::OnClickBackButton() {
    if (m_onBack) {
        m_onBack();
        return;
    }
    SceneBaseLoader::LoadWithFade(std::make_shared<PlayerDetailSceneData>(nullptr, m_currentPlayerData, std::vector<std::shared_ptr<PlayerData>>{}, nullptr));
}

}  // namespace MyProject::WorkRecord
