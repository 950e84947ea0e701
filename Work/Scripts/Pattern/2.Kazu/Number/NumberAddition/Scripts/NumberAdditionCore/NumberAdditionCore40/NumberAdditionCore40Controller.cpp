/*
 * Shows a total as a grid of pictures and, once the missing part is written correctly, splits the
 * grid in two and counts both parts. The three setup overloads narrow down to the one that takes
 * plain numbers, which builds the pictures, the title and the handwriting canvas. The canvas gets
 * a callback into OnPlayCorrectAsync, which runs the split and the formula's jumps together and
 * then counts left and right in turn. An AnswerContext made during setup carries the pictures and
 * grid positions over to that later animation.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore40/NumberAdditionCore40Controller.h"
#include <string>
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore40 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore40Controller, NumberAdditionCore40Controller);

namespace {

// The part's places on the grid; a part of one picture stands centred.
std::vector<glm::vec2> PartTargets(const std::vector<glm::vec2>& positions, size_t count) {
    // Both parts start again at the first cell: with a total of 5 split into 3 and 2, the left
    // part takes cells 0 to 2 and the right part cells 0 and 1. The count must not exceed the
    // number of positions.
    std::vector<glm::vec2> out(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(count));
    // An empty part has a count of 0 and skips this, so the first element is not touched when
    // there is none.
    if (count == 1) out[0].x = 0;
    return out;
}
}  // namespace

Platform::Task<> NumberAdditionCore40Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Held in this coroutine's frame until the awaited setup is done.
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, problem);
}

Platform::Task<> NumberAdditionCore40Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    // Not a coroutine: the three numbers are read out here and passed by value, so the record is
    // not needed once this call has returned.
    return SetupAsync(setupData, patternMaster.LeftNumber(), patternMaster.RightNumber(), patternMaster.TotalNumber());
}

Platform::Task<> NumberAdditionCore40Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int totalNumber) {
    // Copies: the caller's records need not outlive the picture load, and the canvas reads the setup data last.
    const WorkMixPatternSetupData data = setupData;
    // Checked before anything on screen changes. 3 and 4 with a total of 8 throws, while a part of
    // 0 is allowed. Since neither part is negative and they add up to the total, the split of the
    // picture list below stays within its bounds.
    if (leftNumber < 0 || rightNumber < 0 || leftNumber + rightNumber != totalNumber)
        throw Platform::InvalidOperationException("layout 40: " + std::to_string(totalNumber) + " does not split into " + std::to_string(leftNumber) +
                                                  " and " + std::to_string(rightNumber));
    // Shared with the canvas callback, which runs long after this setup has finished.
    auto context = std::make_shared<AnswerContext>();
    context->correctNumber = rightNumber;
    context->leftNumber = leftNumber;
    context->rightNumber = rightNumber;
    context->totalNumber = totalNumber;
    context->workMixScene = data.WorkMixScene();

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    CountingChoice::ShowNumber(m_totalNumberText.Get(), totalNumber);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), leftNumber);

    // The positions of the whole grid are kept, because the split later reuses the first of them
    // as targets for both parts.
    context->layoutPositions = LayoutPositionCalculator::GetPositions(totalNumber, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    std::vector<SpriteButtonWithNumberSimple*> pictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), totalNumber, m_totalSpriteButtonParent.Get(), context->layoutPositions);
    // The pictures are cut in grid order: with a total of 5 and a left number of 2, pictures 0 and
    // 1 go left and 2 to 4 go right. A left number of 0 gives an empty left list.
    context->leftSpriteButtons.assign(pictures.begin(), pictures.begin() + leftNumber);
    context->rightSpriteButtons.assign(pictures.begin() + leftNumber, pictures.end());

    // Rounds up to whole rows: 7 pictures in 2 columns give 6 / 2 + 1 = 4 rows, and so do 8. The
    // column count must not be 0.
    const int rows = (totalNumber - 1) / m_spriteButtonColumn + 1;
    // Raises the formula by half the grid's height, so it moves up as rows are added: 4 rows at a
    // spacing of 1.2 put it at 2.4.
    Sorvel::NodeExtensionMethods::SetLocalPositionY(m_formulaBase.Get(), m_spriteButtonLayoutSpacing.y * static_cast<float>(rows) * 0.5f);

    SpriteButtonWithNumberSimpleExtensionMethods::Setup(pictures, picture.sprite);
    // Under the parts' parents the grid looks unchanged until the right answer splits it.
    for (SpriteButtonWithNumberSimple* p : context->leftSpriteButtons) Sorvel::NodeExtensionMethods::SetParent(p->GetNode(), m_leftSpriteButtonParent.Get());
    for (SpriteButtonWithNumberSimple* p : context->rightSpriteButtons) Sorvel::NodeExtensionMethods::SetParent(p->GetNode(), m_rightSpriteButtonParent.Get());

    // The title names the total and the left number but not the right number, which is what the
    // child has to write.
    WorkKindTitle::Set(data, "NumberAdditionCore40",
                       {{"total", std::to_string(totalNumber), CountingChoice::NumberVoice(totalNumber)}, {"left", std::to_string(leftNumber), CountingChoice::NumberVoice(leftNumber)}});

    // Holding the context by value keeps the picture lists and positions alive until the right
    // answer is written.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    // The canvas is set up last, when the pictures and lists its callback uses are in place.
    co_await Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, context->correctNumber, std::move(onPlayCorrect));
}

// Plays the whole explanation in order; it takes the context by value so the lists outlast each
// await.
Platform::Task<> NumberAdditionCore40Controller::OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context) {
    Platform::Component* question =
        Handwriting::ShowWrittenAnswer(this, context->workMixScene, m_questionText.Get(), context->correctNumber);
    m_tweenSpriteCorrect->PlayAnswer(true);
    co_await CountingChoice::CorrectDelayAsync(this);

    std::vector<Platform::Task<>> together;
    together.push_back(PlayAsync1(context));
    together.push_back(PlayAsync2(context));
    // The split of the grid and the jumps of the total and the equal sign overlap. Counting waits
    // for both, so it does not begin while pictures are still moving.
    co_await Platform::WhenAll(std::move(together));

    // From here the order follows the formula as it is read: the left pictures, the left number,
    // the word between the parts, then the right pictures.
    co_await CountingChoice::CountUpAsync(this, context->leftSpriteButtons, NumberEffectSpeedType::DEFAULT);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_andText->AsComponent(), WorkTexts::Shipped("formula.and").voice);
    co_await CountingChoice::CountUpAsync(this, context->rightSpriteButtons, NumberEffectSpeedType::DEFAULT);
    // The written number is marked correct after the right pictures have been counted, as the
    // count is what confirms it.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await CountingChoice::CorrectDelayAsync(this);
}

// Moves both parts within one sequence, so a single await covers the whole split.
Platform::Task<> NumberAdditionCore40Controller::PlayAsync1(std::shared_ptr<AnswerContext> context) {
    Platform::Sequence sequence = Platform::Sequence::Create();
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(context->leftSpriteButtons),
                                                PartTargets(context->layoutPositions, context->leftSpriteButtons.size()));
    // The right part aims at the first cells too, not at its old places in the grid. Its pictures
    // hang under their own parent, which is what sets them apart from the left part.
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(context->rightSpriteButtons),
                                                PartTargets(context->layoutPositions, context->rightSpriteButtons.size()));
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
}

// Runs beside PlayAsync1, but its own two jumps follow one another: the equal sign waits until the
// total's jump has ended.
Platform::Task<> NumberAdditionCore40Controller::PlayAsync2(std::shared_ptr<AnswerContext> context) {
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_totalNumberText->AsComponent(), context->totalNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore40
