/*
 * Shows a take-away problem with two groups of pictures and a handwritten answer. SetupAsync
 * checks the numbers before it creates anything, builds both groups through MakeGroup and stores
 * them in a shared context. Once the answer is right, OnPlayCorrectAsync uses those groups to read
 * the sentence, take the pictures away and count what remains. Each of these stages is awaited, so
 * they follow one another.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore4/NumberSubtractCore4Controller.h"
#include <algorithm>
#include <string>
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/Common/NumberSubtractTakeAway.h"

namespace MyProject::NumberSubtractCore::NumberSubtractCore4 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractCore4Controller, NumberSubtractCore4Controller);

namespace {
using Pictures = std::vector<SpriteButtonWithNumberSimple*>;
}  // namespace

Platform::Task<> NumberSubtractCore4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    // The numbers are passed by value; the drawn problem is not used after this.
    co_await SetupAsync(setupData, problem.LeftNumber(), problem.RightNumber(), problem.ResultNumber());
}

Pictures NumberSubtractCore4Controller::MakeGroup(int count, Platform::Node* parent, const std::shared_ptr<Platform::Sprite>& sprite) const {
    // A number of zero gives an empty group, so no positions are worked out and nothing is cloned.
    if (count <= 0) return {};
    // Always a full row wide, so a short group starts at the row's left end like a long one.
    std::vector<glm::vec2> positions =
        LayoutPositionCalculator::GetPositions(std::max(count, m_spriteButtonColumn), m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    // With 5 columns and a count of 3, five places are worked out and the first three kept. With a
    // count of 7, seven are worked out and nothing is cut.
    positions.resize(static_cast<size_t>(count));
    Pictures pictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, parent, positions);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(pictures, sprite);
    return pictures;
}

Platform::Task<> NumberSubtractCore4Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int resultNumber) {
    // The picture choice below suspends this coroutine, and the title and canvas need the data
    // after that.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<AnswerContext>();
    // Fills only the base part of the context; the picture groups are added below. An impossible
    // problem throws here, before any picture has been chosen or cloned.
    static_cast<TakeAwayProblem&>(*context) = CheckedTakeAway("take-away", data, leftNumber, rightNumber, resultNumber);

    // Chosen once and used for both groups, so the two show the same picture.
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    // The groups are kept in the context because the answer animation works on these very objects.
    context->leftSpriteButtons = MakeGroup(leftNumber, m_leftNumberParent.Get(), picture.sprite);
    context->rightSpriteButtons = MakeGroup(rightNumber, m_rightNumberParent.Get(), picture.sprite);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), leftNumber);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), rightNumber);

    NumberSubtractRowPicker::SetNumbersTitle(data, leftNumber, rightNumber);

    // The captured pointer keeps the numbers and both lists alive until the canvas is done with
    // the callback.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, resultNumber, std::move(onPlayCorrect));
}

Platform::Task<> NumberSubtractCore4Controller::OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context) {
    // Returns the component that shows the answer, which hops now and jumps again after the count.
    Platform::Component* question =
        NumberAdditionCore::Handwriting::ShowWrittenAnswer(this, context->workMixScene, m_questionText.Get(), context->resultNumber);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    // Both groups hop along with the answer, before the pause and the reading.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->leftSpriteButtons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->rightSpriteButtons);
    co_await CountingChoice::CorrectDelayAsync(this);

    // Joins the two numerals and the two words between them with the voices for the sentence, so
    // the reading can go through the formula on screen.
    const NumberSubtractRemainTakeAway::Sentence sentence{m_leftNumberText.Get(), m_karaText.Get(), m_rightNumberText.Get(), m_torutoText.Get(),
                                                          WorkTexts::Shipped("take_away.from").voice, WorkTexts::Shipped("take_away.take").voice};
    // Must finish before the count, which is about the pictures left in the left group.
    co_await NumberSubtractRemainTakeAway::ReadAndTakeAwayAsync(this, sentence, context->leftSpriteButtons, context->rightSpriteButtons,
                                                                context->leftNumber, context->rightNumber);
    // For 8-3 five pictures are counted, for 4-4 none. CheckedTakeAway has already ruled out a
    // negative difference, so the lower bound of 0 is only a second guard.
    co_await NumberSubtractRemainTakeAway::CountRemainAsync(this, context->leftSpriteButtons, std::max(0, context->leftNumber - context->rightNumber), true);
    // The jump is given the result and awaited, so the closing voice does not start until it is
    // over.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(question, context->resultNumber);
    // Not awaited: the remain text hops while the voice starts, and the delay below follows both.
    VoicePlayer::Play(this, WorkTexts::Shipped("take_away.remain").voice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_remainText->AsComponent());
    co_await CountingChoice::CorrectDelayAsync(this);
}

}  // namespace MyProject::NumberSubtractCore::NumberSubtractCore4
