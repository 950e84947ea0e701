/*
 * Runs an addition whose missing right addend is written by hand. Setup draws the problem, lays
 * out the left pictures on a grid and the right ones in matching rows at zero scale, then sets up
 * the writing canvas with the right addend as the expected number. When the canvas reports a
 * correct answer, OnPlayCorrectAsync shows the number, reveals the right pictures, goes through
 * the formula, and moves all the pictures into one layout to be counted. Both stages share an
 * AnswerContext, which the canvas callback keeps alive.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore15/NumberAdditionCore15Controller.h"
#include <algorithm>
#include <string>
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore15 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore15Controller, NumberAdditionCore15Controller);

// Reads the layout from the row and passes it to the longer overload. The final layout always gets
// as many places as the total, whatever the size of the starting grid.
Platform::Task<> NumberAdditionCore15Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    // A "grid_places" of zero or less means one place per picture of the total. For 2 + 3, a value
    // of 0 gives 5 places and a value of 10 gives 10.
    const int places = row.Int("grid_places") > 0 ? row.Int("grid_places") : problem.TotalNumber();
    // Awaited rather than returned: problem is a local passed by reference, and it must stay alive
    // until the inner setup has finished.
    co_await SetupAsync(setupData, problem, places, problem.TotalNumber(), NumberAdditionRowPicker::Speed(row), row.Int("grid_columns"));
}

// layoutPositionCount must be at least the larger addend, and spriteButtonColumn must not be zero
// because the row count divides by it. For 2 + 3, two places throw and three are enough.
Platform::Task<> NumberAdditionCore15Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                                            int layoutPositionCount, int correctLayoutPositionCount,
                                                            NumberEffectSpeedType numberEffectSpeedType, int spriteButtonColumn) {
    // Copies: the caller's records need not outlive the picture load, and the canvas reads the setup data last.
    const WorkMixPatternSetupData data = setupData;
    const WorkNumberAddition1PatternMaster row = patternMaster;
    const int left = row.LeftNumber();
    const int right = row.RightNumber();
    // The right group borrows the rows of the left grid by index.
    if (layoutPositionCount < std::max(left, right))
        throw Platform::InvalidOperationException("layout 15: " + std::to_string(layoutPositionCount) + " places cannot hold " + std::to_string(left) +
                                                  " and " + std::to_string(right));
    // Filled completely before the first await. The expected number is the right addend, so for 2
    // + 3 = 5 the child has to write 3.
    auto context = std::make_shared<AnswerContext>();
    context->correctNumber = right;
    context->leftNumber = left;
    context->rightNumber = right;
    context->correctLayoutPositionCount = correctLayoutPositionCount;
    context->workMixScene = data.WorkMixScene();
    context->numberEffectSpeedType = numberEffectSpeedType;

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), left);
    CountingChoice::ShowNumber(m_totalNumberText.Get(), row.TotalNumber());

    const std::vector<glm::vec2> leftPositions = LayoutPositionCalculator::GetPositions(layoutPositionCount, spriteButtonColumn, m_spriteButtonLayoutSpacing);
    std::vector<glm::vec2> rightPositions = LayoutPositionCalculator::GetPositions(right, spriteButtonColumn, m_spriteButtonLayoutSpacing);
    // Only the height is taken over; x stays as computed for the right group's own count. With 10
    // places in 5 columns and a right addend of 3, the left grid has two rows and the right group
    // alone has one, so without this the groups could stand at different heights.
    for (size_t k = 0; k < rightPositions.size(); ++k) rightPositions[k].y = leftPositions[k].y;
    // Only the first left places receive a picture, and the rest of the grid stays empty. The size
    // check above is what keeps this slice inside the vector.
    context->leftSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), left, m_leftSpriteButtonParent.Get(), std::vector<glm::vec2>(leftPositions.begin(), leftPositions.begin() + left));
    context->rightSpriteButtons =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), right, m_rightSpriteButtonParent.Get(), rightPositions);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(context->leftSpriteButtons, picture.sprite);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(context->rightSpriteButtons, picture.sprite);
    // Hidden by scale instead of being created later, so OnPlayCorrectAsync only has to scale the
    // same pictures up.
    for (SpriteButtonWithNumberSimple* hidden : context->rightSpriteButtons) hidden->GetNode()->SetLocalScale({0, 0, 1});

    // Division rounded up: with 5 columns, 10 places give 9 / 5 + 1 = 2 rows and 11 give 3. It
    // counts places, not pictures, so the height of the formula follows the whole grid.
    const int rows = (layoutPositionCount - 1) / spriteButtonColumn + 1;
    // Puts the formula at half the grid's height: two rows with a spacing of 1.0 give y = 1.0.
    Sorvel::NodeExtensionMethods::SetLocalPositionY(m_formulaBase.Get(), m_spriteButtonLayoutSpacing.y * static_cast<float>(rows) * 0.5f);

    const int total = row.TotalNumber();
    data.SetRowTitle({{"total", std::to_string(total), CountingChoice::NumberVoice(total)}});

    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    // Comes last, when the pictures, the texts and the context that the callback uses are all in
    // place.
    co_await Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, context->correctNumber, std::move(onPlayCorrect));
}

// Plays the whole ending after a correct written answer. The returned task completes only when the
// count and the closing delay are over, so whoever awaits it waits for all of that.
Platform::Task<> NumberAdditionCore15Controller::OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context) {
    Platform::Component* question =
        Handwriting::ShowWrittenAnswer(this, context->workMixScene, m_questionText.Get(), context->correctNumber);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    for (SpriteButtonWithNumberSimple* picture : context->rightSpriteButtons) TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(picture);

    // Left before right: this one list gives the order for both the target places and the count.
    // For 2 + 3, the left pictures are the first two and the revealed ones the last three.
    const CountingChoice::Pictures gathered = CountingChoice::Concat({context->leftSpriteButtons, context->rightSpriteButtons});
    co_await CountingChoice::CorrectDelayAsync(this);
    // The awaits keep the formula in reading order, and the pictures do not start to move until
    // its last part has jumped.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), context->leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_andText->AsComponent(), WorkTexts::Shipped("formula.and").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(question, context->rightNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.make").voice);

    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(gathered));
    std::vector<Platform::Node*> nodes = SequenceExtensionMethods::Nodes(gathered);
    // The groups start under two different parents. They are put under one before the move, so
    // that a single set of target positions serves them all.
    for (Platform::Node* node : nodes) Sorvel::NodeExtensionMethods::SetParent(node, m_totalSpriteButtonParent.Get());
    Platform::Node* formula = m_formulaBase.Get();
    Platform::Sequence sequence = Platform::Sequence::Create();
    // The offset is added to where the formula stands now, which setup chose from the number of
    // rows. From y = 1.0, an offset of 0.5 leads to 1.5.
    SequenceExtensionMethods::DOLayoutPositionY(sequence, formula, formula->LocalPosition().y + m_correctSpriteButtonOffsetY);
    // Nodes and targets are paired by position, so the place count should match the number of
    // pictures. For 2 + 3 the row overload passes the total, giving five targets for five nodes.
    SequenceExtensionMethods::DOLayoutPositions(
        sequence, nodes, CountingChoice::GatherTargets(context->correctLayoutPositionCount, m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing));
    SequenceExtensionMethods::DOScales(sequence, gathered, m_correctSpriteButtonScale);
    // Counting must wait for this await; otherwise it would start while the pictures are still
    // moving.
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);

    co_await CountingChoice::CountUpAsync(this, gathered, context->numberEffectSpeedType);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_totalNumberText->AsComponent());
    co_await CountingChoice::CorrectDelayAsync(this);
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore15
