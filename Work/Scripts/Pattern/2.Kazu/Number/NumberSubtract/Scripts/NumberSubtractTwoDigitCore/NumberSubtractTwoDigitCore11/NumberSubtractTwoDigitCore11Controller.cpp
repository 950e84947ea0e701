#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore11/NumberSubtractTwoDigitCore11Controller.h"
#include <glm/vec2.hpp>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionCoreFrame.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/Common/NumberSubtractFewPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPictures.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore11 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore11Controller, NumberSubtractTwoDigitCore11Controller);

namespace {
namespace Frame = NumberAdditionCore::Frame;
// A group longer than a row goes on in a second row under it.
constexpr int kColumn = 10;
}  // namespace

struct NumberSubtractTwoDigitCore11Controller::Context {
    Pictures::Problem problem;
    std::vector<int> choiceNumbers;
    Pictures::Group pictures;  // the subtrahend's, then the minuend's
    Pictures::Group surplus;   // the minuend's without a partner
};

Platform::Task<> NumberSubtractTwoDigitCore11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster row = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, row);
}

Platform::Task<> NumberSubtractTwoDigitCore11Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row) {
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->problem = Pictures::Read(data, row);
    const Pictures::Problem& problem = context->problem;
    context->choiceNumbers = ChoiceNumbersCreator::Create(problem.result, 5, 10, 3, 0);
    const std::vector<const CommonSpriteMaster*> kinds = NumberSubtractFew::PickPictures(NumberSubtractFew::PictureSize::Small);
    const auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(kinds), this);

    // Both groups on one grid, so picture k of each stands at the same place of its parent.
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(problem.left, kColumn, m_spriteButtonLayoutSpacing);
    const Pictures::Group fewer = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), problem.right, m_rightNumberParent.Get(), std::vector<glm::vec2>(positions.begin(), positions.begin() + problem.right));
    const Pictures::Group more =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), problem.left, m_leftNumberParent.Get(), positions);
    context->pictures = Frame::Concat({fewer, more});
    context->surplus.assign(more.begin() + problem.right, more.end());
    Frame::ShowNumber(m_rightNumberText.Get(), problem.right);
    Frame::ShowNumber(m_leftNumberText.Get(), problem.left);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(fewer, sprites[0]);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(more, sprites[1]);
    TweenSequenceInExtensionMethods::TweenSequenceIn(fewer, false);
    TweenSequenceInExtensionMethods::TweenSequenceIn(more, true);

    NumberAdditionSharedSteps::MakeChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, static_cast<int>(context->choiceNumbers.size()),
                                                 m_numberButtonLayoutSpacing,
                                                 [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); }, false);

    WorkKindTitle::Set(data, "NumberSubtractTwoDigitCore11",
                       {{"x", kinds[0]->Name(), kinds[0]->VoiceFileName()}, {"y", kinds[1]->Name(), kinds[1]->VoiceFileName()}});
}

Platform::Task<> NumberSubtractTwoDigitCore11Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    auto block = TapBlocker::Block("NumberSubtractTwoDigitCore11.Answer");
    const Pictures::Problem& problem = context->problem;
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    VoiceUtils::Play(this, number, problem.scene);
    const bool isCorrect = number == problem.result;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(context->pictures, isCorrect);
    Platform::Component* question = m_questionText->AsComponent();
    if (!isCorrect) {
        // The tapped button stays still; the answer slot says it was wrong.
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(question);
        problem.scene->Miss();
        co_return;
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    NumberAdditionSharedSteps::ShowRightChoice(button, m_questionText.Get(), problem.result);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), problem.right);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_haText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), problem.left);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_yoriText->AsComponent(), WorkTexts::Shipped("how_many_more.than").voice);
    co_await NumberSubtractRemainTakeAway::CountRemainAsync(this, context->surplus, static_cast<int>(context->surplus.size()));
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(question);
    VoicePlayer::Play(this, WorkTexts::Shipped("how_many_fewer.fewer").voice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_fewText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await problem.scene->Answer();
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore11
