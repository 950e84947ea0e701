/*
 * Checks the verb word levels from their table rows up to the dialog behind a result cell. The row
 * tests load the shipped tables, then feed Validate rows with one thing broken. The picker tests
 * call the set-up data creators directly and compare master rows by pointer, also rebuilding a
 * question from a stored result. The screen tests host a whole question, tap the buttons
 * WordVerbFinders::Choice returns and read the title and answers off the host. The cell test
 * builds its results by hand, so the words to expect are fixed before a cell or dialog is shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Common/WordChoice/WordChoiceControllers.h"
#include "ComprehensionTest/Pattern/1.Moji/WordVerb/Scripts/SetupDataCreator/WordVerbSetupDataCreators.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "ComprehensionTest/Pattern/1.Moji/WordVerb/Scripts/ResultCell/WordVerbResultCells.h"
#include "ComprehensionTest/Pattern/1.Moji/WordVerb/Scripts/ResultDialog/WordVerbResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/WordVerb/Scripts/SetupDataCreator/WordVerbSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Common/HostedQuestion.h"
#include "Tests/ComprehensionTest/WordVerb/WordVerbFinder.h"

namespace MyProject {
namespace {

namespace fs = std::filesystem;
using namespace WordVerb;
using R = ComprehensionTestAnswerResultType;
using V = WorkVerbPatternMaster;
using P = ComprehensionTestWordVerb1PatternMaster;
using L = ComprehensionTestLevelChoiceCountMaster;
using ComprehensionTestSupport::Board;
using ComprehensionTestSupport::CellScreen;
using ComprehensionTestSupport::IsSpoken;
using ComprehensionTestSupport::ReadJson;
using ComprehensionTestSupport::Shipped;


constexpr const char* kLevels = "Master/comprehension_test_word_verb_level";
constexpr const char* kPatterns = "Master/comprehension_test_word_verb_1_pattern";
constexpr const char* kSimilar = "Master/comprehension_test_character_similar";

// Returns the first level row with this template, or null when none has it. Tests that dereference
// the result at once count on the template names the first row test asserts.
const ComprehensionTestMaster* LevelWithTemplate(const std::string& templateName) {
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.TemplateName() == templateName) return &level;
    return nullptr;
}

// 0 stands for a level without a row. It cannot be mistaken for a real count, since Validate
// refuses a level row with 0 choices.
int ChoiceCountOf(const Tables& tables, const std::string& levelId) {
    for (const L& row : tables.levels->All())
        if (row.ComprehensionTestId() == levelId) return row.ChoiceCount();
    return 0;
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(WordVerbRows, TheShippedRowsPassTheLoadCheckAndEveryVoiceALevelPlaysIsSpoken) {
    Board board;
    Tables tables;
    // The tables are declared outside the macro because it runs its statement in a block of its
    // own, and the checks below still read them.
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kPatterns, kSimilar, true));
    int levels = 0;
    for (const char* name : {"WordVerbController1", "WordVerbController2", "WordVerbController4", "WordVerbController5"}) {
        SCOPED_TRACE(name);
        const ComprehensionTestMaster* level = LevelWithTemplate(name);
        ASSERT_NE(level, nullptr);
        ++levels;
        // Stricter than Validate, which accepts a count of 1: a shipped level has to offer at
        // least one wrong choice beside the right one.
        EXPECT_GT(ChoiceCountOf(tables, level->ComprehensionTestId()), 1) << "a level without a level row";
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId());
        ASSERT_NE(row, nullptr) << "every level is a row";
        // This level's row keeps two titles, picked by the number of choices on screen, so both
        // are checked; the other levels have at most one, read without a case name.
        if (std::string(name) == "WordVerbController1") {
            for (const char* titleCase : {"two", "many"}) {
                for (const std::string& voice : row->Title(titleCase).voices) {
                    // "{word}" is a placeholder for the asked verb's own voice, not a recording.
                    // The voices that can stand there are checked verb by verb in the last loop.
                    if (voice != "{word}") {
                        EXPECT_TRUE(IsSpoken(voice)) << voice;
                    }
                }
            }
        } else if (row->HasTitle()) {
            for (const std::string& voice : row->Title().voices) EXPECT_TRUE(IsSpoken(voice)) << voice;
        }
    }
    EXPECT_EQ(levels, 4);
    // Every verb a question can show is read aloud.
    for (const P& row : tables.patterns->All()) {
        SCOPED_TRACE(row.PatternId());
        EXPECT_TRUE(IsSpoken(WorkVerbPatternMasterTable::FindByVerbPatternId(row.VerbPatternId())->VoiceFileName()));
        for (int id : row.IncorrectVerbPatternIds()) EXPECT_TRUE(IsSpoken(WorkVerbPatternMasterTable::FindByVerbPatternId(id)->VoiceFileName())) << id;
    }
}

// Each case hands Validate small tables built in memory and expects an InvalidOperationException
// whose message begins with the table and row at fault. The calls after the loop cover rows close
// to the refused ones that must still pass.
TEST(WordVerbRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    Board board;
    // Supplies valid parts only. Every case takes its verb ids from here and spoils one thing, so
    // the fault reported can be put down to that one change.
    const Tables shipped = LoadTables(kLevels, kPatterns, kSimilar, true);
    const std::string level = LevelWithTemplate("WordVerbController1")->ComprehensionTestId();
    const P& base = shipped.patterns->All().front();
    // Renumbered to pattern id 1 so that the level rows below can name it as "1"; level rows list
    // pattern ids as text, while the pattern row holds a number.
    const P good(1, base.VerbPatternId(), base.IncorrectVerbPatternIds());
    // A verb whose first kana has no look-alike row in the fixture table.
    const std::vector<ComprehensionTestCharacterSimilarMaster> noRows;
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::vector<P> patterns;
        // Turns on the demand for look-alike kana. With the empty table the same good rows are
        // refused when this is true and accepted when it is false, as the last check of this test
        // shows.
        bool handwriting;
        // False hands Validate the empty look-alike table in place of the shipped one.
        bool withSimilar;
        // What the message must hold: the table name passed to Validate, the id of the row at
        // fault, and a piece of the reason.
        std::string table, row, fault;
    };
    // The cases read wrong[0] and wrong[1], so the first shipped pattern must list two wrong verbs
    // or more.
    const std::vector<int>& wrong = base.IncorrectVerbPatternIds();
    // Two limits apply to the wrong verbs. A level of 4 choices needs 3 of them beside the right
    // one, so a pool of 2 is refused. Even a level of 2 choices, which shows a single wrong
    // picture, needs 2: that picture carries a word that is neither its own nor the asked verb's,
    // so a second wrong verb has to supply it.
    const Case cases[] = {
        {"no choice", {L(level, 0, {"1"})}, {good}, false, true, "levels", level, "is no choice"},
        {"a level the catalogue lacks", {L("word_verb_9", 2, {"1"})}, {good}, false, true, "levels", "word_verb_9", "no catalogue row"},
        {"an id without row", {L(level, 2, {"1", "7"})}, {good}, false, true, "levels", level, "pattern id 7 has no row"},
        {"an empty pattern list", {L(level, 2, {})}, {good}, false, true, "levels", level, "the pattern list is empty"},
        {"a verb not in the verb table", {L(level, 2, {"1"})}, {P(1, 9999, wrong)}, false, true, "patterns", "1", "verb 9999 is not in"},
        {"a wrong verb not in the verb table", {L(level, 2, {"1"})}, {P(1, base.VerbPatternId(), {wrong[0], 9999})}, false, true, "patterns", "1",
         "wrong verb 9999"},
        {"one wrong verb", {L(level, 2, {"1"})}, {P(1, base.VerbPatternId(), {wrong[0]})}, false, true, "patterns", "1", "fewer than two wrong verbs"},
        {"the asked verb among its wrong ones", {L(level, 2, {"1"})}, {P(1, base.VerbPatternId(), {wrong[0], wrong[1], base.VerbPatternId()})}, false, true,
         "patterns", "1", "is listed as wrong"},
        {"a pool too small for the choices", {L(level, 4, {"1"})}, {P(1, base.VerbPatternId(), {wrong[0], wrong[1]})}, false, true, "patterns", "1",
         "fewer wrong verbs than the 4 choices"},
        {"a pattern id twice", {L(level, 2, {"1"})}, {good, good}, false, true, "patterns", "1", "used twice"},
        {"a first kana without a look-alike row", {L(level, 2, {"1"})}, {good}, true, false, "patterns", "1", "has no look-alike row"},
    };
    const SimilarTable none(noRows);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Validate(LevelTable(c.levels), "levels", PatternTable(c.patterns), "patterns", c.withSimilar ? *shipped.similars : none, "similar", c.handwriting);
            // Reached only when Validate returns without throwing. It records the failure and lets
            // the remaining cases run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // rfind with position 0 can match only at the very start, so this is a starts-with
            // test, for example for "patterns row 1: ".
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // The good row lists at least 2 wrong verbs, which with the right one just fills 3 choices.
    EXPECT_NO_THROW(Validate(LevelTable({L(level, 3, {"1"})}), "levels", PatternTable({good}), "patterns", *shipped.similars, "similar", true));
    // 1 is the lowest count accepted; the first case above shows 0 refused.
    EXPECT_NO_THROW(Validate(LevelTable({L(level, 1, {"1"})}), "levels", PatternTable({good}), "patterns", *shipped.similars, "similar", true))
        << "one choice: the right one alone";
    EXPECT_NO_THROW(Validate(LevelTable({L(level, 3, {"1"})}), "levels", PatternTable({good}), "patterns", none, "similar", false))
        << "the choice levels need no look-alike rows";
}

// --- question pickers -------------------------------------------------------------------------------------

TEST(WordVerbCreators, TheChoicesHoldTheAskedVerbOnceAndEveryWrongPictureGetsAnotherVerbsWord) {
    Board board;
    const Tables tables = LoadTables(kLevels, kPatterns, kSimilar, true);
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* five = node->AddComponent<SetupDataCreator5>();
    const std::string level1 = LevelWithTemplate("WordVerbController1")->ComprehensionTestId();
    const std::string level5 = LevelWithTemplate("WordVerbController5")->ComprehensionTestId();
    std::set<const V*> asked;
    // k % 5 + 1 runs through task numbers 1 to 5, so 60 rounds ask for each task 12 times and give
    // the random draw many chances to break a rule.
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        const SetupData1 a = one->Create(board.Question(level1, k % 5 + 1));
        ASSERT_EQ(static_cast<int>(a.m_choicePatternMasters.size()), ChoiceCountOf(tables, level1));
        // A set drops repeats, so equal sizes mean that no verb is offered twice.
        EXPECT_EQ(std::set<const V*>(a.m_choicePatternMasters.begin(), a.m_choicePatternMasters.end()).size(), a.m_choicePatternMasters.size());
        // at() throws for an index outside the choices; a correct index of -1, cast to size_t,
        // fails the test here and reads no foreign memory.
        EXPECT_EQ(a.m_choicePatternMasters.at(static_cast<size_t>(a.m_correctIndex)), a.m_correctPatternMaster);
        // The loop below indexes both lists with one i, so it must not start unless they are
        // equally long.
        ASSERT_EQ(a.m_pairPatternMasters.size(), a.m_choicePatternMasters.size());
        for (size_t i = 0; i < a.m_choicePatternMasters.size(); ++i) {
            if (static_cast<int>(i) == a.m_correctIndex) {
                EXPECT_EQ(a.m_pairPatternMasters[i], a.m_choicePatternMasters[i]) << "the right button shows its own word";
            } else {
                EXPECT_NE(a.m_pairPatternMasters[i], a.m_choicePatternMasters[i]) << "a wrong button never shows its own word";
                EXPECT_NE(a.m_pairPatternMasters[i], a.m_correctPatternMaster) << "nor the asked verb's";
            }
        }
        asked.insert(a.m_correctPatternMaster);

        const SetupData5 e = five->Create(board.Question(level5, k % 5 + 1));
        // The expected kana is worked out from the verb's text and not taken from the creator, so
        // the three checks that follow do not merely compare the creator with itself.
        const std::string first = Sorvel::StringExtensionMethods::SplitByOneCharacter(e.m_patternMaster->Text()).front();
        EXPECT_EQ(e.m_correctCharacter, first);
        EXPECT_EQ(e.m_choiceCharacters.at(static_cast<size_t>(e.m_correctIndex)), first);
        EXPECT_EQ(e.m_hideIndex, 0);
        const auto* similar = ComprehensionTestCharacterSimilarMasterExtensionMethods::FindByCharacter(tables.similars->All(), first);
        ASSERT_NE(similar, nullptr);
        // Every wrong kana has to come from the look-alike row of the right one. The right kana is
        // passed over, as it need not be listed as similar to itself.
        for (const std::string& c : e.m_choiceCharacters)
            if (c != first) {
                EXPECT_NE(std::find(similar->SimilarCharacters().begin(), similar->SimilarCharacters().end(), c), similar->SimilarCharacters().end()) << c;
            }
    }
    // Five task numbers with one fixed verb each could give at most 5 different verbs over the 60
    // rounds. Reaching 20 shows that the same task number draws different verbs from call to call.
    EXPECT_GE(asked.size(), 20u) << "the level draws across its verbs";
}

// The first half asks tasks 1 to 5 from one creator and wants five different verbs. The second
// half stores a question in a result, passes that result in with a new request for the same task,
// and wants the same question back.
TEST(WordVerbCreators, AReviewRebuildsTheVeryQuestionAndOneTestAsksEachVerbOnce) {
    Board board;
    const std::string level = LevelWithTemplate("WordVerbController4")->ComprehensionTestId();
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    std::set<const V*> asked;
    // insert gives false in second when the verb is already in the set, so a repeat at any of the
    // five tasks fails.
    for (int task = 1; task <= 5; ++task) EXPECT_TRUE(asked.insert(one->Create(board.Question(level, task)).m_correctPatternMaster).second);
    const SetupData1 a = one->Create(board.Question(level, 1));
    const auto status = ComprehensionTestWorkPatternStatus(level, WorkType::MOJI, 1, false);
    // Without the stored result this call would draw a new question. The choices, their paired
    // words and the correct index are all compared, because the same verbs in another order would
    // already be a different question to look back on.
    const SetupData1 again = one->Create(board.Question(level, 1, ChoiceIndexResultDataCreator::Create(status, false, a, 0)));
    EXPECT_EQ(again.m_choicePatternMasters, a.m_choicePatternMasters);
    EXPECT_EQ(again.m_pairPatternMasters, a.m_pairPatternMasters);
    EXPECT_EQ(again.m_correctIndex, a.m_correctIndex);
}

// --- level screens ----------------------------------------------------------------------------------------

struct Screen {
    // An unknown template leaves root null and ready false, the values their initializers set
    // before this body runs, so the test stops at its check of ready.
    explicit Screen(const std::string& templateName) : level(LevelWithTemplate(templateName)) {
        if (!level) return;
        // Through the host, as the test scene does it: the question gets its level row.
        ComprehensionTestSupport::HostedQuestion hosted(board.engine, board.owner->GetComponent<Platform::Component>(),
                                                        board.Question(level->ComprehensionTestId(), 1), 100'000);
        // hosted ends with this constructor, while the question's node is kept here and destroyed
        // by the destructor.
        root = hosted.root;
        ready = hosted.forced.has_value();
    }
    // The body of a destructor runs before the members go, so the question is destroyed while the
    // board and its engine still exist.
    ~Screen() {
        if (root) Platform::DestroyImmediate(root);
    }
    // Declared first, so it is built before the level is looked up and destroyed after the other
    // members.
    Board board;
    const ComprehensionTestMaster* level;
    Platform::Node* root = nullptr;
    bool ready = false;
};

// Plays each template twice, once tapping the right choice and once a wrong one, on a fresh Screen
// each time. The title is checked before any tap, then two opposite choices are tapped in a row
// and only the first may count.
TEST(WordVerbLevels, OnlyTheRightChoiceIsRightTheTitleNamesTheVerbAndASecondTapDoesNothing) {
    for (const char* templateName : {"WordVerbController1", "WordVerbController2", "WordVerbController4"}) {
        const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(LevelWithTemplate(templateName)->ComprehensionTestId());
        ASSERT_NE(row, nullptr);
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(templateName) + (right ? " right" : " wrong"));
            Screen screen(templateName);
            ASSERT_TRUE(screen.ready);
            if (std::string(templateName) == "WordVerbController1") {
                const ChoiceControllerFinder::Shown shown = ChoiceControllerFinder::ShownOf<PictureForWordController>(screen.root);
                // The title case follows the number of choices really shown: exactly 2 takes
                // "two", any other number takes "many".
                const bool two = shown.choices.size() == 2;
                const WorkRowTitle& title = row->Title(two ? "two" : "many");
                ASSERT_EQ(title.voices.size(), 2u);
                EXPECT_EQ(title.voices[0], "{word}") << "the asked verb is read first";
                // The asked verb, marked, in place of "{word}".
                const size_t at = title.text.find("{word}");
                ASSERT_NE(at, std::string::npos);
                const std::string& shownTitle = screen.board.host.titleText;
                // The title must keep the row's text around the placeholder. A row text of
                // "A{word}B" gives at = 1, so the shown title starts with "A<style=em>" and, 6
                // being the length of "{word}", ends with "</style>B".
                EXPECT_TRUE(shownTitle.starts_with(title.text.substr(0, at) + "<style=em>")) << shownTitle;
                EXPECT_TRUE(shownTitle.ends_with("</style>" + title.text.substr(at + 6))) << shownTitle;
                ASSERT_EQ(screen.board.host.titleVoices.size(), 2u);
                // Only the second voice is compared with the row; the first one in the row is the
                // placeholder, which the host gets as the asked verb's voice.
                EXPECT_EQ(screen.board.host.titleVoices[1], title.voices[1]);
                // Japanese asks "どちら" of two things and "どれ" of three or more, so the wording has
                // to agree with the choices on screen.
                EXPECT_NE(screen.board.host.titleText.find(two ? "どちら" : "どれ"), std::string::npos) << screen.board.host.titleText;
            } else {
                EXPECT_EQ(screen.board.host.titleText, row->Title().text);
                EXPECT_EQ(screen.board.host.titleVoices, row->Title().voices);
            }
            Platform::Node* target = WordVerbFinders::Choice(screen.root, right);
            Platform::Node* other = WordVerbFinders::Choice(screen.root, !right);
            ASSERT_NE(target, nullptr);
            ASSERT_NE(other, nullptr);
            target->GetComponent<ButtonEvent>()->Click();
            // The block must be up as soon as the first click returns, with no engine step in
            // between, or a quick second tap could slip through.
            EXPECT_TRUE(TapBlocker::IsBlock());
            // Clicks the opposite choice. If this tap counted, the host would get a second answer
            // or one of the wrong type, and the checks below would show it.
            other->GetComponent<ButtonEvent>()->Click();
            ASSERT_TRUE(screen.board.engine.RunUntil([&] { return !screen.board.host.answers.empty(); }, 200'000));
            // Runs on after the first answer so that a late second one has time to arrive before
            // the answers are counted.
            screen.board.engine.Step(120);
            ASSERT_EQ(screen.board.host.answers.size(), 1u);
            // The answer's type must follow the first tap, and by now the block has to be lifted
            // again for the next question.
            EXPECT_EQ(screen.board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
            EXPECT_FALSE(TapBlocker::IsBlock());
        }
    }
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(WordVerbResultCells, EachCellShowsTheAnswerAsTheChildSawItAndItsDialogEveryPictureWithItsOwnWord) {
    // Every case builds a cell from a hand-made result, checks its word and picture, then opens
    // and closes the dialog twice. Three different verbs are used so that the asked word, the
    // chosen picture's word and the word on the chosen button cannot be confused.
    Board board;
    const ComprehensionTestWorkPatternStatus status("word_verb_1", WorkType::MOJI, 2, false);
    const auto& verbs = WorkVerbPatternMasterTable::All();
    const V* asked = &verbs[0];
    const V* other = &verbs[1];
    const V* third = &verbs[2];
    // Asked verb at 0; the child chose 1, whose button showed the third verb's word.
    const SetupData1 record(0, {asked, other}, {asked, third});
    // The kana choices are the verb's real first kana at 0 and "ぬ" at 1; the case for this record
    // has the child choose 1.
    const SetupData5 written(0, {Sorvel::StringExtensionMethods::SplitByOneCharacter(asked->Text()).front(), "ぬ"}, asked, 0);
    struct Case {
        const char* what;
        const char* cell;
        ComprehensionTestResultPtr result;
        std::string word;
        size_t dialogPictures;
    };
    // size() counts bytes, so this cuts off the whole first kana, three bytes in UTF-8, and leaves
    // the part of the word that stays unmarked.
    const std::string rest = asked->Text().substr(Sorvel::StringExtensionMethods::SplitByOneCharacter(asked->Text()).front().size());
    // The three wrong answers with choice 1 share one record but expect three words: the asked
    // verb's in cell 1, the chosen verb's in cell 2 and, in cell 4, the third verb's, which stood
    // on the chosen button. The last number is the count of pictures in the dialog: 2 for the two
    // choices, 1 for the written verb.
    const Case cases[] = {
        {"1 wrong: the chosen picture, the asked word", "WordVerbResultCell1", ChoiceIndexResultDataCreator::Create(status, false, record, 1), asked->Text(), 2},
        {"2 wrong: the asked picture, the chosen word", "WordVerbResultCell2", ChoiceIndexResultDataCreator::Create(status, false, record, 1), other->Text(), 2},
        {"4 wrong: the chosen button as it stood", "WordVerbResultCell4", ChoiceIndexResultDataCreator::Create(status, false, record, 1), third->Text(), 2},
        {"4 right: the asked verb with its own word", "WordVerbResultCell4", ChoiceIndexResultDataCreator::Create(status, true, record, 0), asked->Text(), 2},
        {"5 wrong: the written kana red, the rest as it is", "WordVerbResultCell5", ChoiceIndexResultDataCreator::Create(status, false, written, 1),
         ColorTagExtensionMethods::MarkAsRed("ぬ") + rest, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CellScreen screen;
        Platform::Node* cell = screen.Cell(c.cell, c.result);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.word);
        EXPECT_NE(cell->Find("Picture")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        // The second round shows that closing the dialog leaves the cell able to open it again.
        for (int tap = 1; tap <= 2; ++tap) {
            screen.screen.Step(10);
            screen.screen.Tap(cell->Find("Button"));
            screen.screen.Settle();
            ASSERT_EQ(parent->ChildCount(), 1) << "each tap opens one fresh dialog";
            auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
            ASSERT_NE(dialog, nullptr);
            // Must hold before the names are read by index below.
            ASSERT_EQ(dialog->NameTexts().size(), c.dialogPictures);
            EXPECT_EQ(dialog->NameTexts()[0]->text(), asked->Text()) << "the dialog names each picture's own verb";
            if (c.dialogPictures == 2) {
                // The dialog gives the chosen picture its own verb, not the third verb's word its
                // button carried in the question.
                EXPECT_EQ(dialog->NameTexts()[1]->text(), other->Text());
            }
            screen.screen.Tap(parent->GetChild(0)->Find("Window/CloseButton"));
            screen.screen.Settle();
            // An old dialog left behind here would make the next round count 2 children.
            EXPECT_EQ(parent->ChildCount(), 0);
        }
    }
}

}  // namespace
}  // namespace MyProject
