#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordTableSources.h"
#include <algorithm>
#include <utility>
#include <vector>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"

namespace MyProject::DragWord::TableSources {

namespace {

Piece Word(std::string text) { return Piece{std::move(text), -1}; }
Piece Blank(int index) { return Piece{{}, index}; }

[[noreturn]] void Refuse(const std::string& tableName, int patternId, const std::string& why) {
    throw Platform::InvalidOperationException(tableName + " pattern " + std::to_string(patternId) + ": " + why);
}

template <class Row>
const Row& RowOf(const MasterTableObject<Row>& table, const std::string& tableName, int patternId) {
    const Row* row = TaskPatternRows::Find(table, patternId);
    if (!row) throw Platform::InvalidOperationException(tableName + ": no pattern " + std::to_string(patternId));
    return *row;
}

void CheckTask(const Task& task, const std::string& tableName, int patternId) {
    if (const std::string fault = Fault(task); !fault.empty()) Refuse(tableName, patternId, fault);
}

// Two rows in random order, each with its asked word as the blank of its own sentence; with
// ownPictures each sentence shows its row's picture, else both the drawn row's.
template <class Row, class MakeSentence>
Task PairTask(const Row& drawn, const Row& partner, bool ownPictures, MakeSentence makeSentence) {
    std::vector<const Row*> pair{&drawn, &partner};
    Sorvel::EnumerableExtensionMethods::Shuffle(pair);
    Task task;
    if (!ownPictures) task.picturePaths = {drawn.SpritePath()};
    for (int d = 0; d < 2; ++d) {
        const Row& row = *pair[static_cast<size_t>(d)];
        auto [pieces, word] = makeSentence(row, d);
        task.sentences.push_back(Sentence{{std::move(pieces)}, row.VoiceFileName(), ownPictures ? d : 0});
        task.correctWords.push_back(std::move(word));
        if (ownPictures) task.picturePaths.push_back(row.SpritePath());
    }
    return task;
}

const WorkSentenceSubject1PatternMaster& SubjectPartner(const MasterTableObject<WorkSentenceSubject1PatternMaster>& table, const std::string& tableName,
                                                       const WorkSentenceSubject1PatternMaster& row) {
    const auto* partner = TaskPatternRows::Find(table, row.GroupPatternId());
    if (!partner) Refuse(tableName, row.PatternId(), "no partner " + std::to_string(row.GroupPatternId()));
    if (partner->PatternId() == row.PatternId()) Refuse(tableName, row.PatternId(), "the row is its own partner");
    return *partner;
}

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
    task.sentences = {Sentence{{{Word(row.Subject1()), Blank(0)}, {Word(row.Subject2()), Blank(1), Word(row.Verb())}}, row.VoiceFileName(), 0}};
    task.correctWords = {row.Particle1(), row.Particle2()};
    return task;
}

Task SubjectPair(const MasterTableObject<WorkSentenceSubject1PatternMaster>& table, const std::string& tableName, int patternId) {
    const auto& drawn = RowOf(table, tableName, patternId);
    return PairTask(drawn, SubjectPartner(table, tableName, drawn), false, [](const WorkSentenceSubject1PatternMaster& row, int d) {
        return std::pair{std::vector<Piece>{Blank(d), Word(row.Particle()), Word(row.Verb())}, row.Subject()};
    });
}

void CheckSubjectPairs(const MasterTableObject<WorkSentenceSubject1PatternMaster>& table, const std::string& tableName) {
    for (const auto& row : table) CheckTask(SubjectPair(table, tableName, row.PatternId()), tableName, row.PatternId());
}

Task WordAndVerb(const WorkSentenceVerb1PatternMaster& row) {
    Task task;
    task.picturePaths = {row.SpritePath()};
    task.sentences = {Sentence{{{Word(row.WordParticle1()), Blank(0), Word(row.Particle2()), Blank(1)}}, row.VoiceFileName(), 0}};
    task.correctWords = {row.Word2(), row.Verb()};
    return task;
}

Task VerbPair(const MasterTableObject<WorkSentenceVerb1PatternMaster>& table, const std::string& tableName, int patternId) {
    const auto& drawn = RowOf(table, tableName, patternId);
    const auto partners = VerbPartners(table, drawn);
    if (partners.empty()) Refuse(tableName, patternId, "no row has one of its wrong verbs");
    const auto* partner = Sorvel::EnumerableExtensionMethods::ElementAtRandom(partners);
    return PairTask(drawn, *partner, true, [](const WorkSentenceVerb1PatternMaster& row, int d) {
        return std::pair{std::vector<Piece>{Word(row.WordParticle1() + "  " + row.WordParticle2()), Blank(d)}, row.Verb()};
    });
}

void CheckVerbPairs(const MasterTableObject<WorkSentenceVerb1PatternMaster>& table, const std::string& tableName) {
    for (const auto& row : table) {
        if (VerbPartners(table, row).empty()) Refuse(tableName, row.PatternId(), "no row has one of its wrong verbs");
        CheckTask(VerbPair(table, tableName, row.PatternId()), tableName, row.PatternId());
    }
}

namespace {

template <class Row, class Make>
Source SingleRowSource(Make make) {
    return Source{[make](WorkRowTables& tables, int patternId) {
                      const std::string& name = tables.Row().TablePath("patterns");
                      return make(RowOf(tables.Get<Row>("patterns"), name, patternId));
                  },
                  [make](WorkRowTables& tables) {
                      const std::string& name = tables.Row().TablePath("patterns");
                      for (const Row& row : tables.Get<Row>("patterns")) CheckTask(make(row), name, row.PatternId());
                  }};
}

template <class Row, class Draw, class Check>
Source TableSource(Draw draw, Check check) {
    return Source{[draw](WorkRowTables& tables, int patternId) { return draw(tables.Get<Row>("patterns"), tables.Row().TablePath("patterns"), patternId); },
                  [check](WorkRowTables& tables) { check(tables.Get<Row>("patterns"), tables.Row().TablePath("patterns")); }};
}

[[maybe_unused]] const bool kParticle2 = RegisterSource("particle_2_two_particles", SingleRowSource<WorkSentenceParticle2PatternMaster>(TwoParticles));
[[maybe_unused]] const bool kSubject1 =
    RegisterSource("subject_1_pair", TableSource<WorkSentenceSubject1PatternMaster>(SubjectPair, CheckSubjectPairs));
[[maybe_unused]] const bool kVerb1Word = RegisterSource("verb_1_word_and_verb", SingleRowSource<WorkSentenceVerb1PatternMaster>(WordAndVerb));
[[maybe_unused]] const bool kVerb1Pair = RegisterSource("verb_1_pair", TableSource<WorkSentenceVerb1PatternMaster>(VerbPair, CheckVerbPairs));

}  // namespace

}  // namespace MyProject::DragWord::TableSources
