/*
 * Sets up and plays one handwritten addition of three numbers. The first SetupAsync picks a
 * problem within the result limit and passes it to the second, which fills a shared Context, lays
 * out the picture groups, places the formula and finally opens the writing canvas. The canvas gets
 * a callback that leads to OnPlayCorrectAsync, where the written answer is shown, the pictures are
 * gathered, the formula is read and the pictures are counted. The Context carries the groups and
 * numbers from the set-up to that later step.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeNew/NumberAdditionThreeNew3/NumberAdditionThreeNew3Controller.h"
#include <utility>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"

namespace MyProject::NumberAdditionThreeNew::NumberAdditionThreeNew3 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionThreeNew3Controller, NumberAdditionThreeNew3Controller);

namespace Screen = NumberAdditionThree::Screen;

Screen::FormulaTexts NumberAdditionThreeNew3Controller::Formula() const {
    // Filled by position: first, plus, second, plus, third, equals. All six have the same type, so
    // two swapped entries would still compile and put a number in the wrong place.
    return {m_firstNumberText.Get(), m_plusText1.Get(), m_secondNumberText.Get(), m_plusText2.Get(), m_thirdNumberText.Get(), m_equalText.Get()};
}

Platform::Task<> NumberAdditionThreeNew3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    NumberAdditionThree::Limits limits;
    // Keeps the total to one written digit: 2 + 3 + 4 = 9 is within the limit, 3 + 3 + 4 = 10 is
    // not.
    limits.maxResult = MAX_RESULT;
    co_await SetupAsync(setupData, NumberAdditionThree::GetFormulaMaster(setupData, limits));
}

Platform::Task<> NumberAdditionThreeNew3Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const NumberAdditionThree::Problem& problem) {
    // Copies: the caller's records need not outlive the picture load, and the canvas reads the setup data last.
    const WorkMixPatternSetupData data = setupData;
    // Shared because the correct-answer callback keeps using it after this set-up has returned.
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->correctNumber = problem.ResultNumber();
    context->addends = Screen::Addends(problem);
    context->voices = Screen::SharedVoices();

    // The first suspension. Everything needed from problem has been taken by now; a read of it
    // below this line would depend on the caller's record still being alive.
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    Screen::ShowAddends(Formula(), context->addends);
    const auto positions = Screen::SharedGridPositions(context->addends, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    const std::array<Platform::Node*, 3> parents{m_firstSpriteButtonParent.Get(), m_secondSpriteButtonParent.Get(), m_thirdSpriteButtonParent.Get()};
    for (size_t k = 0; k < 3; ++k) {
        // A group without positions gets no pictures; its vector stays empty and adds nothing when
        // the groups are joined later.
        if (positions[k].empty()) continue;
        context->groups[k] = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), context->addends[k], parents[k], positions[k]);
        SpriteButtonWithNumberSimpleExtensionMethods::Setup(context->groups[k], picture.sprite);
    }
    // Takes the same addends, column count and spacing as the grid above, so the formula's height
    // follows the size of the picture groups. Change the arguments of both calls together.
    Sorvel::NodeExtensionMethods::SetLocalPositionY(m_formulaBase.Get(),
                                                     Screen::FormulaLineY(context->addends, m_spriteButtonColumn, m_spriteButtonLayoutSpacing));
    data.SetRowTitle({});
    // The lambda is no coroutine itself: it hands its context to OnPlayCorrectAsync, whose frame
    // then holds a share of its own.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    // Comes last, so the pictures and the formula are in place before the canvas is set up for
    // writing.
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, context->correctNumber, std::move(onPlayCorrect));
}

Platform::Task<> NumberAdditionThreeNew3Controller::OnPlayCorrectAsync(std::shared_ptr<Context> context) {
    // The groups are joined in the order of the addends. With 2, 3 and 4 the count handed over is
    // correctNumber, 9.
    const CountingChoice::Gather gather = CountingChoice::GatherInto(nullptr, m_correctSpriteButtonParent.Get(), CountingChoice::Concat({context->groups[0], context->groups[1], context->groups[2]}),
                                                   context->correctNumber, m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing,
                                                   m_correctSpriteButtonScale);
    // Keeps the component that shows the result, since the same one is animated now and again
    // after the counting.
    Platform::Component* question =
        NumberAdditionCore::Handwriting::ShowWrittenAnswer(this, context->scene, m_questionText.Get(), context->correctNumber);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await CountingChoice::CorrectDelayAsync(this);
    // The pictures glide while the formula is read.
    CountingChoice::GatherAsync(this, gather).Forget();
    co_await Screen::ReadFormulaAsync(Formula(), context->addends, context->voices);
    // Starts only once the formula has been read to its end, so the two readings do not overlap.
    co_await Screen::CountAsync(this, gather.pictures, -1);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await CountingChoice::CorrectDelayAsync(this);
}

}  // namespace MyProject::NumberAdditionThreeNew::NumberAdditionThreeNew3
