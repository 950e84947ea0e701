/*
 * Shows a subtraction with its result hidden, has the result written, then reveals it and reads
 * the whole formula out. SetupAsync draws the fact, fills the two texts and passes
 * PlayCorrectAsync to the drawing component as a callback. PlayCorrectAsync swaps the question
 * mark for the result and then runs TweenCorrect, which pairs each spoken part with a hop.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSubtraction1/DrawNumberSubtraction1Controller.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Master/Generated/WorkNumberDrawNumberMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/Common/DrawNumberRows.h"

namespace MyProject::DrawNumberSubtraction1 {

// Registered under a name of its own, because DrawNumberSubtraction2 has a TweenCorrect class too.
PLATFORM_REGISTER_COMPONENT(TweenCorrect, DrawNumberSubtraction1TweenCorrect);
PLATFORM_REGISTER_COMPONENT(DrawNumberSubtraction1Controller, DrawNumberSubtraction1Controller);

using DrawNumberFlow::ReadOutStep;

// Builds five steps and plays them in list order. Number steps carry the number to read; sign
// steps carry -1 in that slot and name their voice instead.
Platform::Task<> TweenCorrect::PlayAsync(int firstNumber, int secondNumber, int correctNumber) {
    CharTweenerJump* formula = m_charTweenerJump.Get();
    auto character = [formula](int index) { return [formula, index] { formula->PlayCharacter(index); }; };
    const TweenJumpOneShot* result = m_tweenJumpOneShot.Get();
    // The character indexes count along the formula text: in "7-3=" 0 is the 7, 1 the minus, 2 the
    // 3 and 3 the equals sign. This holds only while both operands have one digit; in "10-3="
    // index 1 would be the 0. The result is a separate text with its own tween.
    std::vector<ReadOutStep> steps{{firstNumber, "", character(0)},
                                   {-1, WorkTexts::Shipped("formula.minus").voice, character(1)},
                                   {secondNumber, "", character(2)},
                                   {-1, WorkTexts::Shipped("formula.equal").voice, character(3)},
                                   {correctNumber, "", [result] { TweenJumpOneShotExtensionMethods::PlayJumpOneShot(result); }}};
    Platform::Task<> readOut = DrawNumberFlow::PlayReadOutAsync(this, std::move(steps));
    co_await readOut;
}

Platform::Task<> DrawNumberSubtraction1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_setupData = std::make_shared<WorkMixPatternSetupData>(setupData);
    const NumberSubtractDatas::Data& fact = DrawNumberFlow::DrawFact(DrawNumberFlow::TaskRow<WorkNumberDrawNumberSubtraction1Master>(setupData));
    // The three numbers are copied out of the fact because PlayCorrectAsync needs them again
    // later.
    m_first = fact.LeftNumber;
    m_second = fact.RightNumber;
    m_correct = fact.ResultNumber;

    m_defaultFormulaText->SetText(std::to_string(m_first) + "-" + std::to_string(m_second) + "=");
    m_correctFormulaText->SetText(ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "?"));
    m_setupData->SetRowTitle({});
    // The callback captures this, so the controller has to outlive the drawing component's use of
    // it.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this] { return PlayCorrectAsync(); };
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(*m_setupData, m_correct, true, std::move(onPlayCorrect), false);
    co_await canvas;
}

Platform::Task<> DrawNumberSubtraction1Controller::PlayCorrectAsync() {
    // Replaces the coloured question mark, tag included, with the bare result before the tween and
    // the voice start.
    m_correctFormulaText->SetText(std::to_string(m_correct));
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_tweenScaleOneShot2.Get());
    VoiceUtils::Play(this, m_correct, m_setupData->WorkMixScene(), false);
    // The result's voice is not awaited, so this delay is what separates it from the read-out,
    // which speaks the result again as its last step.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_tweenCorrect->PlayAsync(m_first, m_second, m_correct);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 0.5);
}

}  // namespace MyProject::DrawNumberSubtraction1
