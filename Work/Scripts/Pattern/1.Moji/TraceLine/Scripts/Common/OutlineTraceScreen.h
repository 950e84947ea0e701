#pragma once
#include <functional>
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Spline/SplineContainer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class TraceLine3PatternMaster;
class WorkTaskPatternMaster;
}  // namespace MyProject

namespace MyProject::TraceLine {

// The screen of the two outline works: the picture, its hop, the spline the outline goes into and the
// tracing field; each work draws its pattern, loads the picture its way and answers its way.
class OutlineTraceScreen : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    const TraceLine3PatternMaster* Pattern() const { return m_pattern; }
    const CommonSpriteMaster* Picture() const { return m_picture; }

    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::SplineContainer> m_splineContainer;
    Platform::Ref<SplineGroup::SplineGroup> m_splineGroup;
    Platform::Ref<TraceLineTaskController> m_traceLineTaskController;
    Platform::Ref<SplineGroup::SplineGroupTracer> m_splineGroupTracer;
    Platform::Ref<SplineGroup::SplineGroupRenderer> m_splineGroupRenderer;

protected:
    using DrawId = std::function<int(const WorkTaskPatternMaster&)>;
    using Load = std::function<Platform::Task<std::shared_ptr<Platform::Sprite>>(const CommonSpriteMaster*)>;

    // The task's pattern (id from drawId) and its picture.
    void FindPattern(const WorkMixPatternSetupData& setupData, const DrawId& drawId);
    // The picture loaded by load and the outline built round it, drawn in a random direction; the
    // completed trace starts the work's answer routine.
    Platform::Task<> BuildAsync(Load load);
    virtual Platform::Task<> AnswerAsync() = 0;
    // How both answers begin: the title voice stops, the picture hops with the right-answer sound and
    // the correct delay passes; false when the task ended meanwhile (nothing of it may be touched then).
    Platform::Task<bool> PlayCorrectAsync();

    IWorkMixScene* m_scene = nullptr;
    const TraceLine3PatternMaster* m_pattern = nullptr;
    const CommonSpriteMaster* m_picture = nullptr;

public:
    PLATFORM_FIELDS(OutlineTraceScreen, m_tweenSpriteCorrect, m_spriteRenderer, m_splineContainer, m_splineGroup, m_traceLineTaskController,
                    m_splineGroupTracer, m_splineGroupRenderer)
};

}  // namespace MyProject::TraceLine
