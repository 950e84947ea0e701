#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceParticle/Master/Generated/Scripts/Runtime/WorkSentenceParticle1PatternMaster.h"
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ChooseWord/ChooseWordSource.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceFamilyWords.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRows.h"

namespace MyProject::SentenceLevel5 {

namespace {

using Gap = SentencePiece::Gap;

using SentenceSourceRows::PatternRow;
using SentenceSourceRows::Reject;

// The right and the wrong word must both be there and differ, or both buttons would be right.
ChooseWordSentence Checked(ChooseWordSentence sentence, const std::string& where) {
    if (sentence.correct.empty()) Reject(where, "no word to ask");
    if (sentence.wrong.empty()) Reject(where, "no wrong word");
    if (sentence.wrong == sentence.correct) Reject(where, "the wrong word \"" + sentence.wrong + "\" is the right one");
    if (sentence.blank >= sentence.pieces.size()) Reject(where, "the blank stands outside the sentence");
    return sentence;
}

std::string LastCharacter(const std::string& word) {
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
    return characters.empty() ? std::string() : characters.back();
}

std::string WithoutLastCharacter(const std::string& word) {
    return word.empty() ? word : Sorvel::StringExtensionMethods::RemoveAtLast(word, 0);
}

// The drawn row's sentence, its words in reading order.
ChooseWordSentence Of(const ILoadableSprite& row, std::vector<SentencePiece> pieces, size_t blank, std::string correct, std::string wrong,
                      std::string voiceFileName, const std::string& where) {
    return Checked({std::move(pieces), blank, std::move(correct), std::move(wrong), false, std::move(voiceFileName), &row}, where);
}

// The adjective after the subject and its particle, read by the row's first sentence.
ChooseWordSentence AdjectiveOfSubject(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<WorkSentenceAdjective1PatternMaster>(tables, patternId, where);
    return Of(row, {{row.Subject() + row.Particle()}, {row.Adjective()}}, 1, row.Adjective(), row.IncorrectAdjective(), row.VoiceFileName1(),
              where);
}

// The particle between the subject and the verb.
ChooseWordSentence ParticleWord(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<WorkSentenceParticle1PatternMaster>(tables, patternId, where);
    return Of(row, {{row.Subject()}, {row.Particle()}, {row.Verb()}}, 1, row.Particle(), row.IncorrectParticle(), row.VoiceFileName(), where);
}

ChooseWordSentence SubjectWord(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<WorkSentenceSubject1PatternMaster>(tables, patternId, where);
    return Of(row, {{row.Subject()}, {row.Particle()}, {row.Verb()}}, 0, row.Subject(), row.IncorrectSubject(), row.VoiceFileName(), where);
}

// The adjective among the row's three words.
ChooseWordSentence AdjectiveWord(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<WorkSentenceAdjective3PatternMaster>(tables, patternId, where);
    if (row.AdjectiveIndex() < 0 || row.AdjectiveIndex() >= static_cast<int>(row.Words().size()))
        Reject(where, "the adjective number " + std::to_string(row.AdjectiveNumber()) + " names no word");
    std::vector<SentencePiece> pieces;
    for (const std::string& word : row.Words()) pieces.push_back({word});
    return Of(row, std::move(pieces), static_cast<size_t>(row.AdjectiveIndex()), row.Adjective(), row.IncorrectAdjective(), row.VoiceFileName(),
              where);
}

// The last kana of the adjective, the rest of its word standing right before the blank. The cut
// word must be the first or the second of the three.
ChooseWordSentence AdjectiveLastKana(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<WorkSentenceAdjective3PatternMaster>(tables, patternId, where);
    const int index = row.AdjectiveIndex();
    if (index != 0 && index != 1) Reject(where, "the adjective must be the first or second word, not word " + std::to_string(row.AdjectiveNumber()));
    const std::string correct = LastCharacter(row.Adjective());
    const std::vector<std::string>& words = row.Words();
    std::vector<SentencePiece> pieces;
    if (index == 1) pieces.push_back({words[0]});
    pieces.push_back({WithoutLastCharacter(row.Adjective()), Gap::JOINED});
    const size_t blank = pieces.size();
    pieces.push_back({correct});
    for (size_t i = static_cast<size_t>(index) + 1; i < words.size(); ++i) pieces.push_back({words[i]});
    return Of(row, std::move(pieces), blank, correct, LastCharacter(row.IncorrectAdjective()), row.VoiceFileName(), where);
}

// The verb after both words with their particles; the wrong verb is one of the row's others, never
// the verb itself even when the row lists it.
ChooseWordSentence VerbWord(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<WorkSentenceVerb1PatternMaster>(tables, patternId, where);
    // Every wrong verb may be drawn, so an empty one would leave a button without a word.
    for (const std::string& verb : row.IncorrectVerbs())
        if (verb.empty()) Reject(where, "an empty wrong verb");
    ChooseWordSentence s = Of(row, {{row.WordParticle1() + "  " + row.WordParticle2()}, {row.Verb()}}, 1, row.Verb(),
                              Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(row.IncorrectVerbs(), row.Verb()), row.VoiceFileName(), where);
    s.isSizedByCorrect = true;
    return s;
}

// ---- counters, sound words and time words ----------------------------------------------------

using SentencePartners::CounterRow;
using SentencePartners::SoundRow;
using SentencePartners::TimeRow;
namespace Words = SentenceFamilyWords;

// "<subject>が", the counter word and the existence verb, the counter word asked.
ChooseWordSentence CounterWord(const CounterRow& row, const Words::CounterSentence& counter, std::string wrong, const std::string& where) {
    return Of(row, {{counter.subject}, {counter.reading}, {counter.verb}}, 1, counter.reading, std::move(wrong), row.VoiceFileName(), where);
}

// The counter word of the row's counter type; the wrong one reads the count with another type the row
// lists, never its own type even when listed. Every listed type must read the count.
ChooseWordSentence CounterOfType(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<CounterRow>(tables, patternId, where);
    const Words::CounterSentence counter = Words::DrawnCounter(row, where);
    Words::CheckWrongCounters(row, where);
    for (HowToCountType type : row.IncorrectHowToCountTypes()) {
        if (type != row.HowToCountType() && Words::Reading(type, row.Count(), where) == counter.reading)
            Reject(where, "the wrong counter word \"" + counter.reading + "\" is the right one");
    }
    const HowToCountType wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(row.IncorrectHowToCountTypes(), row.HowToCountType());
    return CounterWord(row, counter, Words::Reading(wrong, row.Count(), where), where);
}

// The counter word of the row's count; the wrong one is a neighbouring number from 1 to 9, drawn for
// each task.
ChooseWordSentence CounterOfNumber(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<CounterRow>(tables, patternId, where);
    const Words::CounterSentence counter = Words::DrawnCounter(row, where);
    std::vector<std::string> wrongs;
    for (int number : {row.Count() + 1, row.Count() - 1})
        if (number >= 1 && number <= 9) wrongs.push_back(Words::Reading(row.HowToCountType(), number, where));
    if (wrongs.empty()) Reject(where, "count " + std::to_string(row.Count()) + " has no neighbour from 1 to 9");
    return CounterWord(row, counter, Sorvel::EnumerableExtensionMethods::ElementAtRandom(wrongs), where);
}

// The existence verb that suits the counter (います for living things, あります for objects), after the
// subject with its counter word. The sentence is not read.
ChooseWordSentence CounterVerb(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<CounterRow>(tables, patternId, where);
    const Words::CounterSentence counter = Words::DrawnCounter(row, where);
    ChooseWordSentence s = Of(row, {{counter.subject + "  " + counter.reading}, {counter.verb}}, 1, counter.verb,
                              SentenceHowToCountUtils::GetIncorrectVerb(row.HowToCountType()), {}, where);
    s.isRead = false;
    return s;
}

// The sound word between the subject and the verb; the second particle goes with the verb.
ChooseWordSentence SoundWord(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<SoundRow>(tables, patternId, where);
    const std::string verb = row.Particle2().empty() ? row.Verb() : row.Particle2() + "  " + row.Verb();
    return Of(row, {{row.Subject() + row.Particle1()}, {row.Onomatopoeia()}, {verb}}, 1, row.Onomatopoeia(), row.IncorrectOnomatopoeia(),
              row.VoiceFileName(), where);
}

// The row that lends a time sentence its wrong word.
const TimeRow& WrongTimeRow(WorkRowTables& tables, const TimeRow& row, const std::string& where) {
    const MasterTableObject<TimeRow>& table = tables.Get<TimeRow>("patterns");
    Words::Refuse(where, SentencePartners::IncorrectTimeRowFault(table, row));
    return SentencePartners::IncorrectTimeRow(table, row);
}

// The verb whose tense suits the time word; the wrong verb is that of the row's wrong row.
ChooseWordSentence TimeVerb(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<TimeRow>(tables, patternId, where);
    const TimeRow& wrong = WrongTimeRow(tables, row, where);
    return Of(row, {{Words::TimeWord(row, where)}, {row.Subject()}, {row.Target()}, {row.Verb()}}, 3, row.Verb(), wrong.Verb(),
              row.VoiceFileName(), where);
}

// The time word that suits the verb, before the rest of the sentence; the wrong one is that of the
// row's wrong row.
ChooseWordSentence TimeWordOfVerb(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<TimeRow>(tables, patternId, where);
    const std::string time = Words::TimeWord(row, where);
    const std::string wrong = Words::TimeWord(WrongTimeRow(tables, row, where), where);
    return Of(row, {{time}, {row.Subject()}, {row.Target()}, {row.Verb()}}, 0, time, wrong, row.VoiceFileName(), where);
}

using Source = SentenceSourceRows::FunctionSource<IChooseWordSource, ChooseWordSentence>;

const std::map<std::string, Source, std::less<>>& Sources() {
    static const std::map<std::string, Source, std::less<>> sources{
        {"adjective_1_adjective", Source(&AdjectiveOfSubject)},
        {"adjective_3_word", Source(&AdjectiveWord)},
        {"adjective_3_last_kana", Source(&AdjectiveLastKana)},
        {"particle_1_particle", Source(&ParticleWord)},
        {"subject_1_subject", Source(&SubjectWord)},
        {"verb_1_verb", Source(&VerbWord)},
        {"how_to_count_1_counter", Source(&CounterOfType)},
        {"how_to_count_1_number", Source(&CounterOfNumber)},
        {"how_to_count_1_verb", Source(&CounterVerb)},
        {"onomatopoeia_1_onomatopoeia", Source(&SoundWord)},
        {"time_1_verb", Source(&TimeVerb)},
        {"time_1_time", Source(&TimeWordOfVerb)},
    };
    return sources;
}

}  // namespace

const IChooseWordSource& FindChooseWordSource(std::string_view name) { return SourceRegistry::Find(Sources(), name, "choose-the-word"); }

}  // namespace MyProject::SentenceLevel5
