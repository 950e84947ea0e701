/*
 * Asks for the reading of one kanji within a word. Setup draws a word from the task row, then a
 * kanji which that word holds, mixes its reading with wrong ones and puts them on the buttons. A
 * tap runs AnswerAsync, which compares the button's index with m_correctIndex: a wrong tap counts
 * a miss and leaves the question open, a right one reveals the reading and goes on to the closing
 * answer. Setup must finish first, as AnswerAsync relies on the scene, voice player, word and
 * prepared pieces it stores.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore13/KanjiCore13Controller.h"

#include <algorithm>
#include <functional>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordAnswer/KanjiWordAnswer.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore13 {

PLATFORM_REGISTER_COMPONENT(KanjiCore13Controller, KanjiCore13Controller);

namespace {

// The picture is drawn at half its standard size, so the word and the buttons fit beside it.
constexpr float kSpriteScaleRate = 0.5f;

// The pieces with every reading emptied but the one at `keep` (none when -1).
std::vector<KanjiRubyData> ReadingOnlyAt(const std::vector<KanjiRubyData>& pieces, int keep) {
    std::vector<KanjiRubyData> out;
    for (size_t i = 0; i < pieces.size(); ++i)
        out.emplace_back(pieces[i].Kanji(), static_cast<int>(i) == keep ? pieces[i].Ruby() : std::optional<std::string>(std::string()));
    return out;
}

}  // namespace

Platform::Task<> KanjiCore13Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Finds the task's row and leaves the work to the other overload; awaiting it lets its
    // exceptions reach this caller.
    Platform::Task<> setup = SetupAsync(setupData, TaskRowOf(setupData));
    co_await setup;
}

Platform::Task<> KanjiCore13Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) {
    // Kept in a member because AnswerAsync needs the scene long after setup, to report a miss or
    // the answer.
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    std::string where = "kanji core 13: task " + std::to_string(master.TaskId()) + ": ";
    if (master.KanjiWords().empty()) throw Platform::InvalidOperationException(where + "no word");
    // One word is drawn per setup, so the same row can give different questions. The word is then
    // added to the error prefix, and later refusals name it.
    const std::string kanjiWord = Sorvel::EnumerableExtensionMethods::ElementAtRandom(master.KanjiWords());
    where += kanjiWord + ": ";
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(kanjiWord);
    if (!word) throw Platform::InvalidOperationException(where + "no row in kanji_word");
    m_kanjiWordMaster = word;
    std::vector<KanjiRubyData> pieces = word->KanjiRubyDatas();
    std::vector<std::string> kanjis;
    // The row's kanji belong to all its words, so those that are not a piece of the drawn word are
    // left out. This also guarantees that the search for the index below finds a piece.
    for (const std::string& kanji : master.Kanjis())
        if (KanjiWordMaze::FirstPieceOf(pieces, kanji) != pieces.end()) kanjis.push_back(kanji);
    if (kanjis.empty()) throw Platform::InvalidOperationException(where + "holds none of the row's kanji");
    const std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(kanjis);
    // The index of the first matching piece: if the kanji occurs twice, the first occurrence is
    // asked. A match at the third piece gives 2. Both the hidden place in the word and the
    // revealed reading use this index.
    m_questionIndex = static_cast<int>(KanjiWordMaze::FirstPieceOf(pieces, kanji) - pieces.begin());
    const std::string correctRuby = pieces[static_cast<size_t>(m_questionIndex)].Ruby().value_or("");

    // The entries of IncorrectKanjis are used as readings here. One equal to the right reading is
    // dropped, or two buttons would show the same text and only one would be accepted.
    std::vector<std::string> incorrect;
    for (const std::string& ruby : master.IncorrectKanjis())
        if (ruby != correctRuby) incorrect.push_back(ruby);
    // Fewer wrong readings show fewer buttons; the right one always shows.
    if (m_rubyButtons.empty()) throw Platform::InvalidOperationException(where + "no button for the reading " + correctRuby);
    // One button is reserved for the right reading, and the check above keeps this number from
    // going below zero. Four buttons ask for three wrong readings; if only two exist, three
    // readings are shown and the fourth button is hidden below.
    m_rubies = Sorvel::EnumerableExtensionMethods::RandomElements(incorrect, static_cast<int>(m_rubyButtons.size()) - 1);
    m_rubies.push_back(correctRuby);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_rubies);
    // Searched after the shuffle, when the positions are final. The right reading was added just
    // above, so it is always found.
    m_correctIndex = static_cast<int>(std::find(m_rubies.begin(), m_rubies.end(), correctRuby) - m_rubies.begin());
    // Prepared now but shown only after a right answer: the same pieces with just the asked
    // reading visible.
    m_answerDatas = ReadingOnlyAt(pieces, m_questionIndex);

    // The data checks are all done by now, so a bad row is refused before the picture is loaded.
    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*word, this);
    // The handler captures this shared pointer by value and so keeps the player alive for as long
    // as the handler exists.
    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    m_spriteButton->Setup(word->KanjiWord(), sprite, [player, word] { player->Play(*word); });
    m_spriteButton->ApplyScale(kSpriteScaleRate);
    // Comes after the sprite and the scale are set, so that the tap area is fitted to the picture
    // as it is shown.
    m_spriteButton->RefitBoxCollider2D();
    // With -1 no piece shows its reading, not even the asked one, which would give the answer
    // away.
    m_kanjiRubyWordText->Setup(ReadingOnlyAt(pieces, -1), m_questionIndex);

    std::vector<ClickableCharacterText*> shown;
    for (size_t i = 0; i < m_rubyButtons.size(); ++i) {
        ClickableCharacterText* button = m_rubyButtons[i].Get();
        // Buttons beyond the readings are switched off and kept out of the list that the entry
        // tween gets.
        if (i >= m_rubies.size()) {
            button->GetNode()->SetActive(false);
            continue;
        }
        const int index = static_cast<int>(i);
        // The index is captured by value, so each button reports its own place. A tap handler has
        // nobody to await the routine, hence Forget.
        button->Setup(m_rubies[i], [this, index, button] { AnswerAsync(index, button).Forget(); });
        shown.push_back(button);
    }
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(shown, true);
    WorkKindTitle::Set(setupData, "KanjiCore13");
}

Platform::Task<> KanjiCore13Controller::AnswerAsync(int index, ClickableCharacterText* rubyButton) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // Cuts off a word still being read from a tap on the picture before the verdict is played.
    m_workVoicePlayer->Stop();
    const bool isCorrect = index == m_correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButton.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(rubyButton, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_kanjiRubyWordText.Get(), isCorrect);
    // The early return also releases the tap block, and the buttons keep their handlers, so the
    // child can try again.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // Replaces the word without readings by the pieces prepared in setup, so the right reading now
    // appears over its kanji.
    m_kanjiRubyWordText->SetText(m_answerDatas);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(rubyButton);
    SetColorComponentExtensionMethods::SetColor2All(rubyButton, CommonSpriteColorType::RED);
    // Passed on as a function, so the word's jump starts when the closing routine calls it and not
    // here.
    const std::function<Platform::Task<>()> hop = [this] { return m_kanjiRubyWordText->PlayJumpOneShotSequenceAsync(m_workVoicePlayer.get()); };
    // The tap block is held across this await, so no second answer can start while the word is
    // read and the task is closed.
    co_await KanjiWordAnswer::ReadWordAndAnswerAsync(this, m_scene, m_workVoicePlayer.get(), *m_kanjiWordMaster, m_spriteButton.Get(), hop);
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore13
