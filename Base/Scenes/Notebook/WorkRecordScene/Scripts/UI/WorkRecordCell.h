#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/Notebook/WorkRecordScene/Scripts/UI/MissionIcon.h"
#include "Base/Scenes/Notebook/WorkRecordScene/Scripts/UI/WorkRecordCellScrollRect.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/Icon/MedalIcon.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::WorkRecord {

// One work the child has a record of: its name, level and picture, the seal of each of its ten
// missions and the medal once all ten are complete.
class WorkRecordCell final : public CellBase<WorkRecordData, WorkRecordCellScrollRectContext> {
public:
    void UpdateContent(const WorkRecordData& record) override;
    const WorkRecordData* Record() const { return m_record ? &*m_record : nullptr; }
    const std::vector<Platform::Ref<MissionIcon>>& MissionIcons() const { return m_missionIcons; }
    MedalIcon* Medal() const { return m_medalIcon.Get(); }

protected:
    void Awake() override;

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<LevelIcon> m_levelIcon;
    Platform::Ref<WorkThumbnailImage> m_workThumbnailImage;
    Platform::Ref<WorkNameText> m_workNameText;
    std::vector<Platform::Ref<MissionIcon>> m_missionIcons;
    Platform::Ref<MedalIcon> m_medalIcon;
    std::optional<WorkRecordData> m_record;

public:
    PLATFORM_FIELDS(WorkRecordCell, m_button, m_levelIcon, m_workThumbnailImage, m_workNameText, m_missionIcons, m_medalIcon)
};

}  // namespace MyProject::WorkRecord
