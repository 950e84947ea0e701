/*
 * Checks the particle sentence levels 1, 2 and 5 from their table rows through question setup and
 * answering to the result cells and dialogs. Rows come either from LoadTables, for what ships, or
 * from Row, for small sentences whose wording can be checked by hand. A Board supplies the running
 * engine and a host that records titles, voices and answers; tests drive a question by clicking
 * its buttons and stepping the engine, then read those records. Colored expectations go through
 * Red, so they follow the same markup helper as the screens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordController.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/SetupDataCreator/SentenceParticleSetupDataCreators.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/ResultCell/SentenceParticleResultCells.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/ResultDialog/SentenceParticleResultDialog1.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/Image.h"
#include "Tests/ComprehensionTest/Common/HostedQuestion.h"
#include "Tests/ComprehensionTest/Common/LevelDialogShots.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/ResultCellScreen.h"
#include "Tests/ComprehensionTest/Common/ShippedFiles.h"
#include "Tests/ComprehensionTest/Common/VoicedHost.h"
#include "Tests/ComprehensionTest/SentenceParticle/SentenceParticleFinder.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {
namespace {

using namespace SentenceParticle;
using R = ComprehensionTestAnswerResultType;
using ShippedFiles::IsSpoken;

// LoadTables takes the level table first and the sentence patterns second. The rows tests also
// pass both paths as the names a load check puts into its messages.
constexpr const char* kLevels = "Master/comprehension_test_sentence_particle_1";
constexpr const char* kSentences = "Master/work_sentence_particle_2_pattern";

// Builds the id shared by the level table, the catalogue and the work rows: 5 gives
// sentence_particle_test_5.
std::string LevelOf(int number) { return "sentence_particle_test_" + std::to_string(number); }
std::string Red(const std::string& text) { return ColorTagExtensionMethods::MarkAsRed(text); }

// The subjects and the verb are fixed, so a case varies just the particles: p1 and p2 are the
// right ones, w1 and w2 the wrong ones. Row(1, "は", "で", "を", "に") reads ぼくは こうえんで あそぶ when right
// and ぼくを こうえんに あそぶ with the wrong particles.
PatternRow Row(int id, std::string p1, std::string p2, std::string w1, std::string w2) {
    return PatternRow(id, "sentence_particle", "001", "ぼく", std::move(p1), "こうえん", std::move(p2), "あそぶ", std::move(w1), std::move(w2),
                      "sentence_particle/001_sentence_particle.ogg", true);
}

// The members are initialized before the constructor body runs, so the null owner is in place
// first and is then filled in by StartQuestionBundles.
struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    // Without a review this asks for a fresh question; with one, the creators try to restore the
    // earlier record. The setup data receives the address of host, so the Board has to outlive
    // whatever uses it.
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::MOJI, task, false), &host, std::move(review));
    }
    // Declared first and therefore destroyed last, after the host.
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    ComprehensionTestSupport::VoicedHost host;
};

// Returns a reference into the tables, not a copy, because callers compare its address with the
// row a setup points to. The tables must stay alive as long as the reference is used.
const LevelRow& LevelRowOf(const Tables& tables, const std::string& id) {
    for (const auto& row : *tables.levels)
        if (row.ComprehensionTestId() == id) return row;
    // Throwing ends the test with the id in the message, so no caller has to handle a missing row.
    throw std::runtime_error("no level row " + id);
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(SentenceParticleRows, TheShippedRowsPassTheLoadChecksAndNothingALevelPlaysIsSilent) {
    Board board;
    Tables tables;
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kSentences));
    for (const int number : {1, 2, 5}) {
        const std::string id = LevelOf(number);
        SCOPED_TRACE(id);
        const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(id);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->TemplateName(), "SentenceParticleController" + std::to_string(number));
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        const LevelRow& row = LevelRowOf(tables, id);
        // Level 2 uses one row for each picture, the others one row for each question. Five
        // questions with three pictures each would need 15 pattern ids, where level 1 would need
        // 5.
        EXPECT_GE(static_cast<int>(row.PatternIds().size()), level->QuestionCount() * (number == 2 ? row.ChoiceCount() : 1)) << "a test asks no row twice";
        // Level 5 has a check of its own: the first particle must leave a character to write. It
        // then skips the title lookup below, which covers levels 1 and 2.
        if (number == 5) {
            EXPECT_NO_THROW(ValidateWritable(row, kLevels, *tables.patterns, kSentences));
            continue;
        }
        const WorkRow* levelRow = WorkRows::Shipped(WorkRows::Set::Levels).Find(id);
        ASSERT_NE(levelRow, nullptr) << "every level is a row";
        ASSERT_TRUE(levelRow->HasTitle());
        for (const std::string& voice : levelRow->Title().voices) EXPECT_TRUE(IsSpoken(voice)) << voice;
    }
    for (const PatternRow& row : *tables.patterns) EXPECT_TRUE(IsSpoken(row.VoiceFileName())) << row.VoiceFileName();
}

// Each case breaks one thing in an otherwise valid pair of tables, so the message can be tied to
// that break. The message has to lead a data editor to the place: table, row, then the reason.
TEST(SentenceParticleRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    Board board;
    const std::string one = LevelOf(1);
    const std::vector<PatternRow> good{Row(1, "は", "で", "を", "を")};
    struct Case {
        const char* what;
        std::vector<LevelRow> levels;
        std::vector<PatternRow> patterns;
        std::string table, row, fault;
    };
    // LevelRow takes the id, the choice count, the IncorrectId and the pattern ids. IncorrectId 1
    // means the row's wrong particles and 2 means the right ones exchanged. So が and が under 2
    // give the same sentence again, and は and で listed as wrong under 1 do too, which would leave
    // the question with two right answers.
    const Case cases[] = {
        {"an IncorrectId of 0", {LevelRow(one, 2, 0, {1})}, good, "levels", one, "IncorrectId 0 is neither 1"},
        {"an IncorrectId of 3", {LevelRow(one, 2, 3, {1})}, good, "levels", one, "IncorrectId 3 is neither 1"},
        {"exchanged particles that are the same", {LevelRow(one, 1, 2, {1})}, {Row(1, "が", "が", "を", "に")}, "levels", one, "reads like the right one"},
        {"wrong particles that are the right ones", {LevelRow(one, 1, 1, {1})}, {Row(1, "は", "で", "は", "で")}, "levels", one, "reads like the right one"},
        {"an empty particle", {LevelRow(one, 1, 1, {1})}, {Row(1, "", "で", "を", "を")}, "patterns", "1", "is empty"},
        {"a pattern id twice", {LevelRow(one, 1, 1, {1})}, {good[0], good[0]}, "patterns", "1", "used twice"},
        {"a level the catalogue lacks", {LevelRow("sentence_particle_test_9", 1, 1, {1})}, good, "levels", "sentence_particle_test_9", "no catalogue row"},
        {"fewer patterns than pictures", {LevelRow(LevelOf(2), 3, 2, {1})}, good, "levels", LevelOf(2), "fewer patterns than its 3 choices"},
        {"an id without row", {LevelRow(one, 1, 1, {1, 7})}, good, "levels", one, "pattern id 7 has no row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Reaching the next line means nothing was thrown, so the case is reported as
            // accepted. An exception of another type is not caught here and fails the test as
            // well.
            Validate(LevelTable(c.levels), "levels", PatternTable(c.patterns), "patterns");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // rfind with position 0 matches just at the start, so this is a prefix test. For the
            // first case the message must begin with "levels row sentence_particle_test_1: ".
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // The control for the cases above: the same good pattern with an allowed IncorrectId passes,
    // so the refusals come from what each case changed. Exchanging は and で gives a different
    // sentence, hence 2 is valid here.
    EXPECT_NO_THROW(Validate(LevelTable({LevelRow(one, 1, 2, {1})}), "levels", PatternTable(good), "patterns")) << "the unbroken fixture passes";
    // The written level: the same particle right and wrong leaves nothing to write.
    try {
        // The second particles で and を differ, yet the row is refused: for the written level the
        // first particle alone decides.
        ValidateWritable(LevelRow(LevelOf(5), 2, 1, {1}), "levels", PatternTable({Row(1, "は", "で", "は", "を")}), "patterns");
        ADD_FAILURE() << "accepted";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("levels row sentence_particle_test_5: pattern 1: は and its wrong は leave no character to write"), std::string::npos)
            << e.what();
    }
}

// --- sentences --------------------------------------------------------------------------------------------

TEST(SentenceParticleSentences, TheWrongSentenceFollowsTheLevelsKindAndTheWrittenCharacterSkipsSmallKana) {
    Board board;
    const PatternRow row = Row(1, "は", "で", "を", "に");
    const SentenceData s(row);
    struct Case {
        bool isCorrect;
        int incorrectId;
        std::string single, multi;
    };
    // A right sentence ignores the kind, which is why 7 is accepted there. For a wrong one, kind 1
    // puts in を and に, and kind 2 turns は, で into で, は. The multiline form differs from the single
    // line in one spot: a line break replaces the two spaces after the first particle.
    const Case cases[] = {
        {true, 1, "ぼく" + Red("は") + "  こうえん" + Red("で") + "  あそぶ", "ぼく" + Red("は") + "\nこうえん" + Red("で") + "  あそぶ"},
        {true, 7, "ぼく" + Red("は") + "  こうえん" + Red("で") + "  あそぶ", "ぼく" + Red("は") + "\nこうえん" + Red("で") + "  あそぶ"},
        {false, 1, "ぼく" + Red("を") + "  こうえん" + Red("に") + "  あそぶ", "ぼく" + Red("を") + "\nこうえん" + Red("に") + "  あそぶ"},
        {false, 2, "ぼく" + Red("で") + "  こうえん" + Red("は") + "  あそぶ", "ぼく" + Red("で") + "\nこうえん" + Red("は") + "  あそぶ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.isCorrect) + " " + std::to_string(c.incorrectId));
        EXPECT_EQ(s.GetSinglelineSentence(c.isCorrect, c.incorrectId), c.single);
        EXPECT_EQ(s.GetMultilineSentence(c.isCorrect, c.incorrectId), c.multi);
    }
    // An unknown kind is refused once a wrong sentence is requested; there is no fallback to kind
    // 1 or 2.
    EXPECT_THROW(s.GetSinglelineSentence(false, 3), Platform::ArgumentOutOfRangeException);
    // The replacement goes in at character 0 of the first particle, here the whole of は. The
    // second particle stays plain, unlike in the sentences above, where both are red.
    EXPECT_EQ(s.GetReplacedSentence(0, Red("X")), "ぼく" + Red("X") + "\nこうえんで  あそぶ");
    // A small kana is never hidden; nothing to write where the particles only differ past the wrong one's end.
    EXPECT_EQ(FindHideIndex(Row(1, "ゃは", "で", "ゃを", "を")), 1);
    // は and を differ at their first character, so index 0 is the one to hide.
    EXPECT_EQ(FindHideIndex(Row(1, "は", "で", "を", "を")), 0);
    // The first characters are both ま, so index 0 offers no difference. Index 1 holds で in the
    // right particle but nothing in the wrong one, so no pair is left and the result is empty.
    EXPECT_EQ(FindHideIndex(Row(1, "まで", "に", "ま", "を")), std::nullopt);
}

// --- question pickers -------------------------------------------------------------------------------------

TEST(SentenceParticleCreators, OneRowPerQuestionOrOnePerPictureAndTheRightOneMoves) {
    Board board;
    const Tables tables = LoadTables(kLevels, kSentences);
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* two = node->AddComponent<SetupDataCreator2>();
    auto* five = node->AddComponent<SetupDataCreator5>();
    std::set<int> places1, places2, places5;
    // The place of the right choice varies from question to question, so many rounds are gathered
    // before the sets are judged after the loop. The task number k % 5 + 1 runs through 1 to 5,
    // twelve times each.
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        const SetupData1 a = one->Create(board.Question(LevelOf(1), k % 5 + 1));
        // Compares addresses: the setup must point at the loaded level row itself, not at a copy
        // with equal content.
        EXPECT_EQ(a.m_master, &LevelRowOf(tables, LevelOf(1)));
        places1.insert(a.m_correctIndex);
        const SetupData2 b = two->Create(board.Question(LevelOf(2), k % 5 + 1));
        ASSERT_EQ(static_cast<int>(b.m_sentenceDatas.size()), LevelRowOf(tables, LevelOf(2)).ChoiceCount());
        std::set<const PatternRow*> rows;
        // The set holds row addresses, so a row picked for two pictures collapses into one entry
        // and the size check below fails.
        for (const SentenceData& s : b.m_sentenceDatas) rows.insert(&s.PatternMaster());
        EXPECT_EQ(rows.size(), b.m_sentenceDatas.size()) << "distinct rows";
        places2.insert(b.m_correctIndex);
        const SetupData5 c = five->Create(board.Question(LevelOf(5), k % 5 + 1));
        ASSERT_EQ(c.m_choiceCharacters.size(), 2u);
        // The length is in bytes, and は takes three in UTF-8, so the prefix is a whole character.
        // This also requires the hidden character to be the first of the particle; a shipped row
        // hiding a later one would fail here.
        EXPECT_EQ(c.m_correctCharacter, c.m_sentenceData.Particle1().substr(0, c.m_correctCharacter.size()));
        EXPECT_NE(c.m_choiceCharacters[0], c.m_choiceCharacters[1]);
        places5.insert(c.m_correctIndex);
    }
    EXPECT_EQ(places1, (std::set<int>{0, 1}));
    // Three places because level 2 shows three pictures, and the right one must turn up under each
    // of them.
    EXPECT_EQ(places2.size(), 3u);
    EXPECT_EQ(places5, (std::set<int>{0, 1}));

    // Review: the record comes back whole; level 1 passes over a review of another record, level 5 refuses it.
    const SetupData2 asked = two->Create(board.Question(LevelOf(2), 1));
    // The record of the question just asked is wrapped as a wrong answer with choice 0, the form
    // in which a review hands it back to a creator.
    const auto review = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(LevelOf(2), WorkType::MOJI, 1, false), false, asked, 0);
    const SetupData2 again = two->Create(board.Question(LevelOf(2), 1, review));
    EXPECT_EQ(again.m_correctIndex, asked.m_correctIndex);
    ASSERT_EQ(again.m_sentenceDatas.size(), asked.m_sentenceDatas.size());
    // Compared position by position and by address, so the same rows must return in the same
    // order; a reshuffle would put the pictures elsewhere than when the question was answered.
    for (size_t i = 0; i < asked.m_sentenceDatas.size(); ++i) EXPECT_EQ(&again.m_sentenceDatas[i].PatternMaster(), &asked.m_sentenceDatas[i].PatternMaster());
    EXPECT_NO_THROW(one->Create(board.Question(LevelOf(1), 1, review)));
    EXPECT_THROW(five->Create(board.Question(LevelOf(5), 1, review)), std::exception);
    Platform::DestroyImmediate(node);
}

// --- level screens ----------------------------------------------------------------------------------------

TEST(SentenceParticleLevels, OneAnswerPerQuestionTheRightSentenceReadFirstAndAFailingVoiceSkipped) {
    struct Case {
        int number;
        bool right;
        bool failingVoice;
    };
    // A failing voice is paired with right answers alone, since a wrong answer plays no sentence
    // that could fail.
    const Case cases[] = {{1, true, false}, {1, false, false}, {2, true, false}, {2, false, false}, {1, true, true}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + (c.right ? " right" : " wrong") + (c.failingVoice ? " failing voice" : ""));
        // A new Board for each case, so the titles, voices and answers recorded by the host start
        // out empty.
        Board board;
        board.host.voices.fail = c.failingVoice;
        ComprehensionTestSupport::HostedQuestion question(board.engine, board.owner->GetComponent<Platform::Component>(), board.Question(LevelOf(c.number), 1),
                                                          100'000);
        Platform::Node* root = question.root;
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(question.forced.has_value());
        const WorkRowTitle& title = WorkRows::Shipped(WorkRows::Set::Levels).Find(LevelOf(c.number))->Title();
        EXPECT_EQ(board.host.titleText, title.text);
        EXPECT_EQ(board.host.titleVoices, title.voices);
        EXPECT_EQ(title.voices, std::vector<std::string>{"comprehension_test_header/144_comprehension_test_header.ogg"});
        const std::vector<Platform::Node*> choices = SentenceParticleFinders::Choices(root);
        const int correct = SentenceParticleFinders::CorrectIndex(root);
        ASSERT_EQ(choices.size(), c.number == 1 ? 2u : 3u) << "level 1 offers two sentences whatever the choice count";
        auto text = [&](size_t i) { return choices[i]->GetComponentInChildren<Platform::TextMesh>()->text(); };
        // For a wrong tap any other index will do: 1 when the right one is 0, otherwise 0. With
        // the right one at 2 the wrong tap is 0.
        const size_t tapped = c.right ? static_cast<size_t>(correct) : static_cast<size_t>(correct == 0 ? 1 : 0);
        choices[tapped]->GetComponent<ButtonEvent>()->Click();
        // Clicked before the engine steps, so it arrives while the first answer is still open. It
        // must change nothing: one answer is expected below, carrying the index of the first tap.
        // After a wrong tap on 1 this second tap hits the right choice, which must not turn the
        // result.
        choices[tapped == 0 ? 1 : 0]->GetComponent<ButtonEvent>()->Click();  // while the first is judged
        // Long enough for an answer that does not wait for the voice to show up. The voice of a
        // right answer is ended by hand below; a failing voice gets no such end, and the question
        // must still finish.
        board.engine.Step(600);
        if (c.right && !c.failingVoice) {
            EXPECT_TRUE(board.host.answers.empty()) << "the sentence is read to its end first";
            board.host.voices.End();
        }
        if (!c.right) {
            EXPECT_TRUE(board.host.voices.played.empty()) << "a wrong answer reads nothing";
        }
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000)) << "the test would never end";
        // Gives a late second answer time to arrive before the count is taken.
        board.engine.Step(120);
        ASSERT_EQ(board.host.answers.size(), 1u);
        EXPECT_EQ(board.host.answers[0].first, c.right ? R::CORRECT : R::INCORRECT);
        EXPECT_EQ(CastExtensionMethods::To<IChoiceIndexResultData>(board.host.answers[0].second)->ChoiceIndex(), static_cast<int>(tapped));
        // Judging must leave the screen open to taps again, also after a wrong answer or a failed
        // voice.
        EXPECT_FALSE(TapBlocker::IsBlock());
        for (size_t i = 0; i < choices.size(); ++i) {
            // Right: the tags are gone and the tapped sentence is red as a whole; wrong: every sentence keeps its red particles.
            EXPECT_EQ(text(i).find("<color") != std::string::npos, !c.right) << text(i);
        }
        Platform::DestroyImmediate(root);
    }
}

// Here the controller is instantiated from its template and set up directly, so the sentence can
// be read before anything is written.
TEST(SentenceParticleLevels, TheWrittenLevelHidesTheFirstParticleBehindAnAquaCircle) {
    Board board;
    auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/SentenceParticleController5");
    ASSERT_NE(asset, nullptr);
    Platform::Node* root = Platform::Instantiate(asset->Get());
    auto* controller = root->GetComponent<WriteWordController>();
    auto setup = controller->SetupAsync(board.Question(LevelOf(5), 1));
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    setup.GetResult();
    ASSERT_TRUE(controller->Question().has_value());
    ASSERT_NE(controller->Record<SetupData5>(), nullptr);
    // A reference into the controller's record: it must not be used after root is destroyed, and
    // the null check above has to come first.
    const SetupData5& asked = *controller->Record<SetupData5>();
    const SentenceData& s = asked.m_sentenceData;
    // The circle stands in for the entire first particle, so the text holds no trace of the
    // answer. The second particle is shown without color.
    EXPECT_EQ(root->Find("Core/Sentence")->GetComponent<Platform::TextMesh>()->text(),
              s.Subject1() + SentenceLevel5Utils::AquaCircle() + "\n" + s.Subject2() + s.Particle2() + "  " + s.Verb());
    EXPECT_EQ(board.host.titleVoices.front(), "comprehension_test_header/120_comprehension_test_header.ogg");
    Platform::DestroyImmediate(root);
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(SentenceParticleResultCells, EachCellShowsTheSentenceAsAnsweredAndItsDialogOnlyRightSentences) {
    ComprehensionTestSupport::ResultCellScreen screen;
    const Tables tables = LoadTables(kLevels, kSentences);
    const PatternRow& first = tables.patterns->All().at(0);
    const PatternRow& second = tables.patterns->All().at(1);
    const ComprehensionTestWorkPatternStatus status(LevelOf(1), WorkType::MOJI, 2, false);
    // The right index is 1, and the wrong answer built from this setup also chooses 1. A cell that
    // compared indexes would show the right sentence, so the case proves that it reads the
    // answer's type.
    const SetupData1 one(1, &LevelRowOf(tables, LevelOf(1)), first);
    const SetupData2 two(0, &LevelRowOf(tables, LevelOf(2)), {&first, &second});
    // The two choices are the whole first particles of the row, right one first; choosing index 1
    // therefore means the wrong character was written.
    const SetupData5 five(0, {first.Particle1(), first.IncorrectParticle1()}, first, 0);
    const SentenceData a(first), b(second);
    // The kinds are read from the loaded rows, so the expected wrong sentences follow the tables
    // when a level's IncorrectId changes.
    const int kind1 = LevelRowOf(tables, LevelOf(1)).IncorrectId();
    const int kind2 = LevelRowOf(tables, LevelOf(2)).IncorrectId();
    struct Case {
        const char* what;
        const char* cell;
        // A function hides that each level's result is made from a different setup type, which
        // lets one table hold all the cases.
        std::function<ComprehensionTestResultPtr()> result;
        std::string text;
        std::vector<std::string> dialog;
    };
    // In the level 2 case choice 1 is the second row, so the cell shows that row's wrong sentence,
    // while the dialog lists both rows in picture order and in their right form. The level 1 and 5
    // dialogs have a single text, as those questions use one row.
    const Case cases[] = {
        {"level 1 wrong: told by the answer's type, not the index", "SentenceParticleResultCell1",
         [&] { return ChoiceIndexResultDataCreator::Create(status, false, one, 1); }, a.GetMultilineSentence(false, kind1), {a.CorrectMultilineSentence()}},
        {"level 1 right", "SentenceParticleResultCell1", [&] { return ChoiceIndexResultDataCreator::Create(status, true, one, 1); },
         a.CorrectMultilineSentence(), {a.CorrectMultilineSentence()}},
        {"level 2 wrong: the sentence under the chosen picture", "SentenceParticleResultCell2",
         [&] { return ChoiceIndexResultDataCreator::Create(status, false, two, 1); }, b.GetMultilineSentence(false, kind2),
         {a.CorrectMultilineSentence(), b.CorrectMultilineSentence()}},
        {"level 5 wrong: the written character red", "SentenceParticleResultCell5",
         [&] { return ChoiceIndexResultDataCreator::Create(status, R::INCORRECT, five, 1); }, a.GetReplacedSentence(0, Red(first.IncorrectParticle1())),
         {a.CorrectMultilineSentence()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::Node* cell = screen.Cell<ResultCell1, ResultCell2, ResultCell5>(c.cell, c.result());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.text);
        EXPECT_NE(cell->Find("Picture")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
        screen.screen.Step(10);
        screen.screen.Tap(cell->Find("Button"));
        screen.screen.Settle();
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        // Exactly one child is possible because each round removes its dialog at the end; one left
        // over would make this count 2 in the next round.
        ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
        auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->Shown().texts.size(), c.dialog.size());
        for (size_t i = 0; i < c.dialog.size(); ++i) EXPECT_EQ(dialog->Shown().texts[i]->text(), c.dialog[i]);
        // The dialog goes before the cell that opened it, and both must be gone before the next
        // case builds its own on the same screen.
        Platform::DestroyImmediate(parent->GetChild(0));
        Platform::DestroyImmediate(cell);
    }
}

// The dialog of each level after a played run, written to $MYPROJECT_WORK_SHOTS to be looked at.
TEST(SentenceParticleShots, TheResultDialogOfEachLevel) {
    // One dialog class serves all three levels, which is why a single type and template name are
    // enough.
    ComprehensionTestSupport::ShootResultDialogs<ResultDialog1>({LevelOf(1), LevelOf(2), LevelOf(5)}, "SentenceParticleResultDialog1");
}

}  // namespace
}  // namespace MyProject
