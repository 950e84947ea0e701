#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/NumberSubtractFormula4/NumberSubtractFormula4Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionCoreFrame.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractAnswerShow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractFormulaPicks.h"

namespace MyProject::NumberSubtractFormula::NumberSubtractFormula4 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractFormula4Controller, NumberSubtractFormula4Controller);

struct NumberSubtractFormula4Controller::Context {
    int leftNumber = 0;
    int rightNumber = 0;
    int resultNumber = 0;
    std::vector<int> choiceNumbers;
    std::vector<SpriteButtonWithNumberSimple*> pictures;
    IWorkMixScene* scene = nullptr;
};

std::vector<int> NumberSubtractFormula4Controller::CreateChoiceNumbers(int resultNumber) {
    std::vector<int> near;
    for (int n = resultNumber - 2; n <= resultNumber + 2; ++n)
        if (n >= 1 && n <= 9 && n != resultNumber) near.push_back(n);
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements(near, 2);
    choices.push_back(resultNumber);
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

Platform::Task<> NumberSubtractFormula4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster row = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    auto context = std::make_shared<Context>();
    context->leftNumber = row.LeftNumber();
    context->rightNumber = row.RightNumber();
    context->resultNumber = row.ResultNumber();
    context->scene = setupData.WorkMixScene();
    context->choiceNumbers = CreateChoiceNumbers(context->resultNumber);

    const auto sprite = (co_await NumberAdditionCore::Frame::ChoosePictureAsync(this)).sprite;
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), context->leftNumber);
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), context->rightNumber);
    context->pictures = NumberAdditionCore::Frame::ClonePictures(m_spriteButtonSource.Get(), context->leftNumber, m_leftSpriteButtonParent.Get(),
                                                                 m_spriteButtonColumn, m_spriteButtonLayoutSpacing, sprite);
    NumberAdditionSharedSteps::MakeChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonColumn, m_numberButtonLayoutSpacing,
                                                 [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    IWorkMixSceneExtensionMethods::SetTitleText(*context->scene, "<style=em>ひきざん</style>を  してね", "work_header_kazu_1/047_work_header_kazu_1.ogg");
}

Platform::Task<> NumberSubtractFormula4Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    auto block = TapBlocker::Block("NumberSubtractFormula4.Answer");
    const int chosen = context->choiceNumbers.at(static_cast<size_t>(index));
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, context->scene, chosen, context->resultNumber, button, context->pictures,
                                                              m_questionText->AsComponent()))
        co_return;
    NumberAdditionSharedSteps::ShowRightChoice(button, m_questionText.Get(), context->resultNumber);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(context->pictures);
    if (TweenSpriteCorrect* tween = m_tweenSpriteCorrect.Get()) tween->PlayAnswer(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await AnswerShow::PlayAsync(this, {m_leftNumberText.Get(), m_minusText.Get(), m_rightNumberText.Get(), m_equalText.Get(), m_questionText.Get()},
                                   {m_correctSpriteButtonParent.Get(), m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing,
                                    m_correctSpriteButtonScale},
                                   context->pictures, context->leftNumber, context->rightNumber);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractFormula::NumberSubtractFormula4
