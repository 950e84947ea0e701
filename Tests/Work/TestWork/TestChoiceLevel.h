#pragma once
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::TestLevel {

// A question written for the tests: a few tappable choices marked as the test work's are, one right;
// the right one moves with the task number. Each question is answered once, right or wrong.
class TestChoiceLevel final : public Platform::Component, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

    std::vector<Platform::Ref<ButtonEvent>> m_choices;

private:
    Platform::Task<> AnswerAsync(int index);
    IComprehensionTestWorkScene* m_host = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    int m_right = 0;
    bool m_isAnswered = false;
    PLATFORM_FIELDS(TestChoiceLevel, m_choices)
};

// The test level's result cell: its number plate and mark fill themselves from the result.
class TestChoiceLevelResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override;
};

inline constexpr const char* TEST_LEVEL_ID = "test_choice_level";
// The test level's catalogue row (its templates are in the work player's fixture folder).
WorkPlayerSupport::LevelRow Row();
// A switched-off level whose question template does not ship: it fails as it starts.
inline constexpr const char* MISSING_TEMPLATE_LEVEL_ID = "test_missing_template_level";
WorkPlayerSupport::LevelRow MissingTemplateRow();
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::TestLevel
