/*
 * Shows shuffled coins and notes and asks for the one of greatest or least value. SetupAsync works
 * out the right value from the row, waits for the pieces to load, then wires each button to
 * AnswerAsync and sets a title that fits the number of pieces. The answers share one AnswerContext
 * with the callbacks, and a single right tap finishes the task.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectLarge1/MoneyCoinSelectLarge1Controller.h"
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
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyPieces.h"
#include "Work/Scripts/Common/Rows/Money/MoneyCoinSelectRows.h"

#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyTaskTable.h"

namespace MyProject::MoneyCoinSelectLarge1 {

PLATFORM_REGISTER_COMPONENT(MoneyCoinSelectLarge1Controller, MoneyCoinSelectLarge1Controller);

// Keeps the right value and not a piece, so answers do not depend on the shuffled order.
struct MoneyCoinSelectLarge1Controller::AnswerContext {
    std::vector<MoneyButtonCoinOrBill*> buttons;
    int rightValue = 0;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
};

// Two pieces are compared and three or more ranked: two with isLarge give "larger", three without
// it give "smallest".
const char* MoneyCoinSelectLarge1Controller::TitleCase(int count, bool isLarge) {
    if (count <= 2) return isLarge ? "larger" : "smaller";
    return isLarge ? "largest" : "smallest";
}

Platform::Task<> MoneyCoinSelectLarge1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    auto context = std::make_shared<AnswerContext>();
    context->scene = setupData.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);

    const WorkMoneyCoinSelectLarge1Master* row = &MoneyTaskTable::TaskRow(
        MoneyTaskTable::Load<WorkMoneyCoinSelectLarge1Master>(setupData, [](const std::string& path, const auto& rows) { MoneyCoinSelectRows::Check(path, rows); }), setupData);

    const std::vector<int>& values = row->Values();
    // The iterator is dereferenced at once, so values must not be empty. For 100, 500 and 50 the
    // right value is 500 when the row asks for the large one, otherwise 50.
    context->rightValue = row->IsLarge() ? *std::max_element(values.begin(), values.end()) : *std::min_element(values.begin(), values.end());
    std::vector<const MoneyMaster*> shown = MoneyMasterTable::FindByValues(values);
    Sorvel::EnumerableExtensionMethods::Shuffle(shown);

    // Affects only spacing and limits here, since each piece switches itself between coin and note
    // in its own Setup.
    const bool withBill = MoneyPieces::HasBill(values);
    const std::vector<glm::vec2> positions =
        co_await MoneyPieces::LoadAsync(this, shown, m_pieceLayout.Spacing(withBill), m_pieceLayout.Limits(withBill));

    context->buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_moneyButtonSource.Get(), positions);
    for (size_t i = 0; i < context->buttons.size(); ++i) {
        MoneyButtonCoinOrBill* button = context->buttons[i];
        const MoneyMaster* money = shown[i];
        // The callback carries the master itself, so no index into the shuffled list is needed.
        // Its share of the context keeps the scene and voice player at hand after this coroutine
        // has ended.
        button->Setup(*money, [this, context, money, button] { AnswerAsync(context, money, button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->buttons);

    // row is read again after the suspension, so the loaded table it points into has to stay in
    // place until here.
    setup.SetRowTitle(TitleCase(static_cast<int>(shown.size()), row->IsLarge()), {});
}

Platform::Task<> MoneyCoinSelectLarge1Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, const MoneyMaster* money,
                                                             MoneyButtonCoinOrBill* button) {
    // Lives until the coroutine ends, so it spans the voice and the finish as well.
    auto block = TapBlocker::Block("MoneyCoinSelectLarge1.Answer");
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, context->buttons);
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, context->voicePlayer->PlayAsync(*money), {button});
    // The name of the money is played before the verdict; on false the tap counts as neither right
    // nor wrong.
    if (!co_await std::move(heard)) co_return;
    // Compared by value, so when the greatest value is shown twice, as in 500, 500, 100, either
    // piece is right and one of them is enough.
    const bool isCorrect = money->Value() == context->rightValue;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    // Goes through the wrapper, which puts the mark on whichever of its two buttons is shown.
    button->PlayCheckmarkIn();
    co_await MoneyPieces::FinishRightAsync(this, *context->voicePlayer, *context->scene);
}

}  // namespace MyProject::MoneyCoinSelectLarge1
