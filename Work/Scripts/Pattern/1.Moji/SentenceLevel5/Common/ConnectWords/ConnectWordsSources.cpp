#include <algorithm>
#include <functional>
#include <map>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ConnectWords/ConnectWordsSource.h"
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
        for (const std::string& text : sentence.texts)
            if (text.empty()) Reject(where, "a sentence without its beginning");
    }
    return sentences;
}

// The row's two pictures with their sentences, the second one first half the time.
std::vector<ConnectSentence> AdjectivePair(WorkRowTables& tables, int patternId) {
    std::string where;
    const auto& row = PatternRow<WorkSentenceAdjective2PatternMaster>(tables, patternId, where);
    const size_t first = static_cast<size_t>(Sorvel::RandomUtils::Range(0, 2));
    std::vector<ConnectSentence> sentences;
    for (size_t i : {first, 1 - first})
        sentences.push_back({row.SpritePaths().at(i), {row.Subjects().at(i) + row.Particles().at(i)}, row.Adjectives().at(i),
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
    std::vector<const WorkSentenceVerb1PatternMaster*> rows{&row, Sorvel::EnumerableExtensionMethods::ElementAtRandom(partners)};
    Sorvel::EnumerableExtensionMethods::Shuffle(rows);
    std::vector<ConnectSentence> sentences;
    for (const WorkSentenceVerb1PatternMaster* r : rows)
        sentences.push_back({r->SpritePath(), {r->WordParticle1(), r->WordParticle2()}, r->Verb(), r->VoiceFileName()});
    return Checked(std::move(sentences), where);
}

using Source = SentenceSourceRows::FunctionSource<IConnectWordsSource, std::vector<ConnectSentence>>;

}  // namespace

const IConnectWordsSource& FindConnectWordsSource(std::string_view name) {
    static const std::map<std::string, Source, std::less<>> sources{
        {"adjective_2_pair", Source(&AdjectivePair)},
        {"verb_1_pair", Source(&VerbPair)},
    };
    return SourceRegistry::Find(sources, name, "connect-the-words");
}

}  // namespace MyProject::SentenceLevel5
