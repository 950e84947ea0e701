/*
 * Runs a multiple-choice task. SetupAsync starts a task on the cube stack, deals the true view and
 * the wrong views to the buttons in shuffled order and remembers which button is right. A tap runs
 * AnswerAsync, which either counts a miss and leaves the task open, or closes it, plays the reveal
 * and reports to the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/DirectionCube1/DirectionCube1Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::DirectionCube::DirectionCube1 {

PLATFORM_REGISTER_COMPONENT(DirectionCube1Controller, DirectionCube1Controller);

Platform::Task<> DirectionCube1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    if (m_answerButtons.size() < 2) throw Platform::InvalidOperationException("the cube choice screen needs two answer buttons or more");
    const CubeTask task = m_cubeStack->StartTask(setupData, Needs());

    // Which button shows which view: the wrong views, then the true one, in shuffled places.
    const int choiceCount = static_cast<int>(m_answerButtons.size());
    std::vector<ChoiceData> choices;
    // With four buttons, slots 0 to 2 fetch wrong views and the true view lands at index 3; the
    // search for the correct button below relies on it being last.
    for (int slot = 0; slot + 1 < choiceCount; ++slot)
        choices.push_back(DirectionCubeUtils::GetIncorrectChoiceData(slot, task.stack, task.isOneDirection, task.trueView, task.direction));
    choices.push_back(task.trueView);
    // order[k] is the index in choices that button k shows. With four buttons, {2, 3, 0, 1} puts
    // the true view, choice 3, on button 1, so m_correctIndex becomes 1.
    std::vector<int> order(static_cast<size_t>(choiceCount));
    for (int k = 0; k < choiceCount; ++k) order[static_cast<size_t>(k)] = k;
    Sorvel::EnumerableExtensionMethods::Shuffle(order);

    m_cubeStack->Build(task);
    m_direction = task.direction;
    m_isAnswered = false;
    std::vector<AnswerButton*> buttons;
    for (int k = 0; k < choiceCount; ++k) {
        const int choice = order[static_cast<size_t>(k)];
        if (choice == choiceCount - 1) m_correctIndex = k;
        const ChoiceData& shown = choices[static_cast<size_t>(choice)];
        AnswerButton* button = m_answerButtons[static_cast<size_t>(k)].Get();
        // The handler captures the button's place k, not the choice number, because AnswerAsync
        // compares its argument with m_correctIndex.
        button->Setup(shown.Width, shown.Height, shown.Width * shown.Height, shown.Cells, task.colors, [this, k] { AnswerAsync(k).Forget(); });
        buttons.push_back(button);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> DirectionCube1Controller::AnswerAsync(int index) {
    if (m_isAnswered) co_return;
    auto block = TapBlocker::Block("DirectionCube1.Answer");
    // The component may be gone when a wait ends, so this is tested before members are touched
    // again. The tap block lives in the coroutine frame and ends on every exit, a miss included.
    const Platform::Ref<Platform::Component> alive(this);
    AnswerButton* button = m_answerButtons[static_cast<size_t>(index)].Get();
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // Only the true view's button is right, even where a wrong view looked the same.
    const bool isCorrect = index == m_correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        // m_isAnswered stays false here, so another button can still be tried.
        co_return;
    }
    // Set before the first wait, so a further call during the reveal returns at the top.
    m_isAnswered = true;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_cubeStack->RevealAsync(m_direction);
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    if (m_tweenSpriteCorrect) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_tweenSpriteCorrect.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::DirectionCube::DirectionCube1
