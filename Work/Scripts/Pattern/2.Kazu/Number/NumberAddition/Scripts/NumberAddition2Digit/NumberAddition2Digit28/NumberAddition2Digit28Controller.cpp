/*
 * Builds a number line from the left number to the total, with a tappable number at each place and
 * an arrow for each hop. Setup fills a shared context that the button handlers keep using after it
 * has returned. A wrong tap counts a miss and leaves the line as it is for another try; the right
 * one plays the arrows in order and then reports the answer to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit28/NumberAddition2Digit28Controller.h"
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit28 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit28Controller, NumberAddition2Digit28Controller);

namespace {
// Wait after each arrow starts; five hops add 1.25 seconds before the final effect.
constexpr double kHopSeconds = 0.25;
}  // namespace

// Each handler holds a shared_ptr to this, so it outlives SetupAsync. The scene is a plain pointer
// and is not owned.
struct NumberAddition2Digit28Controller::Context {
    std::vector<int> choiceNumbers;
    int totalNumber = 0;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberAddition2Digit28Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const WorkNumberAddition1PatternMaster problem(row.Int("left_number"), row.Int("right_number"));
    auto context = std::make_shared<Context>();
    context->totalNumber = problem.TotalNumber();
    context->scene = setupData.WorkMixScene();
    // The line holds the left number too: one place more than the hops.
    for (int n = problem.LeftNumber(); n <= problem.TotalNumber(); ++n) context->choiceNumbers.push_back(n);
    // For 8 + 5 the numbers are 8 to 13, so there are six places and five hops.
    const int count = static_cast<int>(context->choiceNumbers.size());

    CloneExtensionMethods::Clone(m_numberLineSource.Get(), count, m_numberButtonLayoutSpacing);
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(count, m_numberButtonLayoutSpacing);
    // Takes the first places, one per hop, so the last place starts no arrow. This relies on the
    // right number being zero or more and no larger than the place count.
    std::vector<glm::vec2> between(positions.begin(), positions.begin() + problem.RightNumber());
    // Half a spacing to the right puts the arrow over the gap after its place: 0.75 at the default
    // 1.5.
    for (glm::vec2& p : between) p.x += m_numberButtonLayoutSpacing * 0.5f;
    m_numberArrows = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberArrowSource.Get(), problem.RightNumber(), between);
    m_numberButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberButtonSource.Get(), count, positions);
    // Buttons and choiceNumbers share one order, which is what lets the tapped index find its
    // number later.
    ISetupWithButtonExtensionMethods::Setup(m_numberButtons, context->choiceNumbers,
                                            [this, context](int index, ClickableCharacterText* button) { return AnswerAsync(context, index, button); });
    // The first button is the left number, marked as the start of the hops. With a right number of
    // 0 it is also the answer.
    SetColorComponentExtensionMethods::MarkAsRed2(m_numberButtons.front());
    setupData.SetRowTitle({{"left", std::to_string(problem.LeftNumber()), ""}, {"right", std::to_string(problem.RightNumber()), ""}});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberButtons);
    co_return;
}

Platform::Task<> NumberAddition2Digit28Controller::AnswerAsync(std::shared_ptr<Context> context, int index, ClickableCharacterText* button) {
    // The block is a local of the coroutine, so it is held across the awaits below and let go on
    // either way out.
    auto block = TapBlocker::Block("NumberAddition2Digit28.Answer");
    const int number = context->choiceNumbers[static_cast<size_t>(index)];
    VoiceUtils::Play(this, number, context->scene);
    // The numbers on the line are all different, so one button is right; tapping the starting 8 in
    // 8 + 5 is a miss.
    const bool isCorrect = number == context->totalNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    for (size_t k = 0; k < m_numberArrows.size(); ++k) {
        // Arrows count from 1, so the last one shows the right number: 5 for 8 + 5.
        m_numberArrows[k]->Play(static_cast<int>(k) + 1);
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kHopSeconds);
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene hears of the answer after the hops and the closing effect have had
    // their time.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit28
