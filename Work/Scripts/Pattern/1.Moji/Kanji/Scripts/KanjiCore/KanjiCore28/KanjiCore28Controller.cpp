/*
 * Builds a joining task in which word pictures are matched to the readings one kanji has in them.
 * The SetupAsync overloads narrow the input from the setup data to a task row to plain lists, and
 * the last does the work. It resolves each word and its reading first, then loads the pictures,
 * then deals both columns in separate random orders. A word and its reading are tied by a shared
 * PanelTarget, not by position. The round comes before the panels, which need its voice player,
 * and is started after they and the finale are set.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore28/KanjiCore28Controller.h"

#include <cstdint>
#include <map>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiSharedKanjiRows.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectRound.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore28 {

PLATFORM_REGISTER_COMPONENT(KanjiCore28Controller, KanjiCore28Controller);

namespace {
constexpr const char* kWhere = "kanji core 28: ";
}

void KanjiCore28Controller::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name, size_t panelCount) {
    CheckSharedKanjiRows(table, name, panelCount, SIZE_MAX);
}

Platform::Task<> KanjiCore28Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The number of words a row must have depends on this template's panels, which the static
    // check cannot see, so the count is taken here and captured by value.
    const size_t panels = m_leftPanels.size();
    const WorkKanjiMissionMaster& row = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(
        setupData, [panels](const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) { CheckRows(table, name, panels); });
    co_await SetupAsync(setupData, row);
}

Platform::Task<> KanjiCore28Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) {
    co_await SetupAsync(setupData, master.Kanjis(), master.KanjiWords(), static_cast<int>(m_leftPanels.size()));
}

Platform::Task<> KanjiCore28Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<std::string> kanjis,
                                                   std::vector<std::string> kanjiWords, int /*choiceCount*/) {
    // One count drives both columns and the word list, so the checks below must pass before
    // anything is indexed. Surplus words are ignored: with 4 panels and 6 words, the first four
    // are used.
    const size_t count = m_leftPanels.size();
    if (count == 0 || count != m_rightPanels.size()) throw Platform::InvalidOperationException(std::string(kWhere) + "the columns differ in length");
    if (kanjis.empty()) throw Platform::InvalidOperationException(std::string(kWhere) + "no kanji");
    if (kanjiWords.size() < count)
        throw Platform::InvalidOperationException(std::string(kWhere) + std::to_string(kanjiWords.size()) + " words for " + std::to_string(count) + " panels");
    m_round = KanjiConnectRound::Create(setupData, this, static_cast<int>(count));
    // One kanji serves the whole task, so each word used must hold it; CheckedPiece in the loop
    // refuses one that does not.
    m_kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(kanjis);

    std::vector<const KanjiWordMaster*> words;
    // Words whose red kanji read alike share one target, so that either reading is right for them.
    std::map<std::string, Particle3::PanelTarget> targets;
    // Keyed by the row's address, so that after shuffling a word still finds its reading.
    std::map<const KanjiWordMaster*, std::string> readings;
    for (size_t i = 0; i < count; ++i) {
        const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(kanjiWords[i]);
        if (!word) throw Platform::InvalidOperationException(std::string(kWhere) + kanjiWords[i] + " has no row in kanji_word");
        // A piece without a reading counts as the empty reading, so such words share a target too.
        const std::string reading = KanjiWordMaze::CheckedPiece(*word, m_kanji, kWhere).Ruby().value_or("");
        readings[word] = reading;
        // A target is made once per reading, because the word panels compare targets by identity
        // and a second one with the same text would not match. For 生 in 先生 (せい), 学生 (せい) and 一生
        // (しょう), three words get two targets.
        if (!targets.contains(reading)) targets[reading] = Particle3::PanelTarget::Of(reading);
        words.push_back(word);
    }
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(words.begin(), words.end()), this);

    // Indexes are shuffled instead of the words, since a word and its picture are paired by index.
    // An order of 2, 0, 1 puts words[2] with sprites[2] on the first left panel.
    std::vector<size_t> pictureOrder;
    for (size_t i = 0; i < count; ++i) pictureOrder.push_back(i);
    Sorvel::EnumerableExtensionMethods::Shuffle(pictureOrder);
    // The right column needs no pictures, so it gets a shuffled list of its own; words must keep
    // its order for the indexes in pictureOrder.
    const std::vector<const KanjiWordMaster*> readingOrder = Sorvel::EnumerableExtensionMethods::ShuffleSafe(words);

    WorkVoicePlayer* player = m_round->VoicePlayer();
    for (size_t i = 0; i < count; ++i) {
        const size_t w = pictureOrder[i];
        // The blank voice file name leaves the word panel without a tap voice, so a tap does not
        // speak the reading that is asked for.
        m_leftPanels[i]->Setup(m_kanji, *words[w], sprites[w], "", player, targets[readings[words[w]]]);
    }
    for (size_t i = 0; i < count; ++i) {
        // Two words with the same reading give two right panels with the same text and the same
        // target, so each fits either word.
        const std::string& reading = readings[readingOrder[i]];
        m_rightPanels[i]->Setup(reading, "", player, targets[reading]);
    }
    // The finale follows the order of the left panels, not that of the word list. Each step is
    // awaited, so one word's voice and character hop are dealt with before the next word begins.
    m_round->SetFinale([this, player]() -> Platform::Task<> {
        for (const Platform::Ref<SpriteKanjiWordPanel>& panel : m_leftPanels) {
            co_await WorkMixConst::DelayCorrectSeconds(this);
            co_await player->PlayAsync(*panel->Word());
            co_await panel->PlayCorrectAsync(player);
        }
    });
    m_round->Start(setupData, *m_dragConnectComponent, "KanjiCore28", {});
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore28
