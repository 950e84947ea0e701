/*
 * Chooses a kanji and a word that belong together and starts a writing round for them. The two
 * row-based entry points differ in which of the pair is drawn first; the second draw is then
 * limited to entries that fit the first. Both end in the five-argument SetupAsync, which bundles
 * the screen parts and settings for KanjiWriteRound and keeps the finished round in m_round.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore22/KanjiCore22Controller.h"

#include <functional>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWrite/KanjiWriteRound.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore22 {

PLATFORM_REGISTER_COMPONENT(KanjiCore22Controller, KanjiCore22Controller);

namespace {

// A wide picture of 200 pixels per unit is drawn at three quarters, so the word and the canvas fit.
constexpr float kSpriteScaleRate = 0.75f;

std::string Where(const WorkKanjiMissionMaster& master) { return "kanji core 22: task " + std::to_string(master.TaskId()) + ": "; }

// An entry of the list that the predicate takes; InvalidOperationException naming what was looked for.
std::string PickWhere(const std::vector<std::string>& list, const std::function<bool(const std::string&)>& predicate,
                      const std::string& refusal) {
    // An empty string stands for "nothing matched", so an empty entry in the list could never
    // count as a valid pick either.
    std::string pick = Sorvel::EnumerableExtensionMethods::ElementAtRandom(list, predicate);
    if (pick.empty()) throw Platform::InvalidOperationException(refusal);
    return pick;
}

}  // namespace

Platform::Task<> KanjiCore22Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) {
    if (master.KanjiWords().empty()) throw Platform::InvalidOperationException(Where(master) + "no words");
    // Only this first draw goes through UsedCharacters; the kanji that follows is drawn with no
    // regard to earlier tasks.
    std::string kanjiWord = UsedCharacters::UnusedElementAtRandom(master.KanjiWords());
    // Matching is a substring search. For the word 学校 and the row's kanji 学 and 花, only 学 can be
    // drawn. The refusal text is built before the word is moved away below.
    std::string kanji = PickWhere(master.Kanjis(), [&](const std::string& k) { return kanjiWord.find(k) != std::string::npos; },
                                  Where(master) + kanjiWord + " holds none of its kanji");
    // The same list serves twice, as the sample line and as the wrong candidates. The parameters
    // are taken by value, so each gets its own copy.
    Platform::Task<> setup = SetupAsync(setupData, std::move(kanji), std::move(kanjiWord), master.IncorrectKanjis(), master.IncorrectKanjis());
    co_await setup;
}

Platform::Task<> KanjiCore22Controller::SetupAsync2(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) {
    if (master.Kanjis().empty()) throw Platform::InvalidOperationException(Where(master) + "no kanji");
    std::string kanji = UsedCharacters::UnusedElementAtRandom(master.Kanjis());
    // The test runs the other way round here: the kanji is fixed and the words are searched. With
    // 学 drawn from a row holding 学校 and 花火, only 学校 remains.
    std::string kanjiWord = PickWhere(master.KanjiWords(), [&](const std::string& w) { return w.find(kanji) != std::string::npos; },
                                      Where(master) + "no word holds " + kanji);
    Platform::Task<> setup = SetupAsync(setupData, std::move(kanji), std::move(kanjiWord), master.IncorrectKanjis(), master.IncorrectKanjis());
    co_await setup;
}

Platform::Task<> KanjiCore22Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::string kanji, std::string kanjiWord,
                                                   std::vector<std::string> sampleKanjis, std::vector<std::string> incorrectKanjis) {
    const KanjiWriteRound::Setting setting{"KanjiCore22", "kanji core 22", kSpriteScaleRate, false};
    std::vector<KanjiWriteRound::Place> places{{m_spriteButton.Get(), m_kanjiRubyWordText.Get()}};
    // The round takes lists of places and words. This screen has one of each, so the single word
    // goes with the single place above.
    const std::vector<std::string> kanjiWords{std::move(kanjiWord)};
    auto round = KanjiWriteRound::SetupAsync(this, setupData, setting, std::move(places), *m_drawCharacterComponent, m_sampleText.Get(),
                                             std::move(kanji), kanjiWords, sampleKanjis, incorrectKanjis);
    // The locals handed to the round live in this coroutine's frame and so last until the await
    // ends. m_round is filled only then, and Round() dereferences it, so Round() must not be
    // called before setup has completed.
    m_round = co_await round;
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore22
