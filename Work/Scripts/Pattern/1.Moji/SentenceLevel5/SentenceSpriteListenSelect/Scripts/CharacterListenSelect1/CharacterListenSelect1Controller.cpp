/*
 * Builds a screen with one character and two voiced choices, then judges the answer taps. Setup
 * draws a row, picks one wrong character, shuffles it with the right one and notes where the right
 * one landed. That order fixes the voices, the cloned buttons and the index that a tap reports, so
 * all of them must come from the same shuffled list. Voices are loaded before the buttons are
 * wired. A wrong tap counts a miss and leaves the screen open, while a right one ends in the
 * scene's Answer().
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/CharacterListenSelect1/CharacterListenSelect1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/CharacterListen1/CharacterListen1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListenRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListeningRowClasses.h"

namespace MyProject::CharacterListenSelect::CharacterListenSelect1 {

PLATFORM_REGISTER_COMPONENT(CharacterListenSelect1Controller, CharacterListenSelect1Controller);

Platform::Task<> CharacterListenSelect1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy: the caller's record need not outlive the voice load, and the title is set after it.
    const WorkMixPatternSetupData data = setupData;
    // Held as a named local, so it stays in the coroutine frame and row can still be read after
    // the voice load below.
    const auto drawn = ListenRows::DrawPattern<WorkTaskPatternMaster, WorkCharacterListen1PatternMaster>(data, ListenRows::CharacterFault);
    const WorkCharacterListen1PatternMaster& row = drawn.row;
    m_scene = data.WorkMixScene();
    std::vector<std::string> wrongs;
    // The row's wrong list may hold the right character itself, which would give two equal
    // choices. With character "a" and wrongs {"a", "b", "c"}, the draw is from {"b", "c"}.
    for (const std::string& c : row.IncorrectCharacters())
        if (c != row.Character()) wrongs.push_back(c);
    m_characters = {row.Character(), UsedCharacters::UnusedElementAtRandom(wrongs)};
    Sorvel::EnumerableExtensionMethods::Shuffle(m_characters);
    // Searched after the shuffle, so it is 0 or 1: the order {wrong, right} gives 1. The search
    // cannot miss, as the right character was put in just above.
    m_correctIndex = static_cast<int>(std::find(m_characters.begin(), m_characters.end(), row.Character()) - m_characters.begin());
    // One inner list per choice, here with a single voice in it, in the shuffled order, so
    // voices[i] belongs to m_characters[i].
    std::vector<std::vector<std::string>> voices;
    for (const std::string& c : m_characters) voices.push_back({ListenRows::CharacterVoice(row, c)});

    m_pair = ListenSelectPair::Clone(m_listenButtonSource.Get(), m_answerButtonSource.Get(), m_layoutSpacing);
    // Built before the await: a braced list inside it does not survive the suspension.
    std::vector<std::string> both{voices[0][0], voices[1][0]};
    co_await VoicePlayer::LoadAsync(this, std::move(both));
    // The same script check and texts as the character listening work: an unknown script fails here.
    const CommonSpriteListen::CommonSpriteListen1::ScriptTexts texts = CommonSpriteListen::CommonSpriteListen1::TextsOf(row);
    m_characterText->SetText(row.Character());
    // The index handed to the callback is compared with m_correctIndex, so the pair's order must
    // stay that of m_characters.
    m_pair.Setup(m_scene, voices, [this](int i) { AnswerAsync(i).Forget(); });
    const std::string& caption = data.Row().Strings("captions").at(texts.captionIndex);
    for (ListenButton* listen : m_pair.listenButtons) SetTextComponentExtensionMethods::SetText2(listen, caption);
    data.SetRowTitle(texts.titleCase, {});
}

// The block is a local of the coroutine: a wrong tap gives it up at co_return, a right one holds
// it through the delay and until Answer() has finished.
Platform::Task<> CharacterListenSelect1Controller::AnswerAsync(int index) {
    auto block = TapBlocker::Block("CharacterListenSelect1.Answer");
    ButtonEvent* button = m_pair.answerButtons.at(static_cast<size_t>(index));
    const bool isCorrect = index == m_correctIndex;
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    // A wrong tap returns without waiting for its shake, so the next tap can find the button still
    // moving; that tween is stopped before another starts.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(button);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_characterText.Get(), isCorrect);
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(button);
        m_scene->Miss();
        // Nothing about the choices has changed here, so the child can tap again, and each further
        // wrong tap is another miss.
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::CharacterListenSelect::CharacterListenSelect1
