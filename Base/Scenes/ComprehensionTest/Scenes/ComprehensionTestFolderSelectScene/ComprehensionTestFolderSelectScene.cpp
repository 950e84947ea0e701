/*
 * Shows the child's test folders as a grid under a level tab and leads on to a folder's levels or
 * back out. DoStart sorts the folders once. SetupGridView then filters that sorted list by the
 * chosen tab into the list that the grid, the jump index and the aging test share. The chosen
 * level and the way back are static and outlive the scene, while the rest is loaded anew on entry.
 * The two click handlers leave through the same steps: set m_isLeaving, call Teardown, then load
 * the next screen.
 */
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestFolderSelectScene/ComprehensionTestFolderSelectScene.h"
#include <algorithm>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelSelectSceneData.h"
#include "Base/Scenes/ModeSelectScene/ModeSelectSceneData.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestFolderData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/LayoutRule/TallWindowLayout.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

namespace {

// The folders' way back that the screen that opened them gave. The level select and the result screen
// open the folders again without one, so the way back is kept until it is taken: a child who came from
// the work select returns there after playing a level.
Platform::EngineLocal<std::function<void()>> s_wayBack;

}  // namespace

PLATFORM_REGISTER_COMPONENT(ComprehensionTestFolderSelectScene, ComprehensionTestFolderSelectScene);

// Outlives each scene instance, and so does the OnChange handler set on it, which DoStart replaces
// on every entry.
Platform::EngineLocal<Sorvel::Selectable<int>> ComprehensionTestFolderSelectScene::m_selectedWorkLevel{Sorvel::Selectable<int>(0)};

// Works on a copy, so the caller's list keeps its order. Folders given as (level 2, kind 0),
// (level 1, kind 1), (level 1, kind 0) come out as (1, 0), (1, 1), (2, 0).
std::vector<const ComprehensionTestFolderData*> ComprehensionTestFolderSelectScene::Sort(const std::vector<const ComprehensionTestFolderData*>& folders) {
    std::vector<const ComprehensionTestFolderData*> sorted = folders;
    std::stable_sort(sorted.begin(), sorted.end(), [](const ComprehensionTestFolderData* a, const ComprehensionTestFolderData* b) {
        if (a->WorkLevel() != b->WorkLevel()) return a->WorkLevel() < b->WorkLevel();
        return static_cast<int>(a->WorkType()) < static_cast<int>(b->WorkType());
    });
    return sorted;
}

// Relies on the input order only for the order of the groups: a folder joins its group even if
// others stand between them. The result holds null pointers for the empty places, so readers must
// check each entry.
std::vector<const ComprehensionTestFolderData*> ComprehensionTestFolderSelectScene::Filter(const std::vector<const ComprehensionTestFolderData*>& sorted,
                                                                                           int workLevel, int cellsPerRow) {
    // Groups in order of first appearance.
    std::vector<std::pair<std::pair<int, int>, std::vector<const ComprehensionTestFolderData*>>> groups;
    for (const ComprehensionTestFolderData* folder : sorted) {
        // Level 0 lets all levels through, but a disabled folder is dropped under any tab.
        if (!folder->IsEnable() || (workLevel != 0 && folder->WorkLevel() != workLevel)) continue;
        const std::pair<int, int> key{folder->WorkLevel(), static_cast<int>(folder->WorkType())};
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return group.first == key; });
        // The insert may move the vector's storage, so the iterator is taken anew from its result
        // before the folder is added.
        if (it == groups.end()) it = groups.insert(groups.end(), {key, {}});
        it->second.push_back(folder);
    }
    std::vector<const ComprehensionTestFolderData*> items;
    for (const auto& group : groups) {
        // With 4 cells per row, a group of 5 folders becomes 8 entries, the last three null, so
        // the next group starts at index 8 on a new row. The max keeps the column count at 1 or
        // more.
        const auto padded = MyProjectUtils::FillToColumnCount(group.second, std::max(1, cellsPerRow), static_cast<const ComprehensionTestFolderData*>(nullptr));
        items.insert(items.end(), padded.begin(), padded.end());
    }
    return items;
}

// The order matters: the player data comes first, then the handlers, then the filtered list, and
// last the jump, which needs an index into that list.
Platform::Task<void> ComprehensionTestFolderSelectScene::DoStart(Platform::CancellationToken ct) {
    // The scene may be gone when a co_await resumes, so self is checked after each one before any
    // member is touched.
    Platform::Ref<ComprehensionTestFolderSelectScene> self(this);
    const std::shared_ptr<ComprehensionTestFolderSelectSceneData> data = EntryData();
    const bool isReset = data->IsReset;
    const std::string folderId = data->ComprehensionTestFolderId;
    if (data->OnBack) s_wayBack = data->OnBack;
    // The scene keeps its own copy, which still works after OnClickBackButton has emptied
    // s_wayBack.
    m_onBack = data->OnBack ? data->OnBack : s_wayBack.Get();

    co_await SceneInitializer::InitializeAndCreateDummyPlayerAsync(this);
    if (!self) throw Platform::OperationCanceledException();
    BgmTypeExtensionMethods::Play(BgmType::TITLE);
    m_currentPlayerData = co_await UserDataManagerWrapper::GetCurrentPlayer(this, true);
    if (!self) throw Platform::OperationCanceledException();
    if (!m_currentPlayerData) throw Platform::InvalidOperationException("ComprehensionTestFolderSelectScene: no child");

    // Sorted once per entry; a tab change or a reflow only filters this list again.
    m_comprehensionTestFolderDatas = Sort(m_currentPlayerData->ComprehensionTestFolderDatas());
    // Stays null when no folder has the id, and then there is no jump and no scale-in.
    const ComprehensionTestFolderData* selected = nullptr;
    for (const ComprehensionTestFolderData* folder : m_comprehensionTestFolderDatas)
        if (folder->ComprehensionTestFolderId() == folderId) selected = folder;
    ComprehensionTestFolderButtonGridView* grid = m_comprehensionTestFolderButtonGridView.Get();
    if (grid) {
        grid->SetSelectedComprehensionTestFolderMaster(selected);
        // The handlers hold the Ref and not a bare pointer, so a click that arrives after the
        // scene is gone does nothing.
        grid->SetOnClick([self](const ComprehensionTestFolderData& folder) {
            if (auto* scene = self.Get()) scene->OnClickComprehensionTestFolderButton(folder);
        });
    }
    if (auto* back = m_backButton.Get()) back->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickBackButton();
    });
    // The tap only writes the shared level; the OnChange handler below redraws the tabs and the
    // grid. It needs no scene, as the level is static.
    if (auto* tabs = m_workLevelTabButtons.Get()) tabs->SetOnClick([](int index) { m_selectedWorkLevel.Mutable().SetValueIfNotEqual(index); });
    Sorvel::Selectable<int>& level = m_selectedWorkLevel.Mutable();
    // Set without the callback because the handler still there may be that of an earlier visit,
    // and this visit draws the tabs and the grid itself further down.
    if (isReset) level.SetValueWithoutCallback(0);
    level.OnChange() = [self] {
        if (auto* scene = self.Get()) {
            scene->SetupTabButtons();
            scene->SetupGridView();
        }
    };

    // Counts over all of the child's tests, whatever the level tab, so it need not be redone when
    // the tab changes.
    int gold = 0;
    for (const ComprehensionTestData* test : m_currentPlayerData->ComprehensionTestDatas())
        gold += test->BadgeType() == ComprehensionTestBadgeType::GOLD ? 1 : 0;
    if (auto* text = m_goldMedalCountText.Get()) text->SetText(std::to_string(gold));
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* panel = m_playTimePanel.Get()) panel->Setup(*m_currentPlayerData);
    SetupTabButtons();
    // Has to run before the jump below, which looks the folder up in the list filled here.
    SetupGridView();
    // New columns pad the groups anew.
    if (auto* tall = grid ? grid->GetNode()->GetComponentInParent<TallWindowLayout>() : nullptr)
        tall->SetOnReflowed([self] {
            // The padding depends on the column count, so the list is filtered again: a group of 5
            // takes 8 places at 4 columns but 6 at 3, which shifts the index of all that follows.
            if (auto* scene = self.Get()) scene->SetupGridView(true);
        });

    if (grid) {
        if (selected) {
            const auto it = std::find(m_filteredComprehensionTestFolderDatas.begin(), m_filteredComprehensionTestFolderDatas.end(), selected);
            // The index counts the empty places too. It is -1 when the folder is not in the
            // filtered list, for example when it belongs to another level than the kept tab.
            grid->SafeJumpTo(it == m_filteredComprehensionTestFolderDatas.end() ? -1 : static_cast<int>(it - m_filteredComprehensionTestFolderDatas.begin()));
            grid->PlayScaleIn();
        } else if (isReset) {
            // An entry with neither a found folder nor a reset shows the grid without an entrance
            // effect.
            grid->PlayFadeIn();
        }
    }

    Platform::Task<> fadeIn = Platform::AttachExternalCancellation(Fade::FadeInAsync(), ct);
    co_await std::move(fadeIn);
    if (!self) throw Platform::OperationCanceledException();
    // The rest time check and the Android back key start only once the fade-in is over.
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Play(m_currentPlayerData, m_restStartDialog.Get());
    if (auto* back = m_backButton.Get()) AndroidBackKey::Add(this, back);
}

void ComprehensionTestFolderSelectScene::SetupTabButtons() {
    if (auto* tabs = m_workLevelTabButtons.Get()) tabs->Setup(m_selectedWorkLevel.Get().Value());
}

void ComprehensionTestFolderSelectScene::SetupGridView(bool keepTop) {
    ComprehensionTestFolderButtonGridView* grid = m_comprehensionTestFolderButtonGridView.Get();
    // Filtered even without a grid, so FilteredComprehensionTestFolderDatas() stays in step with
    // the tab. One column then stands in, which needs no padding, as any count fills whole rows.
    m_filteredComprehensionTestFolderDatas = Filter(m_comprehensionTestFolderDatas, m_selectedWorkLevel.Get().Value(), grid ? grid->StartAxisCellCount() : 1);
    if (!grid) return;
    if (keepTop) grid->SetupKeepingTop(m_filteredComprehensionTestFolderDatas);
    else grid->Setup(m_filteredComprehensionTestFolderDatas);
}

void ComprehensionTestFolderSelectScene::Teardown() {
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Stop();
}

void ComprehensionTestFolderSelectScene::OnClickBackButton() {
    // The flag is shared with the folder click and is not cleared again here, so the first click
    // decides and a second tap cannot start another load.
    if (m_isLeaving) return;
    m_isLeaving = true;
    Teardown();
    // Only Back uses up the kept way back; opening a folder leaves it for the return from the
    // levels.
    s_wayBack = std::function<void()>();
    if (m_onBack) {
        m_onBack();
        return;
    }
    SceneBaseLoader::LoadWithFade(std::make_shared<ModeSelectSceneData>());
}

void ComprehensionTestFolderSelectScene::OnClickComprehensionTestFolderButton(const ComprehensionTestFolderData& folder) {
    if (m_isLeaving) return;
    m_isLeaving = true;
    Teardown();
    // Copied because the way back below runs later, when this scene and its folder reference may
    // be gone.
    const std::string folderId = folder.ComprehensionTestFolderId();
    auto backHere = [folderId, onBack = m_onBack] {
        // False keeps the level tab as it was, and the id makes DoStart jump to the folder just
        // left. The onBack of this visit is handed on unchanged.
        SceneBaseLoader::LoadWithFade(std::make_shared<ComprehensionTestFolderSelectSceneData>(false, folderId, onBack));
    };
    SceneBaseLoader::LoadWithFade(std::make_shared<ComprehensionTestLevelSelectSceneData>(true, folderId, std::string(), false, std::move(backHere)));
}

void ComprehensionTestFolderSelectScene::Update() {
    if (!WorkAgingTest::IsEnable() || !IsInitialized()) return;
    ComprehensionTestFolderButtonGridView* grid = m_comprehensionTestFolderButtonGridView.Get();
    if (!grid) return;
    for (size_t i = 0; i < m_filteredComprehensionTestFolderDatas.size(); ++i) {
        // Empty places are null and are skipped, but they still count in the index that JumpTo
        // gets. The first folder that the aging test can use wins.
        if (m_filteredComprehensionTestFolderDatas[i] && WorkAgingTest::CanAging(*m_filteredComprehensionTestFolderDatas[i])) {
            grid->JumpTo(static_cast<int>(i));
            return;
        }
    }
}

}  // namespace MyProject
