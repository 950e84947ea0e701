/*
 * Shows a subtraction formula over a block of pictures, takes the written result through a drawing
 * canvas and plays the reaction to a correct one. The one-argument SetupAsync picks a row and
 * hands it to the other overload, which lays out numbers and pictures and then gives the canvas a
 * callback to OnPlayCorrectAsync. Both stages share one Context, so the pictures created during
 * setup are the ones animated and counted later.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore12/NumberSubtractTwoDigitCore12Controller.h"
#include <utility>
#include <vector>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPictures.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore12 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore12Controller, NumberSubtractTwoDigitCore12Controller);


// Held by shared_ptr because the canvas callback needs the problem and the created pictures after
// SetupAsync has finished.
struct NumberSubtractTwoDigitCore12Controller::Context {
    Pictures::Problem problem;
    Pictures::Group pictures;
};

Platform::Task<> NumberSubtractTwoDigitCore12Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster row = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, row);
}

Platform::Task<> NumberSubtractTwoDigitCore12Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row) {
    // The coroutine frame keeps only the reference to setupData, so the steps after the first
    // co_await work on this copy.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->problem = Pictures::Read(data, row);
    const Pictures::Problem& problem = context->problem;
    // Many pictures stand in one block, so they must be narrow as well as small.
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this, CountingChoice::PictureSize::SmallAndSmallWidth);

    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.left);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), problem.right);
    std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(problem.left, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    // A lone picture is put at x = 0 instead of the grid's first column; its y stays as
    // calculated.
    if (problem.left == 1) positions[0].x = 0;
    context->pictures =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), problem.left, m_leftSpriteButtonParent.Get(), positions);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(context->pictures, picture.sprite);
    // Half a row above the top row of pictures.
    const int rows = (problem.left - 1) / m_spriteButtonColumn + 1;
    // The row count rounds up: with 5 columns, 12 pictures give 11 / 5 + 1 = 3 rows and a height
    // of 1.5 spacings, while 10 give 9 / 5 + 1 = 2 rows and one spacing. Without the - 1, a full
    // last row would count an extra empty one. The column count must not be zero.
    Sorvel::NodeExtensionMethods::SetLocalPositionY(m_formulaBase.Get(), m_spriteButtonLayoutSpacing.y * static_cast<float>(rows) * 0.5f);

    WorkKindTitle::Set(data, "NumberSubtractTwoDigitCore12");

    // The callback owns a share of the context but holds this as a plain pointer. It is no
    // coroutine itself: it passes the context by value into OnPlayCorrectAsync, so that task does
    // not depend on the lambda's captures.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, problem.result, std::move(onPlayCorrect));
}

Platform::Task<> NumberSubtractTwoDigitCore12Controller::OnPlayCorrectAsync(std::shared_ptr<Context> context) {
    // This reference stays valid across every co_await below because the by-value context
    // parameter lives in the coroutine frame.
    const Pictures::Problem& problem = context->problem;
    // The returned component is kept because it is animated twice: now with the pictures, and
    // again once the counting has ended.
    Platform::Component* question = NumberAdditionCore::Handwriting::ShowWrittenAnswer(this, problem.scene, m_questionText.Get(), problem.result);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->pictures);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    const Pictures::Spread spread{m_correctSpriteButtonParent.Get(), m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing,
                                  m_correctSpriteButtonScale};
    const Pictures::FormulaTexts formula{m_leftNumberText.Get(), m_minusText.Get(), m_rightNumberText.Get(), m_equalText.Get()};
    // Awaited to its end, so the closing effect on the answer cannot overlap the spreading and
    // counting.
    co_await Pictures::SpreadReadAndCountAsync(this, context->pictures, spread, formula, problem);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore12
