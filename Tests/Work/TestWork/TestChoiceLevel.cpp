/*
 * Runs a small tap-the-right-choice question and reports its outcome to the host scene. Setup
 * stores the host and status, picks and marks the right choice, and wires the taps; the first tap
 * then starts the answer task. That task reads the stored state, so setup has to come first. The
 * result cell fills its items from the result data it is handed.
 */
#include "Tests/Work/TestWork/TestChoiceLevel.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::TestLevel {

PLATFORM_REGISTER_COMPONENT(TestChoiceLevel, TestChoiceLevel);
PLATFORM_REGISTER_COMPONENT(TestChoiceLevelResultCell, TestChoiceLevelResultCell);

namespace {
// What a question of the test level was built from: where its right choice stood.
struct TestLevelProblem {
    int right = 0;
};
}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> TestChoiceLevel::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_host = setupData.WorkScene();
    m_status = setupData.Status();
    m_isAnswered = false;
    const int count = static_cast<int>(m_choices.size());
    // The remainder keeps the index in range: with 3 choices, task number 4 gives index 1. An
    // empty list takes 0, which avoids a modulo by zero.
    m_right = count > 0 ? m_status.TaskNumber() % count : 0;
    const bool isPreview = m_host->IsPreview();
    for (int k = 0; k < count; ++k) {
        ButtonEvent* button = m_choices[static_cast<size_t>(k)].Get();
        if (!button) continue;
        button->GetNode()->GetComponent<TestWork::TestChoice>()->m_isCorrect = k == m_right;
        // A preview still gets its choices marked above, but no click handler, so tapping them
        // cannot answer.
        if (isPreview) continue;
        button->SetOnClick([this, k] {
            if (m_isAnswered) return;
            // Set before the answer task starts, so a second tap during its delay is dropped.
            m_isAnswered = true;
            AnswerAsync(k).Forget();
        });
    }
    if (!isPreview) m_host->SetTitleText("ただしい まるを タッチしよう", {});
    co_return ChoiceIndexResultDataCreator::Create(m_status, TestLevelProblem{m_right}, m_right, count);
}

Platform::Task<> TestChoiceLevel::AnswerAsync(int index) {
    const bool isCorrect = index == m_right;
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(this, isCorrect);
    co_await m_host->Answer(isCorrect, ChoiceIndexResultDataCreator::Create(m_status, isCorrect, TestLevelProblem{m_right}, index), nullptr);
}

Platform::Task<> TestChoiceLevelResultCell::SetupAsync(ComprehensionTestResultPtr data, Platform::Node*) {
    // Null data leaves the cell's items untouched.
    if (data) UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *data);
    co_return;
}

WorkPlayerSupport::LevelRow Row() {
    return {TEST_LEVEL_ID, "ComprehensionTest/Controller/TestChoiceLevel", "ComprehensionTest/ResultCell/TestChoiceLevelResultCell", 5};
}

WorkPlayerSupport::LevelRow MissingTemplateRow() {
    // The result cell path matches the one in Row(), so only the controller path differs.
    return {MISSING_TEMPLATE_LEVEL_ID, "ComprehensionTest/Controller/NoSuchLevel", "ComprehensionTest/ResultCell/TestChoiceLevelResultCell", 5, false};
}

// The choices carry the test work's markers.
WorkPlayerSupport::AnswerFinder Finder() { return TestWork::Finder(); }

}  // namespace MyProject::TestLevel
