/*
 * Runs the paged summary of a child's plays. DoStart resolves the player, settles the start page,
 * gets the logs and keeps the valid ones, builds one dot per page, wires the buttons, and then
 * draws the page state and the charts before fading in. Page changes go through
 * m_selectedPageIndex, whose callback updates panels, dots and arrows. The logs are shared with
 * the detail scene, along with a callback that reopens this one on the same page.
 */
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/WorkHistorySummaryScene.h"
#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scenes/Notebook/WorkHistoryDetailScene/Scripts/SceneData/WorkHistoryDetailSceneData.h"
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/WorkHistorySummaryCounts.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/Resources.h"

namespace MyProject::WorkHistorySummary {

PLATFORM_REGISTER_COMPONENT(WorkHistorySummaryScene, WorkHistorySummaryScene);

Platform::Task<void> WorkHistorySummaryScene::DoStart(Platform::CancellationToken) {
    // The widgets that later code uses without a check. The player icon, the dialog parent and the
    // entries of the panel lists may be missing.
    if (!m_backButton || !m_helpButton || !m_prevButton || !m_nextButton || !m_detailButton || !m_levelBarChart || !m_workTypeBarChart ||
        !m_sealBarChart || !m_dot || !m_workDetailDialog)
        throw Platform::NullReferenceException();
    // Tested after each co_await, because the scene may have been destroyed while it was
    // suspended. The handlers below capture it instead of this for the same reason.
    Platform::Ref<WorkHistorySummaryScene> self(this);
    const std::shared_ptr<WorkHistorySummarySceneData> entry = EntryData();
    Platform::Task<std::shared_ptr<PlayerData>> begin = MenuSceneStart::StartWithFirstChildAsync(this, entry->PlayerData);
    m_currentPlayerData = co_await std::move(begin);
    if (!self) throw Platform::OperationCanceledException();
    // A page the record names that this layout does not have starts on the first one.
    m_selectedPageIndex.SetValueWithoutCallback(entry->PageIndex >= 0 && entry->PageIndex < PageCount() ? entry->PageIndex : 0);
    m_onBack = entry->OnBack;
    std::shared_ptr<const std::vector<WorkHistoryData>> logs = entry->WorkHistoryDatas;
    // Null and empty are treated alike: both load the logs of the current player.
    if (!logs || logs->empty()) {
        Platform::Task<std::shared_ptr<const std::vector<WorkHistoryData>>> load = m_currentPlayerData->LoadSelectionWorkPlayLog(this);
        logs = co_await std::move(load);
        if (!self) throw Platform::OperationCanceledException();
    }
    // Filters into a new list, since the source is shared and const. The order is kept, which the
    // rankings need for ties, and the result is never null, so Setup can dereference it.
    auto valid = std::make_shared<std::vector<WorkHistoryData>>();
    if (logs)
        for (const WorkHistoryData& log : *logs)
            if (log.IsValid()) valid->push_back(log);
    m_workHistoryDatas = valid;

    // The dot in the layout is just a template: it is hidden, and one copy per page is placed
    // under the same parent.
    Dot* source = m_dot.Get();
    source->GetNode()->SetActive(false);
    for (int i = 0; i < PageCount(); ++i) {
        Dot* copy = Platform::Instantiate(source, source->GetNode()->Parent());
        // The copy is made from a node that has just been deactivated, so it has to be switched
        // on.
        copy->GetNode()->SetActive(true);
        m_dots.emplace_back(copy);
    }

    m_backButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickBackButton();
    });
    m_detailButton->SetOnClick([self] {
        auto* scene = self.Get();
        if (!scene) return;
        AnalyticsHelperWrapper::LogEventWithLog("open_work_history_detail_scene");
        // The list comes back to this summary on the page it was opened from, with this scene's own Back.
        auto reopen = [player = scene->m_currentPlayerData, logs = scene->m_workHistoryDatas, page = scene->PageIndex(), onBack = scene->m_onBack] {
            // Works from captured values alone, because this scene may be gone when the callback
            // runs.
            SceneBaseLoader::LoadWithFade(std::make_shared<WorkHistorySummarySceneData>(player, logs, page, onBack));
        };
        // The list scene receives the filtered logs, and the callback becomes its Back. If no log
        // was valid the list is empty, and that scene loads the logs itself.
        SceneBaseLoader::LoadWithFade(std::make_shared<WorkHistoryDetailSceneData>(scene->m_currentPlayerData, scene->m_workHistoryDatas, reopen));
    });
    m_helpButton->SetOnClick([self] {
        if (auto* scene = self.Get())
            TextIdExtensionMethods::OpenChildCloseDialogAsync(TextIds::WORK_HISTORY_SUMMARY_HELP(), false, scene->m_dialogParent.Get()).Forget();
    });
    m_prevButton->SetOnClick([self] {
        // Adding PageCount before the subtraction keeps the left side of % from going negative:
        // with 3 pages, page 2 gives (2 + 3 - 1) % 3 = 1.
        if (auto* scene = self.Get()) scene->SetPage((scene->PageIndex() + scene->PageCount() - 1) % scene->PageCount());
    });
    m_nextButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->SetPage((scene->PageIndex() + scene->PageCount() + 1) % scene->PageCount());
    });
    // Set after the start page, which was stored without a callback; the direct call to
    // OnChangePageIndex below draws that first page.
    m_selectedPageIndex.OnChange() = [self] {
        if (auto* scene = self.Get()) scene->OnChangePageIndex();
    };

    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    // Needs the dots and the page index to be ready, and Setup needs the filtered logs, so both
    // calls come after those steps. They run before the fade so that the screen is complete when
    // it appears.
    OnChangePageIndex();
    Setup();
    Platform::Task<void> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) throw Platform::OperationCanceledException();
    // Comes after the fade, so the device's back key is not linked to the button during the start.
    AndroidBackKey::Add(this, m_backButton.Get());
}

// The one route by which the arrows change the page; the visible update follows from the
// selection's callback.
void WorkHistorySummaryScene::SetPage(int page) {
    if (PageCount() > 0) m_selectedPageIndex.SetValue(page);
}

// Rebuilds the whole page state from the index rather than from the previous page, so it can be
// run again at any time after the dots exist.
void WorkHistorySummaryScene::OnChangePageIndex() {
    const int page = PageIndex();
    // Hides all the panels first, then shows the chosen one, so no record of the last page is
    // needed.
    for (const auto& panel : m_pagePanels)
        if (auto* p = panel.Get()) p->SetActive(false);
    if (page >= 0 && page < PageCount())
        if (auto* p = m_pagePanels[static_cast<size_t>(page)].Get()) p->SetActive(true);
    for (size_t i = 0; i < m_dots.size(); ++i)
        if (auto* dot = m_dots[i].Get()) dot->Setup(static_cast<int>(i) == page);
    // With 3 pages, page 0 shows just the next arrow, page 1 shows both and page 2 just the
    // previous one. The arrows therefore stop at the ends, although the index arithmetic in their
    // handlers could wrap.
    const bool hasPrev = page != 0;
    const bool hasNext = page + 1 != PageCount();
    m_prevButton->GetNode()->SetActive(hasPrev);
    m_prevButton->SetRaycastTarget(hasPrev);
    m_nextButton->GetNode()->SetActive(hasNext);
    m_nextButton->SetRaycastTarget(hasNext);
}

void WorkHistorySummaryScene::OnClickBackButton() {
    if (m_onBack) {
        m_onBack();
        return;
    }
    // Default route when the entry record brought no callback: the detail page of the player shown
    // here.
    SceneBaseLoader::LoadWithFade(std::make_shared<PlayerDetailSceneData>(nullptr, m_currentPlayerData, std::vector<std::shared_ptr<PlayerData>>{}, nullptr));
}

void WorkHistorySummaryScene::OpenWorkDetail(const std::string& workId) {
    if (auto* dialog = m_workDetailDialog.Get()) dialog->Open(m_currentPlayerData->WorkDatas()[WorkId(workId)]);
}

// Requires m_currentPlayerData and m_workHistoryDatas to be set, as DoStart does. It fills the
// widgets of every page at once, so changing the page does not recount anything.
void WorkHistorySummaryScene::Setup() {
    namespace Counts = WorkHistorySummaryCounts;
    const std::vector<WorkHistoryData>& logs = *m_workHistoryDatas;

    std::vector<std::shared_ptr<Platform::Sprite>> typeIcons;
    // Icons, colours and counts are matched by index, so the order of this setting must follow the
    // work type values that ByWorkType uses as slots.
    for (const auto& sprite : m_workTypeIconSetting.Sprites()) typeIcons.push_back(sprite.Shared());
    m_workTypeBarChart->Setup(typeIcons, m_workTypeColorSetting.Colors(), Counts::ByWorkType(logs));

    std::vector<std::shared_ptr<Platform::Sprite>> levelIcons;
    // Pushed from level 1 upwards to match ByLevel, where slot 0 is level 1.
    for (int level = 1; level <= 5; ++level) levelIcons.push_back(Platform::Resources::Load<Platform::Sprite>(MyProjectConst::GetLevelIconResourcesPath(level)));
    m_levelBarChart->Setup(levelIcons, m_levelColorSetting.Colors(), Counts::ByLevel(logs));

    // A seal id whose row is gone has no picture and is left out.
    std::vector<std::shared_ptr<Platform::Sprite>> sealIcons;
    std::vector<Platform::Color> sealColors;
    std::vector<int> sealCounts;
    for (const auto& [sealId, count] : Counts::BySeal(logs)) {
        const SealMaster* seal = SealMasterTable::FindBySealIdCanBeNull(sealId);
        // Skips before any of the three lists grows, so that entry i keeps describing the same
        // seal in all of them.
        if (!seal) continue;
        sealIcons.push_back(Platform::Resources::Load<Platform::Sprite>(seal->GetSpriteResourcesPath(false)));
        sealColors.push_back(CommonSpriteColorTypeExtensionMethods::GetSealBackgroundColor(seal->ColorType()));
        sealCounts.push_back(count);
    }
    // The seals arrive most played first, so when there are more than the chart has elements, the
    // least played are the ones left out.
    m_sealBarChart->Setup(sealIcons, sealColors, sealCounts);

    const auto works = Counts::ByWork(logs);
    Platform::Ref<WorkHistorySummaryScene> self(this);
    // Panel i shows the work ranked i; works beyond the number of panels are not shown.
    for (size_t i = 0; i < m_workPanels.size(); ++i) {
        WorkPanel* panel = m_workPanels[i].Get();
        if (!panel) continue;
        if (i >= works.size()) {
            // Blanks a panel that has no work, including one filled by an earlier Setup.
            panel->Setup(std::string(), 0, nullptr);
            continue;
        }
        // A copy for the handler to capture: works is local and is gone by the time of a tap.
        const std::string workId = works[i].first;
        panel->Setup(workId, works[i].second, [self, workId] {
            if (auto* scene = self.Get()) scene->OpenWorkDetail(workId);
        });
    }
}

void WorkHistorySummaryScene::OnDestroy() {
    // Releases the selection before the base class tears down the rest of the scene.
    m_selectedPageIndex.Dispose();
    MenuSceneBase::OnDestroy();
}

}  // namespace MyProject::WorkHistorySummary
