#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject {

class IWorkMixScene;

namespace TestWork {

// Marks one choice of the test work as right or wrong; what the answer finder reads on screen.
class TestChoice final : public Platform::Component {
public:
    bool m_isCorrect = false;

private:
    PLATFORM_FIELDS(TestChoice, m_isCorrect)
};

// A work written for the tests: a few tappable choices, one right. The right one moves with the task
// id, so each task of a mission looks different.
class TestChoiceWork final : public Platform::Component, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    void Teardown() override { ++teardowns; }

    std::vector<Platform::Ref<ButtonEvent>> m_choices;
    // The voice of the title; none by default.
    std::string m_titleVoice;
    int teardowns = 0;

private:
    Platform::Task<> AnswerRight();
    IWorkMixScene* m_host = nullptr;
    PLATFORM_FIELDS(TestChoiceWork, m_choices, m_titleVoice)
};

// A controller whose set-up fails: "broken task".
class ThrowingWork final : public Platform::Component, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
};

// The test works' ids, rows and template folder, and how to find the choices on screen.
inline constexpr const char* TEST_WORK_ID = "test_choice_work";
inline constexpr const char* THROWING_WORK_ID = "test_throwing_work";
// The test work with a title voice that is nowhere (MissingVoiceChoiceWork.template.json).
inline constexpr const char* MISSING_VOICE_WORK_ID = "test_missing_voice_work";
// Its pattern names a template that is not there.
inline constexpr const char* MISSING_TEMPLATE_WORK_ID = "test_missing_template_work";
WorkPlayerSupport::TestWorkContent Content();
WorkPlayerSupport::AnswerFinder Finder();
// Every test work of the work tests: the mission table is read once per process, so all use these.
const std::vector<WorkPlayerSupport::TestWorkContent>& AllContents();

}  // namespace TestWork
}  // namespace MyProject
