// The sound-word sentence test: its table as a one-word sentence source; its levels run on the shared
// screens, drawer, cells and dialog.
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "ComprehensionTest/Common/SentenceWord/SentenceWordQuestions.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject::SentenceOnomatopoeia {

namespace {

using SentenceWord::Form;
using SentenceWord::Row;

// The parts around the word: the subject with its particle, the particle after the word, the verb.
enum Part { kSubjectParticle, kParticle, kVerb };

// A table that cannot be loaded gives an empty list, not an exception, so the caller sees no
// difference from a table without rows.
std::vector<Row> Load(const std::string& table) {
    std::vector<Row> rows;
    const auto loaded = WorkSentenceOnomatopoeia1PatternMaster::LoadTableObject(table);
    if (!loaded) return rows;
    for (const WorkSentenceOnomatopoeia1PatternMaster& source : loaded->All()) {
        Row row;
        row.m_patternId = source.PatternId();
        row.m_spritePath = source.SpritePath();
        row.m_voiceFileName = source.VoiceFileName();
        row.m_hasBackground = source.HasBackground();
        row.m_word = source.Onomatopoeia();
        row.m_wrongs = source.IncorrectOnomatopoeias();
        // The order has to match the Part enum, whose values serve as indexes into this list
        // wherever a sentence or label is built.
        row.m_parts = {source.SubjectParticle1(), source.Particle2(), source.Verb()};
        rows.push_back(std::move(row));
    }
    return rows;
}

// The word is a parameter, so the same layout serves the right word and the wrong ones. With parts
// S, P, V and word W, Choice gives "S  WP  V" on one line, Card breaks the line before V, and the
// remaining forms break it after S.
std::string Sentence(const Row& row, Form form, const std::string& word) {
    const std::string& opening = row.m_parts.at(kSubjectParticle);
    const std::string rest = word + row.m_parts.at(kParticle);
    switch (form) {
        case Form::Choice: return opening + "  " + rest + "  " + row.m_parts.at(kVerb);
        case Form::Card: return opening + "  " + rest + "\n" + row.m_parts.at(kVerb);
        default: return opening + "\n" + rest + "  " + row.m_parts.at(kVerb);
    }
}

// The initializer runs during static initialization and registers the source by its side effect.
// The variable itself is not read, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    SentenceWord::Source source;
    source.load = Load;
    source.sentence = Sentence;
    source.labels = [](const Row& row, const std::string& word) {
        return std::vector<std::string>{row.m_parts.at(kSubjectParticle), word, row.m_parts.at(kParticle) + "  " + row.m_parts.at(kVerb)};
    };
    // Index of the word among the three labels built above, counted from 0; it has to follow if
    // the labels are reordered.
    source.wordLabel = 1;
    source.frameForLongestChoice = true;
    // Both wrong words may stand beside the right one.
    source.choices = [](const Row& row, int choiceCount) { return Sorvel::EnumerableExtensionMethods::RandomElements2(row.m_wrongs, row.m_word, choiceCount); };
    // The card and the written question use the row's first wrong word, so the order of the list
    // matters. at throws std::out_of_range for a row without wrong words.
    source.cardWrong = [](const Row& row) { return row.m_wrongs.at(0); };
    source.writeWrong = [](const Row& row) { return row.m_wrongs.at(0); };
    source.writeWrongs = [](const Row& row) { return std::vector<std::string>{row.m_wrongs.at(0)}; };
    SentenceWord::RegisterSource("onomatopoeia", std::move(source));
    return true;
}();

}  // namespace

}  // namespace MyProject::SentenceOnomatopoeia
