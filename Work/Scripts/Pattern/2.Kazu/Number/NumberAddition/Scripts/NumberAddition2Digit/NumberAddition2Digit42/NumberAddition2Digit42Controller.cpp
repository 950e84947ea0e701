#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit42/NumberAddition2Digit42Controller.h"
#include <algorithm>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/Common/NumberAdditionKeypadJudge.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionCoreFrame.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit42 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit42Controller, NumberAddition2Digit42Controller);

struct NumberAddition2Digit42Controller::Context {
    int correctNumber = 0;
    int totalNumber = 0;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberAddition2Digit42Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await SetupAsync(setupData, NumberAdditionRowPicker::Pick(setupData));
}

Platform::Task<> NumberAddition2Digit42Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                              const WorkNumberAddition1PatternMaster& patternMaster) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->correctNumber = patternMaster.TotalNumber();
    context->totalNumber = patternMaster.TotalNumber();
    context->scene = setupData.WorkMixScene();
    // The row may be gone after the picture load.
    const int leftNumber = patternMaster.LeftNumber();
    const int rightNumber = patternMaster.RightNumber();

    const NumberAdditionCore::Frame::PictureChoice picture = co_await NumberAdditionCore::Frame::ChoosePictureAsync(this);
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), leftNumber);
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), rightNumber);
    // One grid for both groups, so that they line up row by row.
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(std::max(leftNumber, rightNumber),
                                                                                   m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    m_leftSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), leftNumber,
                                                                                   m_leftSpriteButtonParent.Get(), positions);
    m_rightSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), rightNumber,
                                                                                    m_rightSpriteButtonParent.Get(), positions);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_leftSpriteButtons, picture.sprite);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_rightSpriteButtons, picture.sprite);
    m_numberKeypad->SetupAsyncEnd(context->correctNumber, [this, context](int number) { return AnswerAsync(context, number); });
    data.SetRowTitle({{"picture", picture.row->Name(), picture.row->VoiceFileName()}});
}

Platform::Task<> NumberAddition2Digit42Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    auto block = TapBlocker::Block("NumberAddition2Digit42.Answer");
    std::vector<const Platform::Component*> feedback(m_leftSpriteButtons.begin(), m_leftSpriteButtons.end());
    feedback.insert(feedback.end(), m_rightSpriteButtons.begin(), m_rightSpriteButtons.end());
    feedback.push_back(m_numberKeypad.Get());
    if (!co_await NumberAdditionKeypadJudge::JudgeAsync(*context->scene, *m_numberKeypad, number, context->correctNumber, feedback)) co_return;
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_leftSpriteButtons);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_rightSpriteButtons);
    std::vector<SpriteButtonWithNumberSimple*> pictures = NumberAdditionCore::Frame::Concat({m_leftSpriteButtons, m_rightSpriteButtons});
    // Counted at the fast pace only beyond ten, whatever pace the other screens use.
    const NumberEffectSpeedType speed = context->correctNumber > 10 ? NumberEffectSpeedType::FAST : NumberEffectSpeedType::DEFAULT;
    co_await NumberAdditionSharedSteps::GatherCountAndAnswerAsync(
        this, context->scene, std::move(pictures),
        {m_tweenFadeInOneShot.Get(), nullptr, context->totalNumber, m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing,
         m_correctSpriteButtonScale, speed});
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit42
