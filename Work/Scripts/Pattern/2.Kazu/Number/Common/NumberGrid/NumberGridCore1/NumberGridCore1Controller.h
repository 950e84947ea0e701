#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridProblem.h"
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberGrid::NumberGridCore1 {

// The grid table (Common/NumberGrid/NumberGridTable) with one cell showing "?": the child taps the missing number among a column
// of number buttons. A wrong button is a miss and stays tappable.
class NumberGridCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The task drawn by the picker of the row's sign (NumberGrid::Pick); the title is the row's.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const GridProblem& problem, int maxNumber);

    // The wrong choices: correctNumber - 2 to + 2 without itself, at least 1 and below maxNumber.
    static std::vector<int> WrongCandidates(int correctNumber, int maxNumber);

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<Platform::SpriteRenderer> m_squareSource;
    Platform::Ref<Platform::TextMesh> m_signText;
    Platform::Ref<Platform::TextMesh> m_equalText;
    Platform::Ref<Platform::TextMesh> m_numberTextSource;
    Platform::Ref<NumberButton> m_numberButtonSource;
    float m_numberTextLayoutSpacing = 1.9375f;
    float m_numberButtonLayoutSpacing = 2.2f;
    Platform::Color m_plusSquareColor{1, 1, 1, 1};
    Platform::Color m_horizontalSquareColor{1, 1, 1, 1};
    Platform::Color m_verticalSquareColor{1, 1, 1, 1};
    Platform::Color m_answerSquareColor{1, 1, 1, 1};
    PLATFORM_FIELDS(NumberGridCore1Controller, m_squareSource, m_signText, m_equalText, m_numberTextSource, m_numberButtonSource,
                    m_numberTextLayoutSpacing, m_numberButtonLayoutSpacing, m_plusSquareColor, m_horizontalSquareColor, m_verticalSquareColor,
                    m_answerSquareColor)
};

}  // namespace MyProject::NumberGrid::NumberGridCore1
