/*
 * Runs a task where the result of a subtraction is written by hand. SetupAsync has the shared
 * AnswerShow code build the question, sets the height of the formula to suit the pictures, and
 * gives the drawing canvas the expected result with a callback. That callback, OnPlayCorrectAsync,
 * puts the result into the formula and plays the subtraction with the pictures made at setup. Both
 * work on one shared Context, so the question stays valid after setup.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/NumberSubtractFormula5/NumberSubtractFormula5Controller.h"
#include <memory>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractAnswerShow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractFormulaPicks.h"

namespace MyProject::NumberSubtractFormula::NumberSubtractFormula5 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractFormula5Controller, NumberSubtractFormula5Controller);

// The callback given to the canvas shares this, so the pictures and numbers of the question
// outlast SetupAsync.
struct NumberSubtractFormula5Controller::Context {
    AnswerShow::Question question;
    IWorkMixScene* scene = nullptr;
};

// The question text is passed as the result part; it is the same text that ShowWrittenAnswer is
// given for the right number.
AnswerShow::Formula NumberSubtractFormula5Controller::Formula() const {
    return {m_leftNumberText.Get(), m_minusText.Get(), m_rightNumberText.Get(), m_equalText.Get(), m_questionText.Get()};
}

Platform::Task<> NumberSubtractFormula5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->question = co_await AnswerShow::SetupQuestionAsync(this, PickProblem(setupData), Formula(),
                                                                {m_spriteButtonSource.Get(), m_leftSpriteButtonParent.Get(), kSpriteButtonColumn,
                                                                 m_spriteButtonLayoutSpacing});
    const AnswerShow::Question& question = context->question;
    // The formula stands over the picture rows, half their height up.
    if (Platform::Node* formula = m_formulaBase.Get()) {
        // Works on a copy of the position and replaces y alone, so x and z stay as placed in the
        // scene.
        glm::vec3 position = formula->LocalPosition();
        // The whole-number division rounds up to full rows of two: a left number of 5 gives 3 rows
        // and a height of 1.5 times the spacing, 4 gives 2 rows and exactly the spacing. It has to
        // happen before the cast, or 4 would count as 2.5 rows.
        position.y = m_spriteButtonLayoutSpacing.y * static_cast<float>((question.leftNumber + 1) / 2) * 0.5f;
        formula->SetLocalPosition(position);
    }
    setupData.SetRowTitle({});
    // Captures the shared pointer by value; a reference to the local would dangle once setup is
    // over.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    // Comes last because it needs the result from the finished question.
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), setupData, question.resultNumber, std::move(onPlayCorrect));
}

// Holds the Context by value for the length of the playback. Unlike the button version in
// NumberSubtractFormula4Controller, it doesn't call the scene's Answer() itself but ends when the
// playback does.
Platform::Task<> NumberSubtractFormula5Controller::OnPlayCorrectAsync(std::shared_ptr<Context> context) {
    const AnswerShow::Question& question = context->question;
    NumberAdditionCore::Handwriting::ShowWrittenAnswer(this, context->scene, m_questionText.Get(), question.resultNumber);
    // The tween is optional and skipped when its reference is unset.
    if (TweenSpriteCorrect* tween = m_tweenSpriteCorrect.Get()) tween->PlayAnswer(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await AnswerShow::PlayAsync(this, Formula(),
                                   {m_correctSpriteButtonParent.Get(), m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing,
                                    m_correctSpriteButtonScale},
                                   question.pictures, question.leftNumber, question.rightNumber);
}

}  // namespace MyProject::NumberSubtractFormula::NumberSubtractFormula5
