#pragma once
#include <array>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Spline/SplineContainer.h"

namespace MyProject {
class IWorkMixScene;
class WorkCutSprite1PatternMaster;
class WorkTaskPatternMaster;
}  // namespace MyProject

namespace MyProject::CutSprite::CutSprite1 {

// The tracing cut: one or two straight guide lines lie over a catalogue picture and the child traces
// them one after the other; each finished line rings, the last one is the answer. Nothing is cut on
// screen and nothing is a miss. Tables "tasks" (WorkTaskPatternMaster) and "patterns"
// (WorkCutSprite1PatternMaster).
class CutSprite1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    struct LineData {
        std::array<glm::vec2, 2> Points;
    };

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The lines a pattern uses: the first Count of its two, at most two.
    static std::vector<LineData> LinesOf(const WorkCutSprite1PatternMaster& pattern);
    // Every task names patterns in the table, each with its picture in the catalogue, a scale above 0, a
    // count of at least 1 and lines the child can follow. MasterDataException naming table, task and pattern.
    static void CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                          const MasterTableObject<WorkCutSprite1PatternMaster>& patterns, const std::string& patternsName);

    const std::vector<LineData>& Lines() const { return m_lines; }
    SplineGroup::SplineGroupRenderer* Renderer() const { return m_splineGroupRenderer.Get(); }
    SplineGroup::SplineGroupTracer* Tracer() const { return m_splineGroupTracer.Get(); }
    Platform::SpriteRenderer* Picture() const { return m_spriteRenderer.Get(); }

    Platform::Ref<SplineGroup::SplineGroup> m_splineGroup;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    std::vector<Platform::Ref<Platform::SplineContainer>> m_splineContainers;
    Platform::Ref<TraceLine::TraceLineTaskController> m_traceLineTaskController;
    Platform::Ref<SplineGroup::SplineGroupTracer> m_splineGroupTracer;
    Platform::Ref<SplineGroup::SplineGroupRenderer> m_splineGroupRenderer;

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    std::vector<LineData> m_lines;

public:
    PLATFORM_FIELDS(CutSprite1Controller, m_splineGroup, m_spriteRenderer, m_splineContainers, m_traceLineTaskController, m_splineGroupTracer,
                    m_splineGroupRenderer)
};

}  // namespace MyProject::CutSprite::CutSprite1
