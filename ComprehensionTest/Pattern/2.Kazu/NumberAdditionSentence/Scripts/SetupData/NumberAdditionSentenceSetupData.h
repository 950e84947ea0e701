#pragma once
#include <memory>
#include <tuple>
#include <utility>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Master/ButtonType.h"

namespace MyProject {
class CommonSpriteMaster;
}

namespace MyProject::NumberAdditionSentenceTest {

// A formula row of a button: a table's own row, or one the question built from the story's numbers.
using FormulaPtr = std::shared_ptr<const WorkNumberAddition1PatternMasterBase>;

// One question. The thing and the pattern are rows of tables that live for the run of the app.
struct SetupData1 {
    SetupData1(const CommonSpriteMaster* commonSpriteMaster, const IWorkNumberAdditionSubtractSentencePatternMaster* patternMaster, int correctIndex,
               std::vector<FormulaPtr> choiceFormulaMasters, ButtonType buttonType)
        : m_correctIndex(correctIndex),
          m_commonSpriteMaster(commonSpriteMaster),
          m_patternMaster(patternMaster),
          m_correctFormulaMaster(choiceFormulaMasters.at(static_cast<size_t>(correctIndex))),
          m_choiceFormulaMasters(std::move(choiceFormulaMasters)),
          m_buttonType(buttonType) {}
    auto Deconstruct() const {
        return std::tie(m_commonSpriteMaster, m_patternMaster, m_correctIndex, m_correctFormulaMaster, m_choiceFormulaMasters, m_buttonType);
    }

    int m_correctIndex = 0;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    const IWorkNumberAdditionSubtractSentencePatternMaster* m_patternMaster = nullptr;
    FormulaPtr m_correctFormulaMaster;
    std::vector<FormulaPtr> m_choiceFormulaMasters;
    ButtonType m_buttonType = ButtonType::NONE;
};

}  // namespace MyProject::NumberAdditionSentenceTest
