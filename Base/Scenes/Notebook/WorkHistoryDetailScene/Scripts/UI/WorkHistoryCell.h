/*
 * Declares a list cell that takes one WorkHistoryData at a time through UpdateContent and shares a
 * context type with its list, whose OnClick is the route from a cell to the owning scene. The
 * widgets are references wired from the layout, while the row itself is runtime state.
 */
#pragma once
#include <optional>
#include <string>
#include "Base/Scenes/Notebook/WorkHistoryDetailScene/Scripts/UI/WorkHistoryCellScrollRect.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Base/Scripts/UI/Work/WorkTypeColorSetting.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject::WorkHistoryDetail {

// One play: its number from the newest, the work, the mission and its seal, and the day.
class WorkHistoryCell final : public CellBase<WorkHistoryData, WorkHistoryCellScrollRectContext> {
public:
    void UpdateContent(const WorkHistoryData& row) override;
    std::string NumberText() const;
    std::string DateText() const;

protected:
    void Awake() override;

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::Text> m_numberText;
    Platform::Ref<LevelIcon> m_levelIcon;
    Platform::Ref<WorkThumbnailImage> m_workThumbnailImage;
    Platform::Ref<WorkNameText> m_workNameText;
    Platform::Ref<SealIcon> m_sealIcon;
    Platform::Ref<Platform::UI::Image> m_missionNumberBackImage;
    Platform::Ref<Platform::Text> m_missionNumberText;
    Platform::Ref<Platform::Text> m_dateTimeText;
    // Held by value, unlike the Ref fields around it, so it needs no null check.
    WorkTypeColorSetting m_workTypeColorSetting;
    // Empty until a row is stored, so code that reads it must test it first.
    std::optional<WorkHistoryData> m_row;

public:
    // A new widget reference has to be named here as well as declared above; m_row stays out
    // because it is not layout data.
    PLATFORM_FIELDS(WorkHistoryCell, m_button, m_numberText, m_levelIcon, m_workThumbnailImage, m_workNameText, m_sealIcon, m_missionNumberBackImage,
                    m_missionNumberText, m_dateTimeText, m_workTypeColorSetting)
};

}  // namespace MyProject::WorkHistoryDetail
