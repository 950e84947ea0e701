/*
 * The setup that takes a row only draws a problem and passes its numbers to the setup that takes
 * them directly, which checks them, builds the formula and the pictures, and gives the handwriting
 * canvas a callback for the right answer. An AnswerContext made there holds the checked numbers
 * and the picture buttons, and the callback shares it, so the explanation moves and counts the
 * very buttons that setup laid out. The explanation runs strictly in order: show the answer, read
 * the formula, take pictures away, count the rest.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore5/NumberSubtractCore5Controller.h"
#include <algorithm>
#include <string>
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/Common/NumberSubtractTakeAway.h"

namespace MyProject::NumberSubtractCore::NumberSubtractCore5 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractCore5Controller, NumberSubtractCore5Controller);

namespace {
// The formula's height in SetupAsync divides by a literal 2 for these same two columns, so the two
// must change together. Seven pictures make (7 + 1) / 2 = 4 rows, which puts the formula 2 row
// spacings up.
constexpr int kColumn = 2;
}  // namespace

Platform::Task<> NumberSubtractCore5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, problem.LeftNumber(), problem.RightNumber(), problem.ResultNumber());
}

Platform::Task<> NumberSubtractCore5Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int resultNumber) {
    // The parameter is a reference and this coroutine suspends before its last use of the data, so
    // it works on its own copy, taken before the first await.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<AnswerContext>();
    // Only the TakeAwayProblem part of the context is assigned here; the picture list stays empty
    // until the buttons exist. The check comes first, so numbers that are refused leave nothing
    // half built on the screen.
    static_cast<TakeAwayProblem&>(*context) = CheckedTakeAway("formula", data, leftNumber, rightNumber, resultNumber);

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), leftNumber);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), rightNumber);

    // With a left number of 0 no picture is made and the list stays empty; the formula then sits
    // at height 0, as (0 + 1) / 2 is 0 in whole numbers.
    if (leftNumber > 0) {
        std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(leftNumber, kColumn, m_spriteButtonLayoutSpacing);
        // A lone picture has no partner in its row, so it is put on the parent's own axis instead
        // of keeping the x of the two-column grid.
        if (leftNumber == 1) positions[0].x = 0;
        context->spriteButtons =
            CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), leftNumber, m_leftSpriteButtonParent.Get(), positions);
        SpriteButtonWithNumberSimpleExtensionMethods::Setup(context->spriteButtons, picture.sprite);
    }
    // The formula stands just above the column, half its rows up.
    Sorvel::NodeExtensionMethods::SetLocalPositionY(m_formulaBase.Get(), m_spriteButtonLayoutSpacing.y * static_cast<float>((leftNumber + 1) / 2) * 0.5f);

    data.SetRowTitle({});

    // The lambda holds a share of the context, which keeps the numbers and the button list alive
    // after SetupAsync has returned.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, resultNumber, std::move(onPlayCorrect));
}

Platform::Task<> NumberSubtractCore5Controller::OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context) {
    // One target for each starting picture, including those about to be taken away, so targets and
    // picture nodes match index by index.
    const std::vector<glm::vec2> targets =
        LayoutPositionCalculator::GetPositions(context->leftNumber, m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing);
    Platform::Component* question =
        NumberAdditionCore::Handwriting::ShowWrittenAnswer(this, context->workMixScene, m_questionText.Get(), context->resultNumber);
    m_tweenSpriteCorrect->PlayAnswer(true);
    co_await CountingChoice::CorrectDelayAsync(this);

    // The pictures spread out while the formula is read; the move is not waited for.
    const std::vector<Platform::Node*> nodes = SequenceExtensionMethods::Nodes(context->spriteButtons);
    // The targets were computed for the layout under this parent, so the pictures change parent
    // before the tween towards them is built.
    for (Platform::Node* node : nodes) Sorvel::NodeExtensionMethods::SetParent(node, m_correctSpriteButtonParent.Get());
    Platform::Sequence spread = Platform::Sequence::Create();
    SequenceExtensionMethods::DOLayoutPositions(spread, nodes, targets);
    SequenceExtensionMethods::DOScales(spread, context->spriteButtons, m_correctSpriteButtonScale);
    TweenAddToExtensionMethods::AddTo(spread, this).Forget();

    // Each hop is awaited before the next starts, so the parts are heard one at a time in the
    // order of the formula: left number, minus, right number, equals.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), context->leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_minusText->AsComponent(), WorkTexts::Shipped("formula.minus").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), context->rightNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);

    // This must finish before the count starts. The count below takes the front of the list, so it
    // relies on the pictures scaled out here being the last ones.
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceScaleOutAsync(context->spriteButtons, this, context->rightNumber);
    // For 8 − 3 the first five buttons are counted. The lower limit of 0 keeps the end iterator
    // from falling before the start of the list, and a remainder of 0 gives an empty list to
    // count.
    const int remain = std::max(0, context->leftNumber - context->rightNumber);
    std::vector<SpriteButtonWithNumberSimple*> rest(context->spriteButtons.begin(), context->spriteButtons.begin() + remain);
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceFastAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(rest), this);
    // The question text gets its correct effect only after the count, so the written result is
    // stressed once the child has heard where it comes from.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await CountingChoice::CorrectDelayAsync(this);
}

}  // namespace MyProject::NumberSubtractCore::NumberSubtractCore5
