/*
 * Shows an addition as two groups of pictures with its formula and lets the total be written by
 * hand. Setup draws or takes a problem, places the pictures and opens the writing canvas last. A
 * right answer then plays the formula piece by piece, moves both groups into one grid and counts
 * them. The two stages share an AnswerContext, filled during setup and held by the canvas
 * callback.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit25/NumberAddition1Digit25Controller.h"
#include <string>
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit25 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit25Controller, NumberAddition1Digit25Controller);

namespace {
constexpr int kColumn = 2;

// A group's own places: the top of the total's grid, or the middle of its first row for one picture.
std::vector<glm::vec2> GroupPositions(const std::vector<glm::vec2>& positions, int count) {
    // Needs at least count positions, which holds because an addend is not above the total; a
    // count of 0 gives an empty list.
    std::vector<glm::vec2> out(positions.begin(), positions.begin() + count);
    if (count == 1) out[0].x = 0;
    return out;
}
}  // namespace

Platform::Task<> NumberAddition1Digit25Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Pick runs before anything on the screen changes, so a task without a usable row fails early.
    // The problem lives in this coroutine until the inner setup ends.
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, problem);
}

Platform::Task<> NumberAddition1Digit25Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    // Copies: the caller's records need not outlive the picture load, and the canvas reads the setup data last.
    const WorkMixPatternSetupData data = setupData;
    const WorkNumberAddition1PatternMaster row = patternMaster;
    // Shared, because the answer callback needs these values after this setup has finished.
    auto context = std::make_shared<AnswerContext>();
    context->correctNumber = row.TotalNumber();
    context->leftNumber = row.LeftNumber();
    context->rightNumber = row.RightNumber();
    context->workMixScene = data.WorkMixScene();

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), context->leftNumber);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), context->rightNumber);

    const int total = context->correctNumber;
    // One grid for the whole total, used twice: its top places each group at first, and its full
    // length gives the places the pictures move to after the right answer.
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(total, kColumn, m_spriteButtonLayoutSpacing);
    context->leftSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), context->leftNumber, m_leftSpriteButtonParent.Get(), GroupPositions(positions, context->leftNumber));
    context->rightSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), context->rightNumber, m_rightSpriteButtonParent.Get(), GroupPositions(positions, context->rightNumber));
    // Left pictures come before right ones, and the final count is given this order.
    context->totalSpriteButtons = CountingChoice::Concat({context->leftSpriteButtons, context->rightSpriteButtons});
    // The total's grid is split without overlap: for 3 + 4 the left group gets places 0 to 2 and
    // the right group 3 to 6.
    context->leftSpriteButtonLayoutPositions.assign(positions.begin(), positions.begin() + context->leftNumber);
    context->rightSpriteButtonLayoutPositions.assign(positions.begin() + context->leftNumber, positions.end());

    // The integer division rounds the rows up, so 7 pictures make 4 rows, and the formula goes to
    // half of that, 2 row spacings.
    Sorvel::NodeExtensionMethods::SetLocalPositionY(m_formulaBase.Get(), m_spriteButtonLayoutSpacing.y * static_cast<float>((total + 1) / 2) * 0.5f);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(context->totalSpriteButtons, picture.sprite);
    // Both groups leave their own parents for a common one, so that they can later form a single
    // grid.
    for (SpriteButtonWithNumberSimple* p : context->totalSpriteButtons) Sorvel::NodeExtensionMethods::SetParent(p->GetNode(), m_totalSpriteButtonParent.Get());

    WorkKindTitle::Set(data, "NumberAddition1Digit25");

    // The context is captured by value, which keeps it alive as long as the callback; the
    // component itself is a plain pointer and must outlive it.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    // Comes last, so that the context is complete before an answer can be written.
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, context->correctNumber, std::move(onPlayCorrect));
}

// Takes the context by value, so the running coroutine holds its own share even if the callback is
// destroyed meanwhile.
Platform::Task<> NumberAddition1Digit25Controller::OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context) {
    // Kept until the end, where the closing effect plays on this same component.
    Platform::Component* question =
        NumberAdditionCore::Handwriting::ShowWrittenAnswer(this, context->workMixScene, m_questionText.Get(), context->correctNumber);
    m_tweenSpriteCorrect->PlayAnswer(true);
    co_await CountingChoice::CorrectDelayAsync(this);

    // Each await lets one piece finish before the next starts: for 3 + 4 that is 3, plus, 4,
    // equal. The total is left to the count below.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), context->leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_plusText->AsComponent(), WorkTexts::Shipped("formula.plus").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), context->rightNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);

    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(context->totalSpriteButtons));
    Platform::Sequence sequence = Platform::Sequence::Create();
    // Both moves go into one sequence, and each group's list has one place per picture, in the
    // same order.
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(context->leftSpriteButtons), context->leftSpriteButtonLayoutPositions);
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(context->rightSpriteButtons),
                                                context->rightSpriteButtonLayoutPositions);
    // Awaited so that the pictures stand in the joined grid before the count begins.
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);

    co_await CountingChoice::CountUpAsync(this, context->totalSpriteButtons, NumberEffectSpeedType::DEFAULT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await CountingChoice::CorrectDelayAsync(this);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit25
