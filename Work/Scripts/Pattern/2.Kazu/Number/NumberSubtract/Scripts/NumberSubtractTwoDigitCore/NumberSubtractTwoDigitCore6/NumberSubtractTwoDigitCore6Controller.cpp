#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore6/NumberSubtractTwoDigitCore6Controller.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionCoreFrame.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPictures.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore6 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore6Controller, NumberSubtractTwoDigitCore6Controller);

namespace Frame = NumberAdditionCore::Frame;

struct NumberSubtractTwoDigitCore6Controller::Context {
    Pictures::Problem problem;
    std::vector<int> choiceNumbers;
    Pictures::Group leftPictures;
    Pictures::Group rightPictures;
};

Platform::Task<> NumberSubtractTwoDigitCore6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster row = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, row);
}

Platform::Task<> NumberSubtractTwoDigitCore6Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row) {
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->problem = Pictures::Read(data, row);
    const Pictures::Problem& problem = context->problem;
    context->choiceNumbers = Pictures::RemainChoices(problem.result);
    const Frame::PictureChoice picture = co_await Frame::ChoosePictureAsync(this);

    Frame::ShowNumber(m_leftNumberText.Get(), problem.left);
    Frame::ShowNumber(m_rightNumberText.Get(), problem.right);
    const std::vector<glm::vec2> minuend = LayoutPositionCalculator::GetPositions(problem.left, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    if (problem.left > 0)
        context->leftPictures =
            CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), problem.left, m_leftSpriteButtonParent.Get(), minuend);
    if (problem.right > 0)
        context->rightPictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
            m_spriteButtonSource.Get(), problem.right, m_rightSpriteButtonParent.Get(),
            Pictures::TakenPositions(minuend, problem.right, m_spriteButtonColumn, m_spriteButtonLayoutSpacing));
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(context->leftPictures, picture.sprite);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(context->rightPictures, picture.sprite);

    NumberAdditionSharedSteps::MakeChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonColumn, m_numberButtonLayoutSpacing,
                                                     [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });

    Pictures::SetNumbersTitle(data, "NumberSubtractTwoDigitCore6", problem);
}

Platform::Task<> NumberSubtractTwoDigitCore6Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    auto block = TapBlocker::Block("NumberSubtractTwoDigitCore6.Answer");
    const Pictures::Problem& problem = context->problem;
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    const Pictures::Group both = Frame::Concat({context->leftPictures, context->rightPictures});
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, problem.scene, number, problem.result, button, both, m_questionText->AsComponent()))
        co_return;
    Platform::Component* question = m_questionText->AsComponent();
    NumberAdditionSharedSteps::ShowRightChoice(button, m_questionText.Get(), problem.result);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    const NumberSubtractRemainTakeAway::Sentence sentence{m_leftNumberText.Get(), m_karaText.Get(), m_rightNumberText.Get(), m_torutoText.Get(),
                                                          WorkTexts::Shipped("take_away.from").voice, WorkTexts::Shipped("take_away.take").voice};
    co_await NumberSubtractRemainTakeAway::ReadAndTakeAwayAsync(this, sentence, context->leftPictures, context->rightPictures, problem.left,
                                                                problem.right, problem.result);
    co_await NumberSubtractRemainTakeAway::CountRemainAsync(this, context->leftPictures, problem.result);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(question);
    VoicePlayer::Play(this, WorkTexts::Shipped("take_away.remain").voice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_remainText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await problem.scene->Answer();
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore6
