/*
 * Sets up a take-away round and plays its explanation after the right tap. Setup draws the
 * problem, lays pictures and silhouettes out from one list of positions, and clones a button for
 * each choice. A tap starts AnswerAsync, which reaches the numbers, voices and pictures through
 * the Context shared with setup. The judging comes first, and just a right answer goes on to the
 * taking away, the count of what remains and the closing.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/NumberSubtractRemain1/NumberSubtractRemain1Controller.h"
#include <algorithm>
#include <utility>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/NumberAdditionMany1/NumberAdditionMany1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractPictureButtons.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"

namespace MyProject::NumberSubtractRemain::NumberSubtractRemain1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractRemain1Controller, NumberSubtractRemain1Controller);

namespace {
namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;
}  // namespace

// Held by shared_ptr because the button callbacks use it after SetupAsync has ended. The order of
// leftPictures matters: its first correctNumber entries remain and its last rightNumber entries
// are taken.
struct NumberSubtractRemain1Controller::Context {
    IWorkMixScene* scene = nullptr;
    int leftNumber = 0;
    int rightNumber = 0;
    int correctNumber = 0;
    CountingChoice::Pictures leftPictures;
    CountingChoice::Pictures rightPictures;
    // The row's voices of the explanation.
    std::string karaVoice;
    std::string torutoVoice;
    std::string remainVoice;
};

Platform::Task<> NumberSubtractRemain1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A picture button of none has nothing to show, so the problem takes some and leaves some; the
    // rows are checked on every setup, naming a task whose left number has no such problem.
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    auto context = std::make_shared<Context>();
    const WorkRow& row = setupData.Row();
    // Read during setup so that the explanation can use the voices later without holding on to
    // setupData.
    context->karaVoice = row.String("kara_voice");
    context->torutoVoice = row.String("toruto_voice");
    context->remainVoice = row.String("remain_voice");
    context->scene = setupData.WorkMixScene();
    context->leftNumber = problem.LeftNumber();
    context->rightNumber = problem.RightNumber();
    context->correctNumber = problem.ResultNumber();
    // 1 and 2 for a group of 2, else the answer and one neighbour below the group.
    const std::vector<int> choices = NumberAdditionMany::NumberAdditionMany1::ChoiceNumbers(context->leftNumber, context->correctNumber);
    // The sprite is awaited before this method creates its first button, so pictures, silhouettes
    // and choices can all be given the same one.
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this, CountingChoice::PictureSize::SmallWidth);

    // One position for each picture of the whole group, used three times below. For 5 take away 2,
    // pictures stand on all five places and silhouettes on the fourth and fifth. Counting back
    // from the end needs rightNumber to be no larger than leftNumber.
    const std::vector<glm::vec2> positions =
        LayoutPositionCalculator::GetPositions(context->leftNumber, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    context->leftPictures =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), context->leftNumber, m_leftNumberParent.Get(), positions);
    // The taken ones are the last places, in place order.
    context->rightPictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_silhouetteButtonSource.Get(), context->rightNumber, m_rightNumberParent.Get(),
        std::vector<glm::vec2>(positions.end() - context->rightNumber, positions.end()));
    Sprites::Setup(context->leftPictures, picture.sprite);
    Sprites::Setup(context->rightPictures, picture.sprite);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), context->leftNumber);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), context->rightNumber);
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->leftPictures, true);
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->rightPictures, false);

    // A button's pictures stand on the group's first places.
    NumberSubtractPictureButtons::Clone(
        m_numberSpriteButtonSource.Get(), choices, m_numberSpriteButtonLayoutSpacing,
        [positions](int number) {
            // The lower of the two counts keeps the range inside the list, even for a choice above
            // the group size. For a group of 5, choice 3 gives the first three places. The lambda
            // owns a copy of positions, so it does not depend on this method's local.
            return std::vector<glm::vec2>(positions.begin(), positions.begin() + std::min<size_t>(static_cast<size_t>(number), positions.size()));
        },
        picture.sprite, [this, context](NumberSpriteButton* button, int number) { AnswerAsync(context, button, number).Forget(); });

    NumberSubtractRowPicker::SetNumbersTitle(setupData, context->leftNumber, context->rightNumber);
}

Platform::Task<> NumberSubtractRemain1Controller::AnswerAsync(std::shared_ptr<Context> context, NumberSpriteButton* button, int number) {
    // Held until the coroutine ends, so it covers the judging, the whole explanation and the
    // closing.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    // Copies of the two lists, since groups is moved into JudgeAsync while the Context's own lists
    // are needed again for the explanation.
    std::vector<NumberSubtractPictureButtons::Pictures> groups{context->leftPictures, context->rightPictures};
    if (!co_await NumberSubtractPictureButtons::JudgeAsync(this, scene, button, number, context->correctNumber, std::move(groups))) co_return;

    // Bundles the texts on the screen with this row's voices. The texts are pointers to scene
    // components and the voices are copies of the Context's strings.
    const NumberSubtractRemainTakeAway::Sentence sentence{m_leftNumberText.Get(), m_karaText.Get(),      m_rightNumberText.Get(),
                                                          m_torutoText.Get(),     context->karaVoice, context->torutoVoice};
    co_await NumberSubtractRemainTakeAway::ReadAndTakeAwayAsync(this, sentence, context->leftPictures, context->rightPictures, context->leftNumber,
                                                                context->rightNumber);
    // The taking away shrinks the last rightNumber pictures, so those left are at the front. For 5
    // take away 2, these are the first three. This holds as long as correctNumber equals
    // leftNumber minus rightNumber.
    const CountingChoice::Pictures remaining(context->leftPictures.begin(), context->leftPictures.begin() + context->correctNumber);
    // The tapped button was cloned with places for the same number, so its pictures and the
    // remaining ones can be played side by side as equal amounts.
    co_await Sprites::PlaySequenceFastAllAsync(Sprites::AsItems(button->SpriteButtons()), this, Sprites::AsItems(remaining));
    // Comes last, as the sentence about the remainder makes sense only once the taken pictures are
    // gone and the rest have been counted.
    co_await NumberSubtractPictureButtons::CloseAsync(this, scene, button, context->remainVoice, "Button/Remain");
}

}  // namespace MyProject::NumberSubtractRemain::NumberSubtractRemain1
