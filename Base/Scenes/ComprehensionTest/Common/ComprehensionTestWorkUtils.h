#pragma once
#include <span>
#include <string>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/HandwritingRecognitionResultType.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestResultTypes.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IHasComprehensionTestId;
class IHasComprehensionTestIdAndTaskNumber;

namespace ComprehensionTestWorkUtils {

// Between a question's feedback and its Answer: 1.0 s after a right answer, 1.5 s after a wrong one, in game
// time; cancelled when the component goes.
Platform::Task<> DelayAnswerAsync(const Platform::Component* component, bool isCorrect);

}  // namespace ComprehensionTestWorkUtils

namespace HandwritingRecognitionResultTypeToComprehensionTestAnswerResultTypeExtensionMethods {

// Copying a model character: a wrong order or a mirrored stroke is partly right.
ComprehensionTestAnswerResultType ToComprehensionTestAnswerResultTypeStrict(HandwritingRecognitionResultType type);
// Writing a missing or corrected character: only a mismatch is wrong.
ComprehensionTestAnswerResultType ToComprehensionTestAnswerResultTypeLenient(HandwritingRecognitionResultType type);

}  // namespace HandwritingRecognitionResultTypeToComprehensionTestAnswerResultTypeExtensionMethods

// First-match lookups over the rows of a family's tables (ordinal comparison); nullptr when none.
namespace IHasComprehensionTestIdExtensionMethods {

template <class Row>
const Row* FindByComprehensionTestId(std::span<const Row> rows, const std::string& comprehensionTestId) {
    for (const Row& row : rows)
        if (row.ComprehensionTestId() == comprehensionTestId) return &row;
    return nullptr;
}
template <class Row>
const Row* FindByComprehensionTestId(std::span<const Row> rows, const IHasComprehensionTestId& key) {
    return FindByComprehensionTestId(rows, key.ComprehensionTestId());
}

}  // namespace IHasComprehensionTestIdExtensionMethods

namespace IHasComprehensionTestIdAndTaskNumberExtensionMethods {

template <class Row>
const Row* FindByComprehensionTestIdAndTaskNumber(std::span<const Row> rows, const std::string& comprehensionTestId, int taskNumber) {
    for (const Row& row : rows)
        if (row.ComprehensionTestId() == comprehensionTestId && row.TaskNumber() == taskNumber) return &row;
    return nullptr;
}
template <class Row, class Key>
const Row* FindByComprehensionTestIdAndTaskNumber(std::span<const Row> rows, const Key& key) {
    return FindByComprehensionTestIdAndTaskNumber(rows, key.ComprehensionTestId(), key.TaskNumber());
}

}  // namespace IHasComprehensionTestIdAndTaskNumberExtensionMethods

}  // namespace MyProject
