/*
 * Asks for the reading that two kanji share, each shown inside its own word under a picture.
 * CheckRows proves the task rows first, and SetupAsync builds on what it proved: it draws one word
 * per kanji, blanks the red kanji's reading, deals readings to the buttons and keeps the full
 * pieces for later. AnswerAsync compares the tapped index with m_correctIndex, then either reports
 * a miss or shows the readings and reads the words one after the other. m_kanjiWords,
 * m_redIndexes, m_revealPieces, m_words and m_spriteButtons are parallel: index k means the same
 * word in each.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiSameRead/KanjiSameRead13/KanjiSameRead13Controller.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionData.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/WorkKanjiMissionMasterExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordAnswer/KanjiWordAnswer.h"

namespace MyProject::Kanji::KanjiSameRead::KanjiSameRead13 {

PLATFORM_REGISTER_COMPONENT(KanjiSameRead13Controller, KanjiSameRead13Controller);

namespace {

// Kanji compared per task, and so also the number of words and pictures on the screen.
constexpr size_t kWordCount = 2;

// Puts table name and task id in front of the fault. As it never returns, CheckRows can go on to
// use a value right after the test that calls this, such as the looked-up word row.
[[noreturn]] void Fail(const std::string& name, const WorkKanjiMissionMaster& row, const std::string& fault) {
    throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": " + fault);
}

// The words of the row that hold kanji.
std::vector<std::string> WordsHolding(const WorkKanjiMissionMaster& row, const std::string& kanji) {
    // Keeps the row's order. A word holding both kanji is found for each of them, and an empty
    // result means that no word fits.
    std::vector<std::string> out;
    for (const std::string& word : row.KanjiWords())
        if (word.find(kanji) != std::string::npos) out.push_back(word);
    return out;
}

// The reading of the first piece of kanji in word (the piece the screen turns red).
std::string ReadingIn(const KanjiWordMaster& word, const std::string& kanji, const std::string& where) {
    // A piece without a reading gives an empty string, which CheckRows rejects just like an empty
    // reading.
    return KanjiWordMaze::CheckedPiece(word, kanji, where).Ruby().value_or("");
}

}  // namespace

// Collects the readings of both kanji over all their words in one set, then counts the distinct
// wrong readings against the buttons. The button count is a parameter because it comes from the
// screen's template, not from the table.
void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name, int buttonCount) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        // The size is tested first, so the two elements can be compared. Kanji after the second
        // are not looked at here.
        if (row.Kanjis().size() < kWordCount || row.Kanjis()[0] == row.Kanjis()[1]) Fail(name, row, "no two different kanji");
        std::set<std::string> readings;
        for (size_t k = 0; k < kWordCount; ++k) {
            const std::string& kanji = row.Kanjis()[k];
            const std::vector<std::string> words = WordsHolding(row, kanji);
            if (words.empty()) Fail(name, row, "no word holds " + kanji);
            for (const std::string& word : words) {
                const KanjiWordMaster* master = KanjiWordMasterTable::FindByKanjiWord(word);
                if (!master) Fail(name, row, "word " + word + " has no kanji_word row");
                const std::string reading = ReadingIn(*master, kanji, name + ": ");
                if (reading.empty()) Fail(name, row, kanji + " has no reading in " + word);
                readings.insert(reading);
            }
        }
        // A set keeps equal readings once, so one entry means that both kanji are read alike in
        // every word checked. A single word with another reading makes it two and fails the row.
        if (readings.size() != 1) Fail(name, row, "the two kanji are not read one way in every word");
        const std::string& right = *readings.begin();
        std::vector<std::string> others;
        for (const std::string& reading : row.IncorrectKanjis()) {
            // Only wrong readings are collected, so the right one may stand in the list, even
            // repeatedly, without failing or counting. With right reading a, list a, b, c and
            // three buttons, b and c remain and just suffice; a fourth button would fail the row.
            if (std::find(others.begin(), others.end(), reading) != others.end()) Fail(name, row, "reading " + reading + " twice");
            if (reading != right) others.push_back(reading);
        }
        if (static_cast<int>(others.size()) < buttonCount - 1)
            Fail(name, row, std::to_string(others.size()) + " other readings beside " + right + ", not " + std::to_string(buttonCount - 1));
    }
}

Platform::Task<> KanjiSameRead13Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Read again once the screen stands: a copy outlives the caller's record.
    const WorkMixPatternSetupData data = setupData;
    using namespace Sorvel::EnumerableExtensionMethods;
    m_scene = setupData.WorkMixScene();
    // AnswerAsync uses m_scene without a test of its own, so a null scene has to stop the setup
    // here.
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    // The loops below index both lists up to kWordCount, so a template with another number of
    // entries is refused before anything is drawn.
    if (m_spriteButtons.size() != kWordCount || m_words.size() != kWordCount)
        throw Platform::InvalidOperationException("KanjiSameRead13: two pictures and two words are needed");
    const int buttonCount = static_cast<int>(m_hiraganaButtons.size());
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMissionMaster& row = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(
        setupData, [buttonCount](const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
            // The general check of mission rows comes first, then this work's own rules with the
            // button count of this template.
            KanjiNumberTables::CheckMissionRows(table, name);
            CheckRows(table, name, buttonCount);
        });

    // One word for each of the two kanji, then either pair may come first.
    std::array<WorkKanjiMissionData, kWordCount> pairs = WorkKanjiMissionMasterExtensionMethods::GetDatasAtRandom(row);
    // Whole pairs are shuffled, so each word stays with its kanji.
    Shuffle(pairs);

    const std::string where = "KanjiSameRead13: task " + std::to_string(row.TaskId()) + ": ";
    m_kanjiWords.clear();
    std::vector<int>& redIndexes = m_redIndexes;
    redIndexes.clear();
    for (const WorkKanjiMissionData& pair : pairs) {
        const KanjiWordMaster* master = pair.KanjiWordMaster();
        if (!master) throw Platform::InvalidOperationException(where + pair.KanjiWord() + " has no row in kanji_word");
        const KanjiRubyData& red = KanjiWordMaze::CheckedPiece(*master, pair.Kanji(), where);
        // Turns the piece's address into its index, so the third piece gives 2. This needs a
        // reference into the master's own list; a copy of the piece would have an unrelated
        // address.
        redIndexes.push_back(static_cast<int>(&red - master->KanjiRubyDatas().data()));
        m_kanjiWords.push_back(master);
    }
    // Taking the first word's reading is enough, since CheckRows has shown that the second kanji
    // is read the same way.
    const std::string right = m_kanjiWords[0]->KanjiRubyDatas()[static_cast<size_t>(redIndexes[0])].Ruby().value_or("");
    // The right reading and as many others as the buttons leave room for: it is never left out.
    m_readings = RandomElements2(row.IncorrectKanjis(), right, buttonCount);
    // Button i is labelled with m_readings[i] below, so this position is also the index of the
    // right button.
    m_correctIndex = static_cast<int>(std::find(m_readings.begin(), m_readings.end(), right) - m_readings.begin());

    // Loaded in the order of m_kanjiWords, and sprites[k] is paired with word k below.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_kanjiWords), this);
    m_revealPieces.clear();
    for (size_t k = 0; k < kWordCount; ++k) {
        const KanjiWordMaster* word = m_kanjiWords[k];
        SpriteButton* button = m_spriteButtons[k].Get();
        std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
        // The handler holds its own share of the player, so the player lives as long as the
        // handler does.
        button->Setup(word->KanjiWord(), sprites[k], [player, word] { player->Play(*word); });
        button->ApplyScale();
        button->RefitBoxCollider2D();
        // Works on a copy, so the master row keeps its reading. The red piece goes to the screen
        // with an empty reading, then gets the reading back and is stored for the reveal; Setup
        // must therefore come between the two SetRuby calls.
        std::vector<KanjiRubyData> shown = word->KanjiRubyDatas();
        shown[static_cast<size_t>(redIndexes[k])].SetRuby("");
        m_words[k]->Setup(shown, redIndexes[k]);
        shown[static_cast<size_t>(redIndexes[k])].SetRuby(right);
        m_revealPieces.push_back(std::move(shown));
    }

    for (size_t i = 0; i < m_hiraganaButtons.size(); ++i) {
        ClickableCharacterText* button = m_hiraganaButtons[i].Get();
        button->Setup(m_readings[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    // The question is asked once its screen stands.
    data.SetRowTitle({});
}

Platform::Task<> KanjiSameRead13Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const bool isCorrect = index == m_correctIndex;
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    for (const auto& picture : m_spriteButtons) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Only the red kanji of each word reacts, not the whole word. This relies on Texts() having
    // one entry per piece, in the same order.
    for (size_t k = 0; k < kWordCount; ++k)
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_words[k]->Texts().at(static_cast<size_t>(m_redIndexes[k])), isCorrect);
    // A miss changes no member of this controller, so readings and places stay the same for the
    // next tap.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // Replaces the pieces shown so far with the stored ones, which makes the missing readings
    // appear.
    for (size_t k = 0; k < kWordCount; ++k) m_words[k]->SetText(m_revealPieces[k]);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2All(button, CommonSpriteColorType::RED);
    // Word by word: after the delay its voice while its characters hop, then its picture; the last
    // closes the task.
    for (size_t k = 0; k + 1 < kWordCount; ++k) {
        // With two words this body runs once, for k = 0. The last word is left to the call at the
        // end, which also answers the scene.
        co_await WorkMixConst::DelayCorrectSeconds(this);
        co_await m_workVoicePlayer->PlayAsync(*m_kanjiWords[k]);
        co_await m_words[k]->PlayJumpOneShotSequenceAsync(m_workVoicePlayer.get());
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButtons[k].Get());
    }
    KanjiRubyWordText2* last = m_words.back().Get();
    // Passed as a function, not as a started task, so the hop begins only when the callee calls
    // it.
    const std::function<Platform::Task<>()> hop = [this, last] { return last->PlayJumpOneShotSequenceAsync(m_workVoicePlayer.get()); };
    co_await KanjiCore::KanjiWordAnswer::ReadWordAndAnswerAsync(this, m_scene, m_workVoicePlayer.get(), *m_kanjiWords.back(),
                                                                m_spriteButtons.back().Get(), hop);
}

}  // namespace MyProject::Kanji::KanjiSameRead::KanjiSameRead13
