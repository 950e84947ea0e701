/*
 * Holds the steps that picture screens share around one subtraction: reading the row into a
 * Problem, choosing a picture, making the answer choices and playing out a right answer.
 * SpreadReadAndCountAsync chains the last part: it starts the glide, awaits ReadFormulaAsync, then
 * TakeAwayAndCountAsync, which ends in CountRemainAsync. Problem::step steers the branches: at 1 a
 * picture is one thing, above 1 it stands for that many, so picture counts are the numbers divided
 * by the step. Coroutines copy the reference arguments they still read after a suspension, as the
 * caller's objects may be gone by then.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPictures.h"
#include <string>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberStepChoices.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTensAndOnes.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"

namespace MyProject::NumberSubtractTwoDigitCore::Pictures {

// The step keeps its default of 1 here, so a caller working in tens has to set it after this call
// and before passing the problem on.
Problem Read(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row) {
    const auto [left, right, result] = row.Deconstruct();
    return {left, right, result, setupData.WorkMixScene()};
}

Platform::Task<std::shared_ptr<Platform::Sprite>> ChoosePictureAsync(const Platform::Component* owner, const Problem& problem) {
    if (problem.step == 1) {
        const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(owner);
        co_return picture.sprite;
    }
    // The chosen row is still read after the loop, so the pointers must go to rows that outlive
    // it, not to copies made by the loop.
    std::vector<const UpToHundredSpriteMaster*> rows;
    for (const UpToHundredSpriteMaster& row : UpToHundredSpriteMasterTable::All()) rows.push_back(&row);
    const UpToHundredSpriteMaster* row = UsedPatternMasters::Get(rows);
    co_return co_await row->LoadTenSpriteAsync(owner);
}

void SetNumbersTitle(const WorkMixPatternSetupData& setupData, std::string_view coreKind, const Problem& problem) {
    WorkKindTitle::Set(setupData, coreKind,
                       {{"left", std::to_string(problem.left), VoiceUtils::GetVoiceFileName(problem.left)},
                        {"right", std::to_string(problem.right), VoiceUtils::GetVoiceFileName(problem.right)}});
}

// A result of 3 or more returns straight from ChoiceNumbersCreator; only the two fixed sets reach
// the shuffle below. The result must not be negative, since -1 would get 1, 2, 3, which does not
// hold it.
std::vector<int> RemainChoices(int result) {
    std::vector<int> choices;
    if (result == 0) choices = {0, 1, 2};
    else if (result <= 2) choices = {1, 2, 3};
    else return ChoiceNumbersCreator::Create(result, 5, 19, 3, 0);
    return Sorvel::EnumerableExtensionMethods::Shuffle(choices);
}

// With a result of 18 and maxChoice 18 the loop visits 16 to 20 and keeps 16 and 17, so the
// choices are 16, 17, 18. With a result of 1 only 2 and 3 are left as wrong ones.
std::vector<int> AroundChoices(int result, int maxChoice) {
    std::vector<int> wrong;
    for (int n = result - 2; n <= result + 2; ++n)
        if (n != result && n >= 1 && n <= maxChoice) wrong.push_back(n);
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements(wrong, 2);
    // Added after the draw and not held against maxChoice, so the right answer is among the
    // choices whatever the limit.
    choices.push_back(result);
    return Sorvel::EnumerableExtensionMethods::Shuffle(choices);
}

// A short group gets its own grid, whose rows would stand at other heights than those of a taller
// minuend grid; copying y picture by picture lines them up. That matches row for row only if the
// minuend was laid out with the same number of columns. Positions beyond the minuend's count keep
// their own y.
std::vector<glm::vec2> TakenPositions(const std::vector<glm::vec2>& minuendPositions, int count, int columns, glm::vec2 spacing) {
    std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(count, columns, spacing);
    for (size_t k = 0; k < positions.size() && k < minuendPositions.size(); ++k) positions[k].y = minuendPositions[k].y;
    return positions;
}

Platform::Task<> ReadFormulaAsync(const FormulaTexts& texts, const Problem& problem) {
    // Copied before the first await, because the texts and numbers are needed through four
    // suspensions.
    const FormulaTexts held = texts;
    const int left = problem.left, right = problem.right;
    const std::string minusVoice = WorkTexts::Shipped("formula.minus").voice;
    const std::string equalVoice = WorkTexts::Shipped("formula.equal").voice;
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(held.left->AsComponent(), left);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(held.minus->AsComponent(), minusVoice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(held.right->AsComponent(), right);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(held.equal->AsComponent(), equalVoice);
}

Platform::Task<> CountRemainAsync(const Platform::Component* owner, const Group& pictures, const Problem& problem) {
    const Problem held = problem;
    if (held.step == 1) {
        co_await NumberSubtractRemainTakeAway::CountRemainAsync(owner, pictures, held.result);
        co_return;
    }
    // A result of 40 with a step of 10 takes the first 4 pictures. The division drops a remainder,
    // so the result should be a multiple of the step, and the group must hold at least that many
    // pictures or the end iterator runs past it.
    const Group remain(pictures.begin(), pictures.begin() + held.result / held.step);
    const Group none;
    co_await NumberTensAndOnes::CountAsync(owner, *held.scene, remain, none, held.step);
}

std::vector<int> RemainChoices(const Problem& problem) {
    return problem.step == 1 ? RemainChoices(problem.result) : NumberStepChoices::Create(problem.result, problem.step);
}

Platform::Task<> TakeAwayAndCountAsync(const Platform::Component* owner, const Group& pictures, const Problem& problem, int fastNumber) {
    const Group held = pictures;
    const Problem heldProblem = problem;
    // For 70 − 30 with a step of 10 there are 7 pictures: 3 are taken from the end and the first 4
    // stay for the count.
    const int taken = problem.right / problem.step;
    // Any negative value means not given; 0 counts as given and is passed on.
    const int pace = fastNumber < 0 ? problem.result : fastNumber;
    // Only the one group: nothing beside it to take.
    const Group none;
    co_await NumberSubtractRemainTakeAway::TakeAwayAsync(owner, held, none, taken, pace);
    co_await CountRemainAsync(owner, held, heldProblem);
}

Platform::Task<> SpreadReadAndCountAsync(const Platform::Component* owner, const Group& pictures, Spread spread, FormulaTexts formula,
                                         const Problem& problem, int fastNumber) {
    const Group held = pictures;
    const Problem numbers = problem;
    const std::vector<glm::vec2> targets = LayoutPositionCalculator::GetPositions(static_cast<int>(held.size()), spread.columns, spread.spacing);
    const std::vector<Platform::Node*> nodes = SequenceExtensionMethods::Nodes(held);
    // The new parent comes before the move is built, because the targets are positions under that
    // parent.
    for (Platform::Node* node : nodes) Sorvel::NodeExtensionMethods::SetParent(node, spread.parent);
    Platform::Sequence move = Platform::Sequence::Create();
    SequenceExtensionMethods::DOLayoutPositions(move, nodes, targets);
    SequenceExtensionMethods::DOScales(move, held, spread.scale);
    // Nothing here waits for the glide: the take-away starts as soon as the formula is read, so a
    // glide longer than the reading would still be moving the pictures while they shrink.
    TweenAddToExtensionMethods::AddTo(move, owner).Forget();
    co_await ReadFormulaAsync(formula, numbers);
    co_await TakeAwayAndCountAsync(owner, held, numbers, fastNumber);
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::Pictures
