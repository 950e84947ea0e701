/*
 * Runs the play-count screen: it loads a child's counts, lists the months that can be shown and
 * displays the selected one as a calendar or a bar chart. DoStart prepares the data first, then
 * connects the buttons, then draws. From there the buttons only change m_selectedIndex or
 * m_isBarChart, whose change callbacks call Refresh, the one place that updates the view. Refresh
 * relies on a month list that is not empty and an index inside it.
 */
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/WorkPlayCountCalendarScene.h"
#include <algorithm>
#include <utility>
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkPlayCountClock.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkPlayCountCalendar {

PLATFORM_REGISTER_COMPONENT(WorkPlayCountCalendarScene, WorkPlayCountCalendarScene);

namespace {
// The month counts only within the same year, so December of one year sorts before January of the
// next although 12 is greater than 1.
bool Earlier(const YearMonthData& a, const YearMonthData& b) { return a.Year != b.Year ? a.Year < b.Year : a.Month < b.Month; }
}  // namespace

YearMonthData WorkPlayCountCalendarScene::CurrentMonth() {
    // The day key is the local date, "yyyy-MM-dd".
    const WorkPlayCountData today(WorkPlayCountClock::ToDayKey(WorkPlayCountClock::Now()), 0);
    return {today.Year(), today.Month()};
}

std::vector<YearMonthData> WorkPlayCountCalendarScene::MonthsOf(const std::vector<WorkPlayCountData>& counts, YearMonthData current) {
    // Starting with the current month keeps the list from being empty, even for a child without
    // any counts.
    std::vector<YearMonthData> months{current};
    for (const WorkPlayCountData& count : counts) months.emplace_back(count.Year(), count.Month());
    // std::unique drops only neighbouring duplicates, so the sort has to come first. Several
    // counts in one month then leave a single entry.
    std::sort(months.begin(), months.end(), Earlier);
    months.erase(std::unique(months.begin(), months.end()), months.end());
    return YearMonthDataExtensionMethods::Fill(months);
}

Platform::Task<void> WorkPlayCountCalendarScene::DoStart(Platform::CancellationToken) {
    // These references are used without a null check from here on; m_playerIcon is left out
    // because it is tested where it is used.
    if (!m_backButton || !m_yearMonthPanel || !m_calendar || !m_barChart || !m_todayButton || !m_prevButton || !m_nextButton || !m_calendarButton ||
        !m_barGraphButton)
        throw Platform::NullReferenceException();
    // The scene can be destroyed while the coroutine is suspended. After each co_await self is
    // tested before any member is touched, and the button callbacks capture self instead of this
    // for the same reason.
    Platform::Ref<WorkPlayCountCalendarScene> self(this);
    const std::shared_ptr<WorkPlayCountCalendarSceneData> entry = EntryData();
    m_onBack = entry->OnBack;
    Platform::Task<std::shared_ptr<PlayerData>> begin = MenuSceneStart::StartWithFirstChildAsync(this, entry->PlayerData);
    m_currentPlayerData = co_await std::move(begin);
    if (!self) throw Platform::OperationCanceledException();
    if (entry->WorkPlayCountDatas) {
        m_workPlayCountDatas = *entry->WorkPlayCountDatas;
    } else {
        Platform::Task<std::vector<WorkPlayCountData>> load = m_currentPlayerData->LoadWorkPlayCounts(this);
        m_workPlayCountDatas = co_await std::move(load);
        if (!self) throw Platform::OperationCanceledException();
    }
    // The sort is stable, so entries of the same date keep their order and CountOf still finds the
    // one that came first. Date order also makes MaxOf settle a tie in favour of the earliest day.
    std::stable_sort(m_workPlayCountDatas.begin(), m_workPlayCountDatas.end(), [](const WorkPlayCountData& a, const WorkPlayCountData& b) {
        if (a.Year() != b.Year()) return a.Year() < b.Year();
        if (a.Month() != b.Month()) return a.Month() < b.Month();
        return a.Day() < b.Day();
    });
    m_yearMonthDatas = MonthsOf(m_workPlayCountDatas, CurrentMonth());
    // Opens on the newest month in the list. No callback is wanted yet, as the first drawing is
    // done by the explicit Refresh below.
    m_selectedIndex.SetValueWithoutCallback(static_cast<int>(m_yearMonthDatas.size()) - 1);

    m_backButton->SetOnClick([self] {
        auto* scene = self.Get();
        if (!scene) return;
        // A caller's own Back action takes precedence; the child's detail page is loaded only
        // without one.
        if (scene->m_onBack) {
            scene->m_onBack();
            return;
        }
        SceneBaseLoader::LoadWithFade(
            std::make_shared<PlayerDetailSceneData>(nullptr, scene->m_currentPlayerData, std::vector<std::shared_ptr<PlayerData>>{}, nullptr));
    });
    m_todayButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->JumpToToday();
    });
    // Choosing the view that is already shown leaves the value alone, so the cells or bars are not
    // rebuilt for nothing.
    m_calendarButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->m_isBarChart.SetValueIfNotEqual(false);
    });
    m_barGraphButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->m_isBarChart.SetValueIfNotEqual(true);
    });
    // The buttons are hidden at the ends, so the index stays inside the list.
    m_prevButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->m_selectedIndex.SetValue(std::max(0, scene->m_selectedIndex.Value() - 1));
    });
    m_nextButton->SetOnClick([self] {
        if (auto* scene = self.Get())
            scene->m_selectedIndex.SetValue(std::min(static_cast<int>(scene->m_yearMonthDatas.size()) - 1, scene->m_selectedIndex.Value() + 1));
    });
    auto refresh = [self] {
        if (auto* scene = self.Get()) scene->Refresh();
    };
    // Both values share one callback, because a change of month and a change of view each need the
    // same full redraw.
    m_selectedIndex.OnChange() = refresh;
    m_isBarChart.OnChange() = refresh;
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    Refresh();

    Platform::Task<void> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) throw Platform::OperationCanceledException();
    // The back key is registered last, after the fade-in has finished and the scene is known to
    // still exist.
    AndroidBackKey::Add(this, m_backButton.Get());
}

void WorkPlayCountCalendarScene::Refresh() {
    const int index = m_selectedIndex.Value();
    const YearMonthData& month = m_yearMonthDatas[static_cast<size_t>(index)];
    m_yearMonthPanel->Setup(month.Year, month.Month);
    const bool isBar = m_isBarChart.Value();
    m_calendar->GetNode()->SetActive(!isBar);
    m_barChart->GetNode()->SetActive(isBar);
    // Only the visible view is built. The other may still hold an older month, which does no harm
    // because switching views runs Refresh and builds it anew.
    if (isBar) m_barChart->Setup(month, m_workPlayCountDatas);
    else m_calendar->Setup(month, m_workPlayCountDatas);
    // With three months, index 0 hides the previous button and index 2 the next one; with a single
    // month both are hidden.
    const bool hasPrev = index > 0;
    const bool hasNext = index < static_cast<int>(m_yearMonthDatas.size()) - 1;
    m_prevButton->GetNode()->SetActive(hasPrev);
    m_prevButton->SetRaycastTarget(hasPrev);
    m_nextButton->GetNode()->SetActive(hasNext);
    m_nextButton->SetRaycastTarget(hasNext);
}

void WorkPlayCountCalendarScene::JumpToToday() {
    // Today is worked out afresh, while the month list dates from the start of the scene. If the
    // month has turned since then, it may be missing from the list and the selection stays.
    const YearMonthData today = CurrentMonth();
    const auto it = std::find(m_yearMonthDatas.begin(), m_yearMonthDatas.end(), today);
    if (it == m_yearMonthDatas.end()) return;
    m_selectedIndex.SetValueIfNotEqual(static_cast<int>(it - m_yearMonthDatas.begin()));
}

void WorkPlayCountCalendarScene::OnDestroy() {
    // Both values hold the refresh callback, so they are disposed before the base class tears
    // down.
    m_selectedIndex.Dispose();
    m_isBarChart.Dispose();
    MenuSceneBase::OnDestroy();
}

}  // namespace MyProject::WorkPlayCountCalendar
