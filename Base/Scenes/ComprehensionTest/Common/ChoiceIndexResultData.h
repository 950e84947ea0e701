#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"

namespace MyProject {

class IChoiceIndexResultData {
public:
    virtual ~IChoiceIndexResultData() = default;
    virtual int ChoiceIndex() const = 0;
};

// The result of a choice question: the problem record it was built from (so a review and the result screen
// can rebuild it) and the index the child picked. A written answer also keeps the character the recogniser
// read, which may be none of the choices (index -1); empty for a tapped answer.
template <class T>
class ChoiceIndexResultData final : public IChoiceIndexResultData, public IComprehensionTestWorkPatternResultData {
public:
    ChoiceIndexResultData(ComprehensionTestWorkPatternStatus status, ComprehensionTestAnswerResultType answerResultType, T setupData, int choiceIndex,
                          std::string choiceCharacter = {})
        : m_status(std::move(status)),
          m_answerResultType(answerResultType),
          m_setupData(std::move(setupData)),
          m_choiceIndex(choiceIndex),
          m_choiceCharacter(std::move(choiceCharacter)) {}

    const ComprehensionTestWorkPatternStatus& Status() const override { return m_status; }
    ComprehensionTestAnswerResultType AnswerResultType() const override { return m_answerResultType; }
    const T& SetupData() const { return m_setupData; }
    int ChoiceIndex() const override { return m_choiceIndex; }
    const std::string& ChoiceCharacter() const { return m_choiceCharacter; }

private:
    ComprehensionTestWorkPatternStatus m_status;
    ComprehensionTestAnswerResultType m_answerResultType;
    T m_setupData;
    int m_choiceIndex;
    std::string m_choiceCharacter;
};

namespace ChoiceIndexResultDataCreator {

// A wrong index other than the right one, drawn at random; -1 when there is no other.
int RandomIncorrectIndex(int correctIndex, int choiceCount);

template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> Create(const ComprehensionTestWorkPatternStatus& status, ComprehensionTestAnswerResultType answerResultType,
                                                       T setupData, int choiceIndex) {
    return std::make_shared<const ChoiceIndexResultData<T>>(status, answerResultType, std::move(setupData), choiceIndex);
}
// A written answer: the character the recogniser read, whichever index it has.
template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> Create(const ComprehensionTestWorkPatternStatus& status, ComprehensionTestAnswerResultType answerResultType,
                                                       T setupData, int choiceIndex, std::string choiceCharacter) {
    return std::make_shared<const ChoiceIndexResultData<T>>(status, answerResultType, std::move(setupData), choiceIndex, std::move(choiceCharacter));
}
template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> Create(const ComprehensionTestWorkPatternStatus& status, bool isCorrect, T setupData, int choiceIndex) {
    return Create(status, ComprehensionTestAnswerResultTypeExtensionMethods::ToAnswerResultType(isCorrect), std::move(setupData), choiceIndex);
}
// The forced results of a choice question: right at correctIndex, wrong at another index, no partial one.
// A question of one choice has no wrong result: the only index is the right one.
template <class T>
ComprehensionTestWorkPatternSetupReturnData Create(const ComprehensionTestWorkPatternStatus& status, const T& setupData, int correctIndex,
                                                   int choiceCount) {
    const int incorrectIndex = RandomIncorrectIndex(correctIndex, choiceCount);
    ComprehensionTestResultPtr incorrect;
    if (incorrectIndex >= 0) incorrect = Create(status, ComprehensionTestAnswerResultType::INCORRECT, setupData, incorrectIndex);
    return ComprehensionTestWorkPatternSetupReturnData(Create(status, ComprehensionTestAnswerResultType::CORRECT, setupData, correctIndex),
                                                       std::move(incorrect), nullptr);
}
template <class T, class Choice>
ComprehensionTestWorkPatternSetupReturnData Create(const ComprehensionTestWorkPatternStatus& status, const T& setupData, int correctIndex,
                                                   const std::vector<Choice>& choices) {
    return Create(status, setupData, correctIndex, static_cast<int>(choices.size()));
}

}  // namespace ChoiceIndexResultDataCreator

}  // namespace MyProject
