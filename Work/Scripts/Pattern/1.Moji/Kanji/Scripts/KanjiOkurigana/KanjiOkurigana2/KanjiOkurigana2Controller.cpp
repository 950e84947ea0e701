/*
 * Runs a screen with a word's picture and one button for each written form of it. SetupAsync waits
 * for the problem to be drawn, clones a button per form and ties each button to its index. A tap
 * starts AnswerAsync, which compares that index with the problem's correctIndex. A wrong tap
 * reports a miss and ends, leaving the buttons up for another try, while the right one goes on to
 * the shared routine that reads the word and answers. Setup fills m_problem and m_picture, and
 * later taps read them.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiOkurigana/KanjiOkurigana2/KanjiOkurigana2Controller.h"

#include <functional>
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

namespace MyProject::Kanji::KanjiOkurigana::KanjiOkurigana2 {

PLATFORM_REGISTER_COMPONENT(KanjiOkurigana2Controller, KanjiOkurigana2Controller);

Platform::Task<> KanjiOkurigana2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Read again once the screen stands: a copy outlives the caller's record.
    const WorkMixPatternSetupData data = setupData;
    m_picture = {this, m_spriteButton.Get(), nullptr, nullptr};
    m_scene = setupData.WorkMixScene();
    m_problem = co_await KanjiOkuriganaProblem::DrawAndShowAsync(setupData, m_picture, m_scaleRate);

    // The clone count is the number of forms, so m_buttons[i] and forms[i] share an index that
    // AnswerAsync can judge by.
    m_buttons = CloneExtensionMethods::Clone(m_kanjiButtonSource.Get(), static_cast<int>(m_problem.forms.size()), m_textButtonColumn,
                                             m_textButtonLayoutSpacing);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        ClickableCharacterText* button = m_buttons[i];
        // The index is captured by value because the loop moves on: with correctIndex 1, a tap on
        // button 0 still calls AnswerAsync(0, ...) and is a miss.
        button->Setup(m_problem.forms[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    // The question is asked once its screen stands.
    data.SetRowTitle({});
}

Platform::Task<> KanjiOkurigana2Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // Borrowed from m_picture, which has to keep its player while this routine is suspended.
    WorkVoicePlayer* player = m_picture.player.get();
    const bool isCorrect = index == m_problem.correctIndex;
    m_picture.PlayVerdict(isCorrect, {button});
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2All(button, CommonSpriteColorType::RED);
    // Length() is read when the hop is called, not when it is built here, so the hop takes its
    // duration from what the player holds at that moment.
    const std::function<Platform::Task<>()> hop = [button, player] {
        return CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(button, player->Length());
    };
    co_await KanjiCore::KanjiWordAnswer::ReadWordAndAnswerAsync(this, m_scene, player, *m_problem.word, m_spriteButton.Get(), hop);
}

}  // namespace MyProject::Kanji::KanjiOkurigana::KanjiOkurigana2
