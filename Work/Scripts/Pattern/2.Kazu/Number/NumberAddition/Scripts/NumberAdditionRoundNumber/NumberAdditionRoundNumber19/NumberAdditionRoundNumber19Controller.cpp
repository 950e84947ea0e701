/*
 * Shows a total as one group of pictures, lets the child choose its missing second part, then
 * splits the group and counts the parts. Setup draws the task and fills the picture and button
 * lists held by the controller; the answer step and the two split steps use those same pictures
 * again, so nothing is cloned for the split. Round tens and up to a hundred differ in their
 * buttons, judging and split, but both end by hopping the answer box and reporting to the scene.
 * Each split relies on picture order: the first part's pictures stand before the second's.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber19/NumberAdditionRoundNumber19Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionRoundNumberUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber13/NumberAdditionHundredTask.h"

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber19 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionRoundNumber19Controller, NumberAdditionRoundNumber19Controller);

using Pictures = CountingChoice::Pictures;
namespace Simple = SpriteButtonWithNumberSimpleExtensionMethods;

namespace {
// The round-ten total stands in rows of ten.
constexpr int kTotalColumn = 10;

// The pictures move under parent (when given) and glide to the centred grid of their count.
Platform::Sequence MoveTo(Platform::Sequence sequence, const Pictures& pictures, Platform::Node* parent, int column, glm::vec2 spacing) {
    // The parent changes at once, while the positions are tweened later by the sequence. With a
    // null parent the pictures stay where they hang and just get new positions.
    if (parent)
        for (SpriteButtonWithNumberSimple* picture : pictures) Sorvel::ComponentExtensionMethods::SetParent(picture, parent);
    // The grid is worked out from this group's own count, so each part is laid out by itself. The
    // sequence is returned so that callers can add several groups to one.
    return SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(pictures),
                                                       LayoutPositionCalculator::GetPositions(static_cast<int>(pictures.size()), column, spacing));
}
}  // namespace

// Holds what a tap needs besides the pictures and buttons, which are controller members. The right
// answer is the task's rightNumber in both variants, so it has no field of its own.
struct NumberAdditionRoundNumber19Controller::Context {
    HundredTask::Task task;
    std::vector<int> choiceNumbers;
    IWorkMixScene* scene = nullptr;
};

// Returns a copy of the buttons in use, template or cloned; it is empty until SetupAsync has
// filled the list.
std::vector<NumberButton*> NumberAdditionRoundNumber19Controller::NumberButtons() const { return m_shownButtons; }

// Awaits the task, then builds one of two screens from it: round tens take the buttons standing in
// the template, up to a hundred clones them.
Platform::Task<> NumberAdditionRoundNumber19Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The copy stays in the coroutine's frame, so the uses after the co_await do not depend on the
    // caller's object.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->task = co_await HundredTask::BeginAsync(this, data);
    const HundredTask::Task& task = context->task;
    context->choiceNumbers = task.isRoundTen ? NumberAdditionRoundNumber::ChoiceNumbers(task.rightNumber, task.step)
                                             : ChoiceNumbersCreator::Create(task.rightNumber, 5, 10, 3, 0);

    CountingChoice::ShowNumber(m_totalNumberText.Get(), task.totalNumber);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), task.leftNumber);
    // Both variants hand over this one callback, and its copies share the context, which keeps it
    // alive after setup ends.
    auto onTap = [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); };
    if (task.isRoundTen) {
        // A total of 70 gives seven pictures. This must come before the label is placed, because
        // the label takes its x from the first picture, so there has to be at least one.
        m_tenSpriteButtons = CountingChoice::ClonePictures(m_tenSpriteButtonSource.Get(), task.totalNumber / task.step, m_totalTenSpriteButtonParent.Get(),
                                                  kTotalColumn, m_tenSpriteButtonLayoutSpacing, task.tenSprite);
        // The total's number follows the width of the grid.
        Sorvel::ComponentExtensionMethods::SetPositionX(m_totalNumberText->AsComponent(),
                                                        Sorvel::ComponentExtensionMethods::GetPositionX(m_tenSpriteButtons.front()) - m_totalTextOffsetX);
        // Unset references are skipped. The buttons are appended, so the list has to be empty
        // here, which means one setup per controller.
        for (const auto& ref : m_numberButtons)
            if (NumberButton* b = ref.Get()) m_shownButtons.push_back(b);
        // Buttons and choices are paired by index, so a template with too many or too few buttons
        // is refused before they are set up.
        if (m_shownButtons.size() != context->choiceNumbers.size())
            throw Platform::InvalidOperationException("layout 19 has " + std::to_string(m_shownButtons.size()) + " buttons for " +
                                                      std::to_string(context->choiceNumbers.size()) + " choices");
        NumberAdditionSharedSteps::SetupChoiceButtons(m_shownButtons, context->choiceNumbers, onTap);
    } else {
        // A total of 47 gives four pictures of ten here and seven ones below.
        m_tenSpriteButtons = CountingChoice::ClonePictures(m_tenSpriteButtonSource.Get(), task.totalNumber / 10, m_totalTenSpriteButtonParent.Get(),
                                                  m_tenSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing, task.tenSprite);
        m_oneSpriteButtons = CountingChoice::ClonePictures(m_oneSpriteButtonSource.Get(), task.totalNumber % 10, m_totalOneSpriteButtonParent.Get(),
                                                  m_oneSpriteButtonColumn, m_oneSpriteButtonLayoutSpacing, task.oneSprite);
        m_shownButtons = NumberAdditionSharedSteps::MakeChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonColumn,
                                                                      m_numberButtonLayoutSpacing, onTap);
    }
    data.SetRowTitle({{"total", std::to_string(task.totalNumber), VoiceUtils::GetVoiceFileName(task.totalNumber)}});
}

// Judges the tap, and on a right choice shows the number, runs the split that fits the variant and
// reports the answer last.
Platform::Task<> NumberAdditionRoundNumber19Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    auto block = TapBlocker::Block("NumberAdditionRoundNumber19.Answer");
    const Context& c = *context;
    const int number = c.choiceNumbers[static_cast<size_t>(index)];
    // Works on a copy, so the ones joined for the feedback do not get into the list of tens that
    // is split later. Round tens have no ones to add.
    Pictures pictures = m_tenSpriteButtons;
    pictures.insert(pictures.end(), m_oneSpriteButtons.begin(), m_oneSpriteButtons.end());
    if (c.task.isRoundTen) {
        // Round tens speak the number without stopping another voice, the title stopped first.
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*c.scene);
        VoiceNumberTypeExtensionMethods::Play(this, number);
        const bool isCorrect = number == c.task.rightNumber;
        SeTypeExtensionMethods::Play(isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(pictures, isCorrect);
        // The wrong path is spelled out here because round tens do not go through
        // JudgeChoiceAsync. It returns before the number is shown, leaving the pictures together.
        if (!isCorrect) {
            TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_questionText->AsComponent());
            c.scene->Miss();
            co_return;
        }
    } else if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, c.scene, number, c.task.rightNumber, button, pictures,
                                                                      m_questionText->AsComponent())) {
        co_return;
    }
    NumberAdditionSharedSteps::ShowRightChoice(button, m_questionText.Get(), c.task.rightNumber);
    if (c.task.isRoundTen) co_await SplitRoundTensAsync(c);
    else co_await SplitTensAndOnesAsync(c);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_questionText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await c.scene->Answer();
}

// Parts the row of tens into two groups, then counts each aloud with the formula's "and" between
// them.
Platform::Task<> NumberAdditionRoundNumber19Controller::SplitRoundTensAsync(const Context& c) {
    const int step = c.task.step;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // With total 70 and left 30 the split falls after three pictures, leaving four for the right
    // part. Both numbers are whole tens, so the division drops nothing.
    const auto split = m_tenSpriteButtons.begin() + c.task.leftNumber / step;
    const Pictures left(m_tenSpriteButtons.begin(), split);
    const Pictures right(split, m_tenSpriteButtons.end());
    // The fade is optional, as is the message below: a template without them still splits.
    if (TweenFadeInOneShot* fade = m_correctFade.Get()) TweenFadeInOneShotExtensionMethods::PlayFadeInAll(fade);
    Platform::Sequence sequence = Platform::Sequence::Create();
    sequence = MoveTo(sequence, left, m_leftTenSpriteButtonParent.Get(), m_correctLeftTenSpriteButtonColumn, m_correctLeftTenSpriteButtonLayoutSpacing);
    sequence = MoveTo(sequence, right, m_rightTenSpriteButtonParent.Get(), m_correctRightSpriteButtonColumn, m_correctRightSpriteButtonLayoutSpacing);
    if (Platform::Node* message = m_messageTextParent.Get()) sequence = SequenceExtensionMethods::DOLayoutPositionY(sequence, message, m_messageTextMoveEndValue);
    // Both groups and the message move in one sequence, and the count starts once it has finished.
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
    Simple::FastOptions options;
    options.addNumber = step;
    co_await Simple::PlaySequenceFastAsync(Simple::AsItems(left), this, options);
    // Hops without a number to speak, since the count just before has ended on this very number.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_andText->AsComponent(), WorkTexts::Shipped("formula.and").voice);
    // The options carry no start number, so the second part is counted afresh: four pictures reach
    // 40, the answer, and not the total of 70.
    co_await Simple::PlaySequenceFastAsync(Simple::AsItems(right), this, options);
}

// Reads the total and the equal sign first, then moves the groups apart, counts the left part
// silently and the right part aloud.
Platform::Task<> NumberAdditionRoundNumber19Controller::SplitTensAndOnesAsync(const Context& c) {
    if (m_tweenSpriteCorrect) m_tweenSpriteCorrect->Play();
    // For 47 = 42 + 5 this is 7 - 5 = 2, so two ones stay left and five go right. It cannot be
    // negative, because BeginAsync refuses ones that carry.
    const auto split = m_oneSpriteButtons.begin() + (c.task.totalNumber % 10 - c.task.rightNumber);
    const Pictures leftOnes(m_oneSpriteButtons.begin(), split);
    const Pictures rightOnes(split, m_oneSpriteButtons.end());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_totalNumberText->AsComponent(), c.task.totalNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    Platform::Sequence sequence = Platform::Sequence::Create();
    // The tens move whole to the left part, as the right part is made of ones alone.
    sequence = MoveTo(sequence, m_tenSpriteButtons, m_leftTenSpriteButtonParent.Get(), m_correctLeftTenSpriteButtonColumn,
                      m_correctLeftTenSpriteButtonLayoutSpacing);
    sequence = MoveTo(sequence, leftOnes, m_leftOneSpriteButtonParent.Get(), m_correctLeftOneSpriteButtonColumn, m_correctLeftOneSpriteButtonLayoutSpacing);
    sequence = MoveTo(sequence, rightOnes, m_rightOneSpriteButtonParent.Get(), m_correctRightSpriteButtonColumn, m_correctRightSpriteButtonLayoutSpacing);
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
    Simple::FastOptions silent;
    // No voice during the left count; the whole left number is spoken once when its label hops.
    silent.isSkipVoice = true;
    silent.addNumber = 10;
    co_await Simple::PlaySequenceFastAsync(Simple::AsItems(m_tenSpriteButtons), this, silent);
    // Goes on from the tens already counted: 42 / 10 * 10 = 40, so the two left ones count as 41
    // and 42. The skipped voice carries over from the same options.
    silent.startNumber = c.task.leftNumber / 10 * 10;
    silent.addNumber = 1;
    co_await Simple::PlaySequenceFastAsync(Simple::AsItems(leftOnes), this, silent);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), c.task.leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_andText->AsComponent(), WorkTexts::Shipped("formula.and").voice);
    // Leaves out the silent options, so the right ones are counted aloud from the beginning, and
    // five pictures end on the answer, 5.
    co_await Simple::PlaySequenceFastAsync(Simple::AsItems(rightOnes), this);
}

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber19
