/*
 * Tests the word-problem levels at three depths: the rules that make the buttons' rows and texts,
 * the shipped tables as Draw and Validate use them, and the real templates played on a stepped
 * engine. Shipped hands the tables to the tests that need them, and a test that wants a faulty
 * table swaps one pointer in its own copy. The screen tests go through Board, whose host collects
 * the title and the answers that the controller reports. Expected sentences come from the same
 * Sentence functions the screen uses, so those tests check which story and formula are shown and
 * not the wording.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Scripts/Controller/NumberAdditionSentenceController1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Scripts/ResultCell/NumberAdditionSentenceResultCell1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Scripts/ResultDialog/NumberAdditionSentenceResultDialog1.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/ResultCellScreen.h"
#include "Tests/ComprehensionTest/Common/ShippedFiles.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillHost.h"
#include "Work/Scripts/Common/WordProblemSentence/IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods.h"

namespace MyProject {
namespace {

using namespace NumberAdditionSentenceTest;
using Level = ComprehensionTestNumberAdditionSentence1Master;
using R = ComprehensionTestAnswerResultType;
namespace Sentence = IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods;

// Compares rows as text, so that a failing expectation prints formulas instead of pointers. Order
// and repeated rows are kept, and the expected lists rely on both.
std::vector<std::string> Formulas(const std::vector<FormulaPtr>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row->FormulaText());
    return out;
}

// Tables comes back by value, and its levels and formulas are held by pointer. A caller may
// therefore put another table into its copy without changing what the next call returns.
Tables Shipped() { return SetupDataCreator1().GetTables(); }

// The expected rows follow the ordered pairs of the three numbers by position: first with second,
// first with result, second with first, and so on, six in all. For 3+2=5 the pairs 3+2 and 2+3
// drop out and four stay. For 5-2=3 only 5-2 drops out, because a swapped difference is a
// different formula.
TEST(NumberAdditionSentenceQuestions, TheFormulaRuleMixesTheThreeNumbersWithoutTheStorysOwnPair) {
    struct Case {
        const char* what;
        FormulaPtr correct;
        bool isSubtract;
        std::vector<std::string> rows;
    };
    // In 6-3=3 the second number equals the result, so 6-3 arises twice and both are dropped,
    // while 3-6 and 3-3 each stay twice. MixedRows thus filters by the story's formula and does
    // not remove duplicates.
    const Case cases[] = {
        {"3 + 2: the swapped 2+3 fits the story too", std::make_shared<WorkNumberAddition1PatternMaster>(3, 2, 5), false, {"3+5", "2+5", "5+3", "5+2"}},
        {"5 - 2: every mix stays", std::make_shared<WorkNumberSubtract1PatternMaster>(5, 2, 3), true, {"5-3", "2-5", "2-3", "3-5", "3-2"}},
        {"6 - 3: 6-3 is the story's own, 3-6 and 3-3 twice", std::make_shared<WorkNumberSubtract1PatternMaster>(6, 3, 3), true, {"3-6", "3-3", "3-6", "3-3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A vector comparison, so a change in the order in which MixedRows walks the pairs fails
        // here even if the same rows come out.
        EXPECT_EQ(Formulas(MixedRows(*c.correct, c.isSubtract)), c.rows);
    }
}

// One row, 3+2=5, is read in three ways. The voice count follows the signs shown: 3+2 speaks three
// parts, 3+2=5 speaks five, and the result alone speaks one.
TEST(NumberAdditionSentenceQuestions, EachKindOfButtonShowsAndReadsItsPartOfTheRow) {
    const WorkNumberAddition1PatternMaster row(3, 2, 5);
    struct Case {
        ButtonType type;
        std::string text;
        size_t voices;
        std::string colored;
    };
    // The coloured parts are built with the production helper, so the test fixes which number gets
    // which colour and leaves the form of the tag to the helper.
    const std::string red = ColorTagExtensionMethods::WithColorTag(std::string("3"), CommonSpriteColorType::RED);
    const std::string green = ColorTagExtensionMethods::WithColorTag(std::string("2"), CommonSpriteColorType::GREEN);
    const std::string blue = ColorTagExtensionMethods::WithColorTag(std::string("5"), CommonSpriteColorType::BLUE);
    for (const Case& c : {Case{ButtonType::FORMULA, "3+2", 3, red + "+" + green}, Case{ButtonType::FORMULA_WITH_RESULT, "3+2=5", 5, red + "+" + green + "=" + blue},
                          Case{ButtonType::RESULT, "5", 1, blue}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ButtonTypeExtensionMethods::GetTextByButtonType(row, c.type), c.text);
        const auto voices = ButtonTypeExtensionMethods::GetVoiceFileNamesByButtonType(row, c.type);
        ASSERT_EQ(voices.size(), c.voices);
        // Checking the last voice tells the kinds apart: the plain formula must end on its second
        // number, 2, while both kinds that show a result must end on 5.
        EXPECT_EQ(voices.back(), "number_basic/00" + std::string(c.type == ButtonType::FORMULA ? "2" : "5") + "_number_basic.ogg");
        EXPECT_EQ(ButtonTypeExtensionMethods::GetColoredTextByButtonType(row, c.type, CommonSpriteColorType::RED, CommonSpriteColorType::GREEN,
                                                                        CommonSpriteColorType::BLUE),
                  c.colored);
    }
    // A button type without a text has to throw. An empty string would put a blank button on the
    // screen without any notice.
    EXPECT_THROW(ButtonTypeExtensionMethods::GetTextByButtonType(row, ButtonType::NONE), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(ButtonTypeExtensionMethods::GetVoiceFileNamesByButtonType(row, static_cast<ButtonType>(7)), Platform::ArgumentOutOfRangeException);
}

// Draws at random from the shipped tables, so it checks properties that hold for whichever
// question comes up and expects no particular one.
TEST(NumberAdditionSentenceQuestions, ADrawnQuestionHoldsItsStoryOnceAndTheResultRuleNeverRepeatsAResult) {
    Platform::Engine engine;
    const Tables tables = Shipped();
    for (const Level& level : tables.levels->All()) {
        SCOPED_TRACE(level.ComprehensionTestId());
        // Starts a new test before each level, so the stories drawn for the level before do not
        // count as used and the five draws begin with a full pool.
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        std::set<int> patterns;
        for (int draw = 0; draw < 5; ++draw) {
            const SetupData1 q = Draw(level, tables.Of(level));
            patterns.insert(q.m_patternMaster->PatternId());
            // The level's choice count is an upper bound only. A formula with few usable mixes
            // gives fewer buttons, but a question needs one wrong choice beside the right one.
            ASSERT_GE(q.m_choiceFormulaMasters.size(), 2u);
            ASSERT_LE(q.m_choiceFormulaMasters.size(), static_cast<size_t>(level.ChoiceCount()));
            // Compares pointers: the entry at the correct index must be the very formula object
            // the story is told with, not just one with equal numbers.
            EXPECT_EQ(q.m_choiceFormulaMasters[static_cast<size_t>(q.m_correctIndex)], q.m_correctFormulaMaster);
            EXPECT_EQ(q.m_patternMaster->IsSubtract(), level.IsSubtract());
            if (!level.IsSubtract()) {
                EXPECT_NE(q.m_correctFormulaMaster->FirstNumber(), q.m_correctFormulaMaster->SecondNumber()) << "no sum of equal numbers";
            }
            const auto& things = q.m_patternMaster->CommonSpriteIds();
            // The thing in the story is drawn separately from the pattern, so it has to be one of
            // those the pattern lists.
            EXPECT_NE(std::find(things.begin(), things.end(), q.m_commonSpriteMaster->CommonSpriteId()), things.end());
            // Buttons that show a result must differ in it, or two of them would be right. Buttons
            // with the bare formula follow the mixing rule in the other branch.
            if (level.GetButtonType() != ButtonType::FORMULA) {
                std::set<int> results;
                for (const auto& row : q.m_choiceFormulaMasters) results.insert(row->ResultNumber());
                // The set drops repeated results, so its size falls below the number of rows as
                // soon as two buttons share one.
                EXPECT_EQ(results.size(), q.m_choiceFormulaMasters.size()) << "every button a different result";
            } else {
                // Unpacks the right formula as first number, second number and result, the order
                // in which the comparisons below use them.
                const auto [f, s, r] = q.m_correctFormulaMaster->Deconstruct();
                for (size_t i = 0; i < q.m_choiceFormulaMasters.size(); ++i) {
                    if (static_cast<int>(i) == q.m_correctIndex) continue;
                    const auto& row = *q.m_choiceFormulaMasters[i];
                    EXPECT_FALSE(row.FirstNumber() == f && row.SecondNumber() == s) << row.FormulaText();
                    // A multiset keeps repeats: 6-3=3 must give {3, 3, 6}, which a plain set would
                    // reduce to two numbers. The check also covers the result a mixed row carries.
                    // The row 3+5 made from 3+2=5 has to hold the leftover 2 as its result,
                    // although 3+5 is not 2.
                    const std::multiset<int> mine{row.FirstNumber(), row.SecondNumber(), row.ResultNumber()};
                    EXPECT_EQ(mine, (std::multiset<int>{f, s, r})) << "the story's own numbers mixed";
                }
            }
        }
        // Five draws must give five pattern ids, so each level needs at least five patterns to
        // pass.
        EXPECT_EQ(patterns.size(), 5u) << "no story twice in a test";
    }
}

// Each case breaks one rule of a level row and expects Validate to throw with the table, the row
// and the fault in its message.
TEST(NumberAdditionSentenceQuestions, TheLoadCheckRefusesABadRowNamingIt) {
    Platform::Engine engine;
    const Tables shipped = Shipped();
    // Real pattern ids are taken from the shipped tables, so a case fails for the fault it names
    // and not for an id nobody knows.
    const int addition = shipped.addition.patterns.front()->PatternId();
    const int subtraction = shipped.subtraction.patterns.front()->PatternId();
    using Sum = WorkNumberAddition1PatternMaster;
    using Difference = WorkNumberSubtract1PatternMaster;
    // A sum beyond the counted forms any counter has.
    const std::vector<Sum> big{Sum(30, 40, 70), Sum(1, 2, 3)};
    // Every sum 3: a result button has no other result to stand beside it.
    const std::vector<Sum> oneResult{Sum(1, 2, 3), Sum(2, 1, 3)};
    // 0 - 0 = 0: every mix of its numbers is the story's own formula.
    const std::vector<Difference> allZero{Difference(0, 0, 0)};
    // The two formula lists are replacements. Most cases leave them empty and run against the
    // shipped formulas, since the fault lies in the level row itself.
    struct Case {
        const char* what;
        Level row;
        std::vector<Sum> additions;         // the shipped formulas when empty
        std::vector<Difference> subtractions;
        const char* fault;
    };
    // The formula lists are picked so that one fault stands alone. The big list has the results 70
    // and 3, so result buttons could differ and only the missing counted form is left to report.
    // The single-result list uses small numbers, which leaves only the lack of a second button.
    const Case cases[] = {
        {"ButtonType NONE", Level("number_addition_sentence_1", 3, {addition}, ButtonType::NONE, false), {}, {}, "button type 0"},
        {"no choice", Level("number_addition_sentence_1", 0, {addition}, ButtonType::FORMULA, false), {}, {}, "no choice"},
        {"a pattern of the other operation", Level("number_addition_sentence_1", 3, {subtraction}, ButtonType::FORMULA, false), {}, {}, "not in"},
        {"an unknown level", Level("no_such_level", 3, {addition}, ButtonType::FORMULA, false), {}, {}, "no catalogue row"},
        {"a number without a counted form", Level("number_addition_sentence_1", 3, {addition}, ButtonType::RESULT, false), big, {}, "no counted form of 30"},
        {"result buttons over formulas of one result", Level("number_addition_sentence_1", 3, {addition}, ButtonType::RESULT, false), oneResult, {},
         "the formula 1+2=3 leaves a single button"},
        {"formula buttons over a formula whose mixes are all itself", Level("number_subtract_sentence_1", 3, {subtraction}, ButtonType::FORMULA, true), {},
         allZero, "the formula 0-0=0 leaves a single button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tables tables = shipped;
        // The table holds just the row under test, so no other row can raise the error first.
        tables.levels = std::make_shared<LevelTable>(std::vector<Level>{c.row});
        if (!c.additions.empty()) tables.addition.formulas = std::make_shared<WorkNumberAddition1PatternMasterTableObject>(c.additions);
        if (!c.subtractions.empty()) tables.subtraction.formulas = std::make_shared<WorkNumberSubtract1PatternMasterTableObject>(c.subtractions);
        try {
            Validate(tables, "levels");
            // Reached only when Validate returns normally. It marks the failure without stopping,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The word before "row" is the label handed to Validate as its second argument, which
            // shows that the message names the table it was told about.
            EXPECT_NE(message.find("levels row " + c.row.ComprehensionTestId()), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // The lower bound from the accepted side: zero choices are refused above, but one is a valid
    // level. A lone button is therefore a fault only when the row asks for more.
    Tables one = shipped;
    one.levels = std::make_shared<LevelTable>(std::vector<Level>{Level("number_addition_sentence_1", 1, {addition}, ButtonType::FORMULA, false)});
    EXPECT_NO_THROW(Validate(one, "levels")) << "one choice: the right formula alone";
}

// Walks all combinations the shipped tables allow, where the drawing test sees only a sample. A
// voice missing from a rare mix of story, thing and formula is found here.
TEST(NumberAdditionSentenceContent, EveryLevelRowPassesTheLoadChecksAndNoStoryOrTitleIsSilent) {
    Platform::Engine engine;
    Tables tables;
    // The assertion stops the test when loading throws, because all the checks below read these
    // tables.
    ASSERT_NO_THROW(tables = Shipped());
    // One level row for each catalogue level on the sentence screen, and no more.
    size_t onScreen = 0;
    for (const ComprehensionTestMaster& row : ComprehensionTestMasterTable::All()) onScreen += row.TemplateName() == "NumberAdditionSentenceController1" ? 1 : 0;
    // Guards the equality below: with a renamed template both counts could be zero and the test
    // would pass without looking at a level.
    ASSERT_GE(onScreen, 2u);
    ASSERT_EQ(tables.levels->All().size(), onScreen);
    // Gathers the ids of all folders once, so that each level can be looked up by id without
    // searching the folders again.
    std::set<std::string> folders;
    for (const auto& f : ComprehensionTestFolderMasterTable::All())
        for (const auto& id : f.ComprehensionTestIds()) folders.insert(id);
    for (const Level& level : tables.levels->All()) {
        SCOPED_TRACE(level.ComprehensionTestId());
        const ComprehensionTestMaster* catalogue = ComprehensionTestMasterTable::FindByComprehensionTestId(level.ComprehensionTestId());
        ASSERT_NE(catalogue, nullptr);
        EXPECT_TRUE(folders.count(level.ComprehensionTestId())) << "in a folder";
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(catalogue->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(catalogue->ResultCellTemplatePath()), nullptr);
        const Operation& operation = tables.Of(level);
        // Silent voices are collected for the whole level and reported together. The set lists a
        // voice once per pattern, however many formulas use it.
        std::set<std::string> unspoken;
        for (const int id : level.PatternIds()) {
            // The search result is used without a test for the end, which relies on each listed id
            // being among the operation's patterns. Validate reports a break of that rule as "not
            // in".
            const auto* pattern = *std::find_if(operation.patterns.begin(), operation.patterns.end(), [id](const auto* p) { return p->PatternId() == id; });
            for (const std::string& thingId : pattern->CommonSpriteIds()) {
                const CommonSpriteMaster* thing = CommonSpriteMasterTable::FindByCommonSpriteId(thingId);
                // The candidates are the formulas that can be the right answer for this operation.
                // Only those are told as a story, so only their numbers need voices here.
                for (const auto* row : CorrectCandidates(operation, level.IsSubtract())) {
                    std::vector<std::string> voices = Sentence::GetVoiceFileNames(*pattern, *thing, *row);
                    const auto rowVoices = row->VoiceFileNames();
                    // Adds the formula's own voices to those of the story, so one loop checks
                    // both.
                    voices.insert(voices.end(), rowVoices.begin(), rowVoices.end());
                    for (const std::string& voice : voices)
                        if (voice.empty() || !ShippedFiles::IsSpoken(voice)) unspoken.insert(voice + " (pattern " + std::to_string(id) + ")");
                }
            }
        }
        // The streamed part runs only when the expectation fails, which means the set is not empty
        // and its first element exists.
        EXPECT_TRUE(unspoken.empty()) << *unspoken.begin();
    }
    // The four title voices, one for each pairing of operation and kind of title. The next test
    // checks which level uses which.
    for (int n : {23, 24, 25, 26}) {
        const std::string voice = "comprehension_test_header/0" + std::to_string(n) + "_comprehension_test_header.ogg";
        EXPECT_TRUE(ShippedFiles::IsSpoken(voice)) << voice;
    }
}

// The title asks for the level's operation, and for the answer of it where the buttons show results.
TEST(NumberAdditionSentenceContent, EachLevelsTitleAsksForItsOperationAndKindOfButton) {
    Platform::Engine engine;
    const Tables tables = Shipped();
    const std::string head = "<style=em>ぶんしょう</style> に  あう";
    for (const Level& level : tables.levels->All()) {
        SCOPED_TRACE(level.ComprehensionTestId());
        const std::string operation = level.IsSubtract() ? "<style=em>ひきざん</style>" : "<style=em>たしざん</style>";
        // Only plain result buttons get the title that asks for the answer. Formula buttons share
        // the other title, whether or not they show the result.
        const bool isResult = level.GetButtonType() == ButtonType::RESULT;
        // A subtraction with formula buttons expects voice 23 and with result buttons 25. An
        // addition expects 24 and 26.
        const int voice = isResult ? (level.IsSubtract() ? 25 : 26) : (level.IsSubtract() ? 23 : 24);
        const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(level.ComprehensionTestId());
        // The two forms also differ in layout: the longer title breaks after the head, while the
        // shorter one goes on in the same line after two spaces.
        EXPECT_EQ(title.text, isResult ? head + "\n" + operation + "の  <style=em>こたえ</style>を  えらんでね" : head + "  " + operation + "を  えらんでね");
        EXPECT_EQ(title.voices, (std::vector<std::string>{"comprehension_test_header/0" + std::to_string(voice) + "_comprehension_test_header.ogg"}));
    }
}

// --- the screen -------------------------------------------------------------------------------------------

struct Board {
    // The engine, owner and host are already constructed when this body runs, although they are
    // declared further down.
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    // Without a review the controller draws a new question. With a stored result it has to show
    // that one again. The data carries the address of this board's host, so the Board must outlive
    // the controller's work.
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestSupport::WithShippedRow(
            ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::KAZU, 1, false), &host, std::move(review)));
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    CharacterFillTests::Host host;
};

// Gives -2 for a null result and for one that holds no choice index. No button has that index, so
// it cannot be mistaken for a tapped one.
int ChoiceIndexOf(const ComprehensionTestResultPtr& result) {
    const auto data = std::dynamic_pointer_cast<const IChoiceIndexResultData>(result);
    return data ? data->ChoiceIndex() : -2;
}

// Plays a whole question: set up, compare the screen with the drawn data, tap, wait for the
// answer, then set up again as a review. The cases cover both operations, each with a right and a
// wrong tap.
TEST(NumberAdditionSentenceLevels, TheStoryTheButtonsAndTheTitleFollowTheLevelRowAndTheTappedButtonIsTheAnswer) {
    struct Case {
        const char* level;
        bool isRight;
    };
    const Case cases[] = {
        {"number_addition_sentence_1", true}, {"number_addition_sentence_3", false},
        {"number_subtract_sentence_2", false}, {"number_subtract_sentence_3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.isRight ? " right" : " wrong"));
        // A new board per case starts with an empty list of answers, which the wait for the first
        // answer depends on.
        Board board;
        const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(c.level);
        ASSERT_NE(level, nullptr);
        Platform::Node* root = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath())->Get());
        auto* controller = root->GetComponent<NumberAdditionSentenceController1>();
        ASSERT_NE(controller, nullptr);
        auto setup = controller->SetupAsync(board.Question(c.level));
        // Setup is asynchronous and moves on only while the engine is stepped, so the question and
        // the nodes may be read only after this wait.
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 200'000));
        const auto forced = setup.GetResult();
        const SetupData1& q = *controller->Question();
        EXPECT_EQ(root->Find("Sentence")->GetComponent<Platform::TextMesh>()->text(),
                  Sentence::GetSentence(*q.m_patternMaster, *q.m_commonSpriteMaster, *q.m_correctFormulaMaster));
        std::vector<Platform::Node*> buttons;
        for (auto* b : root->GetComponentsInChildren<ChoiceButtonComponent>(false)) buttons.push_back(b->GetNode());
        ASSERT_EQ(buttons.size(), q.m_choiceFormulaMasters.size());
        // Button i must show choice i. The tap below and the reported index both rest on this
        // shared order.
        for (size_t i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(std::string(buttons[i]->GetComponentInChildren<Platform::TextMesh>()->text()),
                      ButtonTypeExtensionMethods::GetTextByButtonType(*q.m_choiceFormulaMasters[i], q.m_buttonType));
        // The level row's own title: one per operation and kind of button.
        const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(c.level);
        EXPECT_EQ(board.host.titleText, title.text);
        EXPECT_EQ(board.host.titleVoices, title.voices);
        // The forced results are checked as well: the correct one must point at the right button
        // and the incorrect one must not.
        EXPECT_EQ(ChoiceIndexOf(forced.ForceCorrectData()), q.m_correctIndex);
        EXPECT_NE(ChoiceIndexOf(forced.ForceIncorrectData()), q.m_correctIndex);
        // A wrong tap takes the button after the right one and wraps at the end: with the right
        // answer at 2 of three buttons, (2 + 1) % 3 gives 0.
        const size_t target = c.isRight ? static_cast<size_t>(q.m_correctIndex) : static_cast<size_t>((q.m_correctIndex + 1) % static_cast<int>(buttons.size()));
        buttons[target]->GetComponent<ButtonEvent>()->Click();
        EXPECT_TRUE(TapBlocker::IsBlock());
        // A second tap on another button while the first is being judged. It must be ignored, as
        // the count of answers below shows.
        buttons[(target + 1) % buttons.size()]->GetComponent<ButtonEvent>()->Click();
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
        // Runs on after the first answer, so that a second one caused by the extra tap would have
        // time to arrive before the count.
        board.engine.Step(120);
        ASSERT_EQ(board.host.answers.size(), 1u) << "one answer per question";
        EXPECT_EQ(board.host.answers[0].first, c.isRight ? R::CORRECT : R::INCORRECT);
        EXPECT_EQ(ChoiceIndexOf(board.host.answers[0].second), static_cast<int>(target));
        // The block set by the tap has to be lifted once the answer is in, or the next question
        // could not be tapped.
        EXPECT_FALSE(TapBlocker::IsBlock());

        // A review shows the same story and the same buttons, and draws nothing.
        auto again = controller->SetupAsync(board.Question(c.level, board.host.answers[0].second));
        ASSERT_TRUE(board.engine.RunUntil([&] { return again.IsCompleted(); }, 200'000));
        EXPECT_EQ(controller->Question()->m_correctFormulaMaster, q.m_correctFormulaMaster);
        EXPECT_EQ(controller->Question()->m_patternMaster, q.m_patternMaster);
        // Removes the screen while its engine still exists, since the board goes away at the end
        // of this pass.
        Platform::DestroyImmediate(root);
    }
}

// Builds a question by hand, so the picked and the right formula are known: choice 0 is 5+3=8 and
// choice 1, the right one, is 3+2=5.
TEST(NumberAdditionSentenceResultCells, TheCellShowsTheColouredStoryAndThePickAndATapOpensTheStoryWithTheRightFormula) {
    ComprehensionTestSupport::ResultCellScreen screen;
    const Tables tables = Shipped();
    const auto* pattern = tables.addition.patterns.front();
    const CommonSpriteMaster* thing = CommonSpriteMasterTable::FindByCommonSpriteId(pattern->CommonSpriteIds().front());
    ASSERT_NE(thing, nullptr);
    const auto correct = std::make_shared<WorkNumberAddition1PatternMaster>(3, 2, 5);
    const std::vector<FormulaPtr> choices{std::make_shared<WorkNumberAddition1PatternMaster>(5, 3, 8), correct};
    const ComprehensionTestWorkPatternStatus status("number_addition_sentence_1", WorkType::KAZU, 2, false);
    const SetupData1 question(thing, pattern, 1, choices, ButtonType::FORMULA);
    // One expected story serves both cases. It is told with the right formula, whichever button
    // was tapped.
    const std::string story = Sentence::GetSentenceEm(*pattern, *thing, *correct, CommonSpriteColorType::RED, CommonSpriteColorType::GREEN, CommonSpriteColorType::BLUE);
    struct Case {
        int index;
        bool isRight;
        const char* pick;
    };
    for (const Case& c : {Case{0, false, "5+3"}, Case{1, true, "3+2"}}) {
        SCOPED_TRACE(c.pick);
        Platform::Node* cell = screen.Cell<ResultCell1>("NumberAdditionSentenceResultCell1", ChoiceIndexResultDataCreator::Create(status, c.isRight, question, c.index));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Formula")->GetComponent<Platform::Text>()->text(), c.pick) << "the tapped button, not the right one";
        EXPECT_EQ(cell->Find("Sentence")->GetComponent<Platform::Text>()->text(), story);
        screen.screen.Step(10);
        screen.screen.Tap(cell);
        screen.screen.Settle();
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        // The count of one also shows that the dialog from the case before is gone.
        ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
        auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->SentenceText(), story);
        // The dialog adds the result, 3+2=5, although the question's buttons showed only the bare
        // formula.
        EXPECT_EQ(dialog->FormulaText(), ButtonTypeExtensionMethods::GetColoredTextByButtonType(*correct, ButtonType::FORMULA_WITH_RESULT,
                                                                                             CommonSpriteColorType::RED, CommonSpriteColorType::GREEN,
                                                                                             CommonSpriteColorType::BLUE));
        EXPECT_EQ(dialog->SentenceVoices(), Sentence::GetVoiceFileNames(*pattern, *thing, *correct));
        // Reads the label node too, so the text the dialog reports is also the text on the screen.
        EXPECT_EQ(parent->GetChild(0)->Find("Window/Formula/Label")->GetComponent<Platform::Text>()->text(), dialog->FormulaText());
        // Takes the dialog away at once, because the next case expects exactly one child under the
        // same parent.
        Platform::DestroyImmediate(parent->GetChild(0));
        Platform::DestroyImmediate(cell);
    }
}

}  // namespace
}  // namespace MyProject
