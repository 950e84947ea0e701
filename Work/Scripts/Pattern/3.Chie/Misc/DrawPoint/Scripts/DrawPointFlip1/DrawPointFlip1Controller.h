#pragma once
#include <optional>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointAnswer.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointComponent.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/SampleArea.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::DrawPoint::DrawPointFlip1 {

// Draw the model's mirror image across the centre line. Both sides lay out the same grid points; the side
// on the right is shown turned half a turn about the vertical axis, so drawing the model's own lines
// there draws its mirror image. A right-handed child draws on the right, a left-handed one on the left.
// Table "tasks": the stage ids each task may draw from (checked as the copy work checks them).
class DrawPointFlip1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<DrawPointDot*>& Dots() const { return m_dots; }

    Platform::Ref<DrawPointComponent> m_drawPointComponent;
    Platform::Ref<SampleArea> m_sampleArea;
    Platform::Ref<DrawPointDot> m_dotSource;
    Platform::Ref<Platform::Node> m_dotParent;
    Platform::Ref<Platform::Node> m_drawArea;
    Platform::Ref<Platform::Node> m_sampleAreaRotate;
    Platform::Ref<Platform::Node> m_drawAreaRotate;
    Platform::Ref<TweenFadeOutOneShot> m_center;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    float m_scale = 9.0f;

private:
    Platform::Task<> AnswerAsync(DrawPointDot* startDot, DrawPointDot* endDot, DrawPointLine* line);

    IWorkMixScene* m_scene = nullptr;
    std::optional<DrawPointAnswer> m_answer;
    std::vector<DrawPointLine*> m_drawnLines;
    std::vector<DrawPointDot*> m_dots;

public:
    PLATFORM_FIELDS(DrawPointFlip1Controller, m_drawPointComponent, m_sampleArea, m_dotSource, m_dotParent, m_drawArea, m_sampleAreaRotate,
                    m_drawAreaRotate, m_center, m_dragTutorial, m_tweenCheckmark, m_tweenSpriteCorrects, m_scale)
};

}  // namespace MyProject::DrawPoint::DrawPointFlip1
