/*
 * Runs a task in which a character is heard and its button must be tapped. SetupAsync draws a row,
 * picks wrong characters, shuffles them with the asked one, and builds one button and one voice
 * per character; the listen button gets the asked character's voice. AnswerAsync takes the tapped
 * index back to the same lists to judge the tap and play its voice. The lists of characters,
 * voices and buttons run in parallel, so their order must not change once the buttons are set up.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/CharacterListen1/CharacterListen1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListenRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListeningRowClasses.h"

namespace MyProject::CommonSpriteListen::CommonSpriteListen1 {

PLATFORM_REGISTER_COMPONENT(CharacterListen1Controller, CharacterListen1Controller);

// Pairs the row's script with its title word and the position of its caption among the row's
// captions. A script outside these three throws with the row's id instead of showing a wrong
// caption.
ScriptTexts TextsOf(const WorkCharacterListen1PatternMaster& row) {
    switch (row.MojiType()) {
        case MojiType::HIRAGANA: return {"hiragana", 0};
        case MojiType::KATAKANA: return {"katakana", 1};
        case MojiType::KANJI: return {"kanji", 2};
        default: break;
    }
    throw Platform::ArgumentOutOfRangeException("script " + std::to_string(static_cast<int>(row.MojiType())) + " of character row " +
                                                std::to_string(row.PatternId()));
}

Platform::Task<> CharacterListen1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto drawn =
        ListenRows::DrawPattern<WorkTaskChoiceCountPatternMaster, WorkCharacterListen1PatternMaster>(setupData, ListenRows::CharacterFault);
    const WorkCharacterListen1PatternMaster& row = drawn.row;
    // Worked out before any member is changed, so an unsupported script throws while the
    // controller is still as it was.
    const ScriptTexts texts = TextsOf(row);
    m_scene = setupData.WorkMixScene();
    m_asked = row.Character();

    // The asked character is taken out of the wrong ones; otherwise it could stand on two buttons,
    // and both would count as right.
    std::vector<std::string> wrongs;
    for (const std::string& c : row.IncorrectCharacters())
        if (c != m_asked) wrongs.push_back(c);
    m_characters.clear();
    // Starts at 1 because the asked character takes one place: a choice count of 4 makes three
    // draws. Repeats are skipped and not drawn again, so a pool of two different characters gives
    // at most three buttons in all.
    for (int i = 1; i < drawn.task.ChoiceCount(); ++i) {
        std::string c = UsedCharacters::UnusedElementAtRandom(wrongs);
        // A short pool can give one character twice: it stands once.
        if (std::find(m_characters.begin(), m_characters.end(), c) == m_characters.end()) m_characters.push_back(std::move(c));
    }
    // Added after the draws, so it is present however few wrong characters were found.
    m_characters.push_back(m_asked);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_characters);
    // Searched after the shuffle, since the shuffle moves it. The character occurs once, so the
    // first match is the right one.
    const size_t correctIndex = static_cast<size_t>(std::find(m_characters.begin(), m_characters.end(), m_asked) - m_characters.begin());

    // The number of clones follows the characters actually gathered, not the task's choice count,
    // which may be larger.
    m_buttons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(m_characters.size()), m_layoutSpacing);
    m_voices.clear();
    // Fetched for wrong characters as well, because a wrong tap also plays its own character.
    for (const std::string& c : m_characters) m_voices.push_back(ListenRows::CharacterVoice(row, c));
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        // The index is captured by value, so the handler keeps its own number after the loop has
        // moved on. The click callback cannot await, so the routine is started and let go.
        m_buttons[i]->Setup(m_characters[i], [this, index] { AnswerAsync(index).Forget(); });
        // Zero width and height keep the answer hidden until it is scaled up; the buttons are
        // handed to the listen button below.
        m_buttons[i]->GetNode()->SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    // Gets the voice at the asked character's shuffled position, so what is heard matches the
    // button that counts as right.
    m_listenButton->Setup(m_scene, m_voices[correctIndex], std::vector<const Platform::Component*>(m_buttons.begin(), m_buttons.end()));
    // The row must carry a caption for its script: katakana reads position 1, and at() throws if
    // the list is too short.
    SetTextComponentExtensionMethods::SetText2(m_listenButton.Get(), setupData.Row().Strings("captions").at(texts.captionIndex));
    m_listenEntrance = TweenSequenceInExtensionMethods::TweenSequenceIn(m_listenButton.Get());
    setupData.SetRowTitle(texts.titleCase, {});
    // Nothing above is awaited; this statement is what makes the function a coroutine returning a
    // Task.
    co_return;
}

Platform::Task<> CharacterListen1Controller::AnswerAsync(int index) {
    auto block = TapBlocker::Block("CharacterListen1.Answer");
    ClickableCharacterText* button = m_buttons.at(static_cast<size_t>(index));
    // Judged by the character itself, which works because no character stands on two buttons.
    const bool isCorrect = m_characters.at(static_cast<size_t>(index)) == m_asked;
    const std::string& voice = m_voices.at(static_cast<size_t>(index));
    // A character may have no voice, in which case nothing is played. The reading is not awaited,
    // so the answer sound and the marking start alongside it.
    if (!voice.empty()) m_workVoicePlayer->PlayAsync(voice, true).Forget();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        // Ends the routine and with it the tap block, so another button can be tried.
        co_return;
    }
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The pause leaves the red character and its checkmark on view before the scene takes the
    // answer.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::CommonSpriteListen::CommonSpriteListen1
