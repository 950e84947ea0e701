/*
 * Declares the paged summary scene and its state. Layout references and colour or icon settings
 * are serialized, while the selected page, player, logs, Back callback and dots are filled in
 * DoStart. The page index is the single source for what is visible: panels, dots and arrows are
 * derived from it.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/SceneData/WorkHistorySummarySceneData.h"
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/UI/SummaryBarChart.h"
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/UI/WorkPanel.h"
#include "Base/Scripts/System/Data/WorkHistoryData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/Icon/LevelColorSetting.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Navigation/Dot.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/Work/WorkTypeColorSetting.h"
#include "Base/Scripts/UI/Work/WorkTypeIconSetting.h"
#include "Base/Scripts/UI/WorkDetail/WorkDetailDialog.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {
class PlayerData;
}

namespace MyProject::WorkHistorySummary {

// What a child studied lately, from the newest play logs: pages of charts (plays per work type, level
// and seal) and the most played works. The dated list opens from here.
class WorkHistorySummaryScene final : public MenuSceneBase<WorkHistorySummaryScene, WorkHistorySummarySceneData> {
public:
    // Fills the charts and the work panels from the play logs.
    void Setup();
    // Zero-based; DoStart replaces an out-of-range start value with 0.
    int PageIndex() const { return m_selectedPageIndex.Value(); }
    // The page count is the number of panels in the layout, so adding a page there also adds a dot
    // and moves the last-page limit.
    int PageCount() const { return static_cast<int>(m_pagePanels.size()); }
    const std::vector<Platform::Ref<Dot>>& Dots() const { return m_dots; }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}
    void OnDestroy() override;

private:
    // Brings the panels, dots and arrows in line with the current index; also called once directly
    // for the first page.
    void OnChangePageIndex();
    void OnClickBackButton();
    void OpenWorkDetail(const std::string& workId);
    void SetPage(int page);

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<ButtonEvent> m_helpButton;
    Platform::Ref<ButtonEvent> m_prevButton;
    Platform::Ref<ButtonEvent> m_nextButton;
    Platform::Ref<ButtonEvent> m_detailButton;
    Platform::Ref<PlayerIcon> m_playerIcon;
    // In rank order: the first panel takes the most played work. Null entries are skipped but
    // still use up their rank.
    std::vector<Platform::Ref<WorkPanel>> m_workPanels;
    Platform::Ref<DialogParent> m_dialogParent;
    // Index i is page i. A null entry still counts as a page, though nothing is shown for it.
    std::vector<Platform::Ref<Platform::Node>> m_pagePanels;
    Platform::Ref<BarChart> m_levelBarChart;
    Platform::Ref<BarChart> m_workTypeBarChart;
    Platform::Ref<BarChart> m_sealBarChart;
    LevelColorSetting m_levelColorSetting;
    WorkTypeIconSetting m_workTypeIconSetting;
    WorkTypeColorSetting m_workTypeColorSetting;
    // Template for the page dots; it stays hidden itself, and its copies are in m_dots.
    Platform::Ref<Dot> m_dot;
    Platform::Ref<WorkDetailDialog> m_workDetailDialog;

public:
    PLATFORM_FIELDS(WorkHistorySummaryScene, m_backButton, m_helpButton, m_prevButton, m_nextButton, m_detailButton, m_playerIcon, m_workPanels,
                    m_dialogParent, m_pagePanels, m_levelBarChart, m_workTypeBarChart, m_sealBarChart, m_levelColorSetting, m_workTypeIconSetting,
                    m_workTypeColorSetting, m_dot, m_workDetailDialog)

private:
    // Changing it with SetValue runs the callback, while SetValueWithoutCallback stores the start
    // page silently. Disposed in OnDestroy.
    Sorvel::Selectable<int> m_selectedPageIndex{0};
    std::shared_ptr<PlayerData> m_currentPlayerData;
    // Holds just the valid logs in their original order. Shared with the detail scene and the
    // reopen callback, so it must not be changed after it is set.
    std::shared_ptr<const std::vector<WorkHistoryData>> m_workHistoryDatas;
    // Passed on through the reopen callback, so a trip to the list and back keeps the original way
    // out.
    std::function<void()> m_onBack;
    // One copy per page in page order, created in DoStart; it is not serialized because it depends
    // on the number of panels.
    std::vector<Platform::Ref<Dot>> m_dots;
};

}  // namespace MyProject::WorkHistorySummary
