/*
 * Setup shows the two groups on a shared layout with plain number buttons below, and each button
 * reports only its index. AnswerAsync turns that index into a number through the Context, judges
 * it, and for a right answer reads the sentence, counts the Y pictures that have no X beside them,
 * says the closing word and reports to the scene. The Context carries all that the explanation
 * needs, including the picture lists, and the button callbacks keep it alive after setup returns.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew2/NumberSubtractFew2Controller.h"
#include <utility>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/Common/NumberSubtractFewPicks.h"

namespace MyProject::NumberSubtractFew::NumberSubtractFew2 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractFew2Controller, NumberSubtractFew2Controller);

namespace {
using Pictures = std::vector<SpriteButtonWithNumberSimple*>;
// Both groups use this column count through one list of positions, so X and Y stay paired even
// when a larger group needs a second row.
constexpr int kRowColumn = 10;
}  // namespace

// With 8 of Y and 5 of X, leftNumber is 8, rightNumber is 5 and correctNumber is 3. The scene
// pointer and the picture pointers are borrowed, not owned.
struct NumberSubtractFew2Controller::Context {
    int leftNumber = 0;
    int rightNumber = 0;
    int correctNumber = 0;
    // In button order: entry i is the number on button i.
    std::vector<int> choiceNumbers;
    // The sentence's words as the explanation reads them.
    std::string haVoice;
    std::string yoriVoice;
    std::string fewVoice;
    Pictures pictures;  // X then Y
    // The Y pictures beyond X's count, so there are as many of them as the answer.
    Pictures manySpriteButtons;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberSubtractFew2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    const WorkRow& row = setupData.Row();
    auto context = std::make_shared<Context>();
    context->leftNumber = problem.LeftNumber();
    context->rightNumber = problem.RightNumber();
    context->correctNumber = problem.ResultNumber();
    // Kept in the context because a tap gives back an index, not a number, and the list must still
    // be there then.
    context->choiceNumbers = NumberSubtractRowPicker::ChoiceNumbers(row, context->correctNumber);
    context->haVoice = row.String("ha_voice");
    context->yoriVoice = row.String("yori_voice");
    context->fewVoice = row.String("few_voice");
    context->scene = setupData.WorkMixScene();

    // X, the smaller group, is index 0 and Y is index 1; the sprites and the title rely on this
    // order.
    const std::vector<const CommonSpriteMaster*> xy = PickPictures(PictureSize::Small);
    const auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(xy), this);

    // One layout for both groups, so X picture i stands beside Y picture i and X's gap shows the answer.
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(context->leftNumber, kRowColumn, glm::vec2(m_spriteButtonLayoutSpacing));
    // X takes the first rightNumber positions of Y's layout. A right number above the left one
    // would run past the end of the list.
    const Pictures x = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), context->rightNumber, m_rightNumberParent.Get(),
        std::vector<glm::vec2>(positions.begin(), positions.begin() + context->rightNumber));
    const Pictures y =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), context->leftNumber, m_leftNumberParent.Get(), positions);
    // Y pictures from index rightNumber on have no partner. With 8 and 5 these are indexes 5, 6
    // and 7, the three that the explanation counts.
    context->manySpriteButtons.assign(y.begin() + context->rightNumber, y.end());
    // The judging step takes one list, so both groups are joined here; the separate x and y lists
    // are still needed below for their sprites and pop-in.
    context->pictures = x;
    context->pictures.insert(context->pictures.end(), y.begin(), y.end());
    CountingChoice::ShowNumber(m_rightNumberText.Get(), context->rightNumber);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), context->leftNumber);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(x, sprites[0]);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(y, sprites[1]);
    // One sound for the pop-in of both groups.
    TweenSequenceInExtensionMethods::TweenSequenceIn(x, false);
    TweenSequenceInExtensionMethods::TweenSequenceIn(y, true);

    // One button for each choice number, which keeps every index a button can report inside
    // choiceNumbers.
    const std::vector<NumberButton*> buttons =
        CloneExtensionMethods::Clone(m_numberButtonSource.Get(), static_cast<int>(context->choiceNumbers.size()), m_numberButtonLayoutSpacing);
    // The lambda shares the context, so it lasts as long as the buttons hold their callback.
    NumberAdditionSharedSteps::SetupChoiceButtons(buttons, context->choiceNumbers,
                                                  [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); }, false);
    SetTitle(setupData, *xy[0], *xy[1]);
}

Platform::Task<> NumberSubtractFew2Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // The block is held by a local, so it lasts through all the awaits below and ends on either
    // way out, the early return for a wrong choice included.
    auto block = TapBlocker::Block("NumberSubtractFew2.Answer");
    const int number = context->choiceNumbers[static_cast<size_t>(index)];
    // A wrong choice stops here and never reaches the scene's Answer call, so the problem stays
    // open. Past this point number equals correctNumber.
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, context->scene, number, context->correctNumber, button, context->pictures,
                                                              m_questionText->AsComponent()))
        co_return;
    // The answer is shown before the delay, so the child sees it in place while the sentence is
    // still to come.
    NumberAdditionSharedSteps::ShowRightChoice(button, m_questionText.Get(), context->correctNumber);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // The sentence is read with X's number first and Y's second, each part awaited so that the
    // voices do not overlap.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), context->rightNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_haText->AsComponent(), context->haVoice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), context->leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_yoriText->AsComponent(), context->yoriVoice);
    // Only the unpaired Y pictures are counted, so with 8 and 5 the count stops at 3, the number
    // now shown in the question text.
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceFastAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(context->manySpriteButtons),
                                                                               this);
    // The hop holds the short pause before the closing word itself.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_questionText->AsComponent());
    // The voice is not awaited, so the word and the effect on its text start together; the delay
    // that follows is the time they have before the scene moves on.
    VoicePlayer::Play(this, context->fewVoice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_fewText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // This comes last because it hands control back to the scene; the explanation must be over by
    // then.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractFew::NumberSubtractFew2
