#pragma once
#include <memory>
#include <string>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/FormulaButton/FormulaButton.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSubtractFormula::NumberSubtractFormula1 {

// Which of the formula buttons made of the same two numbers is the subtraction: the decoys are a
// single number, the two side by side or an addition. A wrong tap is a miss and changes nothing.
class NumberSubtractFormula1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    static constexpr const char* kRightFormat = "{0}-{1}";
    // Buttons of the task number (1 to 5): 2, 2, 4, 4, 6.
    static int ButtonCount(int taskNumber) { return (taskNumber + 1) / 2 * 2; }

private:
    using FormulaButton = NumberAdditionFormula::NumberAdditionFormula1::FormulaButton;
    struct Problem {
        int leftNumber = 0;
        int rightNumber = 0;
        IWorkMixScene* scene = nullptr;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<Problem> problem, FormulaButton* button, std::string format);

    Platform::Ref<FormulaButton> m_answerButtonSource;
    glm::vec2 m_layoutSpacing{5.0f, 2.0f};
    PLATFORM_FIELDS(NumberSubtractFormula1Controller, m_answerButtonSource, m_layoutSpacing)
};

}  // namespace MyProject::NumberSubtractFormula::NumberSubtractFormula1
