/*
 * Runs a formula exercise with one number missing, either the total or the right addend, as the
 * row asks. Setup builds both picture groups and the number buttons, then branches on asksAddend
 * to pick the correct number, the texts to fill and the title. A tap goes to AnswerAsync, which
 * returns early on a wrong number; a right one fills the gap, and both modes then gather the
 * pictures, read the formula, count up and report to the scene. The modes differ in the order of
 * reading and gathering, and the mode chosen in setup must hold until the answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore24/NumberAdditionCore24Controller.h"
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviourExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore24 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore24Controller, NumberAdditionCore24Controller);

// State of one problem, shared by the button callback and a running AnswerAsync. correctNumber
// depends on asksAddend and is filled in only near the end of setup.
struct NumberAdditionCore24Controller::Context {
    std::vector<int> choiceNumbers;
    int correctNumber = 0;
    bool asksAddend = false;
    IWorkMixScene* scene = nullptr;
    std::vector<SpriteButtonWithNumberSimple*> allSpriteButtons;
    int totalNumber = 0;
    int leftNumber = 0;
    int rightNumber = 0;
    NumberEffectSpeedType numberEffectSpeedType{};
};

namespace {
// The one test of the mode, used both for making the choices and for setup, so the offered numbers
// and the correct number follow the same rule. A row that does not ask for the addend asks for the
// total.
bool AsksAddend(const WorkRow& row) { return row.Is("asks", "addend"); }
}  // namespace

std::vector<int> NumberAdditionCore24Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    // The choices are built around the asked number: for 3 + 4 = 7 that is 4 when the addend is
    // asked and 7 otherwise.
    return ChoiceNumbersCreator::Create(AsksAddend(row) ? problem.RightNumber() : problem.TotalNumber(), 5, row.Int("choices_below"), 3, 0);
}

Platform::Task<> NumberAdditionCore24Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return NumberAdditionRowPicker::SetupWithChoicesAsync(*this, setupData);
}

Platform::Task<> NumberAdditionCore24Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster,
                                                            const std::vector<int>& choiceNumbers, NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->choiceNumbers = choiceNumbers;
    // Stored now because AnswerAsync and ReadFormulaAsync get no row and rely on this flag alone.
    context->asksAddend = AsksAddend(data.Row());
    context->scene = setupData.WorkMixScene();
    context->totalNumber = patternMaster.TotalNumber();
    context->leftNumber = patternMaster.LeftNumber();
    context->rightNumber = patternMaster.RightNumber();
    context->numberEffectSpeedType = numberEffectSpeedType;

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    NumberAdditionSharedSteps::Groups groups = NumberAdditionSharedSteps::MakeGroups(
        m_spriteButtonSource.Get(), context->leftNumber, m_leftSpriteButtonParent.Get(), context->rightNumber, m_rightSpriteButtonParent.Get(),
        m_spriteButtonColumn, m_spriteButtonLayoutSpacing, picture.sprite);
    m_leftSpriteButtons = groups.left;
    m_rightSpriteButtons = groups.right;
    // The left and right lists are kept as members for effects on one group; the combined list
    // serves the steps that treat the pictures as one set, such as judging, gathering and
    // counting.
    context->allSpriteButtons = std::move(groups.all);

    // The buttons are made before correctNumber is set, which works because the callback shares
    // the Context and nothing is awaited in between.
    m_numberButtons = NumberAdditionSharedSteps::MakeChoiceButtons(
        m_numberButtonSource.Get(), choiceNumbers, m_numberButtonColumn, m_numberButtonLayoutSpacing,
        [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), context->leftNumber);
    if (context->asksAddend) {
        // For 3 and ? make 7, the answer is 4 and the total is written. The right number's label
        // is left alone, since filling it would give the answer away.
        context->correctNumber = context->rightNumber;
        Sorvel::TextExtensionMethods::SetText(m_totalNumberText.Get(), context->totalNumber);
        // The missing group appears only with its number.
        Sorvel::CacheableBehaviourExtensionMethods::SetLocalScale(m_rightSpriteButtons, 0.0f);
        data.SetRowTitle({{"total", std::to_string(context->totalNumber), VoiceUtils::GetVoiceFileName(context->totalNumber)}});
    } else {
        // For 3 + 4 = ?, the answer is 7. Here it is the total's label that is left alone, and the
        // title takes no values.
        context->correctNumber = context->totalNumber;
        Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), context->rightNumber);
        data.SetRowTitle({});
    }
}

// Reads the formula up to the equal sign, one part after another; the total is left to the count
// that follows. The Context comes by reference, so the caller must keep it alive until this task
// ends, as AnswerAsync does by awaiting it.
Platform::Task<> NumberAdditionCore24Controller::ReadFormulaAsync(const Context& context) {
    // The words follow the mode: "and" with "make" for a missing addend, "plus" with "equal" for a
    // missing total.
    const WorkText& sign = WorkTexts::Shipped(context.asksAddend ? "formula.and" : "formula.plus");
    const WorkText& equal = WorkTexts::Shipped(context.asksAddend ? "formula.make" : "formula.equal");
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), context.leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_signText->AsComponent(), sign.voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), context.rightNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), equal.voice);
}

Platform::Task<> NumberAdditionCore24Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Lives in the coroutine's frame, so taps stay blocked through the whole closing show and are
    // freed on the early return as well.
    auto block = TapBlocker::Block("NumberAdditionCore24.Answer");
    // The index counts buttons, so it is valid only while choiceNumbers has their order: with 6,
    // 7, 8, index 2 means 8.
    const int number = context->choiceNumbers[static_cast<size_t>(index)];
    // Picks the label that setup left unfilled, so the judging effects and the found number land
    // on the same place in either mode.
    Platform::TextBase* asked = context->asksAddend ? m_rightNumberText.Get() : m_totalNumberText.Get();
    Platform::Component* question = asked->AsComponent();
    // On a wrong number the gap stays open, a hidden right group stays hidden and the scene's
    // Answer is not reached, so another button can be tried.
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, context->scene, number, context->correctNumber, button, context->allSpriteButtons,
                                                              question))
        co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Has to come before ReadFormulaAsync, which in addend mode makes this very label jump as its
    // number is spoken.
    Sorvel::TextExtensionMethods::SetText(asked, number);
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(question);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    // Prepared once for both modes and run by GatherAsync below, at a different moment in each.
    const CountingChoice::Gather gather =
        CountingChoice::GatherInto(nullptr, m_totalSpriteButtonParent.Get(), context->allSpriteButtons, context->totalNumber, m_correctSpriteButtonColumn,
                                   m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale);
    // Called in both branches just before GatherAsync. It captures by reference, so it must stay
    // within this routine and not be handed to anything that outlives it.
    const auto ready = [&] { SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(context->allSpriteButtons)); };
    if (context->asksAddend) {
        // The found group pops in beside the left one; the formula is read before the pictures gather.
        CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_leftSpriteButtons);
        // Undoes the zero scale from setup. Without it the right pictures would be gathered and
        // counted while still invisible.
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_rightSpriteButtons);
        m_tweenSpriteCorrect->Play();
        co_await WorkMixConst::DelayCorrectSeconds(this);
        co_await ReadFormulaAsync(*context);
        ready();
        co_await CountingChoice::GatherAsync(this, gather);
    } else {
        CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(context->allSpriteButtons);
        m_tweenSpriteCorrect->PlayAnswer(true);
        co_await WorkMixConst::DelayCorrectSeconds(this);
        ready();
        // The pictures travel while the formula is read.
        CountingChoice::GatherAsync(this, gather).Forget();
        // Only the reading is awaited in this branch, so its end decides when the counting starts.
        co_await ReadFormulaAsync(*context);
    }
    // Counts both groups as one: 3 left and 4 right pictures give 7, whichever number was asked.
    co_await CountingChoice::CountUpAsync(this, context->allSpriteButtons, context->numberEffectSpeedType);
    // The closing effect goes to the total in both modes, even when the number found was the
    // addend.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_totalNumberText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes after the count and the last pause, since the scene should learn of the answer only
    // when the show is over.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore24
