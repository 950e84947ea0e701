#pragma once
#include <functional>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Base/Scripts/UI/Work/WorkTypeImage.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Image.h"

namespace MyProject::WorkHistorySummary {

// One of the most played works: its thumbnail, name, level, type and play count.
class WorkPanel final : public Sorvel::CacheableBehaviour {
public:
    // A work id without a row shows nothing and takes no taps.
    void Setup(const std::string& workId, int count, std::function<void()> onClick);
    bool IsShown() const;
    std::string CountText() const;

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::UI::Image> m_thumbnailBackImage;
    Platform::Ref<WorkThumbnailImage> m_workThumbnailImage;
    Platform::Ref<WorkNameText> m_workNameText;
    Platform::Ref<LevelIcon> m_levelIcon;
    Platform::Ref<WorkTypeImage> m_workTypeImage;
    Platform::Ref<TextIdComponent> m_countText;

public:
    PLATFORM_FIELDS(WorkPanel, m_button, m_thumbnailBackImage, m_workThumbnailImage, m_workNameText, m_levelIcon, m_workTypeImage, m_countText)
};

}  // namespace MyProject::WorkHistorySummary
