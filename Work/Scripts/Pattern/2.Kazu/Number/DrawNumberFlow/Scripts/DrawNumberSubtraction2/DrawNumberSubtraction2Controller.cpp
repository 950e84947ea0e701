/*
 * Shows a number split into two parts with the second part covered, has that part written, then
 * uncovers it and reads the split out. It turns a subtraction fact around: from 7-3=4 the whole is
 * 7, the given part 3 and the missing part 4. SetupAsync fills the texts and passes
 * PlayCorrectAsync on as a callback, which reveals the answer and then lets TweenCorrect hop and
 * speak part by part.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSubtraction2/DrawNumberSubtraction2Controller.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Master/Generated/WorkNumberDrawNumberMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/Common/DrawNumberRows.h"

namespace MyProject::DrawNumberSubtraction2 {

// The registered name tells this TweenCorrect apart from the class of the same name in
// DrawNumberSubtraction1.
PLATFORM_REGISTER_COMPONENT(TweenCorrect, DrawNumberSubtraction2TweenCorrect);
PLATFORM_REGISTER_COMPONENT(DrawNumberSubtraction2Controller, DrawNumberSubtraction2Controller);

using DrawNumberFlow::ReadOutStep;

Platform::Task<> TweenCorrect::PlayAsync(int firstNumber, int secondNumber, int correctNumber) {
    // The returned action holds the target pointer by value, so it stays usable after hop's own
    // parameter is gone.
    auto hop = [](const TweenJumpOneShot* target) { return [target] { TweenJumpOneShotExtensionMethods::PlayJumpOneShot(target); }; };
    // List order is reading order: for 7, 3 and 4 the steps are 7, "は", 3, "と", 4. The two
    // particles pass -1 as their number and take their voices from the shipped texts; "は" uses the
    // voice of the equals sign.
    std::vector<ReadOutStep> steps{{firstNumber, "", hop(m_totalNumberText.Get())},
                                   {-1, WorkTexts::Shipped("formula.equal").voice, hop(m_haText.Get())},
                                   {secondNumber, "", hop(m_leftNumberText.Get())},
                                   {-1, WorkTexts::Shipped("formula.and").voice, hop(m_toText.Get())},
                                   {correctNumber, "", hop(m_rightNumberText.Get())}};
    Platform::Task<> readOut = DrawNumberFlow::PlayReadOutAsync(this, std::move(steps));
    co_await readOut;
}

Platform::Task<> DrawNumberSubtraction2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_setupData = std::make_shared<WorkMixPatternSetupData>(setupData);
    // Reads the same row type as DrawNumberSubtraction1, so a change to that master type touches
    // both patterns.
    const NumberSubtractDatas::Data& fact = DrawNumberFlow::DrawFact(DrawNumberFlow::TaskRow<WorkNumberDrawNumberSubtraction1Master>(setupData));
    m_first = fact.LeftNumber;
    m_second = fact.RightNumber;
    m_correct = fact.ResultNumber;

    // The answer is in place from the start, covered by the question mark until it is solved.
    m_totalNumberText->SetText(std::to_string(m_first));
    m_leftNumberText->SetText(std::to_string(m_second));
    m_rightNumberText->SetText(std::to_string(m_correct));
    // Gives the title its "whole" value as written digits and as a voice file, both from the same
    // number.
    m_setupData->SetRowTitle({{"whole", std::to_string(m_first), VoiceUtils::GetVoiceFileName(m_first)}});
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this] { return PlayCorrectAsync(); };
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(*m_setupData, m_correct, true, std::move(onPlayCorrect), false);
    co_await canvas;
}

Platform::Task<> DrawNumberSubtraction2Controller::PlayCorrectAsync() {
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_tweenScaleOneShot.Get());
    // Hiding the question mark is the whole reveal; no text is rewritten here.
    m_questionText->AsComponent()->GetNode()->SetActive(false);
    VoiceUtils::Play(this, m_correct, m_setupData->WorkMixScene(), false);
    // Lets the separately started voice of the missing part sound before the read-out begins with
    // the whole.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_tweenCorrect->PlayAsync(m_first, m_second, m_correct);
    // Holds the returned task open for another half second after the last part.
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 0.5);
}

}  // namespace MyProject::DrawNumberSubtraction2
