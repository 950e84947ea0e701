/*
 * Shows a sample row of pictures with two candidate rows under it and judges taps on the
 * candidates. Setup draws a problem, derives the two row lengths, and gives each row a callback
 * that starts the answer coroutine with its own length. A shared context carries the half, the
 * sample pictures and the buttons from setup to the answers. A wrong tap leaves that context
 * untouched, so the child can try again. The right tap moves sample and chosen pictures under one
 * parent, plays the split and the counting, and only then reports the answer to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf3/NumberHalf3Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfProblem.h"

namespace MyProject::NumberHalf::NumberHalf3 {

PLATFORM_REGISTER_COMPONENT(NumberHalf3Controller, NumberHalf3Controller);

namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;
using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

// Owned jointly by the button callbacks and by running answers, so it outlives setup. The picture
// and button pointers in it are plain and own nothing.
struct NumberHalf3Controller::Context {
    IWorkMixScene* scene = nullptr;
    int total = 0;
    int half = 0;
    Pictures samples;
    std::vector<NumberSpriteButton*> buttons;
};

std::vector<int> NumberHalf3Controller::ChoiceNumbers(int total) {
    const int half = total / 2;
    std::vector<int> choices;
    if (total == 2) {
        choices = {1, 2};
    } else {
        std::vector<int> candidates;
        // One neighbour of the half becomes the wrong row. A total of 6 has half 3 and candidates
        // 2 and 4. A total of 12 has half 6 and only 5 left, since 7 is above the limit. With no
        // candidate the list would hold the half alone.
        for (int n : {half - 1, half + 1})
            if (n >= 1 && n <= 5 && n != half) candidates.push_back(n);
        choices = Sorvel::EnumerableExtensionMethods::RandomElements(candidates, 1);
        choices.push_back(half);
    }
    return Sorvel::EnumerableExtensionMethods::Shuffle(choices);
}

Platform::Task<> NumberHalf3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    // The coroutine stores its parameter only as a reference, which may be gone after the first
    // co_await. The copy lives in the coroutine frame and is what the code after the wait uses.
    const WorkMixPatternSetupData data = setupData;
    const Problem problem = co_await ChooseAsync(this, data, TOTAL_RULE, CountingChoice::PictureSize::SmallWidth);
    context->total = problem.total;
    context->half = problem.half;
    const std::vector<int> choices = ChoiceNumbers(problem.total);

    Sorvel::TextExtensionMethods::SetText(m_sampleNumberText.Get(), problem.total);
    const std::vector<glm::vec2> row = LayoutPositionCalculator::GetPositions(problem.total, m_spriteButtonLayoutSpacing);
    context->samples = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), problem.total, row);
    Sprites::Setup(context->samples, problem.sprite);

    // One above the other; a row's pictures stand under the sample's last places.
    context->buttons = CloneExtensionMethods::Clone(m_numberSpriteButtonSource.Get(), static_cast<int>(choices.size()), 1, m_answerButtonLayoutSpacing);
    for (size_t i = 0; i < context->buttons.size(); ++i) {
        NumberSpriteButton* button = context->buttons[i];
        const int n = choices[i];
        // Takes the last n places of the sample row, so n must not exceed the total. With 6
        // samples and n = 4 these are places 2 to 5, counted from 0.
        const std::vector<glm::vec2> places(row.end() - n, row.end());
        // The callback keeps the context alive and starts the answer without waiting for it.
        button->Setup(n, places, problem.sprite, [this, context, button, n] { AnswerAsync(context, button, n).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->samples);

    data.SetRowTitle({{"thing", problem.picture->Name(), problem.picture->VoiceFileName()}});
}

Platform::Task<> NumberHalf3Controller::AnswerAsync(std::shared_ptr<Context> context, NumberSpriteButton* button, int number) {
    // Held in the coroutine frame, so it spans all the waits below and is released when the
    // coroutine ends, on the wrong path too.
    auto block = TapBlocker::Block();
    IWorkMixScene& scene = *context->scene;
    VoiceUtils::Play(this, number, &scene);
    const bool isCorrect = number == context->half;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(context->samples, isCorrect);
    // Clears what an earlier wrong tap left on either row. It has to come before the tapped row is
    // marked, or it would stop the new effect as well.
    for (NumberSpriteButton* each : context->buttons) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(each);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    const Pictures chosen = button->SpriteButtons();
    // Total + 1 places: the halves on either side of an empty middle place.
    const std::vector<glm::vec2> split = LayoutPositionCalculator::GetPositions(context->total + 1, m_spriteButtonLayoutSpacing);
    // For a total of 6 there are 7 places: 0 to 2 go to the left half, 3 stays empty, and 4 to 6
    // go to the right half.
    const std::vector<glm::vec2> leftPlaces(split.begin(), split.begin() + context->half);
    const std::vector<glm::vec2> rightPlaces(split.begin() + context->half + 1, split.end());
    const std::pair<Pictures, Pictures> halves = Sorvel::EnumerableExtensionMethods::Partition(context->samples, context->half);
    const Pictures& left = halves.first;
    const Pictures& right = halves.second;
    co_await WorkMixConst::DelayCorrectSeconds(this);

    Platform::Node* top = m_topBase.Get();
    // Samples and chosen pictures start under different parents. They need a common one so that
    // the same list of places means the same spots for both.
    for (SpriteButtonWithNumberSimple* picture : context->samples) picture->GetNode()->SetParent(top, true);
    for (SpriteButtonWithNumberSimple* picture : chosen) picture->GetNode()->SetParent(top, true);
    Platform::Sequence sequence = Platform::Sequence::Create();
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(left), leftPlaces);
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(right), rightPlaces);
    // The chosen row gets the same places as the right half and ends up on top of it. The counts
    // agree because only a row of exactly half pictures gets this far.
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(chosen), rightPlaces);
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);

    // The left half plays first and alone; the right half follows together with the chosen
    // pictures lying on it, so both are counted as one.
    auto leftItems = Sprites::AsItems(left);
    co_await Sprites::PlaySequenceFastAsync(std::move(leftItems), this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    auto rightItems = Sprites::AsItems(right);
    auto chosenItems = Sprites::AsItems(chosen);
    co_await Sprites::PlaySequenceFastAllAsync(std::move(rightItems), this, std::move(chosenItems));
    if (Platform::TextBase* numeral = button->NumberText()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(numeral->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberHalf::NumberHalf3
