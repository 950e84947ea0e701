/*
 * Turns pattern rows of the word-class tables into drag-the-word tasks and registers each way of
 * doing so as a named source. Sources that need one row go through SingleRowSource; those that
 * pair rows go through TableSource, which hands over the whole table so that a partner can be
 * found. Either way the draw looks the row up by its id and builds the task, while the check
 * builds a task from each row and throws at the first one that fails. The registrations at the end
 * run as static initialisers.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordTableSources.h"
#include <algorithm>
#include <utility>
#include <vector>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordPairs.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceParticle/Master/Generated/Scripts/Runtime/WorkSentenceParticle1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSubject/Master/Generated/Scripts/Runtime/WorkSentenceSubject2PatternMaster.h"

namespace MyProject::DragWord::TableSources {

namespace {

using Pairs::Blank;
using Pairs::PairTask;
using Pairs::PictureOf;
using Pairs::Word;

// Never returns, which is why callers may go on to use a pointer right after refusing its null
// case.
[[noreturn]] void Refuse(const std::string& tableName, int patternId, const std::string& why) {
    throw Platform::InvalidOperationException(tableName + " pattern " + std::to_string(patternId) + ": " + why);
}

template <class Row>
const Row& RowOf(const MasterTableObject<Row>& table, const std::string& tableName, int patternId) {
    // Find gives null for an id the table does not hold; from here on the row is a plain reference
    // into the table.
    const Row* row = TaskPatternRows::Find(table, patternId);
    if (!row) throw Platform::InvalidOperationException(tableName + ": no pattern " + std::to_string(patternId));
    return *row;
}

// Fault answers with a text; this turns a non-empty one into an exception that names the table and
// the row.
void CheckTask(const Task& task, const std::string& tableName, int patternId) {
    if (const std::string fault = Fault(task); !fault.empty()) Refuse(tableName, patternId, fault);
}

// The row its GroupPatternId names; a row without one cannot make its pair.
template <class Row>
const Row& GroupPartner(const MasterTableObject<Row>& table, const std::string& tableName, const Row& row) {
    const Row* partner = TaskPatternRows::Find(table, row.GroupPatternId());
    if (!partner) Refuse(tableName, row.PatternId(), "no partner " + std::to_string(row.GroupPatternId()));
    // A row paired with itself would ask for the same word in both sentences and make two equal
    // cards.
    if (partner->PatternId() == row.PatternId()) Refuse(tableName, row.PatternId(), "the row is its own partner");
    return *partner;
}

// Gives an empty text when the words differ, so the callers can chain several comparisons and
// report the first that fails.
std::string SameWord(const std::string& right, const std::string& wrong) {
    return right == wrong ? "the wrong word " + wrong + " is the right one" : std::string();
}

// Collects the rows whose verb is among this row's wrong verbs. For a row with verb A and wrong
// verbs B and C, rows with A, B, B and D give the two B rows: a verb found in two rows is listed
// twice. The pointers lead into the table, which must outlive them.
std::vector<const WorkSentenceVerb1PatternMaster*> VerbPartners(const MasterTableObject<WorkSentenceVerb1PatternMaster>& table,
                                                                const WorkSentenceVerb1PatternMaster& row) {
    std::vector<const WorkSentenceVerb1PatternMaster*> out;
    for (const auto& other : table)
        if (other.Verb() != row.Verb() && std::find(row.IncorrectVerbs().begin(), row.IncorrectVerbs().end(), other.Verb()) != row.IncorrectVerbs().end())
            out.push_back(&other);
    return out;
}

}  // namespace

Task TwoParticles(const WorkSentenceParticle2PatternMaster& row) {
    Task task;
    task.picturePaths = {row.SpritePath()};
    // The inner braces are the two lines of one sentence, and the closing 0 is its picture. Blank
    // 0 and blank 1 must match the order of correctWords below.
    task.sentences = {Sentence{{{Word(row.Subject1()), Blank(0)}, {Word(row.Subject2()), Blank(1), Word(row.Verb())}}, row.VoiceFileName(), 0}};
    task.correctWords = {row.Particle1(), row.Particle2()};
    return task;
}

Task SubjectPair(const MasterTableObject<WorkSentenceSubject1PatternMaster>& table, const std::string& tableName, int patternId) {
    const auto& drawn = RowOf(table, tableName, patternId);
    // The lambda gets d as the row's place after the shuffle, not as drawn or partner. PairTask
    // appends the returned word in that same order, so blank d finds its word at correctWords[d].
    return PairTask(drawn, GroupPartner(table, tableName, drawn), PictureOf::Drawn, [](const WorkSentenceSubject1PatternMaster& row, int d) {
        return std::pair{std::vector<std::vector<Piece>>{{Blank(d), Word(row.Particle()), Word(row.Verb())}}, row.Subject()};
    });
}

void CheckSubjectPairs(const MasterTableObject<WorkSentenceSubject1PatternMaster>& table, const std::string& tableName) {
    for (const auto& row : table) {
        // Comes first because the task itself never holds the wrong word, so CheckTask could not
        // notice it.
        if (const std::string fault = WrongWordFault(row); !fault.empty()) Refuse(tableName, row.PatternId(), fault);
        // Draws the pair as the game would, so a missing partner or a row that is its own partner
        // is refused here too. The shuffle changes only the order of the two sentences.
        CheckTask(SubjectPair(table, tableName, row.PatternId()), tableName, row.PatternId());
    }
}

Task SubjectAndAdjective(const WorkSentenceAdjective1PatternMaster& row) {
    // The braces fill Task by position: picture paths, sentences, words by blank.
    return Task{{row.SpritePath()}, {Sentence{{{Blank(0), Word(row.Particle()), Blank(1)}}, row.VoiceFileName1(), 0}}, {row.Subject(), row.Adjective()}};
}

// Uses the second voice, adjective and subject of the same row that SubjectAndAdjective reads, so
// one table serves two sources.
Task AdjectiveAndNoun(const WorkSentenceAdjective1PatternMaster& row) {
    return Task{{row.SpritePath()},
                {Sentence{{{Blank(0), Word(row.AdjectiveSuffix())}, {Blank(1)}}, row.VoiceFileName2(), 0}},
                {row.Adjective2(), row.Subject2()}};
}

Task AdjectivePair(const WorkSentenceAdjective2PatternMaster& row) {
    // Either of the row's sentences may stand first; each keeps its picture and voice.
    const size_t first = static_cast<size_t>(Sorvel::RandomUtils::Range(0, 2));
    Task task;
    for (int d = 0; d < 2; ++d) {
        // With first = 1 the turns take k = 1 and then k = 0; with first = 0 they take 0 and then
        // 1.
        const size_t k = (first + static_cast<size_t>(d)) % 2;
        task.picturePaths.push_back(row.SpritePaths()[k]);
        // k chooses the row's data, d the place on the screen. Picture and blank both use d
        // because the path and the word are appended in this same turn. Subject and particle are
        // joined into one piece and so become one text.
        task.sentences.push_back(Sentence{{{Word(row.Subjects()[k] + row.Particles()[k]), Blank(d)}}, row.VoiceFileNames()[k], d});
        task.correctWords.push_back(row.Adjectives()[k]);
    }
    return task;
}

Task ParticlePair(const MasterTableObject<WorkSentenceParticle1PatternMaster>& table, const std::string& tableName, int patternId) {
    const auto& drawn = RowOf(table, tableName, patternId);
    // The drawn row's picture serves both sentences, so PairTask gives each of them picture 0.
    return PairTask(drawn, GroupPartner(table, tableName, drawn), PictureOf::Drawn, [](const WorkSentenceParticle1PatternMaster& row, int d) {
        return std::pair{std::vector<std::vector<Piece>>{{Word(row.Subject()), Blank(d), Word(row.Verb())}}, row.Particle()};
    });
}

void CheckParticlePairs(const MasterTableObject<WorkSentenceParticle1PatternMaster>& table, const std::string& tableName) {
    // Each row is tried as the drawn one, so a faulty partner link is found from the row that
    // holds it.
    for (const auto& row : table) {
        if (const std::string fault = WrongWordFault(row); !fault.empty()) Refuse(tableName, row.PatternId(), fault);
        CheckTask(ParticlePair(table, tableName, row.PatternId()), tableName, row.PatternId());
    }
}

// Takes the row's whole subject list as the words, so it must hold exactly two, in blank order.
// With one, Fault finds blank 1 without its word; with three, it finds that blank 2 stands in no
// sentence.
Task TwoSubjects(const WorkSentenceSubject2PatternMaster& row) {
    return Task{{row.SpritePath()},
                {Sentence{{{Blank(0), Word(row.Particle1())}, {Blank(1), Word(row.Particle2()), Word(row.Verb())}}, row.VoiceFileName(), 0}},
                row.Subjects()};
}

std::string WrongWordFault(const WorkSentenceAdjective1PatternMaster& row) { return SameWord(row.Adjective(), row.IncorrectAdjective()); }

// The second adjective is compared only when the first pair is fine, so a row with both faults
// reports the first.
std::string WrongWordFault(const WorkSentenceAdjective2PatternMaster& row) {
    const std::string first = SameWord(row.Adjective1(), row.IncorrectAdjective1());
    return first.empty() ? SameWord(row.Adjective2(), row.IncorrectAdjective2()) : first;
}

std::string WrongWordFault(const WorkSentenceParticle1PatternMaster& row) { return SameWord(row.Particle(), row.IncorrectParticle()); }

std::string WrongWordFault(const WorkSentenceParticle2PatternMaster& row) {
    const std::string first = SameWord(row.Particle1(), row.IncorrectParticle1());
    return first.empty() ? SameWord(row.Particle2(), row.IncorrectParticle2()) : first;
}

std::string WrongWordFault(const WorkSentenceSubject1PatternMaster& row) { return SameWord(row.Subject(), row.IncorrectSubject()); }

Task WordAndVerb(const WorkSentenceVerb1PatternMaster& row) {
    Task task;
    task.picturePaths = {row.SpritePath()};
    // Both blanks stand on one line, so this task has a single sentence of four pieces.
    task.sentences = {Sentence{{{Word(row.WordParticle1()), Blank(0), Word(row.Particle2()), Blank(1)}}, row.VoiceFileName(), 0}};
    task.correctWords = {row.Word2(), row.Verb()};
    return task;
}

Task VerbPair(const MasterTableObject<WorkSentenceVerb1PatternMaster>& table, const std::string& tableName, int patternId) {
    const auto& drawn = RowOf(table, tableName, patternId);
    const auto partners = VerbPartners(table, drawn);
    // Must come before the random pick, which needs at least one row to choose from.
    if (partners.empty()) Refuse(tableName, patternId, "no row has one of its wrong verbs");
    const auto* partner = Sorvel::EnumerableExtensionMethods::ElementAtRandom(partners);
    // With PictureOf::Own each sentence brings its row's picture, so the paths follow the shuffled
    // order and sentence d tells of picture d.
    return PairTask(drawn, *partner, PictureOf::Own, [](const WorkSentenceVerb1PatternMaster& row, int d) {
        // The two words with their particles form one fixed piece, parted by two spaces, so they
        // are laid out as a single text.
        return std::pair{std::vector<std::vector<Piece>>{{Word(row.WordParticle1() + "  " + row.WordParticle2()), Blank(d)}}, row.Verb()};
    });
}

void CheckVerbPairs(const MasterTableObject<WorkSentenceVerb1PatternMaster>& table, const std::string& tableName) {
    for (const auto& row : table) {
        if (VerbPartners(table, row).empty()) Refuse(tableName, row.PatternId(), "no row has one of its wrong verbs");
        // Builds the row's task with one randomly picked partner.
        CheckTask(VerbPair(table, tableName, row.PatternId()), tableName, row.PatternId());
    }
}

namespace {

// Wraps a function that makes a task of one row. Row is named by the caller because it also
// chooses the table type; Make is deduced. Both lambdas keep their own copy of make, since the
// source stays in the registry long after this call.
template <class Row, class Make>
Source SingleRowSource(Make make) {
    return Source{[make](WorkRowTables& tables, int patternId) {
                      const std::string& name = tables.Row().TablePath("patterns");
                      return make(RowOf(tables.Get<Row>("patterns"), name, patternId));
                  },
                  [make](WorkRowTables& tables) {
                      const std::string& name = tables.Row().TablePath("patterns");
                      for (const Row& row : tables.Get<Row>("patterns")) {
                          // Not every table offers a wrong word.
                          if constexpr (requires { WrongWordFault(row); })
                              if (const std::string fault = WrongWordFault(row); !fault.empty()) Refuse(name, row.PatternId(), fault);
                          // Works on the row in hand, without the lookup by id that a draw does.
                          // For a row type with no WrongWordFault overload, such as the verb rows,
                          // this is the whole check.
                          CheckTask(make(row), name, row.PatternId());
                      }
                  }};
}

// For sources whose task needs a second row: draw and check get the whole table and its path, and
// do their own lookups and error texts.
template <class Row, class Draw, class Check>
Source TableSource(Draw draw, Check check) {
    return Source{[draw](WorkRowTables& tables, int patternId) { return draw(tables.Get<Row>("patterns"), tables.Row().TablePath("patterns"), patternId); },
                  [check](WorkRowTables& tables) { check(tables.Get<Row>("patterns"), tables.Row().TablePath("patterns")); }};
}

// The name is what a work's row gives as its "source", so renaming it here means changing those
// rows as well. The constant exists only to make the registration run.
[[maybe_unused]] const bool kAdjective1Form1 =
    RegisterSource("adjective_1_subject_and_adjective", SingleRowSource<WorkSentenceAdjective1PatternMaster>(SubjectAndAdjective));
[[maybe_unused]] const bool kAdjective1Form2 =
    RegisterSource("adjective_1_adjective_and_noun", SingleRowSource<WorkSentenceAdjective1PatternMaster>(AdjectiveAndNoun));
[[maybe_unused]] const bool kAdjective2 = RegisterSource("adjective_2_pair", SingleRowSource<WorkSentenceAdjective2PatternMaster>(AdjectivePair));
[[maybe_unused]] const bool kParticle1 =
    RegisterSource("particle_1_pair", TableSource<WorkSentenceParticle1PatternMaster>(ParticlePair, CheckParticlePairs));
[[maybe_unused]] const bool kSubject2 = RegisterSource("subject_2_two_subjects", SingleRowSource<WorkSentenceSubject2PatternMaster>(TwoSubjects));
[[maybe_unused]] const bool kParticle2 = RegisterSource("particle_2_two_particles", SingleRowSource<WorkSentenceParticle2PatternMaster>(TwoParticles));
[[maybe_unused]] const bool kSubject1 =
    RegisterSource("subject_1_pair", TableSource<WorkSentenceSubject1PatternMaster>(SubjectPair, CheckSubjectPairs));
// The verb table, too, serves two sources: one row with two blanks here, a pair of rows with one
// blank each below.
[[maybe_unused]] const bool kVerb1Word = RegisterSource("verb_1_word_and_verb", SingleRowSource<WorkSentenceVerb1PatternMaster>(WordAndVerb));
[[maybe_unused]] const bool kVerb1Pair = RegisterSource("verb_1_pair", TableSource<WorkSentenceVerb1PatternMaster>(VerbPair, CheckVerbPairs));

}  // namespace

}  // namespace MyProject::DragWord::TableSources
