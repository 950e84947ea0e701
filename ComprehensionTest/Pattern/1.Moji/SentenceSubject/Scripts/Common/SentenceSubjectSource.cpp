// The subject sentence test: its table as a one-word sentence source; its levels run on the shared
// screens, drawer, cells and dialog.
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "ComprehensionTest/Common/SentenceWord/SentenceWordQuestions.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject::SentenceSubject {

namespace {

using SentenceWord::Form;
using SentenceWord::Row;

// The parts after the subject: its particle and the verb.
enum Part { kParticle, kVerb };

std::vector<Row> Load(const std::string& table) {
    std::vector<Row> rows;
    const auto loaded = WorkSentenceSubject1PatternMaster::LoadTableObject(table);
    if (!loaded) return rows;
    for (const WorkSentenceSubject1PatternMaster& source : loaded->All()) {
        Row row;
        row.m_patternId = source.PatternId();
        row.m_spritePath = source.SpritePath();
        row.m_voiceFileName = source.VoiceFileName();
        row.m_hasBackground = source.HasBackground();
        row.m_word = source.Subject();
        row.m_wrongs = {source.IncorrectSubject()};
        row.m_parts = {source.Particle(), source.Verb()};
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string Sentence(const Row& row, Form form, const std::string& word) {
    const std::string& particle = row.m_parts.at(kParticle);
    const std::string& verb = row.m_parts.at(kVerb);
    switch (form) {
        case Form::Choice: return word + particle + "  " + verb;
        // The cell parts the written subject from its particle.
        case Form::CellWrite: return word + "  " + particle + "\n" + verb;
        default: return word + particle + "\n" + verb;
    }
}

[[maybe_unused]] const bool registered = [] {
    SentenceWord::Source source;
    source.load = Load;
    source.sentence = Sentence;
    source.labels = [](const Row& row, const std::string& word) { return std::vector<std::string>{word, row.m_parts.at(kParticle), row.m_parts.at(kVerb)}; };
    source.wordLabel = 0;
    source.frameForLongestChoice = true;
    // Always the two subjects, whatever the level's choice count.
    source.choices = [](const Row& row, int) {
        std::vector<std::string> choices{row.m_word, row.m_wrongs.at(0)};
        Sorvel::EnumerableExtensionMethods::Shuffle(choices);
        return choices;
    };
    source.cardWrong = [](const Row& row) { return row.m_wrongs.at(0); };
    source.writeWrong = [](const Row& row) { return row.m_wrongs.at(0); };
    source.writeWrongs = [](const Row& row) { return std::vector<std::string>{row.m_wrongs.at(0)}; };
    SentenceWord::RegisterSource("subject", std::move(source));
    return true;
}();

}  // namespace

}  // namespace MyProject::SentenceSubject
