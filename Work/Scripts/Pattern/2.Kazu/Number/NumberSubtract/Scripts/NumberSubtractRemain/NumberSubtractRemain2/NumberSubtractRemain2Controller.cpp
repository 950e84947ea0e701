/*
 * Runs a round in which vehicles drive in, some drive off and the child picks the number that
 * stays. Setup looks up what it needs, starts the entrance without waiting for it and wires the
 * number buttons. AnswerAsync judges a tap at once, but holds the departure back until a flag
 * shared through the Context says the entrance is over. The stayers are then played through in
 * reading order before the scene gets its Answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/NumberSubtractRemain2/NumberSubtractRemain2Controller.h"
#include <algorithm>
#include <functional>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLeftNumberPick.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractRemain::NumberSubtractRemain2 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractRemain2Controller, NumberSubtractRemain2Controller);

namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;

namespace {
// Takes the shared_ptr by value, so the flag exists for as long as it is polled. The predicate is
// a named local for the reason given at the departure wait in AnswerAsync.
Platform::Task<> WaitForFlag(std::shared_ptr<bool> flag) {
    std::function<bool()> isSet = [flag] { return *flag; };
    co_await Platform::WaitUntil(isSet);
}
}  // namespace

// Shared by setup and the button callbacks. choiceNumbers is indexed like the buttons, and the
// first secondNumber entries of vehicles are the ones that will leave.
struct NumberSubtractRemain2Controller::Context {
    NumberSubtractLeftNumberPick::Problem problem;
    std::vector<int> choiceNumbers;
    std::vector<SpriteButtonWithNumberSimple*> vehicles;
    // Set once the drive-in has ended (or was cut short).
    std::shared_ptr<bool> entered = std::make_shared<bool>(false);
    IWorkMixScene* scene = nullptr;
};

// Searches for the row with the DAI counter and exactly this number. leftNumber plays no part in
// the search; it only lets the error name the whole problem, such as 5-2.
const HowToCountTypeNumberMaster& NumberSubtractRemain2Controller::CounterRow(int leftNumber, int rightNumber) {
    for (const HowToCountTypeNumberMaster& row : HowToCountTypeNumberMasterTable::All())
        if (row.GetHowToCountType() == HowToCountType::DAI && row.Number() == rightNumber) return row;
    throw Platform::InvalidOperationException("vehicles work: no counter row for " + std::to_string(rightNumber) + " vehicles (subtraction " +
                                              std::to_string(leftNumber) + "-" + std::to_string(rightNumber) + ")");
}

Platform::Task<> NumberSubtractRemain2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->problem = NumberSubtractLeftNumberPick::PickNew(setupData);
    const int left = context->problem.firstNumber, right = context->problem.secondNumber;
    // Looked up before the sprite is loaded or a vehicle is created, so a number without a counter
    // row stops the setup early.
    const HowToCountTypeNumberMaster& counter = CounterRow(left, right);

    // Ids without a row in the picture table are skipped, so the draw is made from usable pictures
    // only. The setup fails if that leaves no picture to choose.
    std::vector<const CommonSpriteMaster*> rows;
    for (std::string_view id : COMMON_SPRITE_IDS)
        if (const CommonSpriteMaster* row = CommonSpriteMasterTable::FindByCommonSpriteId(std::string(id))) rows.push_back(row);
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(rows);
    if (!picture) throw Platform::InvalidOperationException("vehicles work: none of its vehicles is in the picture table");
    context->choiceNumbers = NumberSubtractRowPicker::ChoiceNumbers(setupData.Row(), context->problem.resultNumber);
    const auto sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*picture, this);

    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositionsVertical(left, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    context->vehicles = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), left, positions);
    Sprites::Setup(context->vehicles, sprite);
    // All drive in together from the right; the answer waits for them.
    Platform::Sequence entrance = Platform::Sequence::Create();
    // The laid-out x is the goal, so it is read before the vehicle is shifted. If m_moveEndValue
    // were 20, a vehicle placed at x 1 would start at 21 and drive back to 1. Joined tweens run at
    // the same time, which keeps the formation together.
    for (SpriteButtonWithNumberSimple* vehicle : context->vehicles) {
        Platform::Node* node = vehicle->GetNode();
        const float x = node->LocalPosition().x;
        node->SetLocalPosition({x + m_moveEndValue, node->LocalPosition().y, node->LocalPosition().z});
        entrance.Join(Platform::DOLocalMoveX(node, x, m_moveDuration).SetEase(Platform::Ease::Linear));
    }
    const std::shared_ptr<bool> entered = context->entered;
    // The flag is set on kill as well as on completion. With completion alone, an entrance cut
    // short would leave AnswerAsync waiting for good.
    entrance.SetLink(GetNode()).OnComplete([entered] { *entered = true; }).OnKill([entered] { *entered = true; });

    std::vector<NumberButton*> buttons =
        CloneExtensionMethods::Clone(m_numberButtonSource.Get(), static_cast<int>(context->choiceNumbers.size()), m_numberSpriteButtonLayoutSpacing);
    // The index passed to the callback is the button's place in the list, which is how AnswerAsync
    // finds the number again.
    ISetupWithButtonExtensionMethods::Setup(buttons, context->choiceNumbers,
                                            [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    NumberButtonExtensionMethods::SetColorAtRandom(std::vector<const Platform::Component*>(buttons.begin(), buttons.end()));

    // The number that leaves is spoken with its counter word.
    setupData.SetRowTitle({{"vehicle", picture->Name(), picture->VoiceFileName()}, {"right", std::to_string(right), counter.VoiceFileName()}});
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
}

Platform::Task<> NumberSubtractRemain2Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Stays in force until the coroutine ends: briefly for a wrong tap, but through the whole
    // departure and count for the right one.
    auto block = TapBlocker::Block("NumberSubtractRemain2.Answer");
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    VoiceUtils::Play(this, number, context->scene);
    const bool isCorrect = number == context->problem.resultNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // A wrong tap counts as a miss and leaves the vehicles alone, so the round stays as it was for
    // another try.
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Splits the vehicles by creation order. For 5 take away 2, entries 0 and 1 leave and entries
    // 2 to 4 stay, which are the three asked for. It needs secondNumber to be no larger than the
    // number of vehicles.
    const size_t leaving = static_cast<size_t>(context->problem.secondNumber);
    const std::vector<SpriteButtonWithNumberSimple*> leavers(context->vehicles.begin(), context->vehicles.begin() + leaving);
    const std::vector<SpriteButtonWithNumberSimple*> stayers(context->vehicles.begin() + leaving, context->vehicles.end());
    const std::shared_ptr<bool> entered = context->entered;
    // Both waits start together, so the longer one decides. The buttons do not wait for the
    // entrance, so an early tap can arrive while vehicles still move; leaving then would take a
    // goal from a halfway x and set two tweens on the same node.
    co_await Platform::WhenAll(WaitForFlag(entered), WorkMixConst::DelayCorrectSeconds(this));

    // Means that the vehicles have gone, not the left number of the problem. It is shared because
    // the tween callbacks and the predicate below both hold it.
    auto left = std::make_shared<bool>(false);
    Platform::Sequence leave = Platform::Sequence::Create();
    for (SpriteButtonWithNumberSimple* vehicle : leavers)
        leave.Join(Platform::DOLocalMoveX(vehicle->GetNode(), vehicle->GetNode()->LocalPosition().x - m_moveEndValue, m_moveDuration)
                       .SetEase(Platform::Ease::Linear));
    leave.SetLink(GetNode()).OnComplete([left] { *left = true; }).OnKill([left] { *left = true; });
    const float edge = m_leftEdge;
    // Named, not a temporary of the co_await: the compiler destroys such a temporary twice.
    std::function<bool()> gone = [left, leavers, edge] {
        // Either the tween has ended or been killed, or all leavers are already beyond the edge.
        // The second case lets the count begin while the tween is still running.
        if (*left) return true;
        return std::all_of(leavers.begin(), leavers.end(), [edge](SpriteButtonWithNumberSimple* v) { return v->GetNode()->LocalPosition().x < edge; });
    };
    co_await Platform::WaitUntil(gone);

    // Creation follows a vertical layout, so the stayers are sorted again to be counted from top
    // left to bottom right.
    const auto ordered = MyProjectUtils::OrderByTopLeftToBottomRight(stayers);
    co_await Sprites::PlaySequenceFastAsync(Sprites::Items(ordered.begin(), ordered.end()), this);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Reported last, after the count and the button's second correct effect have had their time.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractRemain::NumberSubtractRemain2
