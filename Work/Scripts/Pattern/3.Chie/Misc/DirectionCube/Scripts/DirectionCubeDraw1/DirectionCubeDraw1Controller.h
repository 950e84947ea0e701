#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareStateComponent.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/HintSquare.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/CubeStack.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::DirectionCube::DirectionCube1 {

// Paint the stack as seen from the arrow: an empty grid of the view's size, painted or erased by
// sliding a finger (the first square of a stroke decides). Only the cells of colour 1 are to be
// painted; the grid matching them turns the camera to the arrow's side and answers. There is no
// miss: after a pause the hint marks the first square that differs. Table "tasks": WorkDirectionCube1Master.
class DirectionCubeDraw1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr float SQUARE_SPACING = 1.4375f;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    static StackNeeds Needs() { return {0, true}; }
    // Square i of n on the centred grid of `width` columns, row 0 at the top.
    static std::vector<glm::vec2> SquarePositions(int count, int width);

private:
    Platform::Task<> AnswerAsync();

    Platform::Ref<CubeStack> m_cubeStack;
    Platform::Ref<WisdomDrawSquare1::ColorSquare> m_colorSquareSource;
    Platform::Ref<WisdomDrawSquare1::HintSquare> m_hintSquare;
    Platform::Ref<DrawSquareStateComponent> m_drawSquareStateComponent;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect2;

    IWorkMixScene* m_scene = nullptr;
    DirectionType m_direction = DirectionType::FRONT;
    bool m_isAnswered = false;
    std::vector<WisdomDrawSquare1::ColorSquare*> m_squares;
    std::shared_ptr<std::vector<bool>> m_selectedList = std::make_shared<std::vector<bool>>();

public:
    PLATFORM_FIELDS(DirectionCubeDraw1Controller, m_cubeStack, m_colorSquareSource, m_hintSquare, m_drawSquareStateComponent,
                    m_tweenCheckmark, m_tweenSpriteCorrect, m_tweenSpriteCorrect2)
};

}  // namespace MyProject::DirectionCube::DirectionCube1
