/*
 * Shows two numbers with as many cloned pictures each, hands their total to a handwriting canvas
 * as the answer, and gathers and counts all the pictures once that answer is given. The
 * one-argument SetupAsync draws a problem and passes it to the other overload, which fills an
 * AnswerContext and builds the screen. The canvas callback shares that context, so
 * OnPlayCorrectAsync finds the same clones and numbers after setup has ended. The picture must be
 * chosen before the cloning and before the row title is set, as both use it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore5/NumberAdditionCore5Controller.h"
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore5 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore5Controller, NumberAdditionCore5Controller);

Platform::Task<> NumberAdditionCore5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Lives in this coroutine's frame, so the reference handed on stays valid until the awaited
    // setup ends.
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, problem);
}

Platform::Task<> NumberAdditionCore5Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    // Copies: the caller's records need not outlive the picture load, and the canvas reads the setup data last.
    const WorkMixPatternSetupData data = setupData;
    const WorkNumberAddition1PatternMaster row = patternMaster;
    // Shared rather than local: the canvas callback still needs the clones and the scene when this
    // coroutine's frame is gone.
    auto context = std::make_shared<AnswerContext>();
    context->correctNumber = row.TotalNumber();
    context->totalNumber = row.TotalNumber();
    context->workMixScene = data.WorkMixScene();

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);

    CountingChoice::ShowNumber(m_leftNumberText.Get(), row.LeftNumber());
    CountingChoice::ShowNumber(m_rightNumberText.Get(), row.RightNumber());
    context->leftSpriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), row.LeftNumber(), m_leftSpriteButtonParent.Get(),
                                                      m_spriteButtonColumn, m_spriteButtonLayoutSpacing, picture.sprite);
    context->rightSpriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), row.RightNumber(), m_rightSpriteButtonParent.Get(),
                                                       m_spriteButtonColumn, m_spriteButtonLayoutSpacing, picture.sprite);
    // One sound for both groups: the larger group's, the right one on a tie.
    const bool isLeftSound = row.RightNumber() < row.LeftNumber();
    // With 5 + 3 the left group sounds, with 3 + 5 or 4 + 4 the right one. An addend of 0 leaves
    // its group without pictures, so it is skipped, and the sound falls to the other, larger
    // group.
    if (!context->leftSpriteButtons.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(context->leftSpriteButtons, isLeftSound);
    if (!context->rightSpriteButtons.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(context->rightSpriteButtons, !isLeftSound);

    data.SetRowTitle({{"picture", picture.row->Name(), picture.row->VoiceFileName()}});

    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    co_await Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, context->correctNumber, std::move(onPlayCorrect));
}

// Taken by value, so the coroutine's own frame holds the context through both awaits, even if the
// callback that passed it is gone.
Platform::Task<> NumberAdditionCore5Controller::OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context) {
    VoiceUtils::Play(this, context->correctNumber, context->workMixScene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->leftSpriteButtons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->rightSpriteButtons);
    // Left pictures come first in the joined list. For 5 + 3 it holds 8 entries, matching
    // totalNumber.
    const CountingChoice::Gather gather =
        CountingChoice::GatherInto(m_tweenFadeInOneShot.Get(), nullptr, CountingChoice::Concat({context->leftSpriteButtons, context->rightSpriteButtons}), context->totalNumber,
                          m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale);
    co_await CountingChoice::DelayGatherAndCountAsync(this, gather, NumberEffectSpeedType::DEFAULT);
    co_await CountingChoice::CorrectDelayAsync(this);
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore5
