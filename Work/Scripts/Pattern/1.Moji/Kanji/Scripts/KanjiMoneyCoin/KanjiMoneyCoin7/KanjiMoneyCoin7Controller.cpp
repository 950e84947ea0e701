/*
 * Offers a money's name and a garbled twin as two buttons and handles the pick. SetupAsync makes
 * the twin with Exchanged, shuffles both into m_texts and gives each button its index there.
 * AnswerAsync looks the text up by that index and compares it with m_correctText, so m_texts must
 * keep its order once the buttons are set up. A wrong pick leaves the task open for another try;
 * the right one plays the closing and then calls the scene's Answer.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin7/KanjiMoneyCoin7Controller.h"

#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/Common/KanjiMoneyTask.h"

namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin7 {

PLATFORM_REGISTER_COMPONENT(KanjiMoneyCoin7Controller, KanjiMoneyCoin7Controller);

// Splits the name into whole characters first, because a kanji takes several bytes in a
// std::string and swapping bytes would break it. For a name ABC, places 0 and 2 give CBA; two
// equal places give the name back unchanged.
std::string KanjiMoneyCoin7Controller::Exchanged(const std::string& name, int first, int second) {
    std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(name);
    const auto inside = [&](int place) { return place >= 0 && static_cast<size_t>(place) < characters.size(); };
    if (!inside(first) || !inside(second))
        throw Platform::ArgumentException(name + " has no character at " + std::to_string(first) + " or " + std::to_string(second));
    std::swap(characters[static_cast<size_t>(first)], characters[static_cast<size_t>(second)]);
    return Sorvel::StringExtensionMethods::ConcatWith(characters);
}

Platform::Task<> KanjiMoneyCoin7Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMoneyCoin1Master& row = KanjiMoneyTask::TaskRow(setupData);
    m_asked = &KanjiMoneyTask::AskedMoney(row);
    m_correctText = m_asked->KanjiName();
    // Checked before the next line reads places 0 and 1 with operator[], which does no range check
    // of its own.
    if (row.HideIndexes().size() < 2) throw Platform::InvalidOperationException("task " + std::to_string(row.TaskId()) + ": fewer than two places to exchange");
    // Places after the second are ignored: with 0, 2, 1 listed, only characters 0 and 2 change
    // places.
    m_texts = {m_correctText, Exchanged(m_correctText, row.HideIndexes()[0], row.HideIndexes()[1])};
    // Where the right name lands is not stored; AnswerAsync finds out by comparing texts.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_texts);

    KanjiMoneyTask::SetupPicture(m_spriteButton.Get(), m_moneySpriteSetting, *m_asked, m_workVoicePlayer);

    std::vector<ClickableCharacterText*> buttons =
        CloneExtensionMethods::Clone(m_kanjiButtonSource.Get(), static_cast<int>(m_texts.size()), m_textButtonLayoutSpacing);
    for (size_t i = 0; i < buttons.size(); ++i) {
        ClickableCharacterText* button = buttons[i];
        // Index and button are captured by value, as the loop's variables are gone by the time of
        // a click. Nothing awaits the answer routine, hence Forget.
        button->Setup(m_texts[i], [this, i, button] { AnswerAsync(i, button).Forget(); });
    }
    setupData.SetRowTitle({});
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(buttons, true);
    co_return;
}

// Serves both buttons. The blocker lasts until the routine ends: only briefly after a wrong pick,
// and through the whole closing after the right one, so a second click cannot answer twice.
Platform::Task<> KanjiMoneyCoin7Controller::AnswerAsync(size_t index, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const bool isCorrect = m_texts.at(index) == m_correctText;
    // Silences a reading that is still playing before the result sound starts.
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButton.Get(), isCorrect);
    // Returns without calling Answer and leaves m_texts and the buttons as they were, so the child
    // can pick again and each wrong pick is another miss.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2All(button, CommonSpriteColorType::RED);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_workVoicePlayer->PlayAsync(m_asked->KanjiVoiceFileName());
    // The hop is timed by the player's Length(), so it has to come after PlayAsync has been given
    // the name's voice.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(button, m_workVoicePlayer->Length());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin7
