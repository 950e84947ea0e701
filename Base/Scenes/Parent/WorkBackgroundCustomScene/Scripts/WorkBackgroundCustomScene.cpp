/*
 * Lets a parent choose a child's work backgrounds. DoStart loads the child, derives the first
 * choice, wires the buttons and the grid, and fades in. Two lists carry the state: the first
 * choice stays as the baseline, while Toggle edits the selected one, which the grid's cells read
 * in place. Back hands both to the action, which calls OnBackStep to leave; the change button
 * simply clicks Back.
 */
#include "Base/Scenes/Parent/WorkBackgroundCustomScene/Scripts/WorkBackgroundCustomScene.h"
#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/UI/Button/ButtonSeType.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkBackgroundCustom {

PLATFORM_REGISTER_COMPONENT(WorkBackgroundCustomScene, WorkBackgroundCustomScene);
PLATFORM_REGISTER_COMPONENT(WorkBackgroundCellGridView, WorkBackgroundCellGridView);

// Null and empty are treated alike, so a child without a stored choice starts with the defaults
// selected.
std::vector<int> WorkBackgroundCustomScene::FirstWorkBackgroundIds(const std::vector<int>* storedIds) {
    if (storedIds && !storedIds->empty()) return *storedIds;
    return WorkBackgroundMasterTable::DefaultWorkBackgroundIds();
}

Platform::Task<void> WorkBackgroundCustomScene::DoStart(Platform::CancellationToken) {
    // The player icon is not required; it is checked where it is used.
    if (!m_backButton || !m_changeButton || !m_workBackgroundCellGridView || !m_workBackgroundIdsAction) throw Platform::NullReferenceException();
    Platform::Ref<WorkBackgroundCustomScene> self(this);
    const std::shared_ptr<WorkBackgroundCustomSceneData> entry = EntryData();
    Platform::Task<std::shared_ptr<PlayerData>> begin = MenuSceneStart::StartWithFirstChildAsync(this, entry->PlayerData);
    m_currentPlayerData = co_await std::move(begin);
    // The scene may have been destroyed during the wait. Throwing here ends the start before any
    // member is touched.
    if (!self) throw Platform::OperationCanceledException();
    m_onBack = entry->OnBack;
    const auto& stored = m_currentPlayerData->WorkBackgroundIds();
    // The stored ids are copied into a list of int, and an absent value becomes an empty list,
    // which the next step replaces with the defaults.
    const std::vector<int> storedIds = stored ? std::vector<int>(stored->begin(), stored->end()) : std::vector<int>();
    m_firstWorkBackgroundIds = FirstWorkBackgroundIds(&storedIds);
    // Both lists start equal, so leaving without a tap counts as unchanged.
    m_selectedWorkBackgroundIds = m_firstWorkBackgroundIds;

    m_backButton->SetOnClick([self] {
        auto* scene = self.Get();
        if (!scene) return;
        // Run takes both lists by value, so taps made while it works do not alter what is being
        // saved.
        scene->m_workBackgroundIdsAction->Run(scene->m_currentPlayerData, scene->m_firstWorkBackgroundIds, scene->m_selectedWorkBackgroundIds, [self] {
            if (auto* s = self.Get()) s->OnBackStep();
        });
    });
    // The change button is a second way to save and leave, beside Back.
    m_changeButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->m_backButton->Click();
    });
    WorkBackgroundCellGridView& grid = *m_workBackgroundCellGridView;
    // Set before grid.Setup, so the cells find the list when they are first drawn. The grid gets
    // the member's address, not a copy.
    grid.SetSelectedWorkBackgroundIds(&m_selectedWorkBackgroundIds);
    grid.SetOnClick([self](const WorkBackgroundMaster* row) {
        if (auto* scene = self.Get()) scene->Toggle(row);
    });
    std::vector<const WorkBackgroundMaster*> rows;
    // Rows are passed as pointers to the table's own elements; the reference in the loop matters,
    // as a copy would die with each pass.
    for (const WorkBackgroundMaster& row : WorkBackgroundMasterTable::All()) rows.push_back(&row);
    // A stable sort keeps the table's sequence for rows with equal Order: orders 2, 1, 1 become
    // the second, third and first row.
    std::stable_sort(rows.begin(), rows.end(), [](const WorkBackgroundMaster* a, const WorkBackgroundMaster* b) { return a->Order() < b->Order(); });
    grid.Setup(rows);

    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    Setup();
    Platform::Task<void> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) throw Platform::OperationCanceledException();
    // The device's back key is connected only after the fade-in, so it cannot trigger Back while
    // the scene is still appearing.
    AndroidBackKey::Add(this, m_backButton.Get());
}

// Adds or removes the tapped id, then brings the Back sound, the grid and the change button in
// line with the new choice.
void WorkBackgroundCustomScene::Toggle(const WorkBackgroundMaster* row) {
    if (!row) return;
    const int id = row->WorkBackgroundId();
    auto it = std::find(m_selectedWorkBackgroundIds.begin(), m_selectedWorkBackgroundIds.end(), id);
    if (it != m_selectedWorkBackgroundIds.end()) m_selectedWorkBackgroundIds.erase(it);
    else m_selectedWorkBackgroundIds.push_back(id);
    // Sorts a copy, so the working list keeps its tap order. From a first choice of {1, 2, 3},
    // tapping 2 twice gives {1, 3, 2}, which sorts back to {1, 2, 3} and counts as no change.
    std::vector<int> sorted = m_selectedWorkBackgroundIds;
    std::sort(sorted.begin(), sorted.end());
    // Back sounds like OK only when there is something to save; an empty or unchanged choice gets
    // the cancel sound. The first list must be ascending for this comparison, as it is in the
    // action.
    const bool willSave = !sorted.empty() && sorted != m_firstWorkBackgroundIds;
    m_backButton->SetSeType(willSave ? ButtonSeType::OK : ButtonSeType::CANCEL);
    // The cells hold no copy of the selection, so they must be drawn again for their frames to
    // follow the list.
    m_workBackgroundCellGridView->Refresh();
    Setup();
}

void WorkBackgroundCustomScene::Setup() {
    const bool isChosen = !m_selectedWorkBackgroundIds.empty();
    // Look and touch are set together, so a greyed button also takes no taps. An unchanged choice
    // leaves it usable; only an empty one blocks it.
    m_changeButton->SetGrayOut(!isChosen);
    m_changeButton->SetRaycastTarget(isChosen);
}

// Runs as the action's onBack. The entry's own action replaces the default road, which opens the
// detail page with the current child.
void WorkBackgroundCustomScene::OnBackStep() {
    if (m_onBack) {
        m_onBack();
        return;
    }
    SceneBaseLoader::LoadWithFade(std::make_shared<PlayerDetailSceneData>(nullptr, m_currentPlayerData, std::vector<std::shared_ptr<PlayerData>>{}, nullptr));
}

}  // namespace MyProject::WorkBackgroundCustom
