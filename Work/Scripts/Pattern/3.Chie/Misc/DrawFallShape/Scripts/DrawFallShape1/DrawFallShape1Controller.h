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
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareStateComponent.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/HintSquare.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/BasketSpriteRenderer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/FaceShapeData.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/ShapePanel.h"

namespace MyProject {

class IWorkMixScene;
class WorkDrawFallShape1Master;
class WorkDrawFallShape1PatternMaster;

namespace DrawFallShape1 {

// A basket of coloured balls: the child paints, on an empty grid of the basket's size, where the balls
// of the second colour lie once the vanishing colour has gone and the rest have fallen. No miss: a
// pause brings the hint on the first square that differs; the matching grid plays the fall and answers.
class DrawFallShape1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkDrawFallShape1Master>;
    using PatternTable = MasterTableObject<WorkDrawFallShape1PatternMaster>;
    // The value of the balls whose fallen places are painted.
    static constexpr int PAINT_NUMBER = 2;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

    // InvalidOperationException naming the table and task (and pattern) of the first task the screen
    // could not play: no pattern or one the pattern table lacks, a sample that does not read (a blank one), one
    // with no ball to paint left after the fall, no vanishing colour, a colour without a ball shadow,
    // or too few other colours for the sample's values.
    static void Validate(const TaskTable& tasks, const std::string& taskTableName, const PatternTable& patterns, const std::string& patternTableName);
    // Square i is painted exactly when cell i of the fallen grid holds the paint value.
    static std::vector<bool> AnswerList(const WisdomFallShape1::FaceShapeData& sample);

    Platform::Ref<WisdomFallShape1::SampleShapePanel> m_sampleShapePanel;
    Platform::Ref<WisdomDrawSquare1::ColorSquare> m_colorSquareSource;
    Platform::Ref<WisdomDrawSquare1::HintSquare> m_hintSquare;
    Platform::Ref<DrawSquareStateComponent> m_drawSquareStateComponent;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect2;
    Platform::Ref<WisdomFallShape1::BasketSpriteRenderer> m_basketSpriteRenderer;
    glm::vec2 m_shapeSpriteLayoutSpacing{0.8f, 0.8f};
    float m_basketPositionY = -0.025f;
    float m_basketSize = 1.4f;
    glm::vec2 m_basketSizeOffset{0.5f, 0.5f};
    float m_moveDuration = 0.4f;
    float m_moveDurationRate = 0.1f;
    Platform::Ease m_moveEase = Platform::Ease::OutBounce;
    float m_fadeInDuration = 0.3f;
    float m_moveInEndValue = 1.5f;
    float m_moveInDuration = 0.5f;
    float m_moveInInterval = 0.05f;
    float m_colorSquareLayoutSpacing = 1.4f;
    PLATFORM_FIELDS(DrawFallShape1Controller, m_sampleShapePanel, m_colorSquareSource, m_hintSquare, m_drawSquareStateComponent, m_tweenCheckmark,
                    m_tweenSpriteCorrect2, m_basketSpriteRenderer, m_shapeSpriteLayoutSpacing, m_basketPositionY, m_basketSize, m_basketSizeOffset,
                    m_moveDuration, m_moveDurationRate, m_moveEase, m_fadeInDuration, m_moveInEndValue, m_moveInDuration, m_moveInInterval,
                    m_colorSquareLayoutSpacing)

    const std::vector<WisdomDrawSquare1::ColorSquare*>& Squares() const { return m_squares; }

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    bool m_isAnswered = false;
    std::vector<WisdomDrawSquare1::ColorSquare*> m_squares;
    std::shared_ptr<std::vector<bool>> m_selectedList = std::make_shared<std::vector<bool>>();
    Platform::Sequence m_tween;
};

}  // namespace DrawFallShape1
}  // namespace MyProject
