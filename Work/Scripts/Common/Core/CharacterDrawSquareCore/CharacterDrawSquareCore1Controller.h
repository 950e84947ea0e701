#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareStateComponent.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/HintSquare.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/CharacterDrawSquareCore/NumberColorSquare.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;

namespace CharacterDrawSquareCore::CharacterDrawSquareCore1 {

// A grid of squares showing characters with a hidden shape in it: the child colours the squares of the
// shape by sliding over them, and the task is right as soon as exactly those squares are coloured.
class CharacterDrawSquareCore1Controller final : public Sorvel::CacheableBehaviour {
public:
    using OnSetupDragTutorial = std::function<void(DragTutorial*, const std::vector<NumberColorSquare*>&)>;

    // texts and list hold column x row entries in reading order (ArgumentException otherwise); list
    // is the shape. Completes at once. InvalidOperationException without a scale for the row count.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int column, int row, const std::vector<std::string>& texts,
                                const std::vector<bool>& list, const Platform::Color& frameColor, const Platform::Color& squareColor, float fontSize,
                                std::function<void(int)> onEnter = {}, OnSetupDragTutorial onSetupDragTutorial = {});

    const std::vector<NumberColorSquare*>& Squares() const { return m_squares; }
    const std::vector<bool>& SelectedList() const { return *m_selectedList; }
    // Grid scales by row count (entry rows - 2): what a work's load check measures its rows against.
    const std::vector<float>& Scales() const { return m_scales; }

private:
    Platform::Task<> AnswerAsync();

    Platform::Ref<WisdomDrawSquare1::HintSquare> m_hintSquare;
    std::vector<Platform::Ref<Platform::Node>> m_scaleBases;
    Platform::Ref<NumberColorSquare> m_numberColorSquareSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<DrawSquareStateComponent> m_drawSquareStateComponent;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_layoutSpacing = 1.5f;
    std::vector<float> m_scales;
    float m_checkmarkOffset = 0.5f;
    PLATFORM_FIELDS(CharacterDrawSquareCore1Controller, m_hintSquare, m_scaleBases, m_numberColorSquareSource, m_tweenSpriteCorrect, m_dragTutorial,
                    m_drawSquareStateComponent, m_tweenCheckmark, m_layoutSpacing, m_scales, m_checkmarkOffset)

    IWorkMixScene* m_scene = nullptr;
    std::vector<NumberColorSquare*> m_squares;
    std::vector<glm::vec2> m_positions;
    std::shared_ptr<std::vector<bool>> m_selectedList = std::make_shared<std::vector<bool>>();
    float m_scale = 1;
};

}  // namespace CharacterDrawSquareCore::CharacterDrawSquareCore1
}  // namespace MyProject
