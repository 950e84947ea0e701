// The drag-the-word sentence sources over small tables: which rows a pair takes, that a sentence keeps
// its own picture, voice and word whatever the order, the rows refused with their pattern named, and
// the tasks the screen refuses; the same for the counter, sound-word and time-word sources.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordFamilySources.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordTableSources.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceParticle/Master/Generated/Scripts/Runtime/WorkSentenceParticle1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSubject/Master/Generated/Scripts/Runtime/WorkSentenceSubject2PatternMaster.h"

namespace MyProject {
namespace {

using namespace DragWord;

// The sentence read with each blank filled by its word, words joined by "|".
std::string Filled(const Task& task, const Sentence& sentence) {
    // A piece with a negative blank is fixed text; any other blank is an index into the task's
    // correctWords. The index is not checked here, so the task should have passed Fault first.
    // Pieces いぬ, blank 0 and あそぶ with the word が give "いぬ|が|あそぶ", which also shows where one piece
    // ends and the next begins.
    std::string out;
    for (const Piece& piece : Task::Pieces(sentence)) out += (out.empty() ? "" : "|") + (piece.blank < 0 ? piece.text : task.correctWords[static_cast<size_t>(piece.blank)]);
    return out;
}

// Turns a refusal into its message so that a test can search it. Only InvalidOperationException is
// caught; any other exception leaves the helper and fails the test that called it.
std::string ThrownBy(const std::function<void()>& f) {
    try {
        f();
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    // Nothing was thrown. A search for a refusal in this empty text finds nothing, so the caller's
    // check fails as it should.
    return {};
}

// The id is written into both the picture name and the voice name: row 2 has picture s2 and voice
// v2. Tests use the voice to tell which row a sentence came from, whatever the order. The partner
// is the id of another row and need not exist.
WorkSentenceSubject1PatternMaster Subject(int id, const char* subject, const char* verb, int partner) {
    return WorkSentenceSubject1PatternMaster(id, "dir", "s" + std::to_string(id), subject, "が", verb, "x", partner, "v" + std::to_string(id), true);
}

// Row 2 gets picture p2 and voice v2. The subject is the same in each row made here, so rows
// differ by their second word, verb and wrong verbs.
WorkSentenceVerb1PatternMaster Verb(int id, const char* word2, const char* verb, std::vector<std::string> wrong) {
    return WorkSentenceVerb1PatternMaster(id, "dir", "p" + std::to_string(id), "ぼく", "が", word2, "を", verb, std::move(wrong), "v" + std::to_string(id), true);
}

// Picture q and voice v carry the row's id. The verb is fixed, so two sentences of a pair differ
// in subject and particle only.
WorkSentenceParticle1PatternMaster Particle(int id, const char* subject, const char* particle, const char* wrong, int partner) {
    return WorkSentenceParticle1PatternMaster(id, "dir", "q" + std::to_string(id), subject, particle, "あそぶ", wrong, partner, "v" + std::to_string(id), true);
}

TEST(DragWordSources, AParticlePairAsksEachSentencesParticleAndRefusesARowWithoutItsPartner) {
    Platform::Engine engine;
    // Rows 1 and 2 name each other as partners and can be drawn. Row 3 names row 7, which is not
    // in the table, and is there for the table check at the end of the test.
    const MasterTableObject<WorkSentenceParticle1PatternMaster> table({Particle(1, "いぬ", "が", "を", 2), Particle(2, "こうえん", "で", "を", 1),
                                                                        Particle(3, "ねこ", "が", "を", 7)});
    std::set<std::string> firsts;
    // The order of the two sentences varies from draw to draw. If both orders are equally likely,
    // forty draws make it all but certain that each turns up.
    for (int draw = 0; draw < 40; ++draw) {
        const Task task = TableSources::ParticlePair(table, "particles", 1);
        ASSERT_EQ(Fault(task), "");
        EXPECT_EQ(task.picturePaths, (std::vector<std::string>{"Sprites/dir/q1.png"})) << "the drawn row's picture in either order";
        // The voice identifies the row, so this fails if a sentence is given the other row's
        // particle or voice when the order is swapped.
        for (const Sentence& sentence : task.sentences)
            EXPECT_EQ(Filled(task, sentence), sentence.voiceFileName == "v1" ? "いぬ|が|あそぶ" : "こうえん|で|あそぶ");
        firsts.insert(task.sentences[0].voiceFileName);
    }
    EXPECT_EQ(firsts, (std::set<std::string>{"v1", "v2"}));
    // The check goes over the table without a draw, so row 3 is refused although only row 1 was
    // drawn above.
    const std::string missing = ThrownBy([&] { TableSources::CheckParticlePairs(table, "particles"); });
    EXPECT_NE(missing.find("particles pattern 3: no partner 7"), std::string::npos) << missing;
}

TEST(DragWordSources, AnAdjectivePairShowsEitherSentenceFirstWithItsOwnPictureVoiceAndAdjective) {
    Platform::Engine engine;
    // One row holds both sentences here, so no partner is looked up. Each half has its own folder,
    // picture, adjective, wrong form and voice.
    const WorkSentenceAdjective2PatternMaster row(1, "d1", "p1", "ぞう", "は", "おおきい", "おおきく", "d2", "p2", "ねずみ", "は", "ちいさい", "ちいさく",
                                                  "v1", "v2");
    std::set<std::string> firsts;
    for (int draw = 0; draw < 40; ++draw) {
        const Task task = TableSources::AdjectivePair(row);
        ASSERT_EQ(Fault(task), "");
        ASSERT_EQ(task.sentences.size(), 2u);
        for (const Sentence& sentence : task.sentences) {
            const bool first = sentence.voiceFileName == "v1";
            // The noun and its particle form a single fixed piece, so there is one bar, before the
            // adjective that fills the blank.
            EXPECT_EQ(Filled(task, sentence), first ? "ぞうは|おおきい" : "ねずみは|ちいさい");
            // The sentence's picture is an index into the task's picture paths. Reading the path
            // through it holds for either order of the pictures, as long as sentence and index
            // move together.
            EXPECT_EQ(task.picturePaths[static_cast<size_t>(sentence.picture)], first ? "Sprites/d1/p1.png" : "Sprites/d2/p2.png");
        }
        firsts.insert(task.sentences[0].voiceFileName);
    }
    EXPECT_EQ(firsts, (std::set<std::string>{"v1", "v2"}));
}

TEST(DragWordSources, ASubjectPairShowsTheDrawnRowsPictureAndEachSentenceItsOwnSubjectInEitherOrder) {
    Platform::Engine engine;
    // Rows 1 and 2 are a sound pair. Row 3 names a partner that is not there, and row 4 names
    // itself, which would show the same sentence twice.
    const MasterTableObject<WorkSentenceSubject1PatternMaster> table(
        {Subject(1, "いぬ", "はしる", 2), Subject(2, "ねこ", "ねる", 1), Subject(3, "とり", "とぶ", 9), Subject(4, "かめ", "あるく", 4)});
    std::set<std::string> firsts;
    for (int draw = 0; draw < 40; ++draw) {
        const Task task = TableSources::SubjectPair(table, "subjects", 2);
        ASSERT_EQ(Fault(task), "");
        EXPECT_EQ(task.picturePaths, (std::vector<std::string>{"Sprites/dir/s2.png"}));
        ASSERT_EQ(task.sentences.size(), 2u);
        for (int d = 0; d < 2; ++d) {
            const Sentence& sentence = task.sentences[static_cast<size_t>(d)];
            // Blanks are numbered in reading order: blank 0 lies in the sentence shown first and
            // blank 1 in the second, also when the drawn row stands second.
            EXPECT_EQ(task.SentenceOfBlank(d), d);
            EXPECT_EQ(Filled(task, sentence), sentence.voiceFileName == "v1" ? "いぬ|が|はしる" : "ねこ|が|ねる") << "a sentence keeps its voice";
        }
        firsts.insert(task.sentences[0].voiceFileName);
    }
    EXPECT_EQ(firsts, (std::set<std::string>{"v1", "v2"})) << "the drawn row may stand first or second";
    const std::string missing = ThrownBy([&] { TableSources::CheckSubjectPairs(table, "subjects"); });
    EXPECT_NE(missing.find("subjects pattern 3"), std::string::npos) << missing;
    // A single draw of row 4 is refused as well, so the refusal does not depend on the table check
    // having run before.
    const std::string own = ThrownBy([&] { TableSources::SubjectPair(table, "subjects", 4); });
    EXPECT_NE(own.find("subjects pattern 4"), std::string::npos) << own;
}

TEST(DragWordSources, AVerbPairTakesARowOfOneOfItsWrongVerbsAndKeepsEachSentenceWithItsPicture) {
    Platform::Engine engine;
    // Row 1 has the verb きる and lists よむ, のる and きる as wrong. よむ leads to row 2 and のる to row 3.
    // きる is its own verb, so row 5, which shares it, must not be paired with it: both cards would
    // then read きる and fit both blanks.
    const MasterTableObject<WorkSentenceVerb1PatternMaster> table({Verb(1, "りんご", "きる", {"よむ", "のる", "きる"}), Verb(2, "ほん", "よむ", {"きる"}),
                                                                   Verb(3, "でんしゃ", "のる", {"きる"}), Verb(4, "え", "かく", {"あむ"}),
                                                                   Verb(5, "うた", "きる", {"きる"})});
    std::set<std::string> partners;
    for (int draw = 0; draw < 60; ++draw) {
        const Task task = TableSources::VerbPair(table, "verbs", 1);
        ASSERT_EQ(Fault(task), "");
        ASSERT_EQ(task.picturePaths.size(), 2u);
        EXPECT_NE(task.correctWords[0], task.correctWords[1]);
        for (const Sentence& sentence : task.sentences) {
            // Dropping the leading "v" gives the row id, since v3 is the voice of row 3. The same
            // id then gives the picture that must belong to the sentence.
            const std::string id = sentence.voiceFileName.substr(1);
            EXPECT_EQ(task.picturePaths[static_cast<size_t>(sentence.picture)], "Sprites/dir/p" + id + ".png") << "the picture of its own row";
            // The drawn row is in each pair, so only the other id is collected. Over the sixty
            // draws the set should fill up with the partners the source can choose.
            if (id != "1") partners.insert(id);
        }
    }
    EXPECT_EQ(partners, (std::set<std::string>{"2", "3"})) << "never row 5, whose verb is the drawn one's";
    // Row 4 has あむ as its only wrong verb, and no row of the table has that verb.
    const std::string refused = ThrownBy([&] { TableSources::CheckVerbPairs(table, "verbs"); });
    EXPECT_NE(refused.find("verbs pattern 4: no row has one of its wrong verbs"), std::string::npos) << refused;
}

TEST(DragWordSources, OneRowSentencesReadAsTheRowWithTheirBlanksFilled) {
    Platform::Engine engine;
    // The words が and に are the ones to place, and を and で are the wrong ones that belong to them.
    // The wrong ones must not show up in the filled sentence.
    const WorkSentenceParticle2PatternMaster particles(1, "dir", "a", "ねこ", "が", "いす", "に", "すわる", "を", "で", "v", true);
    const Task two = TableSources::TwoParticles(particles);
    EXPECT_EQ(Fault(two), "");
    EXPECT_EQ(Filled(two, two.sentences[0]), "ねこ|が|いす|に|すわる");
    EXPECT_EQ(two.sentences[0].lines.size(), 2u);
    EXPECT_EQ(two.sentences[0].lines[0].size(), 2u) << "the first line ends with the first blank";

    // One row serves two sentence forms. The first uses the whole adjective あかい and voice v1; the
    // second splits it into あか and い before the noun and uses voice v2. Reading both from the same
    // row shows that neither takes the other's fields.
    const WorkSentenceAdjective1PatternMaster adjective(1, "dir", "a", "りんご", "は", "あかい", "あかく", "あか", "い", "りんご", 2, "が", "v1", "v2", true);
    const Task form1 = TableSources::SubjectAndAdjective(adjective);
    EXPECT_EQ(Fault(form1), "");
    EXPECT_EQ(Filled(form1, form1.sentences[0]), "りんご|は|あかい");
    EXPECT_EQ(form1.sentences[0].voiceFileName, "v1");
    const Task form2 = TableSources::AdjectiveAndNoun(adjective);
    EXPECT_EQ(Fault(form2), "");
    EXPECT_EQ(Filled(form2, form2.sentences[0]), "あか|い|りんご");
    EXPECT_EQ(form2.sentences[0].lines.size(), 2u) << "the noun on a line of its own";
    EXPECT_EQ(form2.sentences[0].voiceFileName, "v2");

    const WorkSentenceSubject2PatternMaster subjects(1, "dir", "s", "ねこ", "が", "ねずみ", "を", "おいかける", "v");
    const Task two2 = TableSources::TwoSubjects(subjects);
    EXPECT_EQ(Fault(two2), "");
    EXPECT_EQ(Filled(two2, two2.sentences[0]), "ねこ|が|ねずみ|を|おいかける");
    // The order of the words matters as well as their content, because a blank finds its word by
    // index: blank 0 must get ねこ and blank 1 ねずみ.
    EXPECT_EQ(two2.correctWords, (std::vector<std::string>{"ねこ", "ねずみ"}));
    EXPECT_EQ(two2.sentences[0].lines.size(), 2u);

    // The subject and its particle are one fixed piece, ぼくが, while the second word and the verb
    // are the two words to place.
    const Task verb = TableSources::WordAndVerb(Verb(1, "りんご", "きる", {"よむ"}));
    EXPECT_EQ(Fault(verb), "");
    EXPECT_EQ(Filled(verb, verb.sentences[0]), "ぼくが|りんご|を|きる");
    EXPECT_EQ(verb.correctWords, (std::vector<std::string>{"りんご", "きる"}));
}

TEST(DragWordSources, TheScreenRefusesATaskItCannotShow) {
    // Builds a task with one picture and one sentence of a single line. Each case then varies only
    // the pieces, the words or the picture index, so a refusal can be traced to that one change.
    auto task = [](std::vector<Piece> pieces, std::vector<std::string> words, int picture = 0) {
        return Task{{"Sprites/a.png"}, {Sentence{{std::move(pieces)}, "v", picture}}, std::move(words)};
    };
    // A blank of -1 marks fixed text. In the cases below, a piece with empty text and a number
    // from 0 up is a blank.
    const Piece word{"ねこ", -1};
    struct Case {
        const char* what;
        Task task;
        bool refused;
    };
    // Only the first case is a valid task: blanks 0 and 1 for two words, with a fixed word between
    // them. The last case is the same apart from the fixed word, but asks for picture 1 when the
    // only picture has index 0. The case with blank 2 has words for indexes 0 and 1 only.
    const Case cases[] = {
        {"two blanks", task({{{}, 0}, word, {{}, 1}}, {"a", "b"}), false},
        {"a blank twice", task({{{}, 0}, {{}, 0}}, {"a", "b"}), true},
        {"a blank without a word", task({{{}, 0}, {{}, 2}}, {"a", "b"}), true},
        {"a word without a blank", task({{{}, 0}, word}, {"a", "b"}), true},
        {"an empty word to place", task({{{}, 0}, {{}, 1}}, {"a", ""}), true},
        {"an empty fixed word", task({{{}, 0}, {"", -1}, {{}, 1}}, {"a", "b"}), true},
        {"no blank", task({word}, {}), true},
        {"a picture the task lacks", task({{{}, 0}, {{}, 1}}, {"a", "b"}, 1), true},
    };
    // An empty fault means the task is accepted, so the negated test gives true for a refusal and
    // can be compared with the flag. The fault is printed as well, to show the reason when a case
    // goes the wrong way.
    for (const Case& c : cases) EXPECT_EQ(!Fault(c.task).empty(), c.refused) << c.what << ": " << Fault(c.task);
}

// A shipped work's check over its sentence table, with one bad row in the table: the row is refused
// before the first task, named by table and pattern id.
TEST(DragWordSources, AWorksCheckRefusesAMissingPartnerAndAWrongWordThatIsTheRightOne) {
    Platform::Engine engine;
    struct Case {
        const char* work;
        const char* table;
        const char* rows;
        const char* refusal;
    };
    // The second case holds two rows whose partners exist, so only the wrong word is at fault: row
    // 1 has が against を, while row 2 has で on both sides. In the last case the first particle is
    // fine, は against を, and the second has で twice, so both blanks of a row have to be compared.
    const Case cases[] = {
        {"sentence_particle_3_1", "work_sentence_particle_1_pattern",
         R"({"a1": "Sprites/d/1.png", "a": 1, "b": "d", "c": "1", "d": "ねこ", "e": "が", "f": "ねる", "g": "を", "h": 5, "i": "v", "j": true})",
         "pattern 1: no partner 5"},
        {"sentence_particle_3_1", "work_sentence_particle_1_pattern",
         R"({"a1": "Sprites/d/1.png", "a": 1, "b": "d", "c": "1", "d": "ねこ", "e": "が", "f": "ねる", "g": "を", "h": 2, "i": "v", "j": true},
            {"a1": "Sprites/d/1.png", "a": 2, "b": "d", "c": "1", "d": "ベッド", "e": "で", "f": "ねる", "g": "で", "h": 1, "i": "v", "j": true})",
         "pattern 2: the wrong word で is the right one"},
        {"sentence_adjective_1_1", "work_sentence_adjective_1_pattern",
         R"({"a1": "Sprites/d/1.png", "a": 3, "b": "d", "c": "1", "d": "りんご", "e": "は", "f": "あかい", "g": "あかい", "h": "あか", "i": "い",
             "j": "りんご", "k": 2, "l": "が", "m": "v1", "n": "v2", "o": true})",
         "pattern 3: the wrong word あかい is the right one"},
        {"sentence_particle_4_1", "work_sentence_particle_2_pattern",
         R"({"a": 4, "b": "d", "c": "1", "d": "ぼく", "e": "は", "f": "こうえん", "g": "で", "h": "あそぶ", "i": "を", "j": "で", "k": "v", "l": true,
             "a1": "Sprites/d/1.png", "a2": ["ぼく", "こうえん"], "a3": ["は", "で"]})",
         "pattern 4: the wrong word で is the right one"},
    };
    {
        // The shipped rows are read while the shipped root is in force. The loop looks works up in
        // them after this scope has ended and before it sets its own root, which holds nothing but
        // the small test tables.
        MasterTest::RootScope shipped{MasterTest::ShippedRoot()};
        ASSERT_GT(WorkRows::Shipped().Rows().size(), 0u);
    }
    // The folder is shared by the cases and may be left from an earlier run, which
    // create_directories accepts. A case that uses the same table name as the one before
    // overwrites that file.
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "drag_word_check";
    std::filesystem::create_directories(root / "Master");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        const WorkRow* row = WorkRows::Shipped().Find(c.work);
        ASSERT_NE(row, nullptr) << c.work;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the check reads it. With a named stream the text could still be in its
        // buffer at that point.
        std::ofstream(root / "Master" / (std::string(c.table) + ".json")) << R"({"m_all": [)" << c.rows << "]}";
        // The root must change before the tables object is made and stay changed through the
        // check, so that the check reads the bad rows and not the shipped ones.
        MasterTest::RootScope scope{root.string()};
        WorkRowTables tables(*row);
        const std::string refused = ThrownBy([&] { FindSource(row->String("source")).check(tables); });
        // The table path and the pattern must stand together in the message, as in
        // "Master/work_sentence_particle_1_pattern pattern 1: no partner 5". This rules out a
        // refusal that comes from another table.
        EXPECT_NE(refused.find("Master/" + std::string(c.table) + " " + c.refusal), std::string::npos) << refused;
    }
}

// Every shipped row of the screen names a registered source that can make a task of every sentence
// its task rows draw.
TEST(DragWordSources, EveryShippedRowsSourceTakesEverySentenceOfItsTasks) {
    Platform::Engine engine;
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    // Counts the rows that pass the kind filter. Without the final check on it, the test would
    // pass without testing anything if no row had that kind name.
    int rows = 0;
    for (const WorkRow& row : WorkRows::Shipped().Rows()) {
        if (row.Kind().name != "SentenceAdjectiveCore1") continue;
        SCOPED_TRACE(row.Id());
        ++rows;
        WorkRowTables rowTables(row);
        const Source& source = FindSource(row.String("source"));
        // The check looks at the tables as a whole; the draws below then make a real task from
        // each pattern id.
        EXPECT_NO_THROW(source.check(rowTables));
        for (const WorkTaskPatternMaster& task : rowTables.Get<WorkTaskPatternMaster>("tasks")) {
            EXPECT_GE(task.PatternIds().size(), 10u) << "a mission of five tasks without a repeat";
            // Each id is drawn once, so where a source picks a partner at random this covers one
            // of the possible pairs in a run.
            for (int id : task.PatternIds()) EXPECT_EQ(Fault(source.draw(rowTables, id)), "") << id;
        }
    }
    EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

using namespace DragWord;
using FamilySources::CounterRow;
using FamilySources::SoundRow;
using FamilySources::TimeRow;

// The category limits which rows can be partners, and the count decides which of them come first.
// Picture and voice carry the id, as in the helpers above.
CounterRow Counter(int id, int category, const char* subject, int count, HowToCountType type, std::vector<HowToCountType> wrong) {
    return CounterRow(id, category, "c", "p" + std::to_string(id), subject, count, type, std::move(wrong), "v" + std::to_string(id), true);
}

// The last of the four words is the wrong sound word. It is matched against the sound words of
// other rows to find a partner, so it has to be spelled exactly like one of them.
SoundRow Sound(int id, const char* subject, const char* sound, const char* verb, const char* wrong) {
    return SoundRow(id, "o", "p" + std::to_string(id), subject, "が", sound, "と", verb, wrong, "x", "x", "v" + std::to_string(id), true);
}

// Without a picture the row gets one of its own, p and its id. Passing another row's picture name
// makes two rows share a picture, which the two-picture source has to avoid. The number before it
// is the id of the row that supplies the wrong words.
TimeRow Time(int id, const char* time, const char* subject, const char* target, const char* verb, int wrong, const char* picture = nullptr) {
    return TimeRow(id, "t", picture ? picture : "p" + std::to_string(id), time, subject, target, verb, wrong, "v" + std::to_string(id), true);
}

// A sentence filled and the picture it stands under.
using Shown = std::pair<std::string, std::string>;

// Each sentence, keyed by its voice (its row).
std::map<std::string, Shown> ByRow(const Task& task) {
    // Two sentences with the same voice would fall into one entry. Callers use at(), which throws
    // when the expected row was not drawn, so a wrong partner fails the test too.
    std::map<std::string, Shown> out;
    for (const Sentence& sentence : task.sentences)
        out[sentence.voiceFileName] = {Filled(task, sentence), task.picturePaths[static_cast<size_t>(sentence.picture)]};
    return out;
}

// Draws a task many times: every pair of rows seen (by voice, in reading order) and the tasks.
template <class Draw>
std::set<std::vector<std::string>> Orders(Draw draw, std::vector<Task>* tasks = nullptr) {
    // A set keeps each order once, so the result does not depend on how often an order came up. A
    // pair of rows 1 and 2 gives {v1, v2} and {v2, v1}.
    std::set<std::vector<std::string>> out;
    for (int i = 0; i < 60; ++i) {
        const Task task = draw();
        EXPECT_EQ(Fault(task), "");
        std::vector<std::string> order;
        for (const Sentence& sentence : task.sentences) order.push_back(sentence.voiceFileName);
        out.insert(order);
        // Tasks are appended and the vector is not emptied here, so a caller that uses it for
        // another source must clear it first.
        if (tasks) tasks->push_back(task);
    }
    return out;
}

// The counter pair: a partner of the same count with one of the row's wrong counters where there is
// one, else any row of the category with such a counter, never the row itself (one row under both
// pictures would make both cards right on both blanks).
TEST(DragWordFamilySources, ACounterPairTakesAnotherRowWithAWrongCounterEachUnderItsOwnPicture) {
    Platform::Engine engine;
    MasterTest::RootScope shipped{MasterTest::ShippedRoot()};
    // Row 1 allows NIN and TOU as wrong counters: row 2 has NIN with the same count of 3, row 3
    // has TOU with a count of 2, so row 2 wins. Row 3 finds HIKI only in row 1, with another
    // count, and falls back to it. Row 4 lists its own WA, which no other row has, and also falls
    // back to row 1. Rows 5 and 6 have a category to themselves.
    const MasterTableObject<CounterRow> table({Counter(1, 1, "いぬ", 3, HowToCountType::HIKI, {HowToCountType::NIN, HowToCountType::TOU}),
                                               Counter(2, 1, "こども", 3, HowToCountType::NIN, {HowToCountType::HIKI}),
                                               Counter(3, 1, "ぞう", 2, HowToCountType::TOU, {HowToCountType::HIKI}),
                                               Counter(4, 1, "とり", 4, HowToCountType::WA, {HowToCountType::WA, HowToCountType::HIKI}),
                                               Counter(5, 2, "りんご", 3, HowToCountType::KO, {HowToCountType::HON}),
                                               Counter(6, 2, "えんぴつ", 3, HowToCountType::HON, {HowToCountType::KO})});
    struct Case {
        int drawn;
        std::set<std::string> partners;  // voices
    };
    for (const Case& c : {Case{1, {"v2"}}, Case{3, {"v1"}}, Case{4, {"v1"}}, Case{5, {"v6"}}}) {
        SCOPED_TRACE(c.drawn);
        std::vector<Task> tasks;
        // The index is the id less one, so the rows of the table have to stay listed in id order
        // from 1.
        const auto orders = Orders([&] { return FamilySources::CounterPair(table, table.All()[static_cast<size_t>(c.drawn - 1)]); }, &tasks);
        std::set<std::string> partners;
        for (const auto& order : orders) partners.insert(order[0] == "v" + std::to_string(c.drawn) ? order[1] : order[0]);
        EXPECT_EQ(partners, c.partners);
        // Each partner gives two orders, so one partner means exactly two. A count of one would
        // mean the drawn row was stuck in one place.
        EXPECT_EQ(orders.size(), 2 * c.partners.size()) << "the drawn row stands first or second";
        for (const Task& task : tasks)
            for (const auto& [voice, shown] : ByRow(task)) EXPECT_EQ(shown.second, "Sprites/c/p" + voice.substr(1) + ".png") << voice;
    }
    // One draw is enough here, because row 1 has a single possible partner. The count 3 is read
    // differently with each counter, さんびき, さんにん and さんぼん, and the closing verb is います for the
    // animal and the child but あります for the pencils.
    const auto sentences = ByRow(FamilySources::CounterPair(table, table.All()[0]));
    EXPECT_EQ(sentences.at("v1").first, "いぬが|さんびき|います");
    EXPECT_EQ(sentences.at("v2").first, "こどもが|さんにん|います");
    EXPECT_EQ(ByRow(FamilySources::CounterPair(table, table.All()[4])).at("v6").first, "えんぴつが|さんぼん|あります");
}

TEST(DragWordFamilySources, SoundWordSentencesAskTheSoundWordAndTheVerbOrTheSoundWordOfAPartner) {
    Platform::Engine engine;
    // The wrong sound word of row 1, ころころ, belongs to both row 2 and row 3, so it has two possible
    // partners and four possible orders.
    const MasterTableObject<SoundRow> table({Sound(1, "かえる", "ぴょんぴょん", "はねる", "ころころ"), Sound(2, "ボール", "ころころ", "ころがる", "ぴょんぴょん"),
                                             Sound(3, "どんぐり", "ころころ", "ころがる", "ふわふわ")});
    const Task one = FamilySources::SoundAndVerb(table, table.All()[0]);
    EXPECT_EQ(Fault(one), "");
    EXPECT_EQ(Filled(one, one.sentences[0]), "かえるが|ぴょんぴょん|と|はねる");
    EXPECT_EQ(one.correctWords, (std::vector<std::string>{"ぴょんぴょん", "はねる"})) << "the sound word's blank first";

    std::vector<Task> tasks;
    const auto orders = Orders([&] { return FamilySources::SoundPair(table, table.All()[0]); }, &tasks);
    EXPECT_EQ(orders, (std::set<std::vector<std::string>>{{"v1", "v2"}, {"v2", "v1"}, {"v1", "v3"}, {"v3", "v1"}}));
    for (const Task& task : tasks) {
        const auto sentences = ByRow(task);
        // Only the sound word is asked here, so と and the verb are joined into one fixed piece
        // with two spaces between them. In the sentence that also asks the verb they are separate
        // pieces.
        EXPECT_EQ(sentences.at("v1"), Shown("かえるが|ぴょんぴょん|と  はねる", "Sprites/o/p1.png"));
        // A draw holds row 1 and one partner, which is row 2 or row 3. Asking for v3 without this
        // test would throw on each draw that took row 2.
        if (sentences.count("v3")) {
            EXPECT_EQ(sentences.at("v3"), Shown("どんぐりが|ころころ|と  ころがる", "Sprites/o/p3.png"));
        }
    }
}

// The time pairs of one picture show the picture of whichever sentence stands first; the two-picture
// one takes a row of another picture whose time word is that of the IncorrectPatternId row.
TEST(DragWordFamilySources, TimeWordPairsAskTheVerbOrTheTimeWordOfTheRowAndItsWrongRow) {
    Platform::Engine engine;
    // Row 1 points to row 2 for its wrong words. Rows 2, 3 and 4 share the time word KINOU, but
    // row 4 is given the picture of row 1.
    const MasterTableObject<TimeRow> table({Time(1, "ASHITA", "ぼくは", "えんそくに", "いく", 2), Time(2, "KINOU", "わたしは", "プールで", "およいだ", 1),
                                            Time(3, "KINOU", "いぬが", "にわで", "ねた", 1), Time(4, "KINOU", "ねこが", "へやで", "ないた", 1, "p1")});
    std::vector<Task> tasks;
    EXPECT_EQ(Orders([&] { return FamilySources::TimeVerbPair(table, table.All()[0]); }, &tasks),
              (std::set<std::vector<std::string>>{{"v1", "v2"}, {"v2", "v1"}}));
    for (const Task& task : tasks) {
        // The voice number of the first sentence gives the expected picture: with v2 first the
        // path must be Sprites/t/p2.png.
        EXPECT_EQ(task.picturePaths, (std::vector<std::string>{"Sprites/t/p" + task.sentences[0].voiceFileName.substr(1) + ".png"}));
        const auto sentences = ByRow(task);
        EXPECT_EQ(sentences.at("v1").first, "あした|ぼくは  えんそくに|いく");
        EXPECT_EQ(sentences.at("v2").first, "きのう|わたしは  プールで|およいだ");
    }
    tasks.clear();
    // The orders are not compared here; the call is made to collect the tasks and to run the fault
    // check on each draw.
    Orders([&] { return FamilySources::TimeWordPair(table, table.All()[0]); }, &tasks);
    for (const Task& task : tasks) {
        EXPECT_EQ(task.picturePaths.size(), 1u);
        // Looking up v2 also proves that the partner is the row named by the wrong id. Row 3 has
        // the same time word, but would make this throw.
        EXPECT_EQ(ByRow(task).at("v2").first, "きのう|わたしは  プールで|およいだ");
    }
    tasks.clear();
    const auto orders = Orders([&] { return FamilySources::TimeWordPictures(table, table.All()[0]); }, &tasks);
    std::set<std::string> partners;
    for (const auto& order : orders) partners.insert(order[0] == "v1" ? order[1] : order[0]);
    // The partner is chosen by time word, not by id: row 2 names KINOU, rows 2, 3 and 4 have it,
    // and row 4 drops out because both sentences would stand under picture p1.
    EXPECT_EQ(partners, (std::set<std::string>{"v2", "v3"})) << "row 4 has the drawn row's picture";
    for (const Task& task : tasks) {
        ASSERT_EQ(task.picturePaths.size(), 2u);
        for (const Sentence& sentence : task.sentences) {
            ASSERT_EQ(sentence.lines.size(), 2u);
            EXPECT_EQ(sentence.lines[0].size(), 2u) << "the time word and the subject, then the target and the verb";
        }
        const auto sentences = ByRow(task);
        EXPECT_EQ(sentences.at("v1"), Shown("あした|ぼくは|えんそくに|いく", "Sprites/t/p1.png"));
    }
}

// Why a row cannot make its task, over small tables; each refusal names the row's fault.
TEST(DragWordFamilySources, ARowIsFaultedWhenItsCardsCouldCarryOneWordOrItsPartnerIsMissing) {
    Platform::Engine engine;
    MasterTest::RootScope shipped{MasterTest::ShippedRoot()};
    // Row 1 lists its own HIKI as wrong, and row 2 has HIKI with the same count, so both cards
    // would read さんびき. Row 3 can pair with row 1 or 2. No row has the DAI that row 4 needs. Row 5
    // has only KAI, and is refused although row 6 uses that counter.
    const MasterTableObject<CounterRow> counters({Counter(1, 1, "いぬ", 3, HowToCountType::HIKI, {HowToCountType::HIKI, HowToCountType::NIN}),
                                                  Counter(2, 1, "ねこ", 3, HowToCountType::HIKI, {HowToCountType::NIN}),
                                                  Counter(3, 1, "こども", 3, HowToCountType::NIN, {HowToCountType::HIKI}),
                                                  Counter(4, 1, "とり", 3, HowToCountType::WA, {HowToCountType::DAI}),
                                                  Counter(5, 1, "ぞう", 3, HowToCountType::TOU, {HowToCountType::KAI}),
                                                  Counter(6, 1, "さる", 3, HowToCountType::KAI, {HowToCountType::HIKI})});
    // Row 1 has its own sound word as the wrong one, row 2 names a word no row has, and row 3 uses
    // one word as both sound and verb. Row 1 is still fine for the sentence that asks sound and
    // verb, since ぴょんぴょん and はねる differ.
    const MasterTableObject<SoundRow> sounds({Sound(1, "かえる", "ぴょんぴょん", "はねる", "ぴょんぴょん"), Sound(2, "うさぎ", "ぴょんぴょん", "はねる", "もくもく"),
                                              Sound(3, "ねこ", "にゃあ", "にゃあ", "ぴょんぴょん")});
    // Rows 1 and 2 share the verb いく but not the time word, so row 1 fails as a verb pair and
    // passes as a time-word pair. Row 3 and its wrong row 1 share ASHITA. Row 5 names row 9, which
    // is absent. Row 6 needs SAKKI, found only in row 7, which has picture p6, the one row 6
    // itself shows.
    const MasterTableObject<TimeRow> times({Time(1, "ASHITA", "ぼくは", "えんそくに", "いく", 2), Time(2, "KINOU", "わたしは", "うみに", "いく", 1),
                                            Time(3, "ASHITA", "ぼくは", "こうえんに", "いく", 1), Time(4, "NONE", "ねこが", "へやで", "ねた", 1),
                                            Time(5, "KINOU", "いぬが", "にわで", "ねた", 9), Time(6, "IMA", "ねこが", "へやで", "ねている", 7),
                                            Time(7, "SAKKI", "とりが", "そらを", "とんだ", 6, "p6")});
    struct Case {
        const char* what;
        // The check is kept as a function and runs in the loop below. It refers to the tables by
        // reference, so they must outlive the cases, as they do within this test.
        std::function<std::string()> fault;
        const char* expected;  // in the fault; empty: the row is taken
    };
    const Case cases[] = {
        {"a partner of the same counter and count", [&] { return FamilySources::CounterPairFault(counters, counters.All()[0]); }, "both cards would carry さんびき with partner 2"},
        {"a counter partner", [&] { return FamilySources::CounterPairFault(counters, counters.All()[2]); }, ""},
        {"no row of a wrong counter", [&] { return FamilySources::CounterPairFault(counters, counters.All()[3]); }, "no other row of category 1"},
        {"only 回 as wrong counter", [&] { return FamilySources::CounterPairFault(counters, counters.All()[4]); }, "no wrong counter other than its own"},
        {"the counter 回", [&] { return FamilySources::CounterPairFault(counters, counters.All()[5]); }, "has no existence verb"},
        {"a sound word that is its wrong one", [&] { return FamilySources::SoundPairFault(sounds, sounds.All()[0]); }, "both cards would carry ぴょんぴょん"},
        {"no row of the wrong sound word", [&] { return FamilySources::SoundPairFault(sounds, sounds.All()[1]); }, "no row whose sound word is \"もくもく\""},
        {"a sound word that is the verb", [&] { return FamilySources::SoundAndVerbFault(sounds, sounds.All()[2]); }, "both cards would carry にゃあ"},
        {"a sound word and its verb", [&] { return FamilySources::SoundAndVerbFault(sounds, sounds.All()[0]); }, ""},
        {"the wrong row's verb is the row's", [&] { return FamilySources::TimeVerbPairFault(times, times.All()[0]); }, "both cards would carry いく"},
        {"another time word", [&] { return FamilySources::TimeWordPairFault(times, times.All()[0]); }, ""},
        {"the wrong row's time word is the row's", [&] { return FamilySources::TimeWordPairFault(times, times.All()[2]); }, "both cards would carry あした"},
        {"no time word", [&] { return FamilySources::TimeWordPairFault(times, times.All()[3]); }, "row 4 has no time word"},
        {"no IncorrectPatternId row", [&] { return FamilySources::TimeVerbPairFault(times, times.All()[4]); }, "no row 9 for its wrong words"},
        {"a wrong time word only under its own picture", [&] { return FamilySources::TimeWordPicturesFault(times, times.All()[5]); },
         "no row with another picture and its wrong time word"},
        {"a wrong time word under another picture", [&] { return FamilySources::TimeWordPicturesFault(times, times.All()[0]); }, ""},
    };
    for (const Case& c : cases) {
        const std::string fault = c.fault();
        // A row that is taken needs its own branch, because a search for an empty text succeeds in
        // any string and would let a fault go unnoticed.
        if (*c.expected == '\0') {
            EXPECT_EQ(fault, "") << c.what;
        } else {
            EXPECT_NE(fault.find(c.expected), std::string::npos) << c.what << ": " << fault;
        }
    }
}

}  // namespace
}  // namespace MyProject
