// The verb sentence test: its table as a one-word sentence source; its levels run on the shared
// screens, drawer, cells and dialog.
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "ComprehensionTest/Common/SentenceWord/SentenceWordQuestions.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject::SentenceVerb {

namespace {

using SentenceWord::Form;
using SentenceWord::Row;

// The two words with their particles before the verb.
enum Part { kWordParticle1, kWordParticle2 };

std::vector<Row> Load(const std::string& table) {
    std::vector<Row> rows;
    const auto loaded = WorkSentenceVerb1PatternMaster::LoadTableObject(table);
    if (!loaded) return rows;
    for (const WorkSentenceVerb1PatternMaster& source : loaded->All()) {
        Row row;
        row.m_patternId = source.PatternId();
        row.m_spritePath = source.SpritePath();
        row.m_voiceFileName = source.VoiceFileName();
        row.m_hasBackground = source.HasBackground();
        row.m_word = source.Verb();
        // The row's wrong verbs, the verb itself left out.
        row.m_wrongs = source.IncorrectVerbs();
        row.m_parts = {source.WordParticle1(), source.WordParticle2()};
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string Words(const Row& row) { return row.m_parts.at(kWordParticle1) + "  " + row.m_parts.at(kWordParticle2); }

std::string Sentence(const Row& row, Form form, const std::string& word) { return Words(row) + (form == Form::Choice ? "  " : "\n") + word; }

[[maybe_unused]] const bool registered = [] {
    SentenceWord::Source source;
    source.load = Load;
    source.sentence = Sentence;
    source.labels = [](const Row& row, const std::string& word) { return std::vector<std::string>{Words(row), word}; };
    source.wordLabel = 1;
    // The frame fits the verb itself.
    source.frameForLongestChoice = false;
    source.choices = [](const Row& row, int choiceCount) { return Sorvel::EnumerableExtensionMethods::RandomElements2(row.m_wrongs, row.m_word, choiceCount); };
    source.cardWrong = [](const Row& row) { return Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(row.m_wrongs, row.m_word); };
    // Any wrong verb may be drawn, so the load check holds each of them.
    source.writeWrong = [](const Row& row) { return Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.m_wrongs); };
    source.writeWrongs = [](const Row& row) { return row.m_wrongs; };
    source.writeDrawsOverOtherReviews = true;
    SentenceWord::RegisterSource("verb", std::move(source));
    return true;
}();

}  // namespace

}  // namespace MyProject::SentenceVerb
