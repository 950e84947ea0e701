/*
 * Lays out shuffled pieces of money and lets the player tap every one that matches the asked
 * money. SetupAsync loads the row, picks the asked money, waits for the pieces to load, then wires
 * each button to AnswerAsync and sets the title. Both coroutines work on one shared AnswerContext,
 * whose lists are matched by index, so their order must not change once the shuffle is done. The
 * task finishes only when no right index is left.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelect/MoneyCoinSelectController.h"
#include <algorithm>
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyPieces.h"
#include "Work/Scripts/Common/Rows/Money/MoneyCoinSelectRows.h"

#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyTaskTable.h"

namespace MyProject::MoneyCoinSelect {

PLATFORM_REGISTER_COMPONENT(MoneyCoinSelectController, MoneyCoinSelectController);

// State of one task, held jointly by the button callbacks and the running answers. Position i
// means the same piece in shown, in buttons and in correctIndices.
struct MoneyCoinSelectController::AnswerContext {
    std::vector<const MoneyMaster*> shown;
    std::vector<MoneyButton*> buttons;
    const MoneyMaster* asked = nullptr;
    CorrectIndices correctIndices = CorrectIndices::Create(0);
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
};

Platform::Task<> MoneyCoinSelectController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    auto context = std::make_shared<AnswerContext>();
    context->scene = setupData.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);

    const WorkMoneyCoinSelectMaster* row = &MoneyTaskTable::TaskRow(
        MoneyTaskTable::Load<WorkMoneyCoinSelectMaster>(setupData, [](const std::string& path, const auto& rows) { MoneyCoinSelectRows::Check(path, rows); }), setupData);
    // One of the row's asked values is taken for this task; 0 stands for any of the shown pieces
    // and is resolved after the shuffle.
    const int askedValue = UsedValuesStatic::Get(row->CorrectValues());

    // The source is chosen once for the whole layout, so with a note in the row the coins are
    // cloned from the note button too. The other source is switched off.
    const bool withBill = MoneyPieces::HasBill(row->Values());
    MoneyButton* source = withBill ? m_billButtonSource.Get() : m_coinButtonSource.Get();
    (withBill ? m_coinButtonSource : m_billButtonSource)->GetNode()->SetActive(false);

    context->shown = MoneyMasterTable::FindByValues(row->Values());
    // The shuffle must come before the right indices are worked out, as they are positions in this
    // order.
    Sorvel::EnumerableExtensionMethods::Shuffle(context->shown);
    if (askedValue == 0) {
        // The draw is over pieces, not over distinct values: with 10, 10 and 50 shown, the 10 has
        // two places to be drawn from.
        context->asked = context->shown[static_cast<size_t>(Sorvel::EngineRandom::Range(0, static_cast<int>(context->shown.size())))];
    } else {
        const auto it = std::find_if(context->shown.begin(), context->shown.end(), [askedValue](const MoneyMaster* m) { return m->Value() == askedValue; });
        context->asked = *it;  // the row check makes sure it is shown
    }
    context->correctIndices = CorrectIndices::Create(context->shown, context->asked);
    // Read before any answer removes an index, so it tells how many pieces there were to find at
    // the start.
    const bool isSeveral = context->correctIndices.Indices().size() > 1;

    // The first suspension; from here on only the copied setup is used, not setupData.
    const std::vector<glm::vec2> positions = co_await MoneyPieces::LoadAsync(this, context->shown, m_pieceLayout.Spacing(withBill), m_pieceLayout.Limits(withBill));
    context->buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, positions);
    for (size_t i = 0; i < context->buttons.size(); ++i) {
        MoneyButton* button = context->buttons[i];
        const int index = static_cast<int>(i);
        // The callback shares ownership of the context, which therefore outlives this coroutine
        // for as long as the buttons can be tapped.
        button->Setup(*context->shown[i], [this, context, index, button] { AnswerAsync(context, index, button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->buttons);

    // The title has its own wording for a single right piece and for more than one, and names the
    // asked money in text and voice.
    setup.SetRowTitle(isSeveral ? "several" : "one", {{"money", context->asked->Name(), context->asked->VoiceFileName()}});
}

Platform::Task<> MoneyCoinSelectController::AnswerAsync(std::shared_ptr<AnswerContext> context, int index, MoneyButton* button) {
    // Held in the coroutine frame, so it lasts through the voice and ends at whichever co_return
    // is reached.
    auto block = TapBlocker::Block("MoneyCoinSelect.Answer");
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, context->buttons);
    const MoneyMaster* money = context->shown[static_cast<size_t>(index)];
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, context->voicePlayer->PlayAsync(*money), {button});
    // On false the answer is dropped: no sound, no miss, and the piece stays among those to find.
    if (!co_await std::move(heard)) co_return;
    // Compares master pointers, not values. This works because asked was itself taken from shown.
    const bool isCorrect = money == context->asked;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // With 10, 50, 10 shown and 10 asked, the right indices are 0 and 2. Tapping the first leaves
    // 2 and returns below; tapping the last empties the set and goes on to the finish.
    context->correctIndices.Remove(index);
    if (context->correctIndices.IsNotEmpty()) co_return;
    co_await MoneyPieces::FinishRightAsync(this, *context->voicePlayer, *context->scene);
}

}  // namespace MyProject::MoneyCoinSelect
