#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/SceneData/WorkPlayCountCalendarSceneData.h"
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/UI/BarChart.h"
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/UI/Calendar.h"
#include "Base/Scripts/System/Data/WorkPlayCountData.h"
#include "Base/Scripts/System/Data/YearMonthData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Navigation/YearMonthPanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {
class PlayerData;
}

namespace MyProject::WorkPlayCountCalendar {

// How many works a child played on each day, a month at a time, as a calendar or a bar chart.
class WorkPlayCountCalendarScene final : public MenuSceneBase<WorkPlayCountCalendarScene, WorkPlayCountCalendarSceneData> {
public:
    // Selects the month of today's local date; nothing when it is not in the list.
    void JumpToToday();
    const std::vector<YearMonthData>& YearMonthDatas() const { return m_yearMonthDatas; }
    int SelectedIndex() const { return m_selectedIndex.Value(); }
    bool IsBarChart() const { return m_isBarChart.Value(); }
    // The months that can be shown: those of the counts and the current one, gaps filled, oldest first.
    static std::vector<YearMonthData> MonthsOf(const std::vector<WorkPlayCountData>& counts, YearMonthData current);
    // Today's month on the play-count clock.
    static YearMonthData CurrentMonth();

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}
    void OnDestroy() override;

private:
    void Refresh();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<YearMonthPanel> m_yearMonthPanel;
    Platform::Ref<Calendar> m_calendar;
    Platform::Ref<BarChart> m_barChart;
    Platform::Ref<ButtonEvent> m_todayButton;
    Platform::Ref<ButtonEvent> m_prevButton;
    Platform::Ref<ButtonEvent> m_nextButton;
    Platform::Ref<ButtonEvent> m_calendarButton;
    Platform::Ref<ButtonEvent> m_barGraphButton;

public:
    PLATFORM_FIELDS(WorkPlayCountCalendarScene, m_backButton, m_playerIcon, m_yearMonthPanel, m_calendar, m_barChart, m_todayButton, m_prevButton,
                    m_nextButton, m_calendarButton, m_barGraphButton)

private:
    Sorvel::Selectable<int> m_selectedIndex{0};
    Sorvel::Selectable<bool> m_isBarChart{false};
    std::shared_ptr<PlayerData> m_currentPlayerData;
    std::vector<WorkPlayCountData> m_workPlayCountDatas;
    std::vector<YearMonthData> m_yearMonthDatas;
    std::function<void()> m_onBack;
};

}  // namespace MyProject::WorkPlayCountCalendar
