/*
 * Runs a subtraction task answered by handwriting. SetupAsync draws the problem, shows it as texts
 * and two picture groups, the taken pictures placed over the first ones of the group, and gives
 * the expected result to the canvas together with a callback. That callback starts
 * PlayCorrectAsync, which shows the written answer, plays the taking away, counts the rest and
 * closes with the row's last voice. Both methods share one Context, held by the callback.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/NumberSubtractRemain5/NumberSubtractRemain5Controller.h"
#include <functional>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLeftNumberPick.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"

namespace MyProject::NumberSubtractRemain::NumberSubtractRemain5 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractRemain5Controller, NumberSubtractRemain5Controller);


// Has no list of choices, since the expected number goes straight to the canvas; the rest is what
// the explanation needs later.
struct NumberSubtractRemain5Controller::Context {
    NumberSubtractLeftNumberPick::Problem problem;
    CountingChoice::Pictures leftPictures;
    // Picture k of this group stands at the place of picture k of leftPictures.
    CountingChoice::Pictures rightPictures;
    IWorkMixScene* scene = nullptr;
    // The row's voices of the explanation.
    std::string karaVoice;
    std::string torutoVoice;
    std::string remainVoice;
};

// setupData is used after the first wait and is passed on into the second, so it has to outlive
// the returned task.
Platform::Task<> NumberSubtractRemain5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->problem = NumberSubtractLeftNumberPick::PickNew(setupData);
    const WorkRow& row = setupData.Row();
    // The strings are copied because PlayCorrectAsync has no access to the row.
    context->karaVoice = row.String("kara_voice");
    context->torutoVoice = row.String("toruto_voice");
    context->remainVoice = row.String("remain_voice");

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);

    const int left = context->problem.firstNumber, right = context->problem.secondNumber;
    CountingChoice::ShowNumber(m_leftNumberText.Get(), left);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), right);
    // Must be built before the taken pictures are placed, because their positions are read from
    // this group.
    context->leftPictures = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), left, m_leftSpriteButtonParent.Get(), m_spriteButtonColumn,
                                                 m_spriteButtonLayoutSpacing, picture.sprite);
    // For 8 - 3 the loop below moves these three onto places 0, 1 and 2 and stops at the shorter
    // group. It copies local positions, which count from each picture's own parent, so the groups
    // coincide on screen only if the two parents are placed alike.
    context->rightPictures = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), right, m_rightSpriteButtonParent.Get(), m_spriteButtonColumn,
                                                  m_spriteButtonLayoutSpacing, picture.sprite);
    // The taken pictures stand on the group's first places, not on a grid of their own.
    for (size_t k = 0; k < context->rightPictures.size() && k < context->leftPictures.size(); ++k)
        context->rightPictures[k]->GetNode()->SetLocalPosition(context->leftPictures[k]->GetNode()->LocalPosition());

    NumberSubtractRowPicker::SetNumbersTitle(setupData, left, right);
    // The canvas answers: named first, not made inside the co_await (the compiler destroys such a temporary twice).
    std::function<Platform::Task<>()> onPlayCorrectAsync = [this, context] { return PlayCorrectAsync(context); };
    // The canvas gets resultNumber as the number to be written. Wrong attempts do not reach this
    // class through the callback, which is there for the right answer alone.
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), setupData, context->problem.resultNumber, onPlayCorrectAsync);
}

// Plays the explanation after a right answer. The context comes by value, so it stays alive
// through the waits even if the callback is released meanwhile.
Platform::Task<> NumberSubtractRemain5Controller::PlayCorrectAsync(std::shared_ptr<Context> context) {
    const NumberSubtractLeftNumberPick::Problem& problem = context->problem;
    // Returns the component that shows the answer, kept so that it can jump again at the end.
    Platform::Component* question = NumberAdditionCore::Handwriting::ShowWrittenAnswer(this, context->scene, m_questionText.Get(), problem.resultNumber);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->leftPictures);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->rightPictures);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // Lives in the coroutine's frame, so the texts and voices stay valid while the sentence is
    // read.
    const NumberSubtractRemainTakeAway::Sentence sentence{m_leftNumberText.Get(), m_karaText.Get(),      m_rightNumberText.Get(),
                                                          m_torutoText.Get(),     context->karaVoice, context->torutoVoice};
    co_await NumberSubtractRemainTakeAway::ReadAndTakeAwayAsync(this, sentence, context->leftPictures, context->rightPictures, problem.firstNumber,
                                                                problem.secondNumber);
    // Counts what the step before has left in the group: 5 pictures for 8 - 3. Swapping the two
    // steps would count the pictures that are still to be taken.
    co_await NumberSubtractRemainTakeAway::CountRemainAsync(this, context->leftPictures, problem.resultNumber, true);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(question, problem.resultNumber);
    // Voice and jump start together, as neither is awaited; the pause below covers both.
    VoicePlayer::Play(this, context->remainVoice);
    TweenJumpOneShotExtensionMethods::PlayJumpOneShot(m_remainText->AsComponent());
    // The method ends with this pause and does not report to the scene itself; the caller of the
    // callback gets the task and can wait for its end.
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::NumberSubtractRemain::NumberSubtractRemain5
