#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Spline/SplineContainer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
class WorkShadowPart1PatternMaster;
class WorkTaskPatternMaster;
}  // namespace MyProject

namespace MyProject::OutlinePart::OutlinePart1 {

// An illustration and a card carrying the outline of one of its parts, one line per outline of the
// part's picture; the child drags the card onto the part. Tables "tasks" (the pattern ids of each task)
// and "patterns" (the illustration, the part's picture and where the part stands in the illustration).
class OutlinePart1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the first task without patterns or naming one the
    // pattern table lacks.
    static void Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                      const MasterTableObject<WorkShadowPart1PatternMaster>& patterns);
    // The part picture's outlines, each a closed polygon in the picture's units; InvalidOperationException
    // naming the picture when it has none of three corners or more.
    static std::vector<std::vector<glm::vec2>> Outlines(const Platform::Sprite& part);

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;

    Platform::Ref<Platform::SpriteRenderer> m_illustrationSpriteRenderer;
    Platform::Ref<DraggableSpriteCard> m_draggableSpriteCard;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::SplineContainer> m_splineContainerSource;
    Platform::Ref<Platform::LineRenderer> m_lineRendererSource;
    int m_segments = 192;

public:
    PLATFORM_FIELDS(OutlinePart1Controller, m_illustrationSpriteRenderer, m_draggableSpriteCard, m_dragTutorial, m_tweenCheckmark,
                    m_dropComponent, m_tweenSpriteCorrect, m_splineContainerSource, m_lineRendererSource, m_segments)
};

}  // namespace MyProject::OutlinePart::OutlinePart1
