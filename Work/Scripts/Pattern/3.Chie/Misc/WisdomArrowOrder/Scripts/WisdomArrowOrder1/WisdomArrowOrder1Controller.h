#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomArrowOrder/Scripts/WisdomArrowOrder1/ArrowOrderParts.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::WisdomArrowOrder1 {

// A picture on a board of squares joined by roads and a numbered column of arrows: the child taps the
// square the picture reaches by following them. A wrong square is a miss; the right one shows the walk.
class WisdomArrowOrder1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Platform::Node> m_boardParent;
    Platform::Ref<BoardSquare> m_boardSquareSource;
    Platform::Ref<ArrowPanel> m_arrowPanelSource;
    Platform::Ref<TargetSprite> m_targetSprite;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    Platform::Ref<Platform::SpriteRenderer> m_roadSpriteRendererSource;
    float m_boardSquareLayoutSpacing = 1.6f;
    float m_arrowPanelLayoutSpacing = 1.0f;
    // The board's scale by its height from 2 rows.
    std::vector<float> m_scales;
    PLATFORM_FIELDS(WisdomArrowOrder1Controller, m_boardParent, m_boardSquareSource, m_arrowPanelSource, m_targetSprite, m_tweenSpriteCorrects,
                    m_tweenCorrect, m_roadSpriteRendererSource, m_boardSquareLayoutSpacing, m_arrowPanelLayoutSpacing, m_scales)

    // The squares in layout order (cell (j mod width, j div width)) and the route's, start first.
    const std::vector<BoardSquare*>& Squares() const { return m_squares; }
    const std::vector<BoardSquare*>& RouteSquares() const { return m_routeSquares; }
    BoardSquare* EndSquare() const { return m_routeSquares.empty() ? nullptr : m_routeSquares.back(); }

private:
    Platform::Task<> AnswerAsync(BoardSquare* square, bool isCorrect);

    IWorkMixScene* m_scene = nullptr;
    std::vector<BoardSquare*> m_squares;
    std::vector<BoardSquare*> m_routeSquares;
    std::vector<ArrowPanel*> m_arrowPanels;
    std::vector<NumberSelectOrder::DirectionType> m_moves;
};

}  // namespace MyProject::WisdomArrowOrder1
