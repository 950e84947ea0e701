/*
 * Asks how many fewer one group has than another by laying out both, the subtrahend's pictures and
 * the minuend's, on matching grids and offering number buttons. Setup settles the step, loads two
 * kinds of picture, builds the groups and keeps the minuend's unpaired pictures as the surplus. A
 * tap runs AnswerAsync with the shared Context: a wrong number reports a miss and returns, a right
 * one reads the sentence, counts the surplus and ends the task. The step decides between single
 * things and pictures of ten throughout.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore11/NumberSubtractTwoDigitCore11Controller.h"
#include <glm/vec2.hpp>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMasterExtras.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberStepChoices.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/Common/NumberSubtractFewPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPictures.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore11 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore11Controller, NumberSubtractTwoDigitCore11Controller);

namespace {
// A group longer than a row goes on in a second row under it.
constexpr int kColumn = 10;
}  // namespace

// Made once per setup and shared by the button callbacks, so the numbers and groups outlast
// SetupAsync. It holds bare pointers to the pictures and does not own them.
struct NumberSubtractTwoDigitCore11Controller::Context {
    Pictures::Problem problem;
    // In the order of the buttons: a callback's index looks up its number here.
    std::vector<int> choiceNumbers;
    Pictures::Group pictures;  // the subtrahend's, then the minuend's
    Pictures::Group surplus;   // the minuend's without a partner
};

// The row also gives the step, the amount one picture stands for; a caller of the other overload
// passes its own.
Platform::Task<> NumberSubtractTwoDigitCore11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster row = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, row, NumberSubtractRowPicker::Step(setupData.Row()));
}

Platform::Task<> NumberSubtractTwoDigitCore11Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row,
                                                                   int step) {
    // The title is set after the sprites have loaded, so the setup data is copied before that
    // suspension.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->problem = Pictures::Read(data, row);
    // Read leaves the step at 1, and both the choices and the later count depend on it.
    context->problem.step = step;
    const Pictures::Problem& problem = context->problem;
    const bool tens = step > 1;
    // Checked before anything is loaded or created, so a template without the source fails with a
    // clear message rather than on a missing picture.
    if (tens && !m_tenPictureSource.Get())
        throw Platform::InvalidOperationException("NumberSubtractTwoDigitCore11: the template has no picture of ten for a step of " +
                                                  std::to_string(step));
    context->choiceNumbers = tens ? NumberStepChoices::Create(problem.result, step) : ChoiceNumbersCreator::Create(problem.result, 5, 10, 3, 0);
    // The two kinds' names and voices for the title, and their pictures: things, or pictures of ten.
    std::vector<WorkTitleValue> names;
    // Runs parallel to names: entry 0 is the subtrahend's kind and entry 1 the minuend's, so both
    // branches must supply two entries in one order.
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    if (tens) {
        std::vector<const UpToHundredSpriteMaster*> rows;
        for (const UpToHundredSpriteMaster& r : UpToHundredSpriteMasterTable::All()) rows.push_back(&r);
        // Two rows are asked for, one for each group.
        const std::vector<const UpToHundredSpriteMaster*> kinds = UsedPatternMasters::Get(rows, 2);
        for (const UpToHundredSpriteMaster* k : kinds) names.push_back({"", k->Name(), k->VoiceFileName()});
        sprites = co_await UpToHundredSpriteMasterExtensionMethods::LoadTenSpritesAsync(kinds, this);
    } else {
        const std::vector<const CommonSpriteMaster*> kinds = NumberSubtractFew::PickPictures(NumberSubtractFew::PictureSize::Small);
        for (const CommonSpriteMaster* k : kinds) names.push_back({"", k->Name(), k->VoiceFileName()});
        sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(kinds), this);
    }
    SpriteButtonWithNumberSimple* source = tens ? m_tenPictureSource.Get() : m_spriteButtonSource.Get();
    // 12 − 5 with a step of 1 gives 12 and 5 pictures; 70 − 30 with a step of 10 gives 7 and 3. A
    // remainder would be dropped, so both numbers should be multiples of the step.
    const int leftCount = problem.left / step, rightCount = problem.right / step;

    // Both groups on one grid, so picture k of each stands at the same place of its parent.
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(leftCount, kColumn, m_spriteButtonLayoutSpacing);
    // Uses the first rightCount places of the larger grid. The subtrahend must not exceed the
    // minuend, or the range would run past the end of positions.
    const Pictures::Group fewer = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        source, rightCount, m_rightNumberParent.Get(), std::vector<glm::vec2>(positions.begin(), positions.begin() + rightCount));
    const Pictures::Group more = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, leftCount, m_leftNumberParent.Get(), positions);
    // Both groups in one list, so a single call can animate them all on an answer.
    context->pictures = CountingChoice::Concat({fewer, more});
    // The first rightCount of the minuend's pictures have a partner. With 12 and 5, pictures 5 to
    // 11 by index are left, 7 in all, which is the result that gets counted after a right answer.
    context->surplus.assign(more.begin() + rightCount, more.end());
    CountingChoice::ShowNumber(m_rightNumberText.Get(), problem.right);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.left);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(fewer, sprites[0]);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(more, sprites[1]);
    TweenSequenceInExtensionMethods::TweenSequenceIn(fewer, false);
    TweenSequenceInExtensionMethods::TweenSequenceIn(more, true);

    // Each button's callback holds the context, which keeps it alive while the buttons can still
    // be tapped.
    NumberAdditionSharedSteps::MakeChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, static_cast<int>(context->choiceNumbers.size()),
                                                 m_numberButtonLayoutSpacing,
                                                 [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); }, false);

    // The title's x is the smaller group's kind and y the larger one's, following the order of
    // names.
    WorkKindTitle::Set(data, "NumberSubtractTwoDigitCore11", {{"x", names[0].text, names[0].voice}, {"y", names[1].text, names[1].voice}});
}

// Taking the context by value keeps the problem and the surplus alive through all the awaits
// below.
Platform::Task<> NumberSubtractTwoDigitCore11Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Held for the whole coroutine; the early return after a wrong number drops it.
    auto block = TapBlocker::Block("NumberSubtractTwoDigitCore11.Answer");
    const Pictures::Problem& problem = context->problem;
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    // The tapped number is spoken before it is judged, so a wrong one is heard as well.
    VoiceUtils::Play(this, number, problem.scene);
    const bool isCorrect = number == problem.result;
    SeTypeExtensionMethods::Play(isCorrect);
    // Every picture of both groups reacts, to a wrong number as to a right one.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(context->pictures, isCorrect);
    Platform::Component* question = m_questionText->AsComponent();
    if (!isCorrect) {
        // The tapped button stays still; the answer slot says it was wrong.
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(question);
        problem.scene->Miss();
        co_return;
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    NumberAdditionSharedSteps::ShowRightChoice(button, m_questionText.Get(), problem.result);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // The sentence names the smaller group first, the reverse of the formula: for 12 and 5 it goes
    // 5, the equal voice, 12, the than voice, then the count of 7. Each part is awaited so the
    // voices do not overlap.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), problem.right);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_haText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), problem.left);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_yoriText->AsComponent(), WorkTexts::Shipped("how_many_more.than").voice);
    // Only the surplus is passed, not all pictures, so the count lands on the difference. Above a
    // step of 1 it takes the first result / step of them, so for 70 − 30 the 4 left over are
    // counted in tens.
    co_await Pictures::CountRemainAsync(this, context->surplus, problem);
    // Hops with no number or voice of its own, as the count has just spoken the amount.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(question);
    // Not awaited, so the last word sounds while its text animates; the delay after it gives both
    // time before the scene is told Answer.
    VoicePlayer::Play(this, WorkTexts::Shipped("how_many_fewer.fewer").voice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_fewText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await problem.scene->Answer();
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore11
