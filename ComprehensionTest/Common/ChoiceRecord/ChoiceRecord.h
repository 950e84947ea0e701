#pragma once
#include <any>
#include <functional>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"

// A family's record behind a shared choice screen's question, kept whole for the results, which carry it as
// the family's results always did.
namespace MyProject::ChoiceRecord {

struct Kept {
    int m_correctIndex = 0;
    std::any record;
    std::function<ComprehensionTestResultPtr(const ComprehensionTestWorkPatternStatus& status, bool isCorrect, int index)> makeResult;
    std::function<ComprehensionTestWorkPatternSetupReturnData(const ComprehensionTestWorkPatternStatus& status)> makeForced;
    // The record as the family's type, or nullptr for another.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&record);
    }
};

// Keeps record T; the forced results list `listed` (the record's choices).
template <class T, class L>
void Keep(Kept& kept, const T& record, int correctIndex, const L& listed) {
    kept.m_correctIndex = correctIndex;
    kept.record = record;
    kept.makeResult = [record](const ComprehensionTestWorkPatternStatus& status, bool isCorrect, int index) -> ComprehensionTestResultPtr {
        return ChoiceIndexResultDataCreator::Create(status, isCorrect, record, index);
    };
    kept.makeForced = [record, correctIndex, listed](const ComprehensionTestWorkPatternStatus& status) {
        return ChoiceIndexResultDataCreator::Create(status, record, correctIndex, listed);
    };
}

// A screen's question Q (a Kept) over record T.
template <class Q, class T, class L>
Q Make(const T& record, int correctIndex, const L& listed) {
    Q question;
    Keep(question, record, correctIndex, listed);
    return question;
}

// The flow of a screen's buttons over the kept record's results.
ChoiceQuestionFlow::QuestionPtr FlowOf(const ComprehensionTestWorkPatternSetupData& setupData, const Kept& kept);

}  // namespace MyProject::ChoiceRecord
