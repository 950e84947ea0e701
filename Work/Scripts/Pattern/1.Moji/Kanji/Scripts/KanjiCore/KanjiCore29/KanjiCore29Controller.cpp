/*
 * Prepares a writing task from a row: it draws a kanji, picks two of the row's words that hold it,
 * and hands them with the buttons, texts and canvas to KanjiWriteRound, which runs the task. All
 * row checks come before the round is set up, so a bad row fails with its task number in the
 * message.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore29/KanjiCore29Controller.h"

#include <string>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWrite/KanjiWriteRound.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore29 {

PLATFORM_REGISTER_COMPONENT(KanjiCore29Controller, KanjiCore29Controller);

namespace {
constexpr int kWordCount = 2;
}

Platform::Task<> KanjiCore29Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    Platform::Task<> setup = SetupAsync(setupData, TaskRowOf(setupData));
    co_await setup;
}

Platform::Task<> KanjiCore29Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) {
    const std::string where = "kanji core 29: task " + std::to_string(master.TaskId()) + ": ";
    if (master.Kanjis().empty()) throw Platform::InvalidOperationException(where + "no kanji");
    // The kanji is drawn before the words are chosen, since a row may have several kanji and words
    // that hold only some of them. With 山 drawn from 山道, 火山 and 小川, the first two words remain.
    std::string kanji = UsedCharacters::UnusedElementAtRandom(master.Kanjis());
    std::vector<std::string> holding;
    for (const std::string& word : master.KanjiWords())
        if (word.find(kanji) != std::string::npos) holding.push_back(word);
    // Counted after the filter: a row with many words is still refused when fewer than two hold
    // the drawn kanji.
    if (holding.size() < kWordCount)
        throw Platform::InvalidOperationException(where + std::to_string(holding.size()) + " words hold " + kanji + ", not " +
                                                  std::to_string(kWordCount));
    std::vector<std::string> kanjiWords = Sorvel::EnumerableExtensionMethods::RandomElements(holding, kWordCount);

    std::vector<KanjiWriteRound::Place> places;
    // A place needs both a button and a text, so pairing stops at the shorter list: three buttons
    // and two texts make two places.
    for (size_t i = 0; i < m_spriteButtons.size() && i < m_kanjiRubyWordTexts.size(); ++i)
        places.push_back({m_spriteButtons[i].Get(), m_kanjiRubyWordTexts[i].Get()});
    const KanjiWriteRound::Setting setting{"KanjiCore29", "kanji core 29", std::nullopt, true};
    // The round makes the kanji a candidate of its own: the samples may lack it, and then no writing
    // could be taken as right.
    auto round = KanjiWriteRound::SetupAsync(this, setupData, setting, std::move(places), *m_drawCharacterComponent, m_sampleText.Get(),
                                             std::move(kanji), std::move(kanjiWords), master.IncorrectKanjis(), master.IncorrectKanjis());
    // The member is filled only when the round's setup has finished, and Round() dereferences it,
    // so callers must await SetupAsync first.
    m_round = co_await round;
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore29
