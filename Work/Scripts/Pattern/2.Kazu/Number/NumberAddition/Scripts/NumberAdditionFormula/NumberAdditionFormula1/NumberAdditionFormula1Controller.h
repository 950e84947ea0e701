#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/FormulaButton/FormulaButton.h"

namespace MyProject::NumberAdditionFormula::NumberAdditionFormula1 {

// A formula written from the two numbers by one format: its text and, per term, the indices of its
// characters, so a number of two digits is read as one number.
struct FormulaText {
    std::string text;
    std::vector<std::vector<int>> terms;
};
// "{0}" is the left number, "{1}" the right one; every other character is a term of its own.
FormulaText MakeFormulaText(const std::string& format, int leftNumber, int rightNumber);

// Formula buttons: the child taps the one that adds the two numbers.
class NumberAdditionFormula1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr const char* RIGHT_FORMAT = "{0}+{1}";
    // Formats of the wrong buttons; each wrong button takes one at random, so one can come twice.
    static const std::vector<std::string>& WrongFormats();
    // Two buttons in tasks 1 and 2, four in 3 and 4, six in task 5.
    static int ButtonCount(int taskNumber) { return (taskNumber + 1) / 2 * 2; }

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const std::vector<FormulaButton*>& AnswerButtons() const { return m_answerButtons; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, FormulaButton* button, FormulaText formula, bool isCorrect);

    Platform::Ref<FormulaButton> m_answerButtonSource;
    glm::vec2 m_layoutSpacing{4.5f, 1.6f};
    PLATFORM_FIELDS(NumberAdditionFormula1Controller, m_answerButtonSource, m_layoutSpacing)

    std::vector<FormulaButton*> m_answerButtons;
};

}  // namespace MyProject::NumberAdditionFormula::NumberAdditionFormula1
