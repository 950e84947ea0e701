/*
 * Setup lays both groups on one grid sized for the larger number, then clones choice buttons whose
 * own pictures use the last places of that same grid. A tap leads to AnswerAsync, which judges the
 * number, reads the sentence, slides the button's pictures into the smaller group's gap, counts
 * them and closes the work. The slide only lands correctly because both methods compute the grid
 * from the same count, column and spacing. The numbers travel in a shared Context, while the two
 * groups' buttons are kept as members.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew1/NumberSubtractFew1Controller.h"
#include <algorithm>
#include <utility>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SortingGroup.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHowManyMoreRead.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/NumberAdditionMany1/NumberAdditionMany1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractPictureButtons.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/Common/NumberSubtractFewPicks.h"

namespace MyProject::NumberSubtractFew::NumberSubtractFew1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractFew1Controller, NumberSubtractFew1Controller);

namespace {
// Drawn over both groups while they slide into the gap.
constexpr int kSlidingSortingOrder = 10;
}  // namespace

// One problem's values, shared by the callbacks of all choice buttons so that they outlive
// SetupAsync. With 7 of Y and 4 of X, leftNumber is 7, rightNumber is 4 and correctNumber is 3.
struct NumberSubtractFew1Controller::Context {
    // Borrowed from the setup data, not owned.
    IWorkMixScene* scene = nullptr;
    int leftNumber = 0;
    int rightNumber = 0;
    int correctNumber = 0;
    std::string fewVoice;  // the right button's word
};

Platform::Task<> NumberSubtractFew1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->leftNumber = problem.LeftNumber();
    context->rightNumber = problem.RightNumber();
    context->correctNumber = problem.ResultNumber();
    context->fewVoice = setupData.Row().String("few_voice");
    // The how-many-more rule: 1 and 2 for a larger group of 2, else at most one neighbour below it.
    const std::vector<int> choices = NumberAdditionMany::NumberAdditionMany1::ChoiceNumbers(context->leftNumber, context->correctNumber);

    // Index 0 is X, the smaller group, and index 1 is Y. The sprites and the title below use the
    // same order, so swapping it in one place would make the question name the wrong group.
    const std::vector<const CommonSpriteMaster*> xy = PickPictures(PictureSize::SmallWidth);
    const auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(xy), this);

    // The grid is sized for the larger group. X takes its first rightNumber places, which lines
    // the groups up from the left and needs rightNumber to be no more than leftNumber.
    const std::vector<glm::vec2> positions =
        LayoutPositionCalculator::GetPositions(context->leftNumber, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    // Last place first, so that a choice button can take as many places as its number from the
    // right end. With 7 and 4, the right choice of 3 takes places 6, 5 and 4, counted from 0,
    // which are the ones X leaves free.
    const std::vector<glm::vec2> reversed(positions.rbegin(), positions.rend());
    m_rightSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), context->rightNumber, m_rightNumberParent.Get(),
        std::vector<glm::vec2>(positions.begin(), positions.begin() + context->rightNumber));
    m_leftSpriteButtons =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), context->leftNumber, m_leftNumberParent.Get(), positions);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_rightSpriteButtons, sprites[0]);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_leftSpriteButtons, sprites[1]);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), context->rightNumber);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), context->leftNumber);
    // One sound for the pop-in of both groups.
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_rightSpriteButtons, false);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_leftSpriteButtons, true);

    // The last places of the grid: the right number fills exactly the X group's gap.
    NumberSubtractPictureButtons::Clone(
        m_numberSpriteButtonSource.Get(), choices, m_numberSpriteButtonLayoutSpacing,
        [reversed](int number) {
            // A choice larger than the grid gets only as many places as there are; the limit keeps
            // the range from running past the end. A wrong choice of 2 in the example covers
            // places 6 and 5 and leaves place 4 open.
            return std::vector<glm::vec2>(reversed.begin(), reversed.begin() + std::min<size_t>(static_cast<size_t>(number), reversed.size()));
        },
        sprites[0], [this, context](NumberSpriteButton* button, int number) { AnswerAsync(context, button, number).Forget(); });
    SetTitle(setupData, *xy[0], *xy[1]);
}

Platform::Task<> NumberSubtractFew1Controller::AnswerAsync(std::shared_ptr<Context> context, NumberSpriteButton* button, int number) {
    // The guard lives as long as this coroutine, so it covers the whole explanation and is also
    // released on the early return after a wrong answer.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    std::vector<NumberSubtractPictureButtons::Pictures> groups{m_rightSpriteButtons, m_leftSpriteButtons};
    // A wrong number ends here, with the groups still in place for another try. Everything below
    // may assume that number equals correctNumber.
    if (!co_await NumberSubtractPictureButtons::JudgeAsync(this, scene, button, number, context->correctNumber, std::move(groups))) co_return;
    co_await NumberAdditionCore::HowManyMore::ReadSentenceAsync(m_rightNumberText.Get(), context->rightNumber, m_haText.Get(), m_leftNumberText.Get(),
                                                                context->leftNumber, m_yoriText.Get());

    // The button's pictures in slot order join the X group, each straight above the slot it fills.
    CountingChoice::Gather gather;
    gather.parent = m_rightNumberParent.Get();
    // The button's pictures were placed from the last slot backwards, so they are read in reverse
    // to run in rising slot order: 4, 5, 6 in the example. Without this they would cross over each
    // other on the way to their targets, and the count would run from right to left.
    gather.pictures.assign(button->SpriteButtons().rbegin(), button->SpriteButtons().rend());
    const std::vector<glm::vec2> positions =
        LayoutPositionCalculator::GetPositions(context->leftNumber, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    // The places after X's own pictures. There are leftNumber − rightNumber of them, one for each
    // picture on the right button: 7 − 4 = 3.
    gather.targets.assign(positions.begin() + context->rightNumber, positions.end());
    // This comes before the slide, so the moving pictures are already on top when they pass over
    // the groups.
    for (SpriteButtonWithNumberSimple* picture : gather.pictures)
        for (Platform::SortingGroup* group : picture->GetNode()->GetComponentsInChildren<Platform::SortingGroup>(true))
            group->SetSortingOrder(kSlidingSortingOrder);
    co_await CountingChoice::GatherAsync(this, gather);
    // The count waits for the slide to end and covers only the pictures that joined, so the last
    // number spoken is the answer and not the size of the filled group.
    co_await CountingChoice::CountUpAsync(this, gather.pictures, NumberEffectSpeedType::DEFAULT);

    co_await NumberSubtractPictureButtons::CloseAsync(this, scene, button, context->fewVoice, "Button/sukunai");
}

}  // namespace MyProject::NumberSubtractFew::NumberSubtractFew1
