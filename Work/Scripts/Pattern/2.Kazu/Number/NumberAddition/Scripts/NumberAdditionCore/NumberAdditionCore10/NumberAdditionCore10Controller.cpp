/*
 * Lays out the total as one grid, hides the pictures of the right number and lets the child write
 * how many are missing. SetupAsync prepares the grid, the title and lastly the handwriting canvas,
 * which gets OnPlayCorrectAsync as its callback. That callback brings the hidden pictures in,
 * counts the whole grid and shows the total. Both share an AnswerContext in which the left and
 * right lists are two parts of the same picture list.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore10/NumberAdditionCore10Controller.h"
#include <algorithm>
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore10 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore10Controller, NumberAdditionCore10Controller);

Platform::Task<> NumberAdditionCore10Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    // Awaited here and not just returned: problem is a local passed by reference, and it would be
    // gone while the inner coroutine still ran.
    co_await SetupAsync(setupData, problem, NumberAdditionRowPicker::Speed(setupData.Row()));
}

Platform::Task<> NumberAdditionCore10Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                                            NumberEffectSpeedType numberEffectSpeedType) {
    // Copies: the caller's records need not outlive the picture load, and the canvas reads the setup data last.
    const WorkMixPatternSetupData data = setupData;
    const WorkNumberAddition1PatternMaster row = patternMaster;
    auto context = std::make_shared<AnswerContext>();
    // The answer is the missing part, not the sum: 3 + 4 shows 3 of 7 pictures and expects a 4.
    context->correctNumber = row.RightNumber();
    context->totalNumber = row.TotalNumber();
    context->workMixScene = data.WorkMixScene();
    context->numberEffectSpeedType = numberEffectSpeedType;

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    // The whole total is cloned at once, so the hidden pictures already have their cells and
    // nothing shifts when they appear.
    context->spriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), context->totalNumber, nullptr, m_spriteButtonColumn,
                                                  m_spriteButtonLayoutSpacing, picture.sprite);
    // The first LeftNumber pictures stay visible. For 3 + 4 the split falls after the third of 7.
    // The min keeps the split inside the list should the left number exceed the total; then no
    // picture is hidden.
    const auto split = context->spriteButtons.begin() + std::min(row.LeftNumber(), context->totalNumber);
    context->leftSpriteButtons.assign(context->spriteButtons.begin(), split);
    context->rightSpriteButtons.assign(split, context->spriteButtons.end());
    // Scaled to zero and not removed, because the scale-in of OnPlayCorrectAsync starts from these
    // same pictures.
    for (SpriteButtonWithNumberSimple* hidden : context->rightSpriteButtons) hidden->GetNode()->SetLocalScale({0, 0, 1});
    if (Platform::TextBase* left = m_leftNumberText.Get()) CountingChoice::ShowNumber(left, row.LeftNumber());

    const int total = context->totalNumber;
    data.SetRowTitle({{"picture", picture.row->Name(), picture.row->VoiceFileName()}, {"total", std::to_string(total), CountingChoice::NumberVoice(total)}});

    // The canvas keeps this callback beyond setup, so it holds the context by shared pointer.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    co_await Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, context->correctNumber, std::move(onPlayCorrect));
}

// Plays the solution in order, each stage waiting for the one before. It calls neither Miss nor
// Answer on the scene itself; its part is over when the last delay ends.
Platform::Task<> NumberAdditionCore10Controller::OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context) {
    VoiceUtils::Play(this, context->correctNumber, context->workMixScene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->leftSpriteButtons);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Awaited, so the count below begins with the full grid in view.
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlayScaleInSequenceAsync(context->rightSpriteButtons, this);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Runs over the joint list, left part first, so 3 + 4 is counted through to 7 without a fresh
    // start at the right part.
    co_await CountingChoice::CountUpAsync(this, context->spriteButtons, context->numberEffectSpeedType);
    // With a text, the left number gives way to the total, so 3 turns into 7 and the text is
    // highlighted. Without one, the pictures take the highlight instead.
    if (Platform::TextBase* left = m_leftNumberText.Get()) {
        CountingChoice::ShowNumber(left, context->totalNumber);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(left->AsComponent());
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(left->AsComponent());
    } else {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->spriteButtons);
    }
    co_await CountingChoice::CorrectDelayAsync(this);
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore10
