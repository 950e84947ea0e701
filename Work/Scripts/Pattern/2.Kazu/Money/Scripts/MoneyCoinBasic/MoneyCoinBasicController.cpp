/*
 * Runs a task in which three pieces of money are shown and each touch counts as right, until no
 * piece is left to touch. SetupAsync reads the task's values from the work row, shuffles them,
 * loads layout and voices, and only then creates the buttons. Each button starts AnswerAsync,
 * which plays the piece's voice and strikes its index off a shared set. The touch that empties the
 * set finishes the task and tells the host.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinBasic/MoneyCoinBasicController.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyPieces.h"

namespace MyProject::MoneyCoinBasic {

PLATFORM_REGISTER_COMPONENT(MoneyCoinBasicController, MoneyCoinBasicController);

// State shared by the button handlers and running answers through a shared_ptr, so it lives as
// long as the last of them. One index means the same piece in shown, buttons and correctIndices,
// so none of these may be reordered alone after setup.
struct MoneyCoinBasicController::AnswerContext {
    std::vector<const MoneyMaster*> shown;
    std::vector<MoneyButton*> buttons;
    CorrectIndices correctIndices = CorrectIndices::Create(0);
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
};

namespace {
constexpr size_t kPiecesPerTask = 3;
}  // namespace

// Nine values make 3 tasks, while ten values or none throw, so a returned count is at least 1.
int MoneyCoinBasicController::TaskCount(const WorkRow& row) {
    const std::vector<int>& pieces = row.Ints("task_pieces");
    if (pieces.empty() || pieces.size() % kPiecesPerTask != 0)
        throw Platform::InvalidOperationException("work row " + row.Id() + ": task_pieces holds " + std::to_string(pieces.size()) +
                                                  " values, not three for each task");
    return static_cast<int>(pieces.size() / kPiecesPerTask);
}

// Task ids start at 1: task 2 takes the values at indices 3 to 5. The range check goes through
// TaskCount, which also guarantees that three values are there to copy.
std::vector<int> MoneyCoinBasicController::GetValues(const WorkRow& row, int taskId) {
    if (taskId < 1 || taskId > TaskCount(row)) throw Platform::ArgumentOutOfRangeException("taskId");
    const auto first = row.Ints("task_pieces").begin() + (taskId - 1) * kPiecesPerTask;
    return std::vector<int>(first, first + kPiecesPerTask);
}

Platform::Task<> MoneyCoinBasicController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    auto context = std::make_shared<AnswerContext>();
    context->scene = setupData.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);

    const std::vector<int> values = GetValues(setupData.Row(), setupData.TaskId());
    context->shown = MoneyMasterTable::FindByValues(values);
    // Shuffled before the indices are created and the buttons made, since both follow the shuffled
    // order.
    Sorvel::EnumerableExtensionMethods::Shuffle(context->shown);
    context->correctIndices = CorrectIndices::Create(context->shown);

    const bool withBill = MoneyPieces::HasBill(values);
    // One note is enough to switch the whole task: 1000, 100 and 10 all use the note button,
    // spacing and limits. The source of the other kind is hidden, as nothing is made from it.
    MoneyButton* source = withBill ? m_billButtonSource.Get() : m_coinButtonSource.Get();
    (withBill ? m_coinButtonSource : m_billButtonSource)->GetNode()->SetActive(false);
    const std::vector<glm::vec2> positions =
        co_await MoneyPieces::LoadAsync(this, context->shown, m_pieceLayout.Spacing(withBill), m_pieceLayout.Limits(withBill));

    // Stored in the context before any handler is attached, because AnswerAsync reads the full
    // button list on every touch.
    context->buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, positions);
    for (size_t i = 0; i < context->buttons.size(); ++i) {
        MoneyButton* button = context->buttons[i];
        const int index = static_cast<int>(i);
        // The handler captures the context by value, which keeps the shared state alive after
        // SetupAsync has returned.
        button->Setup(*context->shown[i], [this, context, index, button] { AnswerAsync(context, index, button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->buttons);

    // Uses the local copy, since the caller's record may be gone after the wait above.
    setup.SetRowTitle({});
}

// The context is taken by value, so this coroutine owns a share of it through its waits, even if
// the button's handler is released meanwhile.
Platform::Task<> MoneyCoinBasicController::AnswerAsync(std::shared_ptr<AnswerContext> context, int index, MoneyButton* button) {
    // Held until the coroutine returns: through the voice for an ordinary piece, and through the
    // closing wait and the host's answer for the last one.
    auto block = TapBlocker::Block("MoneyCoinBasic.Answer");
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, context->buttons);
    // Stops the spoken title first so that it does not overlap the piece's voice.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    co_await context->voicePlayer->PlayAsync(*context->shown[static_cast<size_t>(index)]);
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, true);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Struck off only after the voice call has been awaited. With three pieces, the first two
    // different touches leave 2 and then 1 and return below; the third leaves none and goes on to
    // finish.
    context->correctIndices.Remove(index);
    if (context->correctIndices.IsNotEmpty()) co_return;
    co_await MoneyPieces::FinishRightAsync(this, *context->voicePlayer, *context->scene);
}

}  // namespace MyProject::MoneyCoinBasic
