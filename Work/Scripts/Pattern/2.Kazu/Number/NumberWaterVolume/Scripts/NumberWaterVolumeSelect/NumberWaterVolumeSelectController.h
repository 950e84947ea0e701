#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/Common/WaterSpriteRenderer.h"

namespace MyProject::NumberWaterVolume {

// Vessels of water, one to tap: the one holding the most (or the least) water. The row's `vessels` says
// how they differ: "heights" (one width, the water heights differ), "widths" (one water height, the widths
// differ) or "sides" (two sides of two vessels: the side whose water put together is the most or the
// least). Equal amounts count alike: every vessel or side holding the asked amount is right.
// The row's table "tasks"; its title by case, "many" or "few".
class NumberWaterVolumeSelectController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    enum class Vessels { Heights, Widths, Sides };

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Task;
    Platform::Task<> AnswerAsync(std::shared_ptr<Task> task, int index);

    Platform::Ref<WaterSpriteRenderer> m_waterSpriteRendererSource;
    // The level mark of the row screens: its fade-in shows where the right water stands.
    Platform::Ref<Platform::Node> m_scaleTransform;
    // The two-sides screen: each side's tap area, vessel parent and level mark.
    std::vector<Platform::Ref<ButtonEvent>> m_buttons;
    std::vector<Platform::Ref<Platform::Node>> m_parents;
    std::vector<Platform::Ref<Platform::Node>> m_scaleTransforms;

public:
    PLATFORM_FIELDS(NumberWaterVolumeSelectController, m_waterSpriteRendererSource, m_scaleTransform, m_buttons, m_parents, m_scaleTransforms)
};

}  // namespace MyProject::NumberWaterVolume
