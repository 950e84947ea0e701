/*
 * Sets up one reading task and wires its answer buttons. SetupAsync picks a passage row that
 * AnswersFault finds complete, mixes the right answer among the wrong ones, and clones one button
 * per choice. Choices and buttons share one index, and m_correctIndex is a place in that same
 * order, so a tap needs just its index to be judged. A tap goes through AnswerAsync to the shared
 * SentenceChoice code, which gets FadeOutAsync as a callback. AnswerAsync relies on the scene, the
 * buttons and the correct index that SetupAsync stores.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Scripts/SentenceReading2/SentenceReading2Controller.h"

#include <algorithm>
#include "Base/Scripts/System/SpriteOutline/JsonOffsets.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/Setter/SetFontSizeComponent.h"
#include "Base/Scripts/UI/Setter/SetVerticalTextComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/ChoiceTapAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Master/Generated/Scripts/Runtime/WorkSentenceReading1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Scripts/Common/SentenceReadingPassage.h"

namespace MyProject::SentenceReading::SentenceReading2 {

PLATFORM_REGISTER_COMPONENT(SentenceReading2Controller, SentenceReading2Controller);

namespace {

// The buttons pop in from a speck, so the vertical text never lays out at scale 0.
constexpr float kSequenceInFromScale = 0.0125f;

// Gives the first lack found as text, or an empty string when the row has a right answer, at least
// one wrong answer and a question. ChoosePassage gets it as its test of a row.
std::string AnswersFault(const WorkSentenceReading1PatternMaster& row) {
    using Sorvel::StringExtensionMethods::IsNullOrWhiteSpace;
    if (IsNullOrWhiteSpace(row.ReplacedCorrect())) return "no right answer";
    if (row.ReplacedIncorrects().empty()) return "no wrong answer";
    if (IsNullOrWhiteSpace(row.ReplacedQuestion())) return "no question";
    return {};
}

}  // namespace

Platform::Task<> SentenceReading2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_row = &ChoosePassage(setupData, &AnswersFault);
    const JsonOffsets offsets = ReadOffsets(m_jsonOffsetsTextAsset.Get());
    const std::vector<std::string>& wrongs = m_row->ReplacedIncorrects();
    // The count is the wrong answers plus the right one, so two wrong answers ask for 3 elements
    // and three ask for 4.
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements2(wrongs, m_row->ReplacedCorrect(), static_cast<int>(wrongs.size()) + 1);
    // The draw is in random order, so the right place has to be looked up afterwards: choices {b,
    // c, a} with a as the right answer give 2.
    m_correctIndex = static_cast<int>(std::find(m_choices.begin(), m_choices.end(), m_row->ReplacedCorrect()) - m_choices.begin());
    m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), m_choices, m_layoutSpacing);

    ShowPassage(m_sentenceText.Get(), *m_row, offsets);
    for (size_t k = 0; k < m_buttons.size(); ++k) {
        SetTextComponentExtensionMethods::SetText2(m_buttons[k], m_choices[k]);
        SetFontSizeComponentExtensionMethods::SetFontSize2(m_buttons[k], m_row->ChoiceFontSize());
        SetVerticalTextComponentExtensionMethods::ToVertical2(m_buttons[k], offsets);
        // A fresh copy per pass, captured by value; capturing k by reference would leave the
        // handler with a dead loop variable. The click does not wait for the answer task, hence
        // Forget.
        const int index = static_cast<int>(k);
        ButtonEventExtensionMethods::SetOnClick2(m_buttons[k], [this, index] { AnswerAsync(index).Forget(); });
    }
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>(m_buttons.begin(), m_buttons.end()),
                                                                    kSequenceInFromScale);
    // The title takes the question's text together with the row's voice file name.
    setupData.SetRowTitle({{"question", m_row->ReplacedQuestion(), m_row->VoiceFileName()}});
    co_return;
}

Platform::Task<> SentenceReading2Controller::AnswerAsync(int index) {
    // at() throws on an index outside the buttons instead of reading past them.
    ButtonEvent* button = m_buttons.at(static_cast<size_t>(index));
    // The fade callback captures this reference, not the raw pointer, so FadeOutAsync can tell
    // whether the controller still exists when it is called.
    const Platform::Ref<SentenceReading2Controller> self(this);
    return SentenceChoice::AnswerTapAsync(
        this, *m_scene, "SentenceReading2.Answer", index == m_correctIndex, {button}, [button] { TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button); },
        [self] { return FadeOutAsync(self); });
}

// Static, with the reference taken by value: the coroutine keeps its own copy and touches the
// controller through that alone. A controller already gone ends the task as cancelled.
Platform::Task<> SentenceReading2Controller::FadeOutAsync(Platform::Ref<SentenceReading2Controller> self) {
    if (!self) throw Platform::OperationCanceledException();
    // The whole row of buttons shrinks away, the tapped one included, and a pause of 0.1 seconds
    // follows.
    co_await TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0Async(self->m_buttons);
    co_await Platform::DelaySeconds(0.1);
}

}  // namespace MyProject::SentenceReading::SentenceReading2
