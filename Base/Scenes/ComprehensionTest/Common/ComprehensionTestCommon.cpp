// The small operations of the question contracts: status text, counts, forced results, casts, delays and the
// handwriting mappings.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>

#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestPreviewScene.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

// There is no co_await or co_return here, so this is a plain function: the exception leaves at the
// call itself, not when the task is awaited.
Platform::Task<> ComprehensionTestPreviewScene::Answer(ComprehensionTestAnswerResultType, ComprehensionTestResultPtr,
                                                       std::function<Platform::Task<>()>) {
    throw Platform::NotImplementedException();
}

Platform::Task<> ComprehensionTestPreviewScene::OpenChildCloseDialogAsync(const std::string&) { throw Platform::NotImplementedException(); }

std::string ComprehensionTestWorkPatternStatus::ToString() const {
    // ordered_json keeps the fields in the order written here, where the default json type would
    // sort them by name. The work type is written as its number.
    const nlohmann::ordered_json json{{"m_comprehensionTestId", m_comprehensionTestId},
                                      {"m_workType", static_cast<int>(m_workType)},
                                      {"m_taskNumber", m_taskNumber},
                                      {"m_isLeftHanded", m_isLeftHanded}};
    return json.dump(4);
}

// Counts fully right answers only. Null entries are skipped and partly right ones add nothing:
// CORRECT, null, PARTIALLY_CORRECT, CORRECT gives 2.
int IComprehensionTestWorkPatternResultDataExtensionMethods::GetCorrectAnswerCount(std::span<const ComprehensionTestResultPtr> results) {
    int count = 0;
    for (const ComprehensionTestResultPtr& r : results)
        if (r && r->AnswerResultType() == ComprehensionTestAnswerResultType::CORRECT) ++count;
    return count;
}

// The reference points into this object, so it is valid only while the object lives. The pointer
// it refers to may be null, as the wrong result is for a question of one choice.
const ComprehensionTestResultPtr& ComprehensionTestWorkPatternSetupReturnData::Get(ComprehensionTestAnswerResultType answerResultType) const {
    switch (answerResultType) {
        case ComprehensionTestAnswerResultType::CORRECT: return m_forceCorrectData;
        case ComprehensionTestAnswerResultType::INCORRECT: return m_forceIncorrectData;
        // Without a partly right result the wrong one stands in for it. Choice questions pass no
        // partial result, so they take this path, and with a single choice the answer is null.
        case ComprehensionTestAnswerResultType::PARTIALLY_CORRECT: return m_forcePartiallyCorrectData ? m_forcePartiallyCorrectData : m_forceIncorrectData;
        case ComprehensionTestAnswerResultType::NONE: break;
    }
    throw Platform::ArgumentOutOfRangeException("answerResultType");
}

// Lists each index but the right one and draws a position in that list, so no redraw is needed.
// With correctIndex 1 and choiceCount 4 the list is 0, 2, 3, and drawing position 1 gives index 2.
int ChoiceIndexResultDataCreator::RandomIncorrectIndex(int correctIndex, int choiceCount) {
    std::vector<int> others;
    for (int k = 0; k < choiceCount; ++k)
        if (k != correctIndex) others.push_back(k);
    // Also keeps the draw below from being asked for a number out of zero, as with choiceCount 0,
    // or choiceCount 1 and correctIndex 0.
    if (others.empty()) return -1;
    return others[static_cast<size_t>(Sorvel::RandomUtils::Range(static_cast<int>(others.size())))];
}

std::string GetFriendlyName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it has to be released with free, not delete.
    // If demangling fails, the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Readers know a type by its own name: namespaces go, template arguments stay.
    static const std::regex qualifier(R"(([A-Za-z_][A-Za-z0-9_]*|\(anonymous namespace\))::)");
    // Each qualifier is removed, also inside template arguments:
    // "MyProject::ChoiceIndexResultData<MyProject::KanaProblem>" becomes
    // "ChoiceIndexResultData<KanaProblem>". An enclosing class is cut like a namespace, so
    // ComprehensionTestLevelHost::Question becomes just Question.
    return std::regex_replace(name, qualifier, "");
}

// The first line of the message marks both type names with rich text colour tags; the second
// repeats the cause in the same wording as ThrowCastFailed.
void ComprehensionTestCast::ThrowReviewDataMismatch(const std::string& reviewType, const std::string& wantedType) {
    const std::string cause = "キャストに失敗しました。" + reviewType + " → " + wantedType;
    throw Platform::InvalidCastException("<color=yellow>`" + reviewType + "`</color> を <color=yellow>`" + wantedType +
                                         "`</color> にキャストできませんでした。\n" + cause);
}

// Kept out of the To template so that the header needs only this declaration and not the exception
// types.
void ComprehensionTestCast::ThrowCastFailed(const std::string& valueType, const std::string& wantedType) {
    throw Platform::InvalidCastException("キャストに失敗しました。" + valueType + " → " + wantedType);
}

Platform::Task<> ComprehensionTestWorkUtils::DelayAnswerAsync(const Platform::Component* component, bool isCorrect) {
    // An aging test run goes on at once, without any wait. Otherwise a right answer is held for 1
    // second and any other for 1.5.
    if (WorkAgingTest::IsEnable()) co_return;
    co_await Platform::DelaySeconds(isCorrect ? 1.0 : 1.5, false, Platform::PlayerLoopTiming::Update,
                                    Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(component));
}

namespace HandwritingRecognitionResultTypeToComprehensionTestAnswerResultTypeExtensionMethods {

namespace {
// The slip argument is the result for a character with a stroke order or mirror error, and is the
// only thing in which the strict and lenient mappings differ. ERROR_MIRROR becomes
// PARTIALLY_CORRECT in the strict one and CORRECT in the lenient one, while ERROR_MATCHING is
// INCORRECT in both.
ComprehensionTestAnswerResultType Map(HandwritingRecognitionResultType type, ComprehensionTestAnswerResultType slip) {
    switch (type) {
        case HandwritingRecognitionResultType::SUCCESS: return ComprehensionTestAnswerResultType::CORRECT;
        case HandwritingRecognitionResultType::ERROR_ORDER:
        case HandwritingRecognitionResultType::ERROR_MIRROR: return slip;
        case HandwritingRecognitionResultType::ERROR_MATCHING: return ComprehensionTestAnswerResultType::INCORRECT;
        // No recognition result has no matching answer, so it leaves the switch and throws. Naming
        // it instead of using a default lets the compiler warn about a new enumerator.
        case HandwritingRecognitionResultType::NONE: break;
    }
    throw Platform::ArgumentOutOfRangeException("self");
}
}  // namespace

ComprehensionTestAnswerResultType ToComprehensionTestAnswerResultTypeStrict(HandwritingRecognitionResultType type) {
    return Map(type, ComprehensionTestAnswerResultType::PARTIALLY_CORRECT);
}

ComprehensionTestAnswerResultType ToComprehensionTestAnswerResultTypeLenient(HandwritingRecognitionResultType type) {
    return Map(type, ComprehensionTestAnswerResultType::CORRECT);
}

}  // namespace HandwritingRecognitionResultTypeToComprehensionTestAnswerResultTypeExtensionMethods

}  // namespace MyProject
