#include <algorithm>
#include <functional>
#include <map>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ConnectWords/ConnectWordsSource.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentenceWordFaults.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceFamilyWords.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMasters.h"

namespace MyProject::SentenceLevel5 {

namespace {

using SentenceSourceRows::PatternRow;
using SentenceSourceRows::Reject;

std::vector<ConnectSentence> Checked(std::vector<ConnectSentence> sentences, const std::string& where) {
    for (const ConnectSentence& sentence : sentences) {
        if (sentence.word.empty()) Reject(where, "a sentence without its word");
        for (const SentencePiece& piece : sentence.pieces)
            if (piece.text.empty()) Reject(where, "a sentence with an empty text");
    }
    return sentences;
}

// The drawn row and its partner in either order, each made a sentence. The partner stands for the
// drawn row's wrong word, so the two words must differ or either would connect to either sentence.
template <class Row, class Make>
std::vector<ConnectSentence> Pair(const Row& row, const Row& partner, Make make, const std::string& where) {
    std::vector<const Row*> rows{&row, &partner};
    Sorvel::EnumerableExtensionMethods::Shuffle(rows);
    std::vector<ConnectSentence> sentences;
    for (const Row* r : rows) sentences.push_back(make(*r));
    if (sentences[0].word == sentences[1].word) Reject(where, "the wrong word \"" + sentences[1].word + "\" is the right one");
    return Checked(std::move(sentences), where);
}

// The row's two pictures with their sentences, the second one first half the time.
std::vector<ConnectSentence> AdjectivePair(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<WorkSentenceAdjective2PatternMaster>(tables, patternId, where);
    const size_t first = static_cast<size_t>(Sorvel::RandomUtils::Range(0, 2));
    std::vector<ConnectSentence> sentences;
    for (size_t i : {first, 1 - first})
        sentences.push_back({row.SpritePaths().at(i), {{row.Subjects().at(i) + row.Particles().at(i)}}, row.Adjectives().at(i),
                             row.VoiceFileNames().at(i)});
    return Checked(std::move(sentences), where);
}

// The drawn row and a partner whose verb is one of the drawn row's wrong verbs, so the two words
// differ; the two in either order.
std::vector<ConnectSentence> VerbPair(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<WorkSentenceVerb1PatternMaster>(tables, patternId, where);
    std::vector<const WorkSentenceVerb1PatternMaster*> partners;
    for (const WorkSentenceVerb1PatternMaster& other : tables.Get<WorkSentenceVerb1PatternMaster>("patterns")) {
        const auto& wrong = row.IncorrectVerbs();
        if (other.Verb() != row.Verb() && std::find(wrong.begin(), wrong.end(), other.Verb()) != wrong.end()) partners.push_back(&other);
    }
    if (partners.empty()) Reject(where, "no partner: no other row's verb is one of its wrong verbs");
    return Pair(row, *Sorvel::EnumerableExtensionMethods::ElementAtRandom(partners), [](const WorkSentenceVerb1PatternMaster& r) {
        return ConnectSentence{r.SpritePath(), {{r.WordParticle1(), SentencePiece::Gap::LINE}, {r.WordParticle2()}}, r.Verb(), r.VoiceFileName()};
    }, where);
}

// ---- counters, sound words and time words ----------------------------------------------------

using SentencePartners::CounterRow;
using SentencePartners::SoundRow;
using SentencePartners::TimeRow;
namespace Words = SentenceFamilyWords;

// "<subject>が" on the first line, the blank for the number with its counter and the verb on the
// second; the partner counts the same number with one of the row's wrong counters, another picture
// when there is one.
std::vector<ConnectSentence> CounterPair(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<CounterRow>(tables, patternId, where);
    const MasterTableObject<CounterRow>& table = tables.Get<CounterRow>("patterns");
    Words::DrawnCounter(row, where);
    Words::CheckWrongCounters(row, where);
    Words::Refuse(where, SentencePartners::CounterPartnerFault(table, row));
    return Pair(row, SentencePartners::DrawCounterPartner(table, row, /*mutual*/ false), [&](const CounterRow& r) {
        const Words::CounterSentence counter = Words::Counter(r, where);
        return ConnectSentence{r.SpritePath(), {{counter.subject, SentencePiece::Gap::LINE}, {counter.reading}, {counter.verb}}, counter.reading,
                               r.VoiceFileName(), 1};
    }, where);
}

// The subject with its particle on the first line; the blank for the sound word, the second particle
// (when the row has one) and the verb on the second. The partner's sound word is the row's wrong one.
std::vector<ConnectSentence> SoundPair(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<SoundRow>(tables, patternId, where);
    const MasterTableObject<SoundRow>& table = tables.Get<SoundRow>("patterns");
    Words::Refuse(where, SentenceChoice::WrongWordFault(row.Onomatopoeia(), row.IncorrectOnomatopoeia(), "sound word"));
    Words::Refuse(where, SentencePartners::SoundPartnerFault(table, row));
    return Pair(row, SentencePartners::DrawSoundPartner(table, row), [](const SoundRow& r) {
        ConnectSentence sentence{r.SpritePath(), {{r.Subject() + r.Particle1(), SentencePiece::Gap::LINE}, {r.Onomatopoeia()}}, r.Onomatopoeia(),
                                 r.VoiceFileName(), 1};
        // Without a second particle the verb follows the blank at one gap.
        if (!r.Particle2().empty()) sentence.pieces.push_back({r.Particle2()});
        sentence.pieces.push_back({r.Verb()});
        return sentence;
    }, where);
}

// Whole sentences, the subject on the first line; the words are their time words, read first. The
// partner, with another picture, has the time word of the row's wrong row.
std::vector<ConnectSentence> TimePair(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<TimeRow>(tables, patternId, where);
    const MasterTableObject<TimeRow>& table = tables.Get<TimeRow>("patterns");
    Words::Refuse(where, SentencePartners::TimePartnerFault(table, row));
    Words::Refuse(where, SentenceChoice::WrongWordFault(Words::TimeWord(row, where), Words::TimeWord(SentencePartners::IncorrectTimeRow(table, row), where),
                                                        "time word"));
    return Pair(row, SentencePartners::DrawTimePartner(table, row), [&](const TimeRow& r) {
        ConnectSentence sentence{r.SpritePath(), {{r.Subject(), SentencePiece::Gap::LINE}, {r.Target()}, {r.Verb()}}, Words::TimeWord(r, where),
                                 r.VoiceFileName()};
        sentence.isWordReadFirst = true;
        return sentence;
    }, where);
}

using Source = SentenceSourceRows::FunctionSource<IConnectWordsSource, std::vector<ConnectSentence>>;

}  // namespace

const IConnectWordsSource& FindConnectWordsSource(std::string_view name) {
    static const std::map<std::string, Source, std::less<>> sources{
        {"adjective_2_pair", Source(&AdjectivePair)},
        {"verb_1_pair", Source(&VerbPair)},
        {"how_to_count_1_pair", Source(&CounterPair)},
        {"onomatopoeia_1_pair", Source(&SoundPair)},
        {"time_1_pair", Source(&TimePair)},
    };
    return SourceRegistry::Find(sources, name, "connect-the-words");
}

}  // namespace MyProject::SentenceLevel5
