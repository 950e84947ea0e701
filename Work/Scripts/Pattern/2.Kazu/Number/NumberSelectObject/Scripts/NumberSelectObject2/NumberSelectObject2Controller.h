#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Work/Scripts/Common/Common/Component/AnswerButton/AnswerButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectObject/Scripts/NumberSelectObject2/ColorSquare.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberBeginnerPatternMaster;
class WorkWisdomDrawSquare2ColorPatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSelectObject2 {

// Squares of two colours scattered over a grid: the title gives a count, the child taps the colour
// button of the colour there are that many of. Each colour is counted by touch on its own.
class NumberSelectObject2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The local place of the square parent that centres the box around the visible squares.
    static glm::vec2 CentreOffset(const std::vector<glm::vec2>& visible);
    // The squares in reading order: top row first, then left to right.
    static std::vector<ColorSquare*> ReadingOrder(std::vector<ColorSquare*> squares);
    const std::vector<ColorSquare*>& AskedSquares() const { return m_asked; }
    const std::vector<ColorSquare*>& OtherSquares() const { return m_others; }
    CommonSpriteColorType AskedColor() const { return m_askedColor; }

private:
    Platform::Task<> AnswerAsync(bool isCorrect, CommonSpriteColorType color, AnswerButton* button);

    Platform::Ref<ColorSquare> m_colorSquareSource;
    Platform::Ref<Platform::Node> m_colorSquareParent;
    std::vector<Platform::Ref<AnswerButton>> m_answerButtons;
    TweenJumpSetting m_tweenJumpSetting;
    float m_layoutSpacing = 1.4375f;
    int m_squareCount = 24;
    int m_squareColumn = 6;
    PLATFORM_FIELDS(NumberSelectObject2Controller, m_colorSquareSource, m_colorSquareParent, m_answerButtons, m_tweenJumpSetting, m_layoutSpacing,
                    m_squareCount, m_squareColumn)

    IWorkMixScene* m_scene = nullptr;
    CommonSpriteColorType m_askedColor{};
    std::vector<ColorSquare*> m_asked;
    std::vector<ColorSquare*> m_others;
};

// InvalidOperationException naming the table and task of the first row the screen cannot play: fewer
// than two different numbers, a count below 1, or two largest counts more than the grid's cells; and a
// colour table without a pair of two colours.
void CheckRows(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows, int squareCount, const std::string& colorsPath,
               std::span<const WorkWisdomDrawSquare2ColorPatternMaster> colors);

}  // namespace MyProject::NumberSelectObject2
