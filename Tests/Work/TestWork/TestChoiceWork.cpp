/*
 * Sets up a small choice work for the tests and supplies the table rows and answer finder needed
 * to play it. SetupAsync marks one TestChoice as right and wires the buttons: a right tap goes
 * through AnswerRight to the host's Answer, a wrong one straight to its Miss. Finder reads the
 * same marks back from the task's nodes, so its answers hold once set-up has run.
 */
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include <stdexcept>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Tests/Work/TestWork/TestChoiceLevel.h"

namespace MyProject::TestWork {

PLATFORM_REGISTER_COMPONENT(TestChoice, TestChoice);
PLATFORM_REGISTER_COMPONENT(TestChoiceWork, TestChoiceWork);
PLATFORM_REGISTER_COMPONENT(ThrowingWork, ThrowingWork);

Platform::Task<> ThrowingWork::SetupAsync(const WorkMixPatternSetupData&) {
    throw std::runtime_error("broken task");
    // Never reached, but it makes the function a coroutine, so the exception goes to the task's
    // promise instead of straight out of the call.
    co_return;
}

Platform::Task<> TestChoiceWork::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept in a member because the taps come after set-up, when setupData need no longer exist.
    m_host = setupData.WorkMixScene();
    setupData.SetTitleText("ただしい まるを タッチしよう", m_titleVoice);
    const int count = static_cast<int>(m_choices.size());
    // The count check avoids a modulo by zero. With three choices, task id 11 gives index 2 and
    // task id 12 gives index 0.
    const int right = count > 0 ? setupData.TaskId() % count : 0;
    for (int k = 0; k < count; ++k) {
        ButtonEvent* button = m_choices[static_cast<size_t>(k)].Get();
        // An empty slot is passed over but keeps its index, so the slot at right must be filled
        // for the task to have a right answer.
        if (!button) continue;
        const bool isCorrect = k == right;
        // Each button's node must carry a TestChoice as well.
        button->GetNode()->GetComponent<TestChoice>()->m_isCorrect = isCorrect;
        // A click handler cannot await, so the answer task is left to run on its own.
        if (isCorrect) button->SetOnClick([this] { AnswerRight().Forget(); });
        else button->SetOnClick([this] { m_host->Miss(); });
    }
    co_return;
}

Platform::Task<> TestChoiceWork::AnswerRight() {
    // The host hears of a right answer only after this delay, while a miss is reported at once.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_host->Answer();
}

namespace {

Platform::Node* ChoiceWhere(Platform::Node* task, bool isCorrect) {
    // With several wrong choices the first one listed is taken; nullptr means that no choice
    // carries the wanted mark.
    for (TestChoice* choice : task->GetComponentsInChildren<TestChoice>())
        if (choice->m_isCorrect == isCorrect) return choice->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::TestWorkContent Content() {
    WorkPlayerSupport::TestWorkContent content;
    content.patterns.push_back({"test_choice_work_1", "TestChoiceWork.template.json"});
    content.patterns.push_back({"test_throwing_work_1", "ThrowingWork.template.json"});
    content.patterns.push_back({"test_missing_voice_work_1", "MissingVoiceChoiceWork.template.json"});
    // A pattern whose template the folder does not hold.
    content.patterns.push_back({"test_missing_template_work_1", "NoSuchWork.template.json"});
    // Task ids 11 to 15 come again in mission 1 of the choice work, so an id is unique only within
    // its work.
    for (int task = 1; task <= 5; ++task) content.missions.push_back({THROWING_WORK_ID, 1, task, "test_throwing_work_1", 10 + task});
    for (int task = 1; task <= 5; ++task)
        content.missions.push_back({MISSING_TEMPLATE_WORK_ID, 1, task, "test_missing_template_work_1", 20 + task});
    for (int task = 1; task <= 5; ++task) content.missions.push_back({MISSING_VOICE_WORK_ID, 1, task, "test_missing_voice_work_1", 30 + task});
    // Five tasks in each of two missions; the task ids move the right choice about.
    for (int mission = 1; mission <= 2; ++mission)
        for (int task = 1; task <= 5; ++task) content.missions.push_back({TEST_WORK_ID, mission, task, "test_choice_work_1", mission * 10 + task});
    // Listed among the works, so that mission select can show it and start it.
    content.works.push_back({TEST_WORK_ID, "テストの おしごと"});
    // The throwing and missing-voice works have missions but no row here.
    content.works.push_back({MISSING_TEMPLATE_WORK_ID, "こわれた おしごと"});
    // The level player's test level, whose templates share the folder.
    content.levels.push_back(TestLevel::Row());
    content.levels.push_back(TestLevel::MissingTemplateRow());
    content.folder = WorkPlayerSupport::WorkTestResources::RepoRoot() / "Tests" / "Fixtures" / "WorkPlayer";
    return content;
}

WorkPlayerSupport::AnswerFinder Finder() {
    return {[](Platform::Node* task) { return ChoiceWhere(task, true); }, [](Platform::Node* task) { return ChoiceWhere(task, false); }};
}

const std::vector<WorkPlayerSupport::TestWorkContent>& AllContents() {
    // Built on the first call and kept for the rest of the process, so the returned reference
    // stays valid.
    static const std::vector<WorkPlayerSupport::TestWorkContent> contents{Content()};
    return contents;
}

}  // namespace MyProject::TestWork
