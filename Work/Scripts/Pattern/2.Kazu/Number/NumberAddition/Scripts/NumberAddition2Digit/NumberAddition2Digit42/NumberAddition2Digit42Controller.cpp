/*
 * Shows two groups of pictures for an addition and takes the total from a keypad. Setup loads the
 * picture, splits each number by the step into whole pictures and single ones, and keeps the
 * created buttons in four member lists that the answer path reads later. A correct answer takes
 * one of two routes: without single ones, a shared helper gathers and counts the pictures; with
 * them, GatherTensAndOnesAsync moves tens and ones into separate blocks. The keypad is connected
 * only once the lists are filled.
 */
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
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHundredPictures.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionStep.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTensAndOnes.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Exceptions.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit42 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit42Controller, NumberAddition2Digit42Controller);

// Outlives setup through the keypad callback's shared_ptr. Both numbers are filled from
// TotalNumber(): correctNumber is what the typed number is judged against, totalNumber is what the
// count is sized by. The scene is borrowed, not owned.
struct NumberAddition2Digit42Controller::Context {
    int correctNumber = 0;
    int totalNumber = 0;
    IWorkMixScene* scene = nullptr;
    int step = 1;
};

Platform::Task<> NumberAddition2Digit42Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const int step = NumberAdditionStep::Of(row);
    // Held by value in this coroutine's frame, so the reference given to the overload stays valid
    // until the awaited setup ends.
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    const NumberAdditionHundredPictures::Source source = NumberAdditionHundredPictures::SourceOf(row);
    // The gathered ones are the two groups' ones together only while they stay within a bundle.
    NumberAdditionStep::CheckDrawable(setupData, problem.LeftNumber(), problem.RightNumber(), step,
                                      source == NumberAdditionHundredPictures::Source::TensAndOnes);
    co_await SetupAsync(setupData, problem, step, source);
}

// Expects a step other than zero, since both numbers are divided by it. With step 10, 23 + 14
// becomes 2 and 1 whole pictures plus 3 and 4 single ones; with step 1 every unit is a picture and
// no ones remain. The scene and the numbers are read before the first co_await, and only the local
// copies are used after it.
Platform::Task<> NumberAddition2Digit42Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                              const WorkNumberAddition1PatternMaster& patternMaster, int step,
                                                              NumberAdditionHundredPictures::Source source) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->correctNumber = patternMaster.TotalNumber();
    context->totalNumber = patternMaster.TotalNumber();
    context->scene = setupData.WorkMixScene();
    context->step = step;
    // The row may be gone after the picture load.
    const int leftNumber = patternMaster.LeftNumber();
    const int rightNumber = patternMaster.RightNumber();

    std::string name;
    std::string voice;
    std::shared_ptr<Platform::Sprite> sprite;
    std::shared_ptr<Platform::Sprite> oneSprite;
    // Both branches await a load and fill the same name, voice and sprite, so the layout below
    // need not know the source. A picture for the single ones comes only from this branch.
    if (source != NumberAdditionHundredPictures::Source::Catalogue) {
        std::vector<NumberAdditionHundredPictures::Picture> pictures =
            co_await NumberAdditionHundredPictures::ChooseAsync(this, data, 1, source == NumberAdditionHundredPictures::Source::TensAndOnes);
        // Exactly one picture is asked for; at(0) throws if the list comes back empty instead of
        // reading past its end.
        NumberAdditionHundredPictures::Picture picture = std::move(pictures.at(0));
        name = std::move(picture.name);
        voice = std::move(picture.voiceFileName);
        sprite = std::move(picture.ten);
        oneSprite = std::move(picture.one);
    } else {
        // oneSprite stays null on this path. With the default step of 1 that has no effect,
        // because every remainder is zero.
        const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
        name = picture.row->Name();
        voice = picture.row->VoiceFileName();
        sprite = picture.sprite;
    }
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), leftNumber);
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), rightNumber);
    // Integer division drops what is less than a whole picture; the remainders are picked up below
    // as single ones. For 30 + 40 with step 10 this gives 3 and 4 pictures.
    const int leftPictures = leftNumber / step;
    const int rightPictures = rightNumber / step;
    // One grid for both groups, so that they line up row by row.
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(std::max(leftPictures, rightPictures),
                                                                                   m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    // The grid is sized for the larger group, so the smaller one has positions to spare: with 3
    // and 5 pictures, both groups get the same 5 positions.
    m_leftSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), leftPictures,
                                                                                   m_leftSpriteButtonParent.Get(), positions);
    m_rightSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), rightPictures,
                                                                                    m_rightSpriteButtonParent.Get(), positions);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_leftSpriteButtons, sprite);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_rightSpriteButtons, sprite);
    // What is less than a picture's worth shows as single ones, each group under its own parent.
    const int leftOnes = leftNumber % step;
    // Together with leftOnes this decides which route a correct answer takes: 23 + 14 with step 10
    // leaves 3 and 4, while 30 + 40 leaves none.
    const int rightOnes = rightNumber % step;
    // A template may lack the source for single ones as long as both remainders are zero.
    // Otherwise setup stops here, before the keypad is connected, rather than showing groups that
    // don't add up to the formula.
    if (leftOnes + rightOnes > 0 && !m_oneSpriteButtonSource.Get())
        throw Platform::InvalidOperationException("the two-groups screen shows no single ones, and " + std::to_string(leftNumber) + " + " +
                                                  std::to_string(rightNumber) + " has some");
    m_leftOneSpriteButtons = CountingChoice::ClonePictures(m_oneSpriteButtonSource.Get(), leftOnes, m_leftOneSpriteButtonParent.Get(),
                                                                      m_oneSpriteButtonColumn, m_oneSpriteButtonLayoutSpacing, oneSprite);
    m_rightOneSpriteButtons = CountingChoice::ClonePictures(m_oneSpriteButtonSource.Get(), rightOnes, m_rightOneSpriteButtonParent.Get(),
                                                                       m_oneSpriteButtonColumn, m_oneSpriteButtonLayoutSpacing, oneSprite);
    // Connected after all four button lists are filled, because AnswerAsync builds its feedback
    // from them and chooses its route by whether the ones lists are empty.
    m_numberKeypad->SetupAsyncEnd(context->correctNumber, [this, context](int number) { return AnswerAsync(context, number); });
    // Uses the local copy, as setupData may have gone during the picture load.
    data.SetRowTitle({{"picture", name, voice}});
}

Platform::Task<> NumberAddition2Digit42Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    auto block = TapBlocker::Block("NumberAddition2Digit42.Answer");
    // The lists hold pointers to a derived type, so they are copied by iterator range into a
    // vector of base pointers. All pictures of both groups and the keypad then take part in the
    // judge's feedback.
    std::vector<const Platform::Component*> feedback(m_leftSpriteButtons.begin(), m_leftSpriteButtons.end());
    feedback.insert(feedback.end(), m_rightSpriteButtons.begin(), m_rightSpriteButtons.end());
    feedback.insert(feedback.end(), m_leftOneSpriteButtons.begin(), m_leftOneSpriteButtons.end());
    feedback.insert(feedback.end(), m_rightOneSpriteButtons.begin(), m_rightOneSpriteButtons.end());
    feedback.push_back(m_numberKeypad.Get());
    if (!co_await NumberKeypadJudge::JudgeAsync(*context->scene, *m_numberKeypad, number, context->correctNumber, feedback)) co_return;
    // One leftover on either side is enough for this route, as in 20 + 13 with step 10. It must
    // return afterwards: GatherTensAndOnesAsync calls the scene's Answer itself, and falling
    // through would gather and answer a second time.
    if (!m_leftOneSpriteButtons.empty() || !m_rightOneSpriteButtons.empty()) {
        co_await GatherTensAndOnesAsync(context);
        co_return;
    }
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_leftSpriteButtons);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_rightSpriteButtons);
    std::vector<SpriteButtonWithNumberSimple*> pictures = CountingChoice::Concat({m_leftSpriteButtons, m_rightSpriteButtons});
    // Counted at the fast pace only beyond ten pictures, whatever pace the other screens use.
    const int places = context->totalNumber / context->step;
    const NumberEffectSpeedType speed = places > 10 ? NumberEffectSpeedType::FAST : NumberEffectSpeedType::DEFAULT;
    // The pictures list is moved away and must not be used after this call. The scene goes along
    // with it, and no Answer call follows here, unlike on the tens-and-ones route.
    co_await NumberAdditionSharedSteps::GatherCountAndAnswerAsync(
        this, context->scene, std::move(pictures),
        {m_tweenFadeInOneShot.Get(), nullptr, places, m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing,
         m_correctSpriteButtonScale, speed, context->step});
}

// Runs only after an accepted answer with at least one single one on screen. The member lists keep
// their contents; the gather struct holds joined lists, left group before right.
Platform::Task<> NumberAddition2Digit42Controller::GatherTensAndOnesAsync(std::shared_ptr<Context> context) {
    // The tens gather into a block of their own, the ones into theirs under it; counted tens first.
    NumberTensAndOnes::Gather gather;
    gather.frame = m_tweenFadeInOneShot.Get();
    gather.columns = m_correctSpriteButtonColumn;
    gather.tenParent = m_correctTenSpriteButtonParent.Get();
    gather.tens = CountingChoice::Concat({m_leftSpriteButtons, m_rightSpriteButtons});
    gather.tenSpacing = m_correctSpriteButtonLayoutSpacing;
    gather.tenScale = m_correctSpriteButtonScale;
    gather.oneParent = m_correctOneSpriteButtonParent.Get();
    gather.ones = CountingChoice::Concat({m_leftOneSpriteButtons, m_rightOneSpriteButtons});
    gather.oneSpacing = m_correctOneSpriteButtonLayoutSpacing;
    gather.oneScale = m_correctOneSpriteButtonScale;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Gathering is awaited before counting starts, so the pictures are counted in their new
    // blocks. The same gather is read again for the count, so it must not be moved into this call.
    co_await NumberTensAndOnes::GatherAsync(this, gather);
    // The step is the worth of one tens picture. For 23 + 14 with step 10 there are 3 tens and 7
    // ones, so the count reaches 30 on the tens and goes on to 37.
    co_await NumberTensAndOnes::CountAsync(this, *context->scene, gather.tens, gather.ones, context->step);
    // This screen has no separate result box, so the keypad itself plays the correct animation.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_numberKeypad.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit42
