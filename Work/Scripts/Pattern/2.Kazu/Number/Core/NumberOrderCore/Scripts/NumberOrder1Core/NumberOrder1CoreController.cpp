/*
 * Builds the fill-the-gaps screen and handles its drops. SetupAsync makes a new Task with the
 * numbers, slots and cards of one question, and the card callbacks work on that Task through weak
 * pointers. A drop passes the number check first, then the last callback starts AnswerAsync, which
 * hands the card to NumberOrderCoreAnswer. A new SetupAsync replaces the Task, so callbacks of
 * earlier cards find it gone and do nothing, unless an answer still running holds it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/NumberOrder1Core/NumberOrder1CoreController.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderFinish.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/Common/NumberOrderCoreAnswer.h"

namespace MyProject::NumberOrder1Core {

PLATFORM_REGISTER_COMPONENT(NumberOrder1CoreController, NumberOrder1CoreController);

// The state of one question, shared by the callbacks and a running answer. Panels and cards are
// plain pointers that it does not own.
struct NumberOrder1CoreController::Task {
    IWorkMixScene* scene = nullptr;
    std::vector<int> numbers;
    // The numbers of the blanks in shuffled order. A number's position here is its index in
    // `remaining`, and the front one is shown by the hint.
    std::vector<int> answers;
    std::vector<NumberPanel*> panels;
    std::vector<DraggableNumberCard*> cards;
    CorrectIndices remaining = CorrectIndices::Create(0);
};

// Before the first SetupAsync this is an empty list. The returned reference belongs to the current
// Task, so don't keep it over another SetupAsync.
const std::vector<DraggableNumberCard*>& NumberOrder1CoreController::Cards() const {
    static const std::vector<DraggableNumberCard*> none;
    return m_task ? m_task->cards : none;
}

Platform::Task<> NumberOrder1CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, const std::vector<int>& numbers,
                                                        const std::vector<int>& correctNumbers, const std::vector<int>& incorrectNumbers) {
    // Thrown before m_task is replaced, so an earlier question stays as it was. With equal sizes,
    // slot i can take numbers[i] below.
    if (numbers.size() != m_numberPanels.size())
        throw Platform::InvalidOperationException("order core 1: " + std::to_string(numbers.size()) + " numbers for " + std::to_string(m_numberPanels.size()) +
                                                  " slots");
    auto task = std::make_shared<Task>();
    m_task = task;
    task->scene = setupData.WorkMixScene();
    task->numbers = numbers;
    // One card is made for each correct and each wrong number. With blanks 5 and 7 and the wrong
    // number 9, three cards are laid out.
    std::vector<int> choices = correctNumbers;
    choices.insert(choices.end(), incorrectNumbers.begin(), incorrectNumbers.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    task->answers = Sorvel::EnumerableExtensionMethods::ShuffleSafe(correctNumbers);
    task->remaining = CorrectIndices::Create(task->answers);

    for (size_t i = 0; i < m_numberPanels.size(); ++i) {
        NumberPanel* panel = m_numberPanels[i].Get();
        const bool isHide = std::find(correctNumbers.begin(), correctNumbers.end(), numbers[i]) != correctNumbers.end();
        panel->Setup(isHide, numbers[i]);
        task->panels.push_back(panel);
    }

    task->cards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), static_cast<int>(choices.size()), m_layoutSpacing);
    // A strong pointer in the callbacks would keep an old Task alive for as long as its cards hold
    // them.
    std::weak_ptr<Task> weak = task;
    for (size_t i = 0; i < task->cards.size(); ++i) {
        DraggableNumberCard* card = task->cards[i];
        card->Setup<NumberPanel>(
            task->panels, choices[i],
            [weak, card](DraggableData<NumberPanel> data) {
                const auto t = weak.lock();
                // Compares with the slot's number and doesn't ask whether the slot is blank. So a
                // wrong number must not occur in `numbers`: its card would fit there and have no
                // place in `answers`.
                return t && card->Number() == t->numbers.at(static_cast<size_t>(data.Index));
            },
            [this, weak, card] {
                const auto t = weak.lock();
                if (!t) return;
                IHasSortingOrderExtensionMethods::SetSortingOrders(t->cards, card, DraggableCardBase::ROW_SORTING_ORDER);
                if (m_dragTutorial) m_dragTutorial->Stop();
                IWorkMixSceneExtensionMethods::StopSpeechTitleText(*t->scene);
                VoiceNumberTypeExtensionMethods::Play(this, card->Number());
            },
            [this, weak, card](DraggableData<NumberPanel>) {
                const auto t = weak.lock();
                if (!t) return;
                // For answers 7, 5 the card 5 gives index 1, whichever slot it was dropped on.
                const auto at = std::find(t->answers.begin(), t->answers.end(), card->Number());
                // The callback can't await, so the answer runs on by itself. It is given the
                // strong pointer, which keeps the Task alive meanwhile.
                AnswerAsync(t, static_cast<int>(at - t->answers.begin()), card).Forget();
            });
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(task->scene->WorkArea());
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(task->cards);

    // The hint shows the first answer's card going to its slot, on the first task only.
    if (m_dragTutorial && !task->answers.empty()) {
        const int first = task->answers.front();
        // The card is found because each answer is among the choices the cards were made from. The
        // slot search relies on correctNumbers being part of numbers.
        DraggableNumberCard* from = *std::find_if(task->cards.begin(), task->cards.end(), [first](auto* c) { return c->Number() == first; });
        NumberPanel* to = task->panels[static_cast<size_t>(std::find(numbers.begin(), numbers.end(), first) - numbers.begin())];
        m_dragTutorial->Setup(setupData.TaskId() == 1, from, to);
    }
    // Nothing is awaited above. This line is what makes the function a coroutine.
    co_return;
}

// Holds `task` by value: PlaceAsync uses its `remaining` by reference and may wait for the finish,
// while a new SetupAsync could drop m_task.
Platform::Task<> NumberOrder1CoreController::AnswerAsync(std::shared_ptr<Task> task, int index, DraggableNumberCard* card) {
    std::vector<CorrectPlayerBase*> players = NumberOrderFinish::Present(m_correctPlayers);
    Platform::Task<> placing = NumberOrderCoreAnswer::PlaceAsync(this, *task->scene, card, task->remaining, index, std::move(players));
    co_await placing;
}

}  // namespace MyProject::NumberOrder1Core
