#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareStateComponent.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/HintSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/SampleColorSquare.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::OverlapGrid::OverlapGrid1 {

// Two grid shapes side by side; the child paints on an empty grid the shape they make laid on each
// other (a square filled in either). Painting the union solves it: the two samples slide together.
// Wrong painting is no miss; a hint blinks over the first wrong square after a pause.
// The row's tables "tasks" (WorkOverlapGrid1Master) and "patterns" (WorkOverlapGrid1PatternMaster).
class OverlapGrid1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<WisdomDrawSquare1::ColorSquare*>& Squares() const { return m_squares; }
    // Grid scales by width - 2: what the task rows' check measures their shapes against.
    const std::vector<float>& Scales() const { return m_scales; }

private:
    Platform::Task<> FinishAsync();

    Platform::Ref<WisdomDrawSquare1::HintSquare> m_hintSquare;
    std::vector<Platform::Ref<Platform::Node>> m_scaleBases;
    std::vector<Platform::Ref<Platform::Node>> m_sampleParents;
    Platform::Ref<WisdomDrawSquare1::SampleColorSquare> m_sampleColorSquareSource;
    Platform::Ref<WisdomDrawSquare1::ColorSquare> m_colorSquareSource;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    Platform::Ref<TweenSpriteCorrect> m_drawTweenSpriteCorrect;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<DrawSquareStateComponent> m_drawSquareStateComponent;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_layoutSpacing = 1.0f;
    // By grid width - 2.
    std::vector<float> m_scales;
    glm::vec2 m_checkMarkOffset{0.5f, -0.5f};

public:
    PLATFORM_FIELDS(OverlapGrid1Controller, m_hintSquare, m_scaleBases, m_sampleParents, m_sampleColorSquareSource, m_colorSquareSource,
                    m_tweenSpriteCorrects, m_drawTweenSpriteCorrect, m_dragTutorial, m_drawSquareStateComponent, m_tweenCheckmark, m_layoutSpacing,
                    m_scales, m_checkMarkOffset)

private:
    IWorkMixScene* m_scene = nullptr;
    std::vector<glm::vec2> m_positions;
    std::vector<WisdomDrawSquare1::ColorSquare*> m_squares;
    std::shared_ptr<std::vector<bool>> m_selectedList = std::make_shared<std::vector<bool>>();
};

}  // namespace MyProject::OverlapGrid::OverlapGrid1
