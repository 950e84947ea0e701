/*
 * Tests the counter-word sentence levels from their tables up to the result dialog. The rows are
 * loaded and checked first, then sentences are built from them, the creators draw questions, and
 * the level screens are played through. Board supplies the engine and a host that collects titles,
 * voices and answers, and Screen sets up one level on it. Time passes only when a test steps the
 * engine, so each test decides when a voice ends and when an answer can arrive. The result cells
 * are tested with records built by hand, which keeps their expected texts fixed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordController.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/SetupDataCreator/SentenceHowToCountSetupDataCreators.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/ResultCell/SentenceHowToCountResultCells.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/ResultDialog/SentenceHowToCountResultDialog1.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/Image.h"
#include "Tests/ComprehensionTest/Common/LevelDialogShots.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/ResultCellScreen.h"
#include "Tests/ComprehensionTest/Common/ShippedFiles.h"
#include "Tests/ComprehensionTest/Common/VoicedHost.h"
#include "Tests/ComprehensionTest/SentenceHowToCount/SentenceHowToCountFinder.h"

namespace MyProject {
namespace {

using namespace SentenceHowToCount;
using R = ComprehensionTestAnswerResultType;
using T = HowToCountType;
using ShippedFiles::IsSpoken;

// Also passed to ValidateWritable as the table names for its messages.
constexpr const char* kLevels = "Master/comprehension_test_sentence_how_to_count_level";
constexpr const char* kSentences = "Master/work_sentence_how_to_count_1_pattern";

std::string LevelOf(int number) { return "sentence_how_to_count_test_" + std::to_string(number); }
std::string Red(const std::string& text) { return ColorTagExtensionMethods::MarkAsRed(text); }

// Builds a pattern row in which only the values the checks depend on vary; the remaining columns
// are the same for every fixture row.
PatternRow Row(int id, const std::string& subject, int count, T type, std::vector<T> wrong) {
    return PatternRow(id, 1, "sentence_how_to_count", "001", subject, count, type, std::move(wrong), "sentence_how_to_count/001_sentence_how_to_count.ogg", true);
}

// The constructor body runs after all members are initialised, so engine and owner exist when the
// question bundles are started. Members are destroyed in reverse order, the host before the
// engine.
struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    // Without a review this asks for a new question; with one, the earlier question is to be shown
    // again. The data is given the address of this board's host, so the board has to outlive it.
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::MOJI, task, false), &host, std::move(review));
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    ComprehensionTestSupport::VoicedHost host;
};

// The result refers to a row of the given tables, so they must outlive it. An unknown id throws,
// which fails the test at once.
const ComprehensionTestLevelChoiceCountMaster& LevelRow(const Tables& tables, const std::string& id) {
    for (const auto& row : *tables.levels)
        if (row.ComprehensionTestId() == id) return row;
    throw std::runtime_error("no level row " + id);
}

// Returns the first row with this subject; like LevelRow it throws when there is none.
const PatternRow& Sentence(const Tables& tables, const std::string& subject) {
    for (const auto& row : *tables.patterns)
        if (row.Subject() == subject) return row;
    throw std::runtime_error("no sentence of " + subject);
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(SentenceHowToCountRows, TheShippedRowsPassTheLoadChecksAndNothingALevelPlaysIsSilent) {
    // Not used by name in this test: its constructor starts the question bundles, and that has to
    // happen before the tables are loaded.
    Board board;
    Tables tables;
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kSentences));
    for (const int number : {1, 2, 4, 5}) {
        const std::string id = LevelOf(number);
        SCOPED_TRACE(id);
        const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(id);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->TemplateName(), "SentenceHowToCountController" + std::to_string(number));
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        // The id list must cover a whole test. With 5 questions and 3 choices, level 4 needs 15
        // ids, because each question uses up three rows; the other levels need 5.
        const ComprehensionTestLevelChoiceCountMaster& row = LevelRow(tables, id);
        // Level 4 shows ChoiceCount rows at once.
        EXPECT_GE(static_cast<int>(row.PatternIds().size()), level->QuestionCount() * (number == 4 ? row.ChoiceCount() : 1)) << "a test asks no row twice";
        // The written level gets its own check and skips the title checks, which expect exactly
        // one voice. Its title has more than one, as the test of its screen shows.
        if (number == 5) {
            EXPECT_NO_THROW(ValidateWritable(row, kLevels, *tables.patterns, kSentences));
            continue;
        }
        const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(id);
        EXPECT_FALSE(title.text.empty());
        ASSERT_EQ(title.voices.size(), 1u);
        EXPECT_TRUE(IsSpoken(title.voices[0])) << title.voices[0];
    }
    for (const PatternRow& row : *tables.patterns) {
        SCOPED_TRACE(row.Subject());
        EXPECT_TRUE(IsSpoken(row.VoiceFileName())) << row.VoiceFileName();
        // Level 5 needs at least one wrong counter per row whose reading leaves a character to
        // write, so no shipped row may come back empty.
        EXPECT_FALSE(WritableWrongCounters(row).empty());
    }
}

// Each case breaks one thing in a small pair of tables. The message must start with the table and
// row at fault and contain the reason, so that a broken row can be found from the text alone.
TEST(SentenceHowToCountRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    Board board;
    using L = ComprehensionTestLevelChoiceCountMaster;
    const std::string one = LevelOf(1);
    // Two wrong counters, so this row can serve a level of at most three choices: the right one
    // and two wrong.
    const std::vector<PatternRow> good{Row(1, "いぬ", 3, T::HIKI, {T::NIN, T::TOU})};
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::vector<PatternRow> patterns;
        // table and row form the start of the expected message, fault is a part of the rest.
        std::string table, row, fault;
    };
    // Counters appear in the messages as numbers: HIKI as 6, KAI as 11, NONE as 0. In the case
    // with 4 choices the id "1" is listed four times, so the list is long enough and only the
    // missing wrong counters can be the reason: 3 are needed, the row has 2.
    const Case cases[] = {
        {"a pattern id twice", {L(one, 2, {"1"})}, {good[0], good[0]}, "patterns", "1", "used twice"},
        {"its own counter without verb", {L(one, 2, {"1"})}, {Row(1, "いぬ", 3, T::KAI, {T::NIN})}, "patterns", "1", "its counter 11 has no existence verb"},
        {"a wrong counter without verb", {L(one, 2, {"1"})}, {Row(1, "いぬ", 3, T::HIKI, {T::NONE})}, "patterns", "1", "wrong counter 0 has no existence verb"},
        {"a wrong counter without a reading at the count", {L(one, 2, {"1"})}, {Row(1, "いぬ", 30, T::HIKI, {T::NIN})}, "patterns", "1",
         "has no reading of 30"},
        {"an empty wrong list", {L(one, 2, {"1"})}, {Row(1, "いぬ", 3, T::HIKI, {})}, "patterns", "1", "the wrong counter list is empty"},
        {"its own counter listed as wrong", {L(one, 2, {"1"})}, {Row(1, "いぬ", 3, T::HIKI, {T::NIN, T::HIKI})}, "patterns", "1", "its own counter 6 is listed"},
        {"a level the catalogue lacks", {L("sentence_how_to_count_test_9", 2, {"1"})}, good, "levels", "sentence_how_to_count_test_9", "no catalogue row"},
        {"no choice", {L(one, 0, {"1"})}, good, "levels", one, "is no choice"},
        {"too few wrong counters for the choices", {L(one, 4, {"1", "1", "1", "1"})}, good, "levels", one, "has 2 wrong counters for 4 choices"},
        {"fewer patterns than choices", {L(one, 3, {"1"})}, good, "levels", one, "fewer patterns than its 3 choices"},
        {"an empty pattern list", {L(one, 2, {})}, good, "levels", one, "the pattern list is empty"},
        {"an id without row", {L(one, 2, {"1", "7"})}, good, "levels", one, "pattern id 7 has no row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Validate(LevelTable(c.levels), "levels", PatternTable(c.patterns), "patterns");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // rfind with start position 0 can match only at the very beginning, so this tests for
            // a prefix.
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // Without this, the cases above could all be refused for a flaw in the fixture itself. It is
    // also the upper limit: 3 choices need 2 wrong counters, and the row has exactly 2.
    EXPECT_NO_THROW(Validate(LevelTable({L(one, 3, {"1", "1", "1"})}), "levels", PatternTable(good), "patterns")) << "the unbroken fixture passes";
    EXPECT_NO_THROW(Validate(LevelTable({L(one, 1, {"1"})}), "levels", PatternTable(good), "patterns")) << "one choice: the right one alone";

    // The written level: じゅうにこ against じゅうに leaves nothing to write (the wrong reading ends first).
    const std::vector<PatternRow> unwritable{Row(1, "ボール", 12, T::KO, {T::TU})};
    try {
        // The row has TU as its only wrong counter, so no other counter can rescue it and the
        // whole row has to be refused.
        ValidateWritable(L(LevelOf(5), 2, {"1"}), "levels", PatternTable(unwritable), "patterns");
        ADD_FAILURE() << "accepted a row with nothing to write";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("levels row sentence_how_to_count_test_5: pattern 1 (ボール): no wrong reading leaves a character to write"),
                  std::string::npos)
            << e.what();
    }
    // One usable counter is enough to keep a row. In じゅうにこ the character to write is こ at index 4,
    // which the reading of TU does not reach, so TU is dropped and HON stays.
    EXPECT_EQ(WritableWrongCounters(Row(1, "ボール", 12, T::KO, {T::TU, T::HON})), std::vector<T>{T::HON}) << "only the counter that leaves one is drawn";
}

// --- sentences and the written character ------------------------------------------------------------------

TEST(SentenceHowToCountSentences, TheSentenceTakesTheCounterItIsBuiltWithAndReplacesOneCharacter) {
    Board board;
    const PatternRow dog = Row(1, "いぬ", 3, T::HIKI, {T::KO});
    // Built without a counter, the sentence uses the row's own.
    const SentenceData own(dog);
    // The subject comes back with its particle: いぬ becomes いぬが.
    EXPECT_EQ(own.Subject(), "いぬが");
    EXPECT_EQ(own.HowToCount(), "さんびき");
    EXPECT_EQ(own.Verb(), SentenceHowToCountUtils::GetVerb(T::HIKI));
    // Both forms colour only the counted word. They differ in what stands before the verb: two
    // spaces here, a line break in the form for several lines.
    EXPECT_EQ(own.SinglelineSentence(), "いぬが  " + Red("さんびき") + "  " + own.Verb());
    EXPECT_EQ(own.MultilineSentence(), "いぬが  " + Red("さんびき") + "\n" + own.Verb());
    // Another counter brings its own reading and verb, the row's count and subject.
    const SentenceData other(dog, T::KO);
    EXPECT_EQ(other.HowToCount(), "さんこ");
    EXPECT_EQ(other.Verb(), SentenceHowToCountUtils::GetVerb(T::KO));
    EXPECT_NE(other.Verb(), own.Verb());
    // The index counts characters of the reading, not of the sentence: in さんびき index 2 is び. The
    // replacement brings its own colour tag and the rest of the reading loses its red, so only the
    // new character stands out.
    EXPECT_EQ(own.GetReplacedSentence(2, Red("に")), "いぬが  さん" + Red("に") + "き\n" + own.Verb());
    // KAI has no existence verb, the same reason for which the load check refuses it, so no
    // sentence can be built with it.
    EXPECT_THROW(SentenceData(dog, T::KAI), std::exception);
}

// Runs on pairs of readings, without a question. さんびき and さんにん agree at indexes 0 and 1 and part
// at 2, so び is the character to write and に the wrong candidate.
TEST(SentenceHowToCountSentences, TheWrittenCharacterSkipsSmallKanaAndStopsAtTheShorterReading) {
    Board board;
    struct Case {
        T right, wrong;
        int count;
        // Counted from 0 in the right reading, small kana included: in いっぴき the ぴ is at 2.
        int hideIndex;  // -1: none
        const char* rightCharacter;
        const char* wrongCharacter;
    };
    const Case cases[] = {
        {T::HIKI, T::KO, 1, 2, "ぴ", "こ"},   // いっぴき, いっこ: the small っ is passed over
        {T::HIKI, T::NIN, 3, 2, "び", "に"},  // さんびき, さんにん
        {T::TOU, T::NIN, 2, 0, "に", "ふ"},   // にとう, ふたり
        {T::KO, T::TU, 12, -1, "", ""},        // じゅうにこ, じゅうに: the wrong reading ends first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ReadingOf(c.right, c.count).Text() + " / " + ReadingOf(c.wrong, c.count).Text());
        const auto hidden = FindHiddenCharacter(ReadingOf(c.right, c.count).TextCharacters(), ReadingOf(c.wrong, c.count).TextCharacters());
        if (c.hideIndex < 0) {
            // Nothing was found, so there are no fields to compare and the case ends here.
            EXPECT_FALSE(hidden.has_value());
            continue;
        }
        ASSERT_TRUE(hidden.has_value());
        EXPECT_EQ(hidden->hideIndex, c.hideIndex);
        EXPECT_EQ(hidden->right, c.rightCharacter);
        EXPECT_EQ(hidden->wrong, c.wrongCharacter);
    }
}

// --- question pickers -------------------------------------------------------------------------------------

TEST(SentenceHowToCountCreators, ChoicesComeFromTheRowAndTheRightOneMoves) {
    // The creators draw by chance, so the test checks rules that hold for every draw and repeats
    // them often enough to see each place of the right choice.
    Board board;
    const Tables tables = LoadTables(kLevels, kSentences);
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* four = node->AddComponent<SetupDataCreator4>();
    auto* five = node->AddComponent<SetupDataCreator5>();
    // Collect the indexes at which the right choice stood, one set for each creator.
    std::set<int> places1, places4, places5;
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        // k % 5 + 1 runs through the task numbers 1 to 5 again and again: k = 0 gives 1, k = 4
        // gives 5, k = 5 gives 1.
        const SetupData1 a = one->Create(board.Question(LevelOf(1), k % 5 + 1));
        ASSERT_EQ(static_cast<int>(a.m_choiceHowToCountTypes.size()), LevelRow(tables, LevelOf(1)).ChoiceCount());
        // Despite its name, m_correctSubject holds the right counter, not the subject of the
        // sentence.
        EXPECT_EQ(a.m_correctSubject, a.m_patternMaster->HowToCountType());
        EXPECT_EQ(a.m_choiceHowToCountTypes[static_cast<size_t>(a.m_correctIndex)], a.m_correctSubject);
        const auto& wrong = a.m_patternMaster->IncorrectHowToCountTypes();
        for (size_t i = 0; i < a.m_choiceHowToCountTypes.size(); ++i)
            if (static_cast<int>(i) != a.m_correctIndex) {
                // Besides the right one, a choice may only come from the row's own list of wrong
                // counters.
                EXPECT_NE(std::find(wrong.begin(), wrong.end(), a.m_choiceHowToCountTypes[i]), wrong.end());
            }
        places1.insert(a.m_correctIndex);

        const SetupData4 b = four->Create(board.Question(LevelOf(4), k % 5 + 1));
        ASSERT_EQ(static_cast<int>(b.m_patternMasters.size()), LevelRow(tables, LevelOf(4)).ChoiceCount());
        ASSERT_EQ(b.m_choiceSentences.size(), b.m_patternMasters.size());
        // The set holds addresses, so two entries for the same row would fall together and make it
        // smaller than the list.
        EXPECT_EQ(std::set<const PatternRow*>(b.m_patternMasters.begin(), b.m_patternMasters.end()).size(), b.m_patternMasters.size()) << "distinct rows";
        for (size_t i = 0; i < b.m_patternMasters.size(); ++i) {
            const PatternRow& row = *b.m_patternMasters[i];
            if (static_cast<int>(i) == b.m_correctIndex) {
                EXPECT_EQ(b.m_choiceSentences[i], SentenceData(row).MultilineSentence());
                continue;
            }
            // A wrong sentence uses one of its own row's wrong counters.
            bool fromWrong = false;
            // Builds a sentence from each wrong counter of the row and looks for the offered text
            // among them, so any of the row's wrong counters is accepted.
            for (T type : row.IncorrectHowToCountTypes()) fromWrong = fromWrong || b.m_choiceSentences[i] == SentenceData(row, type).MultilineSentence();
            EXPECT_TRUE(fromWrong) << b.m_choiceSentences[i];
        }
        places4.insert(b.m_correctIndex);

        const SetupData5 c = five->Create(board.Question(LevelOf(5), k % 5 + 1));
        ASSERT_EQ(c.m_choiceCharacters.size(), 2u);
        // m_hideIndex counts within the counted word, so the character is looked up in the reading
        // and not in the full sentence.
        const std::vector<std::string>& reading = SentenceData(*c.m_patternMaster).GetHowToCountTypeNumberMaster().TextCharacters();
        EXPECT_EQ(c.m_correctCharacter, reading.at(static_cast<size_t>(c.m_hideIndex)));
        EXPECT_FALSE(MyProjectUtils::IsSmallCharacter(c.m_correctCharacter));
        EXPECT_NE(c.m_choiceCharacters[0], c.m_choiceCharacters[1]);
        places5.insert(c.m_correctIndex);
    }
    // If the three places are drawn evenly, the chance that 60 rounds miss one of them is far
    // below one in a million, so a failure points to the draw and not to bad luck.
    EXPECT_EQ(places1.size(), 3u) << "the right counted word stands on every button";
    EXPECT_EQ(places4.size(), 3u) << "the right sentence under every picture";
    EXPECT_EQ(places5, (std::set<int>{0, 1}));

    // A re-taken question comes back whole; a review of another record is refused.
    const SetupData4 asked = four->Create(board.Question(LevelOf(4), 1));
    // Wraps the question in a result, the form in which a creator receives an earlier question.
    const auto review = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(LevelOf(4), WorkType::MOJI, 1, false), false, asked, 0);
    const SetupData4 again = four->Create(board.Question(LevelOf(4), 1, review));
    EXPECT_EQ(again.m_choiceSentences, asked.m_choiceSentences);
    EXPECT_EQ(again.m_patternMasters, asked.m_patternMasters);
    EXPECT_EQ(again.m_correctIndex, asked.m_correctIndex);
    // The review holds a level 4 record, which the level 5 creator must not take for one of its
    // own.
    EXPECT_THROW(five->Create(board.Question(LevelOf(5), 1, review)), std::exception);
    Platform::DestroyImmediate(node);
}

// --- level screens ----------------------------------------------------------------------------------------

struct Screen {
    // Loads the level's template, starts its setup and steps the engine until the setup has
    // completed. Only then are the choices and the right index read, because both come from the
    // question on screen.
    explicit Screen(Board& board, int number) {
        const std::string name = "SentenceHowToCountController" + std::to_string(number);
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/" + name);
        if (!asset) throw std::runtime_error("no template " + name);
        root = Platform::Instantiate(asset->Get());
        // The levels have different controller classes, so the component is fetched by its base
        // class and then used through the common interface.
        auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(root->GetComponent<Platform::Component>());
        auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question(LevelOf(number), 1)));
        board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000);
        setup.GetResult();
        choices = SentenceHowToCountFinders::Choices(root);
        correct = SentenceHowToCountFinders::CorrectIndex(root);
    }
    std::string Text(size_t i) const { return choices.at(i)->GetComponentInChildren<Platform::TextMesh>()->text(); }
    Platform::Node* root = nullptr;
    std::vector<Platform::Node*> choices;
    // Stays negative when no question is found; the tests check this before using it as an index.
    int correct = -1;
};

// Plays levels 1, 2 and 4, each with a right and a wrong tap, and tries a second tap while the
// first is still being judged.
TEST(SentenceHowToCountLevels, OneAnswerPerQuestionAfterTheRightSentenceIsReadAndTheRightPartTurnsRed) {
    for (const int number : {1, 2, 4}) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::to_string(number) + (right ? " right" : " wrong"));
            Board board;
            Screen screen(board, number);
            ASSERT_GE(screen.correct, 0);
            ASSERT_EQ(screen.choices.size(), 3u);
            const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(LevelOf(number));
            EXPECT_EQ(board.host.titleText, title.text);
            EXPECT_EQ(board.host.titleVoices, title.voices);
            // Only level 1 has a sentence with an open slot. For the others slot is null, and the
            // check after the answer looks at the choices' colours instead.
            auto* slot = number == 1 ? screen.root->Find("Sentence/HowToCount")->GetComponent<Platform::TextMesh>() : nullptr;
            if (slot) {
                EXPECT_NE(slot->text().find("？"), std::string::npos) << "an open slot before the answer";
            }
            // One of the two taps is the right choice, the other a wrong one. If the right one is
            // 2, the right run taps 2 and then 0, the wrong run 0 and then 2.
            const size_t tapped = right ? static_cast<size_t>(screen.correct) : static_cast<size_t>(screen.correct == 0 ? 1 : 0);
            const size_t other = right ? static_cast<size_t>(screen.correct == 0 ? 1 : 0) : static_cast<size_t>(screen.correct);
            screen.choices[tapped]->GetComponent<ButtonEvent>()->Click();
            EXPECT_TRUE(TapBlocker::IsBlock());
            // This tap must have no effect. In the wrong run it lands on the right choice, so
            // taking it would change the verdict.
            screen.choices[other]->GetComponent<ButtonEvent>()->Click();  // while the first is judged
            // A long wait, so that an answer held back only by a short delay would show up before
            // the voice is ended.
            board.engine.Step(600);
            if (right) {
                ASSERT_FALSE(board.host.voices.played.empty());
                EXPECT_TRUE(board.host.answers.empty()) << "the sentence is read to its end first";
                board.host.voices.End();
            } else {
                EXPECT_TRUE(board.host.voices.played.empty()) << "a wrong answer reads nothing";
            }
            ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
            // Leaves time for a second answer from the second tap; counting right after the first
            // would miss it.
            board.engine.Step(120);
            ASSERT_EQ(board.host.answers.size(), 1u) << "one answer per question";
            EXPECT_EQ(board.host.answers[0].first, right ? R::CORRECT : R::INCORRECT);
            EXPECT_FALSE(TapBlocker::IsBlock());
            const auto& result = *CastExtensionMethods::To<IChoiceIndexResultData>(board.host.answers[0].second);
            // The result must name the first tap, not the one made while it was judged.
            EXPECT_EQ(result.ChoiceIndex(), static_cast<int>(tapped));
            if (slot) {
                if (right) {
                    EXPECT_EQ(slot->text().find("？"), std::string::npos) << slot->text();
                    EXPECT_NE(slot->text().find(screen.Text(tapped)), std::string::npos) << "the right counted word fills the slot";
                } else {
                    EXPECT_NE(slot->text().find("？"), std::string::npos) << "a wrong answer leaves the slot open";
                }
            } else {
                for (size_t i = 0; i < screen.choices.size(); ++i) {
                    // When the answer was right, no choice may contain a colour tag, the tapped
                    // one included, so its red does not come from tags in the text.
                    const bool tagged = screen.Text(i).find("<color") != std::string::npos;
                    // Right: only the tapped sentence is red, as a whole; wrong: every sentence keeps its red counted word.
                    EXPECT_EQ(tagged, !right) << i << " " << screen.Text(i);
                }
            }
            // Screen has no destructor that removes its nodes, so this is done by hand while the
            // board's engine still exists.
            Platform::DestroyImmediate(screen.root);
        }
    }
}

// Reading the sentence comes before the answer, so a voice that throws could hold the answer back
// for good. The test makes every voice fail and expects a warning, the right verdict and a
// released tap blocker.
TEST(SentenceHowToCountLevels, AVoiceThatFailsIsLoggedAndTheAnswerStillReachesTheScene) {
    for (const int number : {1, 2, 4}) {
        SCOPED_TRACE(number);
        Board board;
        // Set before the screen is built, so it holds for the whole run.
        board.host.voices.fail = true;
        std::vector<std::string> warnings;
        const uint64_t listener = Platform::Log::Subscribe([&](const std::string& message, const std::string&, Platform::LogType type) {
            if (type == Platform::LogType::Warning) warnings.push_back(message);
        });
        Screen screen(board, number);
        screen.choices.at(static_cast<size_t>(screen.correct))->GetComponent<ButtonEvent>()->Click();
        const bool answered = board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000);
        // Done before the next ASSERT, which leaves the test when it fails: the listener refers to
        // the local list of warnings and must not outlive it.
        Platform::Log::Unsubscribe(listener);
        ASSERT_TRUE(answered) << "the test would never end";
        EXPECT_EQ(board.host.answers[0].first, R::CORRECT);
        EXPECT_FALSE(TapBlocker::IsBlock());
        bool logged = false;
        // Other warnings are allowed; one of them has to name the missing voice.
        for (const std::string& w : warnings) logged = logged || w.find("no such voice") != std::string::npos;
        EXPECT_TRUE(logged);
        Platform::DestroyImmediate(screen.root);
    }
}

// Uses its own setup code instead of Screen, because it needs the typed controller to reach the
// record behind the question.
TEST(SentenceHowToCountLevels, TheWrittenLevelHidesTheCharacterOfItsRecordBehindAnAquaCircle) {
    Board board;
    auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/SentenceHowToCountController5");
    ASSERT_NE(asset, nullptr);
    Platform::Node* root = Platform::Instantiate(asset->Get());
    auto* controller = root->GetComponent<WriteWordController>();
    ASSERT_NE(controller, nullptr) << "the written level is the shared written-kana screen";
    auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question(LevelOf(5), 1)));
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    setup.GetResult();
    ASSERT_NE(controller->Record<SetupData5>(), nullptr) << "the family's record goes with the question";
    // A reference into the controller's record, so it may be used only until the root is
    // destroyed.
    const SetupData5& asked = *controller->Record<SetupData5>();
    const std::string shown = root->Find("Core/Sentence")->GetComponent<Platform::TextMesh>()->text();
    // The expected text is built from the drawn row and its hidden index, so the check holds
    // whichever row comes up.
    EXPECT_EQ(shown, SentenceData(*asked.m_patternMaster).GetReplacedSentence(asked.m_hideIndex, SentenceLevel5Utils::AquaCircle()));
    // Only the first and last voices are fixed here; what is read between them is left open.
    EXPECT_EQ(board.host.titleVoices.front(), "comprehension_test_header/120_comprehension_test_header.ogg");
    EXPECT_EQ(board.host.titleVoices.back(), "comprehension_test_header/121_comprehension_test_header.ogg");
    Platform::DestroyImmediate(root);
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(SentenceHowToCountResultCells, EachCellShowsTheSentenceAsAnsweredAndItsDialogTheRightSentences) {
    // Builds the records by hand, creates a cell for each result, compares its text and then opens
    // its dialog with a tap. The cell shows what was answered, the dialog what would have been
    // right.
    ComprehensionTestSupport::ResultCellScreen screen;
    const Tables tables = LoadTables(kLevels, kSentences);
    const PatternRow& dog = Sentence(tables, "いぬ");
    const PatternRow& cat = Sentence(tables, "ねこ");
    const T objects = T::KO;  // counted like things, with あります
    const ComprehensionTestWorkPatternStatus status(LevelOf(1), WorkType::MOJI, 2, false);
    // Choice 0 is the dog's own counter and choice 1 the wrong one, so an answer of 1 must show
    // the dog's sentence with the counter and verb of KO.
    const SetupData1 one(0, {dog.HowToCountType(), objects}, &dog);
    // The second sentence is wrong on purpose: it takes the first wrong counter of the cat's row.
    // The cell has to show it as it was offered, while the dialog lists the cat's right sentence.
    const SetupData4 four(0, {SentenceData(dog).MultilineSentence(), SentenceData(cat, cat.IncorrectHowToCountTypes()[0]).MultilineSentence()}, {&dog, &cat});
    // The hidden index 2 is び in さんびき; に is the wrong candidate.
    const SetupData5 five(0, {"び", "に"}, &dog, 2);
    const std::string dogSentence = SentenceData(dog).MultilineSentence();
    const std::string catSentence = SentenceData(cat).MultilineSentence();
    struct Case {
        const char* what;
        const char* cell;
        // A function, so each result is created only when its case runs. It captures the records
        // above by reference and must be called while they exist.
        std::function<ComprehensionTestResultPtr()> result;
        std::string text;
        std::vector<std::string> dialog;
    };
    // The indexes 5 and -1 lie outside the two choices, one above and one below. The cell then has
    // no chosen word or character to show and must fall back to the open slot or the circle.
    const Case cases[] = {
        {"level 1 wrong: the chosen counter's word and verb", "SentenceHowToCountResultCell1",
         [&] { return ChoiceIndexResultDataCreator::Create(status, false, one, 1); }, SentenceData(dog, objects).MultilineSentence(), {dogSentence}},
        {"level 1 with an index outside the choices: the slot open", "SentenceHowToCountResultCell1",
         [&] { return ChoiceIndexResultDataCreator::Create(status, false, one, 5); },
         "いぬが  " + ColorTagExtensionMethods::MarkAsAqua("？") + "\n" + SentenceData(dog).Verb(), {dogSentence}},
        {"level 4 wrong: the chosen picture's sentence as offered", "SentenceHowToCountResultCell4",
         [&] { return ChoiceIndexResultDataCreator::Create(status, false, four, 1); }, four.m_choiceSentences[1], {dogSentence, catSentence}},
        {"level 5 right: only the written character red", "SentenceHowToCountResultCell5",
         [&] { return ChoiceIndexResultDataCreator::Create(status, R::CORRECT, five, 0); }, "いぬが  さん" + Red("び") + "き\n" + SentenceData(dog).Verb(),
         {dogSentence}},
        {"level 5 with an index outside the choices: the ○ kept", "SentenceHowToCountResultCell5",
         [&] { return ChoiceIndexResultDataCreator::Create(status, R::INCORRECT, five, -1); },
         SentenceData(dog).GetReplacedSentence(2, SentenceLevel5Utils::AquaCircle()), {dogSentence}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The three cell classes are named together because the loop covers all of them; c.cell
        // picks the template for the case.
        Platform::Node* cell = screen.Cell<ResultCell1, ResultCell4, ResultCell5>(c.cell, c.result());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.text);
        EXPECT_NE(cell->Find("Picture")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
        screen.screen.Step(10);
        screen.screen.Tap(cell->Find("Button"));
        screen.screen.Settle();
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        // Exactly one child, so a dialog left over from the case before would fail here.
        ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
        auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
        ASSERT_NE(dialog, nullptr);
        const PictureWordsDialogShown& shown = dialog->Shown();
        ASSERT_EQ(shown.texts.size(), c.dialog.size());
        // Compared in the order of the record's rows, so for level 4 the dog's sentence comes
        // first and the cat's second.
        for (size_t i = 0; i < c.dialog.size(); ++i) EXPECT_EQ(shown.texts[i]->text(), c.dialog[i]) << "every row with its own right sentence";
        for (auto* image : shown.images) EXPECT_NE(image->GetNode()->Find("Sprite")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
        // Clears the parent for the next case, which again expects to find a single dialog there.
        Platform::DestroyImmediate(parent->GetChild(0));
        Platform::DestroyImmediate(cell);
    }
}

// The dialog of each level after a played run, written to $MYPROJECT_WORK_SHOTS to be looked at.
TEST(SentenceHowToCountShots, TheResultDialogOfEachLevel) {
    ComprehensionTestSupport::ShootResultDialogs<ResultDialog1>({LevelOf(1), LevelOf(2), LevelOf(4), LevelOf(5)}, "SentenceHowToCountResultDialog1");
}

}  // namespace
}  // namespace MyProject
