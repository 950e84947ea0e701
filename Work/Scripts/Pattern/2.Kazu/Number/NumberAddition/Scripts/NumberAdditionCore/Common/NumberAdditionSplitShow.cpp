/*
 * Splits a row of pictures into a left and a right part and plays the split as movement and
 * counting. Split works out the parts and their grids without moving anything. PlayAsync presents
 * the total and the equal sign and then hands over to MoveAndCountAsync, which can also be called
 * alone. The title and the choices for such a screen are made here too, with the problem's right
 * number as the answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionSplitShow.h"
#include <string>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionChoiceNumbers.h"

namespace MyProject::NumberAdditionSplitShow {

// leftNumber has to lie between 0 and pictures.size(), as it is used as an iterator offset without
// a check. Five pictures with a leftNumber of 2 give pictures 0 and 1 to the left and 2 to 4 to
// the right.
Parts Split(const std::vector<SpriteButtonWithNumberSimple*>& pictures, int leftNumber, int column, glm::vec2 spacing, Platform::Node* leftParent,
            Platform::Node* rightParent) {
    const auto split = pictures.begin() + leftNumber;
    const int rightNumber = static_cast<int>(pictures.size()) - leftNumber;
    return {{{pictures.begin(), split}, LayoutPositionCalculator::GetPositions(leftNumber, column, spacing), leftParent},
            {{split, pictures.end()}, LayoutPositionCalculator::GetPositions(rightNumber, column, spacing), rightParent}};
}

// The total's voice is started and not awaited, so its text hops while the number is heard. The
// equal sign follows once that hop has ended.
Platform::Task<> PlayAsync(const Platform::Component* core, int totalNumber, Texts texts, Part left, Part right,
                           NumberEffectSpeedType numberEffectSpeedType) {
    VoiceUtils::Play(core, totalNumber, nullptr);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(texts.total);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(texts.equal, WorkTexts::Shipped("formula.equal").voice);
    co_await MoveAndCountAsync(core, texts, std::move(left), std::move(right), numberEffectSpeedType);
}

// Reads only the left and joining texts, so a caller that comes here directly may leave total and
// equal null. The parts are taken by value and stay alive in the coroutine through the movement
// and both counts.
Platform::Task<> MoveAndCountAsync(const Platform::Component* core, Texts texts, Part left, Part right, NumberEffectSpeedType numberEffectSpeedType,
                                   std::function<Platform::Sequence(Platform::Sequence)> alongside) {
    Platform::Sequence sequence = Platform::Sequence::Create();
    // Both parts are added to one sequence, which is awaited once after the loop, so neither count
    // starts before both have arrived.
    for (Part* part : {&left, &right}) {
        // The parent is set before the part's movement is added, since the targets are places in
        // the grid under that parent.
        if (part->parent)
            for (SpriteButtonWithNumberSimple* picture : part->pictures) Sorvel::ComponentExtensionMethods::SetParent(picture, part->parent);
        sequence = SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(part->pictures), part->targets);
    }
    // Called after both movements are in, and its result replaces the sequence, so the function
    // has to return the sequence it was given with its own tweens added. An empty function leaves
    // the movement as it is.
    if (alongside) sequence = alongside(sequence);
    co_await TweenAddToExtensionMethods::AddTo(sequence, core);
    // Awaited one after the other, so the order is left count, left number, joining word, right
    // count. The left number hops with no voice passed, unlike the joining word.
    co_await CountingChoice::CountUpAsync(core, left.pictures, numberEffectSpeedType);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(texts.left);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(texts.joining, WorkTexts::Shipped("formula.and").voice);
    co_await CountingChoice::CountUpAsync(core, right.pictures, numberEffectSpeedType);
}

void SetTitle(const WorkMixPatternSetupData& setupData, std::string_view coreKind, int totalNumber) {
    WorkKindTitle::Set(setupData, coreKind, {{"total", std::to_string(totalNumber), VoiceUtils::GetVoiceFileName(totalNumber)}});
}

std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    // A value of "choices" other than "within_ten" gets the choices up to twenty. Both ways start
    // from the right number, as that is the part to be found.
    return row.Is("choices", "within_ten") ? NumberAdditionChoiceNumbers::SplitPartWithinTen(problem.RightNumber(), problem.TotalNumber())
                                          : NumberAdditionChoiceNumbers::SplitPartUpToTwenty(problem.RightNumber(), problem.TotalNumber());
}

}  // namespace MyProject::NumberAdditionSplitShow
