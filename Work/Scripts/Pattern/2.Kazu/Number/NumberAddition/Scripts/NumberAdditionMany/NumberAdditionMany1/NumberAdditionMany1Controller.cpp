/*
 * Runs a how-many-more screen: one row of pictures for the total, a second row for the left
 * number, and number buttons holding the pictures that could fill the gap. SetupAsync draws the
 * problem, loads two pictures, lays out rows and buttons, and gives each button a callback into
 * AnswerAsync. A wrong tap counts a miss and ends there; a right one reads the sentence, slides
 * the button's pictures into the second row, counts them, and reports the answer. Both methods
 * compute the same grid positions from the total, and the gathering step relies on that match.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/NumberAdditionMany1/NumberAdditionMany1Controller.h"
#include <algorithm>
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EnumerableExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SortingGroup.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHowManyMoreRead.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/Common/NumberAdditionManyPicks.h"

namespace MyProject::NumberAdditionMany::NumberAdditionMany1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionMany1Controller, NumberAdditionMany1Controller);


namespace {
// Drawn over both rows while they slide into the second one.
constexpr int kSlidingSortingOrder = 10;
}  // namespace

// A total of 2 gets its own fixed pair, 1 and 2 in random order, whatever the right answer is;
// larger totals go through the common creator.
std::vector<int> ChoiceNumbers(int totalNumber, int correctNumber) {
    if (totalNumber == 2) {
        std::vector<int> choices{1, 2};
        Sorvel::EnumerableExtensionMethods::Shuffle(choices);
        return choices;
    }
    return ChoiceNumbersCreator::Create(correctNumber, 3, totalNumber, 2, 0);
}

// Answer rule passed to PickProblem, which applies it to the additions of the task's totals. It
// builds a trial set of choices and looks for the right number in it: 1 + 1 passes with choices 1
// and 2, while 2 + 0 fails because 0 is not offered.
bool ChoicesHoldTheAnswer(const WorkNumberAddition1PatternMaster& problem) {
    const std::vector<int> choices = ChoiceNumbers(problem.TotalNumber(), problem.RightNumber());
    return std::find(choices.begin(), choices.end(), problem.RightNumber()) != choices.end();
}

// What a tap needs to know about the running task. The button callbacks share ownership of it, so
// it outlives SetupAsync; the scene is a plain pointer that it does not own.
struct NumberAdditionMany1Controller::Context {
    IWorkMixScene* scene = nullptr;
    int totalNumber = 0;
    int leftNumber = 0;
    int correctNumber = 0;
};

Platform::Task<> NumberAdditionMany1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    const WorkNumberAddition1PatternMaster problem = PickProblem(data, &ChoicesHoldTheAnswer);
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->totalNumber = problem.TotalNumber();
    context->leftNumber = problem.LeftNumber();
    context->correctNumber = problem.RightNumber();
    const std::vector<int> choices = ChoiceNumbers(context->totalNumber, context->correctNumber);

    std::vector<const CommonSpriteMaster*> candidates;
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.IsUseWorkNumber() && row.IsSmallWidth()) candidates.push_back(&row);
    // The order matters from here on: the first picture is used for the total row and the choice
    // buttons, the second for the left number's row.
    const std::vector<const CommonSpriteMaster*> rows = UsedCommonSpriteManager::UnusedElementsAtRandom(candidates, 2);
    // Must come before the layout, which reads sprites[0] and sprites[1].
    if (rows.size() < 2) throw Platform::InvalidOperationException("two narrow number pictures are needed, the catalogue has " + std::to_string(rows.size()));
    const auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(rows), this);

    // One place per picture of the total. The second row reuses the first leftNumber of them, so
    // its pictures line up under the same grid; this needs leftNumber to be no larger than the
    // total.
    const std::vector<glm::vec2> positions =
        LayoutPositionCalculator::GetPositions(context->totalNumber, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    // Back to front, so that a button's pictures fill the grid from its end. With 4 + 3 = 7 the
    // second row covers places 0 to 3, and the button for 3 gets places 6, 5 and 4.
    const std::vector<glm::vec2> reversed(positions.rbegin(), positions.rend());
    m_totalSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), context->totalNumber,
                                                                                     m_totalNumberParent.Get(), positions);
    m_leftSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), context->leftNumber, m_leftNumberParent.Get(),
        std::vector<glm::vec2>(positions.begin(), positions.begin() + context->leftNumber));
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_totalSpriteButtons, sprites[0]);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_leftSpriteButtons, sprites[1]);
    CountingChoice::ShowNumber(m_totalNumberText.Get(), context->totalNumber);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), context->leftNumber);
    if (!m_totalSpriteButtons.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(m_totalSpriteButtons, true);
    // A left number of 0 leaves this row empty, and the entry tween is then skipped.
    if (!m_leftSpriteButtons.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(m_leftSpriteButtons, false);

    m_choiceButtons = CloneExtensionMethods::Clone(m_numberSpriteButtonSource.Get(), static_cast<int>(choices.size()), 1,
                                                   glm::vec2(m_numberSpriteButtonLayoutSpacing));
    // The button in the scene serves only as the template, so it is hidden once the copies exist.
    m_numberSpriteButtonSource->GetNode()->SetActive(false);
    for (size_t k = 0; k < m_choiceButtons.size(); ++k) {
        // The callback captures the button pointer and number by value and shares the context.
        // AnswerAsync is started without being awaited, as a tap handler has nothing to wait for
        // it. The count of places is capped at the grid size, so a number above the total cannot
        // read past the end.
        NumberSpriteButton* button = m_choiceButtons[k];
        const int number = choices[k];
        // The places at the end of the grid, the ones the second row leaves free.
        button->Setup(number, std::vector<glm::vec2>(reversed.begin(), reversed.begin() + std::min<size_t>(static_cast<size_t>(number), reversed.size())),
                      sprites[0], [this, context, button, number] { AnswerAsync(context, button, number).Forget(); });
    }

    // Uses the same indexes as the rows above, so the title names the total's picture first and
    // the left number's picture second.
    data.SetRowTitle({{"picture", rows[0]->Name(), rows[0]->VoiceFileName()}, {"other_picture", rows[1]->Name(), rows[1]->VoiceFileName()}});
}

// Takes the context by value, so this coroutine keeps it alive through its awaits. The steps after
// a right answer depend on their order: the pictures must have arrived before they are counted,
// and the scene hears of the answer last.
Platform::Task<> NumberAdditionMany1Controller::AnswerAsync(std::shared_ptr<Context> context, NumberSpriteButton* button, int number) {
    // Stays in the coroutine frame until the method returns: briefly on a miss, through the whole
    // sequence on a right answer.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    const bool isCorrect = number == context->correctNumber;
    CountingChoice::PlayNumberAndChime(this, scene, number, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_totalSpriteButtons, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_leftSpriteButtons, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // Returns without calling Answer or touching the layout, so the task stays open with its
    // buttons in place.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await NumberAdditionCore::HowManyMore::ReadSentenceAsync(m_totalNumberText.Get(), context->totalNumber, m_haText.Get(), m_leftNumberText.Get(),
                                                                context->leftNumber, m_yoriText.Get());

    // The button's pictures in grid order join the second row, each at the place it stands over.
    CountingChoice::Gather gather;
    gather.parent = m_leftNumberParent.Get();
    // The button received its places from the end of the grid, so its pictures are reversed to run
    // forward: 6, 5, 4 becomes 4, 5, 6.
    gather.pictures.assign(button->SpriteButtons().rbegin(), button->SpriteButtons().rend());
    const std::vector<glm::vec2> positions =
        LayoutPositionCalculator::GetPositions(context->totalNumber, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    // The places the second row leaves free, in grid order. For 4 + 3 = 7 these are 4, 5 and 6,
    // one for each picture, because the right answer is the total minus the left number.
    gather.targets.assign(positions.begin() + context->leftNumber, positions.end());
    // Raised before the slide starts; otherwise the moving pictures could pass behind those
    // already in the rows.
    for (SpriteButtonWithNumberSimple* picture : gather.pictures)
        for (Platform::SortingGroup* group : picture->GetNode()->GetComponentsInChildren<Platform::SortingGroup>(true))
            group->SetSortingOrder(kSlidingSortingOrder);
    co_await CountingChoice::GatherAsync(this, gather);
    // Counts only the pictures that have just joined, in grid order, so the count ends on the
    // answer and not on the total.
    co_await CountingChoice::CountUpAsync(this, gather.pictures, NumberEffectSpeedType::DEFAULT);

    // The hop holds the short pause itself.
    if (Platform::Node* numeral = button->GetNode()->Find("Numeral"))
        co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(numeral->GetComponent<Platform::TextBase>()->AsComponent());
    else co_await WorkMixConst::DelayCorrectSecondsShort(this);
    VoicePlayer::Play(this, WorkTexts::Shipped("how_many_more.more").voice);
    // This label is optional: a button without the node just skips the effect.
    if (Platform::Node* ooi = button->GetNode()->Find("Button/ooi")) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(ooi->GetComponent<Platform::TextBase>()->AsComponent());
    co_await CountingChoice::CorrectDelayAsync(this);
    // Reached only on the right answer, after every effect above has been played or awaited.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionMany::NumberAdditionMany1
