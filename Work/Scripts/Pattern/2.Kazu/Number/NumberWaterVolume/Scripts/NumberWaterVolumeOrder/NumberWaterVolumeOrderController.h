#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/Common/NumberCircle.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/Common/WaterSpriteRenderer.h"

namespace MyProject::NumberWaterVolume {

// Vessels of water tapped in order, from the most water to the least or the least to the most; the row's
// `vessels` says how they differ, "heights" or "widths". Each right tap shows the pick's number on the
// vessel; when all are picked they slide into the picked order and hop one after another. Vessels holding
// the same amount may be picked in either order. A wrong tap is a miss and keeps the picks; a tap on a
// picked vessel only hops it. The row's table "tasks"; its title by case, "many" or "few".
class NumberWaterVolumeOrderController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Task;
    Platform::Task<> AnswerAsync(std::shared_ptr<Task> task, int index);
    Platform::Task<> FinishAsync(std::shared_ptr<Task> task);

    Platform::Ref<WaterSpriteRenderer> m_waterSpriteRendererSource;
    Platform::Ref<NumberCircle> m_numberCircleSource;
    // The circle's colour by pick number, from 1.
    std::vector<CommonSpriteColorType> m_colorTypes;
    // Seconds between the final hops.
    float m_interval = 0.2f;

public:
    PLATFORM_FIELDS(NumberWaterVolumeOrderController, m_waterSpriteRendererSource, m_numberCircleSource, m_colorTypes, m_interval)
};

}  // namespace MyProject::NumberWaterVolume
