/*
 * Shows a word's picture with its right and wrong written forms on buttons and answers a tap on
 * one. SetupAsync fills the picture record, has the problem drawn and shown, then makes a button
 * for each form. A tap starts AnswerAsync, which compares the button's index with the problem's
 * correctIndex. A miss leaves the buttons for another try; the right form goes on to the reading
 * of the word.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiOkurigana/KanjiOkurigana1/KanjiOkurigana1Controller.h"

#include <functional>
#include <string>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordAnswer/KanjiWordAnswer.h"

namespace MyProject::Kanji::KanjiOkurigana::KanjiOkurigana1 {

PLATFORM_REGISTER_COMPONENT(KanjiOkurigana1Controller, KanjiOkurigana1Controller);

namespace {

// The form as a button shows it: a run of two spaces made one.
std::string SingleSpaced(std::string form) {
    // Erases one space and searches again from the same place, so longer runs shrink as well:
    // three spaces become two, then one.
    for (size_t at = form.find("  "); at != std::string::npos; at = form.find("  ", at)) form.erase(at, 1);
    return form;
}

}  // namespace

Platform::Task<> KanjiOkurigana1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Read again once the screen stands: a copy outlives the caller's record.
    const WorkMixPatternSetupData data = setupData;
    // Has to come before DrawAndShowAsync, which reads the owner from this record and puts the
    // voice player into it.
    m_picture = {this, m_spriteButton.Get(), m_hiraganaWordText.Get(), nullptr};
    m_scene = setupData.WorkMixScene();
    m_problem = co_await KanjiOkuriganaProblem::DrawAndShowAsync(setupData, m_picture, m_scaleRate);

    m_buttons = CloneExtensionMethods::Clone(m_kanjiButtonSource.Get(), static_cast<int>(m_problem.forms.size()), m_textButtonColumn,
                                             m_textButtonLayoutSpacing);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        KanjiRubyButton* button = m_buttons[i];
        // i and button are captured by value, since the loop's own variables are gone by the time
        // of a tap. Index i still matches forms[i], because only the shown text is changed by
        // SingleSpaced. Forget lets the answer run on its own, as the tap handler cannot await it.
        button->Setup(SingleSpaced(m_problem.forms[i]), [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    // The question is asked once its screen stands.
    data.SetRowTitle({});
}

Platform::Task<> KanjiOkurigana1Controller::AnswerAsync(int index, KanjiRubyButton* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    WorkVoicePlayer* player = m_picture.player.get();
    const bool isCorrect = index == m_problem.correctIndex;
    Platform::TextMesh* hiragana = m_hiraganaWordText.Get();
    m_picture.PlayVerdict(isCorrect, {button});
    // Only the verdict and the miss happen for a wrong form; the button keeps its text and the
    // blocker is released on return.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // From here on the button shows the word with its ruby in place of the plain form, and this is
    // the text that hops below.
    button->SetText(m_problem.word->KanjiRubyDatas());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2All(button, CommonSpriteColorType::RED);
    // The button's texts and the hiragana word's characters hop together over the word's voice.
    const std::function<Platform::Task<>()> hop = [button, player, hiragana]() -> Platform::Task<> {
        // Started without waiting, so it runs beside the button's jump, whose task is the one
        // returned. It is given the length of the player's voice; without a hiragana text only the
        // button hops.
        if (hiragana) CharTweenerJumpExtensionMethods::PlayCharTweenerJump(hiragana, player->Length());
        return button->PlayJumpOneShotAsync(player);
    };
    // Awaited, so the tap blocker above is held until the reading has finished.
    co_await KanjiCore::KanjiWordAnswer::ReadWordAndAnswerAsync(this, m_scene, player, *m_problem.word, m_spriteButton.Get(), hop);
}

}  // namespace MyProject::Kanji::KanjiOkurigana::KanjiOkurigana1
