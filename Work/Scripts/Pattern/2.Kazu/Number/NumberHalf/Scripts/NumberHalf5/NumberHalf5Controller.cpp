/*
 * Shows a total with its pictures and takes the half as handwriting. Setup draws the problem,
 * builds the sample and hands the canvas the expected number with a coroutine to run on a correct
 * answer. That coroutine shows the half, waits, splits the pictures and counts them. Unlike the
 * choice screen, this code calls neither Miss nor Answer itself.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf5/NumberHalf5Controller.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfProblem.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfSplit.h"

namespace MyProject::NumberHalf::NumberHalf5 {

PLATFORM_REGISTER_COMPONENT(NumberHalf5Controller, NumberHalf5Controller);


Platform::Task<> NumberHalf5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    IWorkMixScene* scene = setupData.WorkMixScene();
    // Taken before the first co_await, since the reference may not survive it; the title and the
    // canvas setup both use the copy.
    const WorkMixPatternSetupData data = setupData;
    const Problem problem = co_await ChooseAsync(this, data, TOTAL_RULE, CountingChoice::PictureSize::Small);
    const int half = problem.half;

    Sorvel::TextExtensionMethods::SetText(m_sampleNumberText.Get(), problem.total);
    const CountingChoice::Pictures pictures = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), problem.total, m_sampleSpriteButtonParent.Get(), half,
                                                         m_spriteButtonLayoutSpacing, problem.sprite);
    data.SetRowTitle({{"total", std::to_string(problem.total), CountingChoice::NumberVoice(problem.total)}});

    // Unlike the choice screen, the split waits until the written answer has been shown.
    auto onPlayCorrect = [this, scene, half, pictures]() -> Platform::Task<> {
        // The returned component is kept for the closing effect after the split.
        Platform::Component* question = NumberAdditionCore::Handwriting::ShowWrittenAnswer(this, scene, m_questionText.Get(), half);
        if (TweenSpriteCorrect* hop = m_tweenSpriteCorrect.Get()) hop->PlayAnswer(true);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(pictures);
        co_await WorkMixConst::DelayCorrectSeconds(this);
        NumberHalfSplit::Split split = NumberHalfSplit::SplitAt(pictures, half, m_spriteButtonLayoutSpacing, m_correctSpriteButtonParent.Get());
        co_await NumberHalfSplit::MoveAndCountAsync(this, std::move(split));
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
        co_await WorkMixConst::DelayCorrectSeconds(this);
    };
    // The lambda is a coroutine whose captures live in the closure object and not in its frame.
    // The closure must therefore stay alive until the task it returned has finished, which is why
    // it is handed over by move and not by reference to a local.
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, half, std::move(onPlayCorrect));
}

}  // namespace MyProject::NumberHalf::NumberHalf5
