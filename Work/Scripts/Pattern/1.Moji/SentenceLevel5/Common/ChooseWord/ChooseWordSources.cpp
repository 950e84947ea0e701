#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceParticle/Master/Generated/Scripts/Runtime/WorkSentenceParticle1PatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ChooseWord/ChooseWordSource.h"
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

using Source = SentenceSourceRows::FunctionSource<IChooseWordSource, ChooseWordSentence>;

const std::map<std::string, Source, std::less<>>& Sources() {
    static const std::map<std::string, Source, std::less<>> sources{
        {"adjective_1_adjective", Source(&AdjectiveOfSubject)},
        {"adjective_3_word", Source(&AdjectiveWord)},
        {"adjective_3_last_kana", Source(&AdjectiveLastKana)},
        {"particle_1_particle", Source(&ParticleWord)},
        {"subject_1_subject", Source(&SubjectWord)},
        {"verb_1_verb", Source(&VerbWord)},
    };
    return sources;
}

}  // namespace

const IChooseWordSource& FindChooseWordSource(std::string_view name) { return SourceRegistry::Find(Sources(), name, "choose-the-word"); }

}  // namespace MyProject::SentenceLevel5
