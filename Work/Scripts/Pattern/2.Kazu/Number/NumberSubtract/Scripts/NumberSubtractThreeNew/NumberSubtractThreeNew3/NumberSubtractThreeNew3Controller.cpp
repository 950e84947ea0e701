/*
 * Runs the subtraction screen whose result is written by hand. Setup lays the pictures out in two
 * columns, moves the formula to suit their height and then prepares the drawing canvas with the
 * expected number and a callback. The canvas does the judging, so there is no branch for a wrong
 * answer here. When the callback runs, it shows the result, gathers the pictures, reads the
 * formula and plays the take-away.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew3/NumberSubtractThreeNew3Controller.h"
#include <utility>
#include <vector>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"

namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew3 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractThreeNew3Controller, NumberSubtractThreeNew3Controller);


// Gives the six formula texts in reading order. The question text is not among them, since the
// written answer is shown through it.
Screen::FormulaTexts NumberSubtractThreeNew3Controller::Formula() const {
    return {m_firstNumberText.Get(), m_minusText1.Get(), m_secondNumberText.Get(), m_minusText2.Get(), m_thirdNumberText.Get(), m_equalText.Get()};
}

// Passes the upper limit to the pick, so that the result fits the single digit the canvas can
// read.
Platform::Task<> NumberSubtractThreeNew3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await SetupAsync(setupData, Pick(setupData, MAX_RESULT));
}

// A caller that brings its own problem bypasses the limit given to Pick, so its result must not
// exceed MAX_RESULT.
Platform::Task<> NumberSubtractThreeNew3Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const Problem& problem) {
    // Copies: the caller's records need not outlive the picture load, and the canvas reads the setup data last.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->correctNumber = problem.ResultNumber();
    context->terms = Screen::Terms(problem);
    const int first = context->terms[0];

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    NumberAdditionThree::Screen::ShowAddends(Formula(), context->terms);
    // Not const, because the next line may move the only entry.
    std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(first, COLUMNS, m_spriteButtonLayoutSpacing);
    // A lone picture is put at x = 0 in place of the spot the two-column layout gave it.
    if (first == 1) positions[0].x = 0.0f;
    // Clones and positions go together by number: there are first of each.
    context->pictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), first, m_firstSpriteButtonParent.Get(), positions);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(context->pictures, picture.sprite);
    // Half the height of the picture rows.
    Sorvel::NodeExtensionMethods::SetLocalPositionY(m_formulaBase.Get(), m_spriteButtonLayoutSpacing.y * static_cast<float>((first + 1) / 2) * 0.5f);
    data.SetRowTitle({});
    // The callback shares the context, so the pictures and terms stay alive while the canvas holds
    // it.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    // Comes last, so the pictures, formula and title are in place before the canvas is set up.
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, context->correctNumber, std::move(onPlayCorrect));
}

// Plays the sequence for a right answer and returns. It does not call scene.Answer() itself,
// unlike the screens with number buttons.
Platform::Task<> NumberSubtractThreeNew3Controller::OnPlayCorrectAsync(std::shared_ptr<Context> context) {
    // The target layout is prepared first, but the pictures do not start to glide until the pause
    // below is over.
    const CountingChoice::Gather gather = CountingChoice::GatherInto(nullptr, m_correctSpriteButtonParent.Get(), context->pictures, context->terms[0],
                                                   m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale);
    // Keeps the component it gets back, which plays the correct animation now and once more after
    // the count.
    Platform::Component* question = NumberAdditionCore::Handwriting::ShowWrittenAnswer(this, context->scene, m_questionText.Get(), context->correctNumber);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await CountingChoice::CorrectDelayAsync(this);
    CountingChoice::GatherAsync(this, gather).Forget();
    // The glide was started without being awaited, so it runs while the formula is read.
    co_await Screen::ReadFormulaAsync(Formula(), context->terms);
    // For 8 − 3 − 1 this takes 3, then 1, and counts the remaining 4. The empty lists mean there
    // are no silhouettes to pass on.
    Screen::TakeAway takeAway{context->pictures, context->terms[1], context->terms[2], context->correctNumber, {}, {}};
    co_await Screen::TakeAwayAndCountAsync(this, std::move(takeAway));
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await CountingChoice::CorrectDelayAsync(this);
}

}  // namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew3
