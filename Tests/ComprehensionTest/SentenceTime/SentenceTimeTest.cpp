/*
 * Follows the time-word sentence levels from their tables to the screens: the load checks, the
 * random choice of a question, the play of a level, and the result cells with their dialog. A
 * choice level asks for the time word or the verb, and its wrong choice comes from the row named
 * by the question row's incorrect pattern id. Level 5 differs, as one character of the time word
 * is hidden and has to be written. Where tables are loaded here, a Board or a ResultCellScreen is
 * created first, and a played level's answers are read from the board's host.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordController.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceControllers.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/ResultCell/SentenceTimeResultCells.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/SetupDataCreator/SentenceTimeSetupDataCreators.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/ResultDialog/SentenceTimeResultDialog1.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/Image.h"
#include "Tests/ComprehensionTest/Common/LevelDialogShots.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/ResultCellScreen.h"
#include "Tests/ComprehensionTest/Common/ShippedFiles.h"
#include "Tests/ComprehensionTest/Common/VoicedHost.h"
#include "Tests/ComprehensionTest/SentenceTime/SentenceTimeFinder.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {
namespace {

using namespace SentenceTime;
using R = ComprehensionTestAnswerResultType;
using L = ComprehensionTestLevelMaster;
using ShippedFiles::IsSpoken;

constexpr const char* kLevels = "Master/comprehension_test_sentence_time_level";
constexpr const char* kSentences = "Master/work_sentence_time_1_pattern";

// The same number also ends the template name, SentenceTimeController1 for level 1, so one int
// leads to both the catalogue id and the screen.
std::string LevelOf(int number) { return "sentence_time_test_" + std::to_string(number); }
std::string Red(const std::string& text) { return ColorTagExtensionMethods::MarkAsRed(text); }

// Fixture row in which just the four parameters vary. The time is the name of a TimeType, such as
// KINOU for きのう, and incorrect is the pattern id of the row that supplies the wrong choice.
PatternRow Row(int id, const std::string& time, const std::string& verb, int incorrect) {
    return PatternRow(id, "sentence_time", "001", time, "ぼくは", "こうえんで", verb, incorrect, "sentence_time/001_sentence_time.ogg", true);
}

// The members are built before the constructor body runs, so the engine and the host exist when
// the bundles start. The host is declared last and therefore destroyed first, ahead of the engine.
struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    // The returned data holds a pointer to this board's host, so it must not be used after the
    // board is gone. A null review asks for a fresh question; an earlier result asks for that same
    // question again.
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::MOJI, task, false), &host, std::move(review));
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    ComprehensionTestSupport::VoicedHost host;
};

// --- rows -------------------------------------------------------------------------------------------------

TEST(SentenceTimeRows, TheShippedRowsPassTheLoadChecksAndNothingALevelPlaysIsSilent) {
    Board board;
    Tables tables;
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kSentences));
    for (const int number : {1, 2, 5, 6, 7}) {
        const std::string id = LevelOf(number);
        SCOPED_TRACE(id);
        const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(id);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->TemplateName(), "SentenceTimeController" + std::to_string(number));
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        const L* row = nullptr;
        // This lookup is separate from the catalogue lookup above because a level needs a row in
        // both: the catalogue gives the templates and the question count, this table the pattern
        // ids.
        for (const L& l : *tables.levels)
            if (l.ComprehensionTestId() == id) row = &l;
        ASSERT_NE(row, nullptr);
        // A level of five questions, for instance, needs at least five pattern ids. The cast keeps
        // the comparison between signed numbers.
        EXPECT_GE(static_cast<int>(row->PatternIds().size()), level->QuestionCount()) << "a test asks no row twice";
        // The written level has a requirement of its own, that its questions leave a character to
        // write. The ask_time and title voice checks below are skipped for it.
        if (number == 5) {
            EXPECT_NO_THROW(ValidateWritable(*row, kLevels, *tables.patterns, kSentences));
            continue;
        }
        const WorkRow* levelRow = WorkRows::Shipped(WorkRows::Set::Levels).Find(id);
        ASSERT_NE(levelRow, nullptr);
        EXPECT_EQ(levelRow->Bool("ask_time"), number >= 6) << "levels 6 and 7 ask the time word";
        for (const std::string& voice : levelRow->Title().voices) {
            EXPECT_TRUE(IsSpoken(voice)) << voice;
        }
    }
    // Runs over the whole pattern table, so a row that no level lists is checked too.
    for (const PatternRow& row : *tables.patterns) EXPECT_TRUE(IsSpoken(row.VoiceFileName())) << row.VoiceFileName();
}

TEST(SentenceTimeRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    Board board;
    const std::string one = LevelOf(1);
    // The two rows name each other as their incorrect row and differ in both time word and verb,
    // so together they pass. The cases below depart from this pair, or from the level list, in one
    // respect at a time.
    const std::vector<PatternRow> good{Row(1, "ASHITA", "いく", 2), Row(2, "KINOU", "いった", 1)};
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::vector<PatternRow> patterns;
        // Table and row form the exact start of the expected message; the fault may stand anywhere
        // in it.
        std::string table, row, fault;
    };
    // In the case of the same time word, row 1 becomes KINOU while its incorrect row 2 is KINOU
    // already, so a question asking the time word would offer きのう twice.
    const Case cases[] = {
        {"a TimeType of NONE", {L(one, {"1"})}, {Row(1, "NONE", "いく", 2), good[1]}, "patterns", "1", "its TimeType is NONE"},
        {"an incorrect row that is missing", {L(one, {"1"})}, {Row(1, "ASHITA", "いく", 9), good[1]}, "patterns", "1", "incorrect pattern 9 has no row"},
        {"an incorrect row that is the row", {L(one, {"1"})}, {Row(1, "ASHITA", "いく", 1), good[1]}, "patterns", "1", "the row itself"},
        {"the same verb", {L(one, {"1"})}, {Row(1, "ASHITA", "いった", 2), good[1]}, "patterns", "1", "the same verb いった"},
        {"the same time word", {L(one, {"1"})}, {Row(1, "KINOU", "いく", 2), good[1]}, "patterns", "1", "the same time word きのう"},
        {"a pattern id twice", {L(one, {"1"})}, {good[0], good[0], good[1]}, "patterns", "1", "used twice"},
        {"a level the catalogue lacks", {L("sentence_time_test_9", {"1"})}, good, "levels", "sentence_time_test_9", "no catalogue row"},
        {"an empty pattern list", {L(one, {})}, good, "levels", one, "the pattern list is empty"},
        {"an id without row", {L(one, {"1", "7"})}, good, "levels", one, "pattern id 7 has no row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Validate reports a fault by throwing, so reaching the next line means that the
            // broken row was accepted.
            Validate(LevelTable(c.levels), "levels", PatternTable(c.patterns), "patterns");
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            const std::string message = e.what();
            // rfind with position 0 can match at the start alone, which makes this a prefix test:
            // a fault in a pattern has to begin with "patterns row 1: ".
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    EXPECT_NO_THROW(Validate(LevelTable({L(one, {"1", "2"})}), "levels", PatternTable(good), "patterns")) << "the unbroken fixture passes";
    try {
        // いまから begins with いま, so both characters of the right word meet the same character in the
        // wrong one and neither can be hidden. The catch names one exception type, so a different
        // one escapes and fails the test.
        ValidateWritable(L(LevelOf(5), {"1"}), "levels", PatternTable({Row(1, "IMA", "いく", 2), Row(2, "IMAKARA", "いった", 1)}), "patterns");
        ADD_FAILURE() << "accepted いま against いまから";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("levels row sentence_time_test_5: pattern 1: いま against いまから leaves no character to write"), std::string::npos) << e.what();
    }
}

TEST(SentenceTimeRows, TheWrittenCharacterIsSharedNotSmallAndDifferent) {
    using Sorvel::StringExtensionMethods::SplitByOneCharacter;
    struct Case {
        const char* right;
        const char* wrong;
        std::vector<int> places;
    };
    // A place qualifies when both words have a character there, neither is small, and the two
    // differ. For このあと against さっき, place 0 has こ and さ, place 1 falls out because of the small っ,
    // place 2 has あ and き, and place 3 has no partner in the shorter word, which leaves 0 and 2.
    const Case cases[] = {{"きのう", "あした", {0, 1, 2}}, {"さっき", "きのう", {0, 2}}, {"いま", "いまから", {}}, {"このあと", "さっき", {0, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.right) + " / " + c.wrong);
        EXPECT_EQ(HideIndexes(SplitByOneCharacter(c.right), SplitByOneCharacter(c.wrong)), c.places);
    }
}

// --- question pickers -------------------------------------------------------------------------------------

TEST(SentenceTimeCreators, TheQuestionRowAndItsIncorrectRowInRandomOrderAndAPlaceToWrite) {
    Board board;
    // The pickers are components, so they need a node to live on. The same two instances serve all
    // the rounds.
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* five = node->AddComponent<SetupDataCreator5>();
    std::set<int> places1, places5, hides;
    // Repeated because the order and the hidden place are random. With a fair draw, the chance
    // that 60 rounds put the right choice on one side each time is 1 in 2 to the power of 59.
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        // The task number runs from 1 to 5 over and over; k = 7 gives task 3.
        const SetupData1 a = one->Create(board.Question(LevelOf(1), k % 5 + 1));
        ASSERT_EQ(a.m_choicePatternMasters.size(), 2u);
        // This compares pointers, so the choice has to be the very table row that was asked and
        // not another row with equal text.
        EXPECT_EQ(a.m_choicePatternMasters[static_cast<size_t>(a.m_correctIndex)], a.m_correctPatternMaster);
        EXPECT_EQ(a.m_choicePatternMasters[a.m_correctIndex == 0 ? 1 : 0]->PatternId(), a.m_correctPatternMaster->IncorrectPatternId());
        places1.insert(a.m_correctIndex);
        const SetupData5 b = five->Create(board.Question(LevelOf(5), k % 5 + 1));
        const auto right = Sorvel::StringExtensionMethods::SplitByOneCharacter(TimeWord(*b.m_patternMaster));
        // at() throws if the hidden index lies past the end of the word, so a bad index fails the
        // test instead of reading beyond the characters.
        EXPECT_EQ(b.m_correctCharacter, right.at(static_cast<size_t>(b.m_hideIndex)));
        EXPECT_NE(b.m_choiceCharacters[0], b.m_choiceCharacters[1]);
        places5.insert(b.m_correctIndex);
        hides.insert(b.m_hideIndex);
    }
    // Both positions must have turned up; a picker that kept the right choice in one place would
    // leave a set of one element.
    EXPECT_EQ(places1, (std::set<int>{0, 1}));
    EXPECT_EQ(places5, (std::set<int>{0, 1}));
    EXPECT_GT(hides.size(), 1u) << "the hidden place is drawn among those that qualify";
    const SetupData1 asked = one->Create(board.Question(LevelOf(1), 1));
    // The asked question is wrapped as an answered result and handed back as the review. The
    // picker must then rebuild it instead of drawing anew: the same rows in the same order, with
    // the same correct index.
    const auto review = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(LevelOf(1), WorkType::MOJI, 1, false), false, asked, 0);
    const SetupData1 again = one->Create(board.Question(LevelOf(1), 1, review));
    EXPECT_EQ(again.m_choicePatternMasters, asked.m_choicePatternMasters);
    EXPECT_EQ(again.m_correctIndex, asked.m_correctIndex);
    // The review carries a SetupData1 record from level 1, which does not fit the written level.
    // The picker has to throw rather than quietly draw another question.
    EXPECT_THROW(five->Create(board.Question(LevelOf(5), 1, review)), std::exception);
    Platform::DestroyImmediate(node);
}

// --- level screens ----------------------------------------------------------------------------------------

TEST(SentenceTimeLevels, TheAskedPartIsOpenUntilRightOneAnswerPerQuestionAndAFailingVoiceSkipped) {
    struct Case {
        int number;
        bool right;
        bool failingVoice;
    };
    // Level 5 does not appear, as it has no choices to tap. The failing voice is paired with right
    // answers because those are the ones held back until the sentence has been read.
    const Case cases[] = {{1, true, false}, {1, false, false}, {6, true, false}, {2, true, false}, {7, false, false}, {6, true, true}, {7, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + (c.right ? " right" : " wrong") + (c.failingVoice ? " failing voice" : ""));
        Board board;
        // Set before the screen is made, so that the failure also covers voices played during
        // setup.
        board.host.voices.fail = c.failingVoice;
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/SentenceTimeController" + std::to_string(c.number));
        ASSERT_NE(asset, nullptr);
        Platform::Node* root = Platform::Instantiate(asset->Get());
        // Reached through the interface because the concrete class differs: SentenceGapController
        // for 1 and 6, SentenceChoiceController for 2 and 7.
        auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(root->GetComponent<Platform::Component>());
        auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question(LevelOf(c.number), 1)));
        // Setup is a task that advances as the engine runs, so the engine has to be driven here;
        // the limit ends the wait if the task never completes.
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        EXPECT_EQ(board.host.titleText, ComprehensionTestSupport::ShippedLevelTitle(LevelOf(c.number)).text) << "the title the level's row gives";
        const std::vector<Platform::Node*> choices = SentenceTimeFinders::Choices(root);
        const int correct = SentenceTimeFinders::CorrectIndex(root);
        ASSERT_EQ(choices.size(), 2u);
        ASSERT_GE(correct, 0);
        // Levels 1 and 6 show one sentence with a gap, at the verb in 1 and at the time word in 6.
        // For 2 and 7 asked stays null, and that null selects the other set of checks further
        // down.
        const bool gap = c.number == 1 || c.number == 6;
        Platform::TextMesh* asked = gap ? root->Find(c.number == 6 ? "Sentence/Time" : "Sentence/Verb")->GetComponent<Platform::TextMesh>() : nullptr;
        if (asked) {
            EXPECT_NE(asked->text().find("？"), std::string::npos);
        }
        // 1 - correct is the other choice, which holds because exactly two choices were asserted
        // above.
        const size_t tapped = c.right ? static_cast<size_t>(correct) : static_cast<size_t>(1 - correct);
        // Read before the tap, to be compared with the filled gap afterwards.
        const std::string tappedText = choices[tapped]->GetComponentInChildren<Platform::TextMesh>()->text();
        choices[tapped]->GetComponent<ButtonEvent>()->Click();
        choices[1 - tapped]->GetComponent<ButtonEvent>()->Click();  // while the first is judged
        board.engine.Step(600);
        // With a working voice, a right answer is held back until the test ends the voice by hand.
        // A wrong answer or a failing voice must get through without that help, so neither enters
        // this branch.
        if (c.right && !c.failingVoice) {
            EXPECT_TRUE(board.host.answers.empty()) << "the sentence is read to its end first";
            board.host.voices.End();
        }
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000)) << "the test would never end";
        // The extra steps give a wrongly accepted second tap time to add its answer before the
        // answers are counted.
        board.engine.Step(120);
        ASSERT_EQ(board.host.answers.size(), 1u);
        EXPECT_EQ(board.host.answers[0].first, c.right ? R::CORRECT : R::INCORRECT);
        EXPECT_EQ(CastExtensionMethods::To<IChoiceIndexResultData>(board.host.answers[0].second)->ChoiceIndex(), static_cast<int>(tapped));
        EXPECT_FALSE(TapBlocker::IsBlock());
        if (asked) {
            // Two facts have to agree: the full-width question mark is gone exactly when the
            // answer was right. After a wrong answer the gap stays open.
            EXPECT_EQ(asked->text().find("？") == std::string::npos, c.right) << asked->text();
            if (c.right) {
                EXPECT_NE(asked->text().find(tappedText), std::string::npos) << "the right word fills the gap";
            }
        } else {
            // Without a gap, the colour tags show the state: after a right answer neither choice
            // has one, after a wrong answer both still do.
            for (Platform::Node* choice : choices) {
                const std::string text = choice->GetComponentInChildren<Platform::TextMesh>()->text();
                EXPECT_EQ(text.find("<color") != std::string::npos, !c.right) << text;
            }
        }
        // Destroyed by hand while the board's engine still lives, since the board ends with this
        // pass of the loop.
        Platform::DestroyImmediate(root);
    }
}

// The asked part is the row's ask_time, not the template's: the verb levels' templates played with it turned on
// ask the time word, and the time-word levels' with it off ask the verb.
TEST(SentenceTimeLevels, TheRowsAskTimeChoosesTheAskedPartOnEitherScreen) {
    struct Case {
        int number;  // the template played
        bool askTime;
    };
    // Each flag is the opposite of the shipped one, which is false for 1 and 2 and true for 6 and
    // 7. A screen that went by its template instead of the row would therefore fail in all four
    // cases.
    const Case cases[] = {{1, true}, {6, false}, {2, true}, {7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + (c.askTime ? " asking the time word" : " asking the verb"));
        Board board;
        const WorkRow* shipped = WorkRows::Shipped(WorkRows::Set::Levels).Find(LevelOf(c.number));
        ASSERT_NE(shipped, nullptr);
        // Takes id, name, kind and title from the shipped row and replaces the flag. The question
        // receives a pointer to this local, so it has to live until the screen is destroyed at the
        // end of the pass.
        const WorkRow row(shipped->Id(), shipped->Name(), &shipped->Kind(), {{"ask_time", c.askTime}}, {}, {{"", shipped->Title()}}, "test");
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/SentenceTimeController" + std::to_string(c.number));
        ASSERT_NE(asset, nullptr);
        Platform::Node* root = Platform::Instantiate(asset->Get());
        ComprehensionTestWorkPatternSetupData question = board.Question(LevelOf(c.number), 1);
        question.SetRow(&row, nullptr);
        auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(root->GetComponent<Platform::Component>());
        auto setup = controller->SetupAsync(question);
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        // The record is read from the concrete controller, so the class is chosen by template
        // number once more.
        const SetupData1* asked = c.number == 1 || c.number == 6 ? root->GetComponent<SentenceGapController>()->Record<SetupData1>()
                                                                 : root->GetComponent<SentenceChoiceController>()->Record<SetupData1>();
        ASSERT_NE(asked, nullptr);
        const std::vector<Platform::Node*> choices = SentenceTimeFinders::Choices(root);
        ASSERT_EQ(choices.size(), asked->m_choicePatternMasters.size());
        // The choices on the screen and the rows in the record share their order, so index i pairs
        // a node with its row.
        for (size_t i = 0; i < choices.size(); ++i) {
            const PatternRow& choice = *asked->m_choicePatternMasters[i];
            const std::string part = c.askTime ? TimeWord(choice) : choice.Verb();
            const std::string text = choices[i]->GetComponentInChildren<Platform::TextMesh>()->text();
            // A gap choice is the bare part and has to match as a whole. On the other screen the
            // part stands in red within the choice's text, so it is searched for.
            if (c.number == 1 || c.number == 6) {
                EXPECT_EQ(text, part) << "the gap's choices are the asked parts";
            } else {
                EXPECT_NE(text.find(Red(part)), std::string::npos) << text;
            }
        }
        if (c.number == 1 || c.number == 6) {
            // The question mark must stand in the asked part and be missing from the other, so a
            // screen that opened both would fail.
            EXPECT_NE(root->Find(c.askTime ? "Sentence/Time" : "Sentence/Verb")->GetComponent<Platform::TextMesh>()->text().find("？"), std::string::npos);
            EXPECT_EQ(root->Find(c.askTime ? "Sentence/Verb" : "Sentence/Time")->GetComponent<Platform::TextMesh>()->text().find("？"), std::string::npos);
        }
        Platform::DestroyImmediate(root);
    }
}

TEST(SentenceTimeLevels, TheWrittenLevelHidesACharacterOfTheTimeWordBehindAnAquaCircle) {
    Board board;
    auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/SentenceTimeController5");
    ASSERT_NE(asset, nullptr);
    Platform::Node* root = Platform::Instantiate(asset->Get());
    auto* controller = root->GetComponent<WriteWordController>();
    ASSERT_NE(controller, nullptr) << "the written level is the shared written-kana screen";
    auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question(LevelOf(5), 1)));
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    setup.GetResult();
    // Asserted before the next line, which dereferences the same pointer.
    ASSERT_NE(controller->Record<SetupData5>(), nullptr) << "the family's record goes with the question";
    const SetupData5& asked = *controller->Record<SetupData5>();
    const PatternRow& row = *asked.m_patternMaster;
    // The expected sentence is rebuilt from the record because the row and the hidden place are
    // drawn at random. With きのう and hidden index 1, の gives way to the circle while き and う stay.
    EXPECT_EQ(root->Find("Core/Sentence")->GetComponent<Platform::TextMesh>()->text(),
              Sorvel::StringExtensionMethods::ReplaceAt(TimeWord(row), asked.m_hideIndex, SentenceLevel5Utils::AquaCircle()) + "  " + row.Subject() + "\n" +
                  row.Target() + "  " + row.Verb());
    Platform::DestroyImmediate(root);
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(SentenceTimeResultCells, EachCellMarksTheAnswerAndItsDialogShowsTheRightSentence) {
    ComprehensionTestSupport::ResultCellScreen screen;
    const Tables tables = LoadTables(kLevels, kSentences);
    // The expected texts are built from whatever the first shipped row holds, so new wording in
    // the data does not break the test. at(0) throws if the table is empty.
    const PatternRow& question = tables.patterns->All().at(0);
    const PatternRow* wrong = nullptr;
    for (const PatternRow& row : *tables.patterns)
        if (row.PatternId() == question.IncorrectPatternId()) wrong = &row;
    ASSERT_NE(wrong, nullptr);
    const ComprehensionTestWorkPatternStatus status(LevelOf(1), WorkType::MOJI, 2, false);
    // The right row sits at index 0 and its incorrect row at index 1, so the index 1 chosen in the
    // cases below is the wrong answer.
    const SetupData1 one(0, &question, {&question, wrong});
    const auto time = Sorvel::StringExtensionMethods::SplitByOneCharacter(TimeWord(question));
    // X plays the wrongly written character; as a Latin letter it cannot be mistaken for part of a
    // kana word.
    const SetupData5 five(0, {time[0], "X"}, &question, 0);
    const std::string tail = "  " + question.Subject() + "\n" + question.Target() + "  ";
    struct Case {
        const char* what;
        const char* cell;
        // A function, so that each result is made inside the loop under its own trace. The lambdas
        // capture by reference and rely on status, one and five living until the loop ends.
        std::function<ComprehensionTestResultPtr()> result;
        std::string text;
    };
    // The first two cases use the same answer and differ in the cell alone, so the cell decides
    // which part is marked. With きのう and いった asked and いく in the wrong row, cell 1 would keep きのう
    // and end in a red いく, while cell 5 would open with a red X followed by のう.
    const Case cases[] = {
        {"the verb level wrong: the chosen row's verb red", "SentenceTimeResultCell1", [&] { return ChoiceIndexResultDataCreator::Create(status, false, one, 1); },
         TimeWord(question) + tail + Red(wrong->Verb())},
        {"the time-word level wrong: the chosen row's time word red", "SentenceTimeResultCell6",
         [&] { return ChoiceIndexResultDataCreator::Create(status, false, one, 1); }, Red(TimeWord(*wrong)) + tail + question.Verb()},
        {"the written level: the written character red", "SentenceTimeResultCell5",
         [&] { return ChoiceIndexResultDataCreator::Create(status, R::INCORRECT, five, 1); },
         Sorvel::StringExtensionMethods::ReplaceAt(TimeWord(question), 0, Red("X")) + tail + question.Verb()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cell classes are named because the choice cells and the written level's cell go
        // through the same loop.
        Platform::Node* cell = screen.Cell<ChoiceResultCell, ResultCell5>(c.cell, c.result());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.text);
        EXPECT_NE(cell->Find("Picture")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
        screen.screen.Step(10);
        screen.screen.Tap(cell->Find("Button"));
        screen.screen.Settle();
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
        auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->Shown().texts.size(), 1u);
        // The expected text is the same in all three cases: the dialog teaches the right sentence,
        // and the wrong choice leaves no trace in it.
        EXPECT_EQ(dialog->Shown().texts[0]->text(), Red(TimeWord(question)) + tail + Red(question.Verb())) << "the right sentence, time word and verb red";
        // The screen is shared by the cases, so dialog and cell are removed here; a leftover
        // dialog would make the next child count 2.
        Platform::DestroyImmediate(parent->GetChild(0));
        Platform::DestroyImmediate(cell);
    }
}

// The dialog of each level after a played run, written to $MYPROJECT_WORK_SHOTS to be looked at.
TEST(SentenceTimeShots, TheResultDialogOfEachLevel) {
    // One dialog class and one template serve all five levels, the written one included.
    ComprehensionTestSupport::ShootResultDialogs<ResultDialog1>({LevelOf(1), LevelOf(2), LevelOf(5), LevelOf(6), LevelOf(7)}, "SentenceTimeResultDialog1");
}

}  // namespace
}  // namespace MyProject
