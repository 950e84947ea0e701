#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine2/Star.h"

namespace MyProject {
enum class CommonSpriteColorType : int;
}

namespace MyProject::TraceLine2 {

// A line picture drawn from the task's patterns ("tasks": pattern id n is the picture "NNN"), traced
// with a rocket of one colour as the pen; a star of that colour waits at the end of every stroke and
// jumps away when its stroke is done.
class TraceLine2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The second line work's pictures.
    static constexpr const char* TEMPLATE_FOLDER = "Work/TraceLine2/";

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The picture of a pattern id: its number in three digits in the folder.
    static std::string TemplatePath(int patternId);
    const std::vector<Star*>& Stars() const { return m_stars; }
    CommonSpriteColorType ColorType() const { return m_colorType; }

    Platform::Ref<TraceLine::TraceLineTaskController> m_traceLineTaskController;
    Platform::Ref<SplineGroup::SplineGroupTracer> m_splineGroupTracer;
    Platform::Ref<SplineGroup::SplineGroupRenderer> m_splineGroupRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_rocketSpriteRenderer;
    Platform::Ref<Star> m_starSource;
    std::vector<CommonSpriteColorType> m_colorTypes;

private:
    std::vector<Star*> m_stars;
    CommonSpriteColorType m_colorType{};

public:
    PLATFORM_FIELDS(TraceLine2Controller, m_traceLineTaskController, m_splineGroupTracer, m_splineGroupRenderer, m_rocketSpriteRenderer,
                    m_starSource, m_colorTypes)
};

}  // namespace MyProject::TraceLine2
