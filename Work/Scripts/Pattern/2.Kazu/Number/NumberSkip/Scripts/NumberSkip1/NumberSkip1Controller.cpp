/*
 * Builds and judges a question about a gap in a number sequence. SetupAsync picks the task row,
 * draws a window of numbers with one of them as the answer, then sets up the panels, the keypad
 * and the answer boxes from m_window and m_answer. A keyed number comes back through AnswerAsync,
 * which judges it against the same m_answer and plays the finish only when it is right.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSkip/Scripts/NumberSkip1/NumberSkip1Controller.h"
#include <algorithm>
#include <string>
#include <tuple>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/Master/Generated/WorkNumberOrderTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderFinish.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderRows.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberSkip1 {

PLATFORM_REGISTER_COMPONENT(NumberSkip1Controller, NumberSkip1Controller);

Platform::Task<> NumberSkip1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A coroutine's reference parameter does not keep its object alive, so the body works from its
    // own copy.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const std::string& path = setup.Row().TablePath("tasks");
    const auto& table = setup.Tables().Get<WorkNumberSkip3Master>("tasks");
    // The table check comes before the row is picked, so a bad table stops the setup before any
    // panel changes.
    setup.Tables().CheckOnce([&] { NumberOrderRows::Check(path, table.All(), true); });
    const auto* row = &TaskTable::TaskRow(table.All(), setup);
    // A row's few windows and blanks come up again; the mission asks each once.
    std::tie(m_window, m_answer) = AskedInScene::DrawNew(
        [&] {
            std::vector<int> window = NumberOrderRows::WindowOfFive(row->Numbers());
            // Drawn from the window itself, and before the window is moved into the pair.
            const int answer = Sorvel::EnumerableExtensionMethods::ElementAtRandom(window);
            return std::pair{std::move(window), answer};
        },
        [](const std::pair<std::vector<int>, int>& drawn) {
            // The key holds the answer and the whole window: 2, 4, 6, 8, 10 with 6 blank gives
            // "skip:6,2,4,6,8,10". The same window with another blank is therefore a different
            // question.
            std::string question = "skip:" + std::to_string(drawn.second);
            for (int n : drawn.first) question += "," + std::to_string(n);
            return question;
        });
    // The search always succeeds, since the answer came from this window; 6 in 2, 4, 6, 8, 10
    // gives index 2.
    const size_t blank = static_cast<size_t>(std::find(m_window.begin(), m_window.end(), m_answer) - m_window.begin());

    std::vector<NumberPanel*> panels;
    for (size_t i = 0; i < m_numberPanels.size(); ++i) {
        NumberPanel* panel = m_numberPanels[i].Get();
        // at() throws if the template has more panels than the window has numbers.
        const int number = m_window.at(i);
        // The number is captured by value because the loop variable is gone by the time of a tap;
        // the title speech stops first so the two voices do not overlap.
        panel->Setup(i == blank, number, [this, number] {
            IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
            VoiceNumberTypeExtensionMethods::Play(this, number);
        });
        panels.push_back(panel);
    }
    m_numberKeypad->Setup(m_answer, [this](int number) { AnswerAsync(number).Forget(); });
    // The answer boxes stand on a world canvas of their own: its scaled holder moves.
    Platform::Node* result = m_resultNumber->GetNode()->Parent()->Parent();
    const glm::vec3 at = result->Position();
    // Only x follows the blank panel: a holder at (0, -2, 0) with the blank at x = 3 moves to (3,
    // -2, 0).
    result->SetPosition({panels[blank]->GetNode()->Position().x, at.y, at.z});
    m_resultNumber->Setup(m_answer);
    TweenSequenceInExtensionMethods::TweenSequenceIn(panels);
    setup.SetRowTitle({});
    co_return;
}

Platform::Task<> NumberSkip1Controller::AnswerAsync(int number) {
    // A local of the coroutine, so it is held across both awaits and released on either way out.
    auto block = TapBlocker::Block("NumberSkip1.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    const std::vector<const Platform::Component*> feedback{m_numberKeypad.Get(), m_resultNumber.Get()};
    Platform::Task<bool> judged = NumberKeypadJudge::JudgeAsync(*m_scene, *m_numberKeypad, number, m_answer, feedback);
    // After a wrong answer the window and m_answer are unchanged, so the child can key again.
    if (!co_await judged) co_return;
    Platform::Task<> finish = NumberOrderFinish::FinishAsync(this, *m_scene, NumberOrderFinish::Present(m_correctPlayers));
    co_await finish;
}

}  // namespace MyProject::NumberSkip1
