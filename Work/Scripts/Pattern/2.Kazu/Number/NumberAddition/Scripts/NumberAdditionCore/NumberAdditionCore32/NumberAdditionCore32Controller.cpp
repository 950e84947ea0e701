/*
 * Runs a how-many-more task: it lays out the total's pictures and the left number's pictures on
 * matching places, offers choice buttons, and on the right answer reads the sentence and counts
 * the unpartnered pictures. The row-based setup draws the problem and hands it to the longer
 * overload, which loads the pictures, builds both groups and gives every choice button a callback
 * into AnswerAsync. A Context made for each setup carries the numbers, the choices and the extra
 * pictures from building to answering.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore32/NumberAdditionCore32Controller.h"
#include <string>
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHowManyMoreRead.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHundredPictures.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionStep.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionScreenPlace.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore32 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore32Controller, NumberAdditionCore32Controller);

// State of one task, shared between the setup and the answer callbacks. The scene and the picture
// pointers in it are plain pointers that the context doesn't own.
struct NumberAdditionCore32Controller::Context {
    std::vector<int> choiceNumbers;
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
    int totalNumber = 0;
    int leftNumber = 0;
    // The total's pictures past the last left picture, which are counted aloud after a correct
    // answer. They are bundles or whole steps here, and single ones in the next list.
    std::vector<SpriteButtonWithNumberSimple*> extraSpriteButtons;
    std::vector<SpriteButtonWithNumberSimple*> extraOneSpriteButtons;
    NumberEffectSpeedType numberEffectSpeedType{};
    int step = 1;
};

// The step and the picture source come from the same row and must reach the drawability check, the
// choices and the layout unchanged, since each of them divides the numbers accordingly.
Platform::Task<> NumberAdditionCore32Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    NumberAdditionScreenPlace::Place(GetNode(), row);
    const int step = NumberAdditionStep::Of(row);
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    const NumberAdditionHundredPictures::Source source = NumberAdditionHundredPictures::SourceOf(row);
    // The left number's ones stand over the total's first ones only while the sum keeps its tens.
    NumberAdditionStep::CheckDrawable(setupData, problem.LeftNumber(), problem.RightNumber(), step,
                                      source == NumberAdditionHundredPictures::Source::TensAndOnes);
    co_await SetupAsync(setupData, problem, ChoiceNumbers(row, problem), NumberAdditionRowPicker::Speed(row), step, source);
}

// Works in picture counts and scales back at the end, so the choices lie a whole step apart: a
// right number of 30 with step 10 is created around 3 and comes back as 30. With bundles and
// single ones the step here is 1, so a right number of 5 stays 5 rather than being cut to 0 by the
// division.
std::vector<int> NumberAdditionCore32Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    // Counted in the pictures the answer is: single ones beside bundles, else whole steps.
    const int step = NumberAdditionHundredPictures::SourceOf(row) == NumberAdditionHundredPictures::Source::TensAndOnes ? 1 : NumberAdditionStep::Of(row);
    // The row's "choices_below" is passed on undivided, so it is a limit in steps and not in the
    // numbers shown on the buttons.
    std::vector<int> choices = ChoiceNumbersCreator::Create(problem.RightNumber() / step, 5, row.Int("choices_below"), 3, 0);
    for (int& choice : choices) choice *= step;
    return choices;
}

Platform::Task<> NumberAdditionCore32Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster,
                                                            std::vector<int> choiceNumbers, NumberEffectSpeedType numberEffectSpeedType, int step,
                                                            NumberAdditionHundredPictures::Source source) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    // The numbers and the scene are copied out of the reference parameters before the first
    // co_await. Everything after a suspension reads the context or the copied record, so the
    // caller's objects may be gone by then; keep new code below to that rule.
    auto context = std::make_shared<Context>();
    context->choiceNumbers = std::move(choiceNumbers);
    context->correctNumber = patternMaster.RightNumber();
    context->scene = setupData.WorkMixScene();
    context->totalNumber = patternMaster.TotalNumber();
    context->leftNumber = patternMaster.LeftNumber();
    context->numberEffectSpeedType = numberEffectSpeedType;
    context->step = step;

    // The two things: (name, voice) of the total's and of the left number's, and their pictures.
    std::vector<std::pair<std::string, std::string>> things;
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // Index 0 belongs to the total and index 1 to the left number, in step with things and
    // sprites. The entries stay null unless the picture source supplies single ones.
    std::vector<std::shared_ptr<Platform::Sprite>> oneSprites(2);
    if (source != NumberAdditionHundredPictures::Source::Catalogue) {
        const bool withOne = source == NumberAdditionHundredPictures::Source::TensAndOnes;
        std::vector<NumberAdditionHundredPictures::Picture> pictures = co_await NumberAdditionHundredPictures::ChooseAsync(this, data, 2, withOne);
        for (NumberAdditionHundredPictures::Picture& picture : pictures) {
            things.emplace_back(picture.name, picture.voiceFileName);
            // The size of sprites serves as the index of the current picture, so this line must
            // run before the push_back below. Swapped, the first single one would land in slot 1
            // and the second past the end.
            oneSprites[sprites.size()] = std::move(picture.one);
            sprites.push_back(std::move(picture.ten));
        }
    } else {
        std::vector<const CommonSpriteMaster*> candidates;
        for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
            if (row.IsUseWorkNumber() && row.IsSmall()) candidates.push_back(&row);
        const std::vector<const CommonSpriteMaster*> rows = UsedCommonSpriteManager::UnusedElementsAtRandom(candidates, 2);
        // Both the layout and the title index entries 0 and 1 later, so a shorter list has to stop
        // here.
        if (rows.size() < 2) throw Platform::InvalidOperationException("two number pictures are needed, the catalogue has " + std::to_string(rows.size()));
        for (const CommonSpriteMaster* row : rows) things.emplace_back(row->Name(), row->VoiceFileName());
        // From here on sprites and things are paired by index alone, so the pictures must stay in
        // the order of rows.
        sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(rows), this);
    }

    // Splits each number into whole pictures and a remainder. With step 10, a total of 28 and a
    // left number of 23 give 2 and 2 bundles with 8 and 3 single ones; 70 and 40 give 7 and 4
    // bundles with no ones. The step must not be 0. The check below compares the two parts
    // separately, so 32 and 17 are refused although 17 is smaller: 7 ones can't be paired with 2.
    const int totalPictures = context->totalNumber / step;
    const int leftPictures = context->leftNumber / step;
    const int totalOnes = context->totalNumber % step;
    const int leftOnes = context->leftNumber % step;
    // Each left picture stands over a total picture of its own.
    if (leftOnes > totalOnes || leftPictures > totalPictures)
        throw Platform::ArgumentOutOfRangeException(std::to_string(context->leftNumber) + " has more pictures than " + std::to_string(context->totalNumber));
    // Both groups share one scale, so each left picture stays over its total picture.
    const glm::vec2 spacing = m_wideSpriteButtonLayoutSpacing.x > 0.0f ? m_wideSpriteButtonLayoutSpacing
                                                                       : glm::vec2(m_spriteButtonLayoutSpacing, m_spriteButtonLayoutSpacing);
    const float scale = CountingChoice::FitGroup(m_totalNumberParent.Get(), totalPictures, m_spriteButtonColumn, spacing, m_spriteButtonGroupArea);
    if (Platform::Node* left = m_leftNumberParent.Get()) left->SetLocalScale({scale, scale, left->LocalScale().z});
    // One list of places serves both groups. It is computed with the total's count, because a grid
    // made for the left count could be centred or broken into rows differently and the partners
    // would no longer face each other.
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(totalPictures, m_spriteButtonColumn, spacing);
    m_totalSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), totalPictures,
                                                                                     m_totalNumberParent.Get(), positions);
    // Taking the first leftPictures places is within range because of the check above.
    m_leftSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), leftPictures, m_leftNumberParent.Get(),
        std::vector<glm::vec2>(positions.begin(), positions.begin() + leftPictures));
    // What remains after the partnered pictures: for 70 and 40 in tens, the last 3 of the 7
    // bundles. It is empty when both numbers have equally many whole pictures.
    context->extraSpriteButtons.assign(m_totalSpriteButtons.begin() + leftPictures, m_totalSpriteButtons.end());
    // What is less than a picture's worth: single ones on a grid of their own, the left number's over
    // the total's first ones.
    if (totalOnes + leftOnes > 0 && !m_oneSpriteButtonSource.Get())
        throw Platform::InvalidOperationException("the how-many-more screen shows no single ones, and " + std::to_string(context->totalNumber) + " has some");
    // When there are no ones, the calls below still run with a count of 0, possibly with a null
    // source and null parents, since the check above demands a source only when there is something
    // to show.
    const std::vector<glm::vec2> onePositions = LayoutPositionCalculator::GetPositions(totalOnes, m_oneSpriteButtonColumn, m_oneSpriteButtonLayoutSpacing);
    m_totalOneSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_oneSpriteButtonSource.Get(), totalOnes,
                                                                                        m_totalOneNumberParent.Get(), onePositions);
    m_leftOneSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_oneSpriteButtonSource.Get(), leftOnes, m_leftOneNumberParent.Get(),
        std::vector<glm::vec2>(onePositions.begin(), onePositions.begin() + leftOnes));
    // For 28 and 23 these are the last 5 of the 8 ones, which together make the right number.
    context->extraOneSpriteButtons.assign(m_totalOneSpriteButtons.begin() + leftOnes, m_totalOneSpriteButtons.end());
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_totalOneSpriteButtons, oneSprites[0]);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_leftOneSpriteButtons, oneSprites[1]);

    Sorvel::TextExtensionMethods::SetText(m_totalNumberText.Get(), context->totalNumber);
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), context->leftNumber);
    // The same index order as in things, so the title names the total's picture first and the left
    // number's second.
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_totalSpriteButtons, sprites[0]);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_leftSpriteButtons, sprites[1]);
    // Each row comes in as one: its bundles, then its single ones.
    const std::vector<SpriteButtonWithNumberSimple*> totalRow = CountingChoice::Concat({m_totalSpriteButtons, m_totalOneSpriteButtons});
    const std::vector<SpriteButtonWithNumberSimple*> leftRow = CountingChoice::Concat({m_leftSpriteButtons, m_leftOneSpriteButtons});
    // A row may have nothing to bring in, as the left one does when the left number is 0, and the
    // tween is then skipped.
    if (!totalRow.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(totalRow, true);
    if (!leftRow.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(leftRow, false);

    // Each callback holds the context by shared_ptr, which keeps it alive after this coroutine has
    // ended, while the controller itself is held as a plain pointer. The index handed to the
    // callback is used to look up the same choiceNumbers the buttons were made from, so that list
    // must not be reordered afterwards.
    m_numberButtons = NumberAdditionSharedSteps::MakeChoiceButtons(
        m_numberButtonSource.Get(), context->choiceNumbers, CloneExtensionMethods::kNoColumnLimit, m_numberButtonLayoutSpacing,
        [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); }, false);

    WorkKindTitle::Set(data, "NumberAdditionCore32",
                       {{"picture", things[0].first, things[0].second}, {"other_picture", things[1].first, things[1].second}});
}

// The context is taken by value, so the coroutine frame keeps its own share of it across every
// wait. A wrong choice ends early and leaves the question text as it was; a right one plays the
// whole closing sequence before telling the scene.
Platform::Task<> NumberAdditionCore32Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // A local of the coroutine, so it lives through all the waits below until the coroutine
    // returns, on a miss as well as after the full sequence.
    auto block = TapBlocker::Block("NumberAdditionCore32.Answer");
    const int number = context->choiceNumbers[static_cast<size_t>(index)];
    VoiceUtils::Play(this, number, context->scene);
    const bool isCorrect = number == context->correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    // All four groups react to either result; a group without pictures just passes an empty list.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_totalSpriteButtons, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_leftSpriteButtons, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_totalOneSpriteButtons, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_leftOneSpriteButtons, isCorrect);
    Platform::Component* question = m_questionText->AsComponent();
    // Reports the miss without waiting, so the block ends with this return and another choice can
    // be tapped.
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(question);
        context->scene->Miss();
        co_return;
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The chosen number replaces the question text. It has to be set before the effects below,
    // because question is the component of that same text and they would otherwise play on the old
    // content.
    Sorvel::TextExtensionMethods::SetText(m_questionText.Get(), number);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await NumberAdditionCore::HowManyMore::ReadSentenceAsync(m_totalNumberText.Get(), context->totalNumber, m_haText.Get(), m_leftNumberText.Get(),
                                                                context->leftNumber, m_yoriText.Get());
    // The extra bundles by the step, the extra single ones by one; an addition that keeps its tens has only the latter.
    if (!context->extraSpriteButtons.empty())
        co_await CountingChoice::CountUpAsync(this, context->extraSpriteButtons, context->numberEffectSpeedType, context->step);
    // With 28 and 23 in tens the bundle list is empty and this counts five ones; with 70 and 40
    // this list is empty and the count above covers three bundles. When the right number is 0 both
    // are skipped.
    if (!context->extraOneSpriteButtons.empty())
        co_await CountingChoice::CountUpAsync(this, context->extraOneSpriteButtons, context->numberEffectSpeedType);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(question);
    VoicePlayer::Play(this, WorkTexts::Shipped("how_many_more.more").voice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_ooiText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last so that the scene hears of the answer after the reading, the count and the
    // closing voice have been started and waited for in turn.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore32
