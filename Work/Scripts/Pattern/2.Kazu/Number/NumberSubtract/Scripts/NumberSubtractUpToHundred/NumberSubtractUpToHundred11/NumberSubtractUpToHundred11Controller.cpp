/*
 * Compares two picture groups, the result as the smaller and the minuend as the larger, and asks
 * for the difference, which is the row's subtrahend. Setup checks the problem, stores the voices
 * and choices in a Context, awaits two kinds of pictures and lays both groups out so that equal
 * places match. A tap enters AnswerAsync, where a wrong number counts a miss and stops. A right
 * one fills the slot, reads the comparison word by word, plays through the larger group's
 * unmatched ones and then reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/NumberSubtractUpToHundred11/NumberSubtractUpToHundred11Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHundredPictures.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred11 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractUpToHundred11Controller, NumberSubtractUpToHundred11Controller);

namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;
using TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync;

namespace {
constexpr int kTen = 10;
// Wrong choices lie strictly between these, two each side of the answer at most.
constexpr int kChoiceRange = 5;
// Being exclusive, 9 and 1 limit wrong choices to 2 through 8. An answer at either end still finds
// two: 2 and 3 for 1, 7 and 8 for 9.
constexpr int kChoiceMax = 9;
constexpr int kChoiceMin = 1;
constexpr int kChoiceCount = 3;
// One picture row for each group; setup reads entries 0 and 1 of the chosen list, so fewer than
// two would not do.
constexpr int kPictureRows = 2;
}  // namespace

Platform::Task<> NumberSubtractUpToHundred11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, problem);
}

Platform::Task<> NumberSubtractUpToHundred11Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row) {
    // Copied into the coroutine's frame because the title is set from it after the pictures have
    // been awaited.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    // Throws for a problem that borrows. The layout below depends on this check: both groups have
    // the same number of tens, and the larger has at least as many ones as are subtracted.
    context->problem = TensAndOnes::Of(row);
    const TensAndOnes::Problem& problem = context->problem;
    const WorkRow& work = data.Row();
    // The three voices are kept in the context because they are played during an answer, long
    // after the row was read here.
    context->haVoice = work.String("ha_voice");
    context->yoriVoice = work.String("yori_voice");
    context->fewVoice = work.String("few_voice");
    // The choices surround the subtrahend, not the result: for 45 - 3 = 42 the right button is 3,
    // and the wrong ones come from 2, 4 and 5.
    context->choiceNumbers = ChoiceNumbersCreator::Create(problem.right, kChoiceRange, kChoiceMax, kChoiceCount, kChoiceMin);
    const std::vector<NumberAdditionHundredPictures::Picture> pictures = co_await NumberAdditionHundredPictures::ChooseAsync(this, data, kPictureRows, true);
    const NumberAdditionHundredPictures::Picture& first = pictures[0];
    const NumberAdditionHundredPictures::Picture& second = pictures[1];

    // The smaller group's ones stand on the first places of the larger group's grid, so the larger's last R have no partner.
    const std::vector<glm::vec2> ones = LayoutPositionCalculator::GetPositions(problem.left % kTen, m_oneSpriteButtonColumn, m_oneSpriteButtonLayoutSpacing);
    // For 45 - 3 = 42 the grid has 5 places and the smaller group fills the first 2. As the tens
    // are equal, this count is the minuend's ones less the subtrahend, so the range taken from the
    // positions below stays inside them.
    const int smallerOnes = problem.result % kTen;
    context->smaller.tens = CountingChoice::ClonePictures(m_tenSpriteButtonSource.Get(), problem.result / kTen, m_resultTenSpriteButtonParent.Get(),
                                                 m_tenSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing, first.ten);
    // Placed from the shared positions rather than on a grid of its own, which is what lines each
    // picture up with its partner in the larger group.
    context->smaller.ones = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_oneSpriteButtonSource.Get(), smallerOnes,
                                                                                      m_resultOneSpriteButtonParent.Get(),
                                                                                      std::vector<glm::vec2>(ones.begin(), ones.begin() + smallerOnes));
    // The copies made from positions have not been given their picture yet; the tens above
    // received theirs while being cloned.
    Sprites::Setup(context->smaller.ones, first.one);
    // The larger group takes the second picture, so the two groups can be told apart and named
    // separately in the title.
    context->larger.tens = CountingChoice::ClonePictures(m_tenSpriteButtonSource.Get(), problem.left / kTen, m_leftTenSpriteButtonParent.Get(),
                                                m_tenSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing, second.ten);
    context->larger.ones = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_oneSpriteButtonSource.Get(), static_cast<int>(ones.size()),
                                                                                     m_leftOneSpriteButtonParent.Get(), ones);
    Sprites::Setup(context->larger.ones, second.one);
    // The unmatched pictures are the last ones of the larger group: for 45 - 3 those at indices 2,
    // 3 and 4. Stepping back from the end stays within the list because Of has refused any
    // subtrahend above the minuend's ones.
    context->extraOnes.assign(context->larger.ones.end() - problem.right, context->larger.ones.end());

    CountingChoice::ShowNumber(m_resultNumberText.Get(), problem.result);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.left);
    // Tens and ones are joined so that each group comes in as one sequence instead of two running
    // side by side.
    TweenSequenceInExtensionMethods::TweenSequenceIn(CountingChoice::Concat({context->smaller.tens, context->smaller.ones}), true);
    TweenSequenceInExtensionMethods::TweenSequenceIn(CountingChoice::Concat({context->larger.tens, context->larger.ones}), false);

    // One row, without a pop-in.
    m_numberButtons = NumberAdditionSharedSteps::MakeChoiceButtons(
        m_numberButtonSource.Get(), context->choiceNumbers, static_cast<int>(context->choiceNumbers.size()), m_numberButtonLayoutSpacing,
        [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); }, false);
    // Set last because its words come from the pictures chosen above: x is the smaller group's
    // picture and y the larger's. The pairing has to follow the order in which first and second
    // were given to the groups.
    data.SetRowTitle({{"x", first.name, first.voiceFileName}, {"y", second.name, second.voiceFileName}});
}

Platform::Task<> NumberSubtractUpToHundred11Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Stays in the coroutine's frame to the end, so it covers the whole explanation as well as the
    // early return after a miss.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    const TensAndOnes::Problem& problem = context->problem;
    // The buttons were made from this same list, so the index fits; at would throw on one that did
    // not.
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    const bool isCorrect = number == problem.right;
    CountingChoice::PlayNumberAndChime(this, scene, number, isCorrect);
    // The groups answer; the tapped button does not shake.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(
        std::vector<TensAndOnes::Pictures>{context->smaller.tens, context->smaller.ones, context->larger.tens, context->larger.ones}, isCorrect);
    Platform::Component* question = m_questionText->AsComponent();
    // A wrong tap leaves the slot's text and the context as they were, so the same question can be
    // answered again.
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(question);
        scene.Miss();
        co_return;
    }

    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Written before the slot scales up, so that the number is already there when it appears.
    Sorvel::TextExtensionMethods::SetText(m_questionText.Get(), problem.right);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Each part is awaited so the sentence is heard in order. For 45 - 3 = 42 that is 42, the ha
    // voice, 45, the yori voice, the 3 unmatched pictures, and then the slot holding 3.
    co_await PlayJumpOneShotAsync(m_resultNumberText->AsComponent(), problem.result);
    co_await PlayJumpOneShotAsync(m_haText->AsComponent(), context->haVoice);
    co_await PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), problem.left);
    co_await PlayJumpOneShotAsync(m_yoriText->AsComponent(), context->yoriVoice);
    co_await Sprites::PlaySequenceFastAsync(Sprites::AsItems(context->extraOnes), this);
    co_await PlayJumpOneShotAsync(question);
    // The last voice and its hop are not awaited; the delay below lets them play before the scene
    // is given the answer.
    VoicePlayer::Play(this, context->fewVoice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_fewText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred11
