/*
 * Checks the kana-table questions from the bottom up: the splitting of a table into lines, the
 * checks on master rows, the shipped content, single questions, and whole levels played to their
 * result cells and dialog. Single questions run on an engine with a stand-alone host that records
 * the title and the reported answers, and the expectations are worked out from the controller's
 * own record, since which table is asked can differ from run to run. Whole levels go through the
 * level player, which answers the second question wrong so that both outcomes appear on one result
 * screen. Records have to be copied before a question is answered, because the result checks need
 * them later.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/Common/CharacterLineUtils.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/Controller/CharacterTableControllers.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/ResultCell/CharacterTableResultCells.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/ResultDialog/CharacterTableResultDialog1.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/Base/Scripts/MyProject.MojiDevTool/HandwritingBundleFixture.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;
using namespace CharacterTable;

constexpr const char* kQuestions = "Master/comprehension_test_character_table_1";
constexpr const char* kPatterns = "Master/comprehension_test_character_table_1_pattern";

// The expected number of lines equals the column count in every case, while the line returned for
// a cell is the one for its column, cell % column.
TEST(CharacterLineUtils, ALineIsAColumnOfTheGridTopRowFirstAndAnUnfinishedRowIsLeftOut) {
    struct Case {
        const char* table;
        int column;
        int cell;
        std::vector<std::string> line;
        size_t lines;
    };
    // In the first case cell 7 is く, 7 % 5 = 2, so the line is cells 2 and 7, う and く. In the
    // third, cell 11 is し in a last row of only two cells; its column 1 still gives い and き. In
    // the fourth the spaces count as cells, which puts よ at cell 4.
    const Case cases[] = {
        {"あいうえおかきくけこ", 5, 7, {"う", "く"}, 5},
        {"あいうえおかきくけこ", 5, 0, {"あ", "か"}, 5},
        {"あいうえおかきくけこさし", 5, 11, {"い", "き"}, 5},  // さ し stand in no line
        {"や ゆ よ", 5, 4, {"よ"}, 5},
        {"あいうえお", 1, 3, {"あ", "い", "う", "え", "お"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " cell " + std::to_string(c.cell));
        const auto table = CharacterLineUtils::CreateTable(c.table, c.column);
        EXPECT_EQ(table.size(), c.lines);
        EXPECT_EQ(CharacterLineUtils::GetLineCharacters(c.table, c.column, c.cell), c.line);
    }
    // A column count of zero has to be refused with an exception, not answered with an empty
    // table.
    EXPECT_THROW(CharacterLineUtils::CreateTable("あい", 0), Platform::ArgumentOutOfRangeException);
}

TEST(CharacterTableRows, ARowNoQuestionCanBeDrawnFromIsRefusedNamingTableRowAndFault) {
    using P = PatternRow;
    using Q = QuestionRow;
    // The arguments are the id, the asked kana, the wrong kana, the whole table and the cells to a
    // row. It has four wrong kana, enough for a question of up to five choices.
    const P good(1, "く", "かきけこ", "かきくけこ", 5);
    struct Case {
        const char* what;
        std::vector<P> patterns;
        std::vector<Q> questions;
        const char* message;
    };
    // Apart from the first, each case breaks one rule, so the message can only come from that
    // rule. A question's third argument is its number of choices including the right one: 6
    // choices need 5 wrong kana, and the good pattern has 4. The null message goes with the rows
    // that must pass.
    const Case cases[] = {
        {"sound rows", {good}, {Q("t_1", 1, 3, {1})}, nullptr},
        {"asked kana outside the table", {P(2, "ぬ", "かき", "かきくけこ", 5)}, {}, "P: pattern 2: the asked kana ぬ is not in its table"},
        {"two kana asked", {P(3, "かき", "くけ", "かきくけこ", 5)}, {}, "P: pattern 3: the asked kana \"かき\" is not one kana"},
        {"the asked kana among the wrong", {P(4, "く", "かく", "かきくけこ", 5)}, {}, "P: pattern 4: the asked kana く among its wrong kana"},
        {"a blank wrong kana", {P(6, "く", "か ", "かきくけこ", 5)}, {}, "P: pattern 6: a blank among its wrong kana"},
        {"a wrong kana twice", {P(7, "く", "かきか", "かきくけこ", 5)}, {}, "P: pattern 7: the wrong kana か twice"},
        {"no wrong kana", {P(8, "く", "", "かきくけこ", 5)}, {}, "P: pattern 8: no wrong kana"},
        {"no cells to a row", {P(5, "く", "か", "かきくけこ", 0)}, {}, "P: pattern 5: no cells to a row"},
        {"one id twice", {good, good}, {}, "P: pattern 1: its id stands twice"},
        {"no patterns", {good}, {Q("t_1", 2, 3, {})}, "Q: t_1 question 2: no patterns"},
        {"unknown pattern", {good}, {Q("t_1", 1, 3, {1, 9})}, "Q: t_1 question 1: pattern 9 is not in P"},
        {"more choices than wrong kana", {good}, {Q("t_2", 1, 6, {1})}, "Q: t_2 question 1: pattern 1 has fewer than 5 wrong kana"},
        {"no choice", {good}, {Q("t_2", 3, 0, {1})}, "Q: t_2 question 3: no choice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The names "Q" and "P" are passed in as the table names and come back at the head of the
        // messages, which shows that the refusal names the table at fault.
        TestSupport::ExpectRefusal([&] { CheckRows(c.questions, "Q", c.patterns, "P"); }, c.message);
    }
}

// The family's shipped levels: the catalogue rows whose question template is one of its controllers, read
// from the file (the catalogue table the app caches would keep them for the next test).
std::vector<ComprehensionTestMaster> ShippedLevels() {
    std::ifstream file(AssetLoaderTest::RepoDir() / "Resources" / "Master" / "comprehension_test.json");
    // The extra parentheses round the first iterator keep the line from being parsed as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<ComprehensionTestMaster> levels;
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test
    // that takes in every numbered controller of the family.
    for (const ComprehensionTestMaster& level : ComprehensionTestMaster::ParseTable(text, "comprehension_test"))
        if (level.TemplateName().rfind("CharacterTableController", 0) == 0) levels.push_back(level);
    return levels;
}

// Works on the shipped data, so a new row or level is covered without a change here. Loading the
// tables comes first, and the level list must not be empty, or the loop over the levels would pass
// without testing anything.
TEST(CharacterTableContent, EveryLevelAndTableRowPassesTheLoadCheckAndEveryKanaAndTitleIsSpoken) {
    const Tables tables = LoadTables(kQuestions, kPatterns);
    const auto levels = ShippedLevels();
    ASSERT_FALSE(levels.empty());
    std::set<std::string> kana;
    for (const PatternRow& pattern : tables.patterns->All()) {
        // Table kana and wrong kana are pooled in one set, so each is looked up once; blank cells
        // are left out because there is nothing to speak.
        for (const auto& list : {pattern.TableCharacters(), pattern.IncorrectCharacters()})
            for (const std::string& k : list)
                if (Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(k)) kana.insert(k);
        // The comparison is bytewise on UTF-8. Hiragana sort below ァ and the other katakana at or
        // above it: く is E3 81 8F, ァ is E3 82 A1 and カ is E3 82 AB, so the flag must be false for
        // く and true for カ.
        EXPECT_EQ(pattern.IsKatakana(), pattern.CorrectCharacter() >= "ァ") << pattern.ToString();
    }
    for (const std::string& k : kana) {
        // The file name is optional, so it is asserted before it is dereferenced; a name alone is
        // not enough, as the heard text must also be free of the "(no voice" marker.
        const auto voice = VoiceUtils::GetVoiceFileName(k);
        ASSERT_TRUE(voice) << k;
        EXPECT_EQ(TestSupport::HeardVoice(*voice).find("(no voice"), std::string::npos) << k;
    }
    for (const ComprehensionTestMaster& shipped : levels) {
        const ComprehensionTestMaster* level = &shipped;
        SCOPED_TRACE(level->ComprehensionTestId());
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        // Every question has its row, and no two questions of the level need the same table and cell.
        std::set<int> drawable;
        for (int task = 1; task <= level->QuestionCount(); ++task) {
            const QuestionRow* row = nullptr;
            for (const QuestionRow& q : tables.questions->All())
                if (q.ComprehensionTestId() == level->ComprehensionTestId() && q.TaskNumber() == task) row = &q;
            ASSERT_NE(row, nullptr) << "question " << task;
            // Collects the distinct patterns that the level's questions may draw from. Three
            // questions drawing from {1, 2}, {2} and {1} would give a set of 2, fewer than 3, and
            // a repeat could not be avoided.
            drawable.insert(row->PatternIds().begin(), row->PatternIds().end());
        }
        EXPECT_GE(drawable.size(), static_cast<size_t>(level->QuestionCount()));
    }
    const WorkRow* tableRow = WorkRows::Shipped(WorkRows::Set::Levels).Find("character_table_2");
    ASSERT_NE(tableRow, nullptr);
    // Both scripts are checked, and the voice must say what the title shows.
    for (bool katakana : {false, true}) {
        const WorkRowTitle& title = tableRow->Title(katakana ? "katakana" : "hiragana");
        ASSERT_EQ(title.voices.size(), 1u);
        EXPECT_EQ(TestSupport::HeardVoice(title.voices[0]), TestSupport::ShownAsHeard(title.text));
        // The fill title shows the sign ○, which is spoken as まる, so the sign is replaced before
        // the shown text is compared with the heard one.
        EXPECT_EQ(TestSupport::HeardVoice(CharacterFillControllerCore3::TitleVoice(katakana)),
                  TestSupport::ShownAsHeard(MasterText::ReplaceAll(CharacterFillControllerCore3::Title(katakana), "○", "まる")));
    }
}

// A host that keeps what the question reports.
class Host final : public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return false; }
    Platform::Camera* Camera() const override { return nullptr; }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return nullptr; }
    using IComprehensionTestWorkScene::Answer;
    // Declaring this overload would hide the base class's other Answer overloads, hence the using
    // line above. The function passed last is ignored, so nothing that would follow an answer
    // runs, and the test sees the question as it stood when it reported.
    Platform::Task<> Answer(R type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()>) override {
        answers.push_back({type, result});
        co_return;
    }
    // Only the text is kept; the list that comes with it is dropped.
    void SetTitleText(const std::string& title, const std::vector<std::string>&) override { titleText = title; }
    Platform::Task<> OpenChildCloseDialogAsync(const std::string&) override { co_return; }
    struct Reported {
        R type;
        ComprehensionTestResultPtr result;
    };
    std::vector<Reported> answers;
    std::string titleText;
};

// The shipped question template of a level, set up for one question on the engine.
struct Question {
    // The search root and the loader hooks are set before the template is loaded, since the load
    // depends on them. A missing template throws because a fatal gtest assertion cannot be used in
    // a constructor.
    explicit Question(const char* controller) {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        AssetLoaderHooks::Install();
        AssetBundleSetting::SetIsUseAssetPack(false);
        const auto asset = Platform::Resources::Load<Platform::TemplateAsset>(std::string("ComprehensionTest/Controller/") + controller);
        if (!asset) throw Platform::InvalidOperationException(std::string("no template for ") + controller);
        root = Platform::Instantiate(asset->Get());
    }
    // Runs the controller's setup to its end on the engine and returns the controller with its
    // record ready. A non-null review is an earlier result that the question is to be rebuilt
    // from.
    template <class C>
    C* SetUp(const char* levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        auto* controller = root->GetComponent<C>();
        ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::MOJI, task, false), &host, std::move(review));
        // Has to come before setupData is moved into SetupAsync. The tables are a member and not a
        // local, so what is loaded into them outlives this call.
        ComprehensionTestSupport::HandShippedRow(setupData, tables);  // as the level host hands it over
        auto setup = controller->SetupAsync(std::move(setupData));
        engine.RunUntil([&] { return setup.IsCompleted(); }, 200'000);
        forced = setup.GetResult();
        return controller;
    }
    // Answers by index through the controller instead of tapping a button, then runs the engine
    // until the task is done, so the host's answers can be read as soon as this returns.
    template <class C>
    void Answer(C* controller, int index) {
        auto answer = controller->AnswerFor(index);
        engine.RunUntil([&] { return answer.IsCompleted(); }, 200'000);
        answer.GetResult();
    }
    // Declared first, so it exists before the constructor body instantiates the template and is
    // destroyed after the host, the tables and the forced results.
    Platform::Engine engine;
    Host host;
    std::unique_ptr<WorkRowTables> tables;
    Platform::Node* root = nullptr;
    ComprehensionTestWorkPatternSetupReturnData forced{nullptr, nullptr, nullptr};
};

// White fails on its green part and black on its red part. Blue is not looked at, so a magenta
// would count as red too.
bool IsRed(const Platform::TextBase& text) { return text.color().r > 0.8f && text.color().g < 0.4f; }

// Each pass builds a fresh question, because answering changes the cell and the circle for good.
TEST(CharacterTableController1, ARightKanaFillsTheEmptyCellInRedAndAWrongOneLeavesTheCircle) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        Question question("CharacterTableController1");
        auto* controller = question.SetUp<CharacterTableController1>("character_table_1", 1);
        const SetupData1& record = *controller->Record();
        EXPECT_EQ(question.host.titleText, CharacterFillControllerCore3::Title(record.IsKatakana()));
        EXPECT_EQ(controller->Buttons().size(), record.ChoiceCharacters().size());
        // CorrectIndex counts in the choices and HideIndex in the table; both must lead to the
        // same kana. The at calls throw on an index out of range, where plain indexing would read
        // past the end.
        EXPECT_EQ(record.ChoiceCharacters().at(static_cast<size_t>(record.CorrectIndex())), record.CorrectCharacter());
        EXPECT_EQ(record.TableCharacters().at(static_cast<size_t>(record.HideIndex())), record.CorrectCharacter());
        EXPECT_EQ(std::set<std::string>(record.ChoiceCharacters().begin(), record.ChoiceCharacters().end()).size(), record.ChoiceCharacters().size())
            << "distinct choices";
        Platform::TextMesh* hidden = controller->HiddenText();
        Platform::Node* circle = question.root->Find("Table/Circle");
        ASSERT_NE(circle, nullptr);
        // The hidden kana is kept from view by a scale of 0, not by switching its node off, so the
        // scale is what tells whether it has been revealed.
        EXPECT_EQ(hidden->GetNode()->LocalScale().x, 0.0f);
        EXPECT_EQ(circle->LocalPosition(), hidden->GetNode()->LocalPosition());

        // The wrong pick is the next choice, wrapping round at the end: with 3 choices and the
        // right one at 2, (2 + 1) % 3 = 0.
        const int tapped = right ? record.CorrectIndex() : (record.CorrectIndex() + 1) % static_cast<int>(record.ChoiceCharacters().size());
        question.Answer(controller, tapped);
        ASSERT_EQ(question.host.answers.size(), 1u);
        EXPECT_EQ(question.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
        // The cast gives null if the result is of another type, so it is asserted before the
        // tapped index and the record are read from it.
        const auto result = std::dynamic_pointer_cast<const ChoiceIndexResultData<SetupData1>>(question.host.answers[0].result);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->ChoiceIndex(), tapped);
        EXPECT_EQ(result->SetupData().ChoiceCharacters(), record.ChoiceCharacters());
        EXPECT_EQ(circle->ActiveSelf(), !right);
        EXPECT_EQ(hidden->GetNode()->LocalScale().x, right ? 1.0f : 0.0f);
        EXPECT_EQ(IsRed(*hidden), right);
    }
}

TEST(CharacterTableController1, AReviewRebuildsTheSameTableCellAndChoices) {
    Question first("CharacterTableController1");
    // The record is copied out of the controller, as it goes into the earlier result and is then
    // compared with the second question's.
    const SetupData1 asked = *first.SetUp<CharacterTableController1>("character_table_1", 4)->Record();
    auto earlier = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("character_table_1", WorkType::MOJI, 4, false), false, asked, 0);
    Question again("CharacterTableController1");
    // Same level and same question number as before; what differs from a first showing is the
    // earlier result passed as the review. Table, hidden cell and choices are compared one by one,
    // the choices in their order too.
    const SetupData1 shown = *again.SetUp<CharacterTableController1>("character_table_1", 4, earlier)->Record();
    EXPECT_EQ(shown.TableCharacterString(), asked.TableCharacterString());
    EXPECT_EQ(shown.HideIndex(), asked.HideIndex());
    EXPECT_EQ(shown.ChoiceCharacters(), asked.ChoiceCharacters());
}

TEST(CharacterTableController2, OnlyTheCellShowingTheWrongKanaIsRightAndBlankCellsHaveNoButton) {
    // Tap the wrong-kana cell, then a cell showing its true kana.
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        // Question 3 draws the hiragana tables; asked until the table with blank cells comes up.
        std::unique_ptr<Question> shown;
        CharacterTableController2* controller = nullptr;
        // The number of tries is bounded, so if no table with blanks turns up the assertion after
        // the loop fails and the test does not run on forever.
        for (int attempt = 0; attempt < 60; ++attempt) {
            // make_unique would build the new question before the assignment released the old one,
            // so without this reset two engines would exist for a while.
            shown.reset();  // one engine at a time
            shown = std::make_unique<Question>("CharacterTableController2");
            controller = shown->SetUp<CharacterTableController2>("character_table_2", 3);
            if (controller->Record()->TableCharacterString().find(' ') != std::string::npos) break;
        }
        Question& question = *shown;
        const SetupData2& record = *controller->Record();
        ASSERT_NE(record.TableCharacterString().find(' '), std::string::npos);
        EXPECT_EQ(question.host.titleText, WorkRows::Shipped(WorkRows::Set::Levels).Find("character_table_2")->Title(record.IsKatakana() ? "katakana" : "hiragana").text)
            << "the row's title by the table's script";
        const auto& cells = controller->Cells();
        // Blank cells have a button as well, only an inactive one, so button, cell and table
        // indexes stay the same number.
        ASSERT_EQ(controller->Buttons().size(), record.TableCharacters().size());
        for (size_t i = 0; i < cells.size(); ++i) {
            const bool blank = record.TableCharacters()[i] == " ";
            EXPECT_EQ(controller->Buttons()[i]->GetNode()->ActiveSelf(), !blank) << i;
            // CorrectIndex is the cell to be tapped, the one showing the wrong kana. For a table
            // かきくけこ with CorrectIndex 2 and the wrong kana ぬ, the cells must read か き ぬ け こ.
            EXPECT_EQ(cells[i], static_cast<int>(i) == record.CorrectIndex() ? record.IncorrectCharacter() : record.TableCharacters()[i]) << i;
        }
        EXPECT_NE(record.IncorrectCharacter(), record.CorrectCharacter());
        // The record keeps the table with its true kana, so CorrectCharacter is what ought to
        // stand in the cell that shows the wrong one.
        EXPECT_EQ(record.CorrectCharacter(), record.TableCharacters().at(static_cast<size_t>(record.CorrectIndex())));
        // For the wrong pass the loop stops at the first cell that is neither blank nor the right
        // one, because its condition fails once tapped has changed. Blank cells are passed over
        // since their button is inactive.
        int tapped = record.CorrectIndex();
        if (!right)
            for (size_t i = 0; i < cells.size() && tapped == record.CorrectIndex(); ++i)
                if (cells[i] != " " && static_cast<int>(i) != record.CorrectIndex()) tapped = static_cast<int>(i);
        question.Answer(controller, tapped);
        ASSERT_EQ(question.host.answers.size(), 1u);
        EXPECT_EQ(question.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
        EXPECT_EQ(std::dynamic_pointer_cast<const IChoiceIndexResultData>(question.host.answers[0].result)->ChoiceIndex(), tapped);
    }
}

// The write core loads the recogniser's patterns from their packed bundle, as in the app.
class CharacterTableController5Test : public HandwritingTest::BundleFixture {};

TEST_F(CharacterTableController5Test, TheCircleStandsOnTheEmptyCellAndTheTitleAsksForTheChoicesToBeWritten) {
    // The bundle has to be packed before the controller's setup starts, as the setup is what loads
    // the recogniser's patterns.
    Pack({{"handwriting_recognition", AssetLoaderTest::RepoDir() / "Resources" / "Bundles" / "handwriting_recognition" / "TextAsset", "TextAsset"}});
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    const auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/CharacterTableController5");
    ASSERT_NE(asset, nullptr);
    Platform::Node* root = Platform::Instantiate(asset->Get());
    auto* controller = root->GetComponent<CharacterTableController5>();
    Host host;
    auto setup = controller->SetupAsync(
        ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus("character_table_5", WorkType::MOJI, 2, false), &host, nullptr));
    // Asserted, so that GetResult is not called on a setup that has not finished.
    ASSERT_TRUE(engine.RunUntil([&] { return setup.IsCompleted(); }, 200'000));
    const ComprehensionTestWorkPatternSetupReturnData forced = setup.GetResult();
    ASSERT_TRUE(controller->Record());
    const SetupData1& record = *controller->Record();
    EXPECT_EQ(host.titleText, WriteFillControllerCore1::DefaultTitleText(record.ChoiceCharacters()));
    ASSERT_EQ(record.ChoiceCharacters().size(), 2u);
    std::vector<Platform::TextMesh*> cells;
    // The circle is a text under the table as well; with it left out, the remaining texts match
    // the table's characters index by index, and HideIndex can pick the hidden one.
    for (Platform::TextMesh* text : root->Find("Table")->GetComponentsInChildren<Platform::TextMesh>())
        if (text->GetNode()->Name() != "Circle") cells.push_back(text);
    ASSERT_EQ(cells.size(), record.TableCharacters().size());
    Platform::Node* hidden = cells[static_cast<size_t>(record.HideIndex())]->GetNode();
    // The positions and the scale are read after some steps of the engine, not straight after
    // setup.
    engine.Step(60);
    EXPECT_EQ(root->Find("Table/Circle")->LocalPosition(), hidden->LocalPosition()) << "the ○ on the asked cell";
    EXPECT_EQ(hidden->LocalScale().x, 0.0f) << "the asked kana waits unseen";
    // The setup also returns ready-made results by answer type, so the right one can be checked
    // without any kana being written.
    const auto right = std::dynamic_pointer_cast<const ChoiceIndexResultData<SetupData1>>(forced.Get(R::CORRECT));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->ChoiceIndex(), record.CorrectIndex());
    // The host is a local and ends before the fixture's engine does. The controller was given its
    // address, so the question is destroyed while the host still exists.
    Platform::DestroyImmediate(root);
}

// The result dialog's title over a table of the script, as the level's row gives it.
std::string DialogTitle(bool isKatakana, const std::string& levelId = "character_table_1") {
    return ComprehensionTestSupport::ShippedLevelTitle(levelId, isKatakana ? "dialogKatakana" : "dialogHiragana").text;
}

TEST(CharacterTableResultDialog1, ATableWithBlankCellsIsShownWholeAndOnlyTheAskedCellIsRed) {
    Question host("CharacterTableController1");  // the engine and the shipped resources
    const auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/ResultDialog/CharacterTableResultDialog1");
    ASSERT_NE(asset, nullptr);
    auto* dialog = Platform::Instantiate(asset->Get())->GetComponent<ResultDialog1>();
    // Splits into 15 cells, blanks included: や at 5, ゆ at 7, よ at 9, with spaces at 6 and 8. Cell
    // 12 is る, in row 12 / 5 = 2 and column 12 % 5 = 2.
    const std::vector<std::string> table = Sorvel::StringExtensionMethods::SplitByOneCharacter("まみむめもや ゆ よらりるれろ");
    const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find("character_table_1");
    ASSERT_NE(row, nullptr);
    // The arguments after the table are its columns, the asked cell and whether it is katakana.
    dialog->Open(*row, table, 5, 12, false);
    host.engine.Step(5);
    ASSERT_EQ(dialog->CharacterTexts().size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dialog->CharacterTexts()[i]->text(), table[i]);
        // A blank cell keeps its text " " while its node is inactive, so the list still has one
        // entry for each cell.
        EXPECT_EQ(dialog->CharacterTexts()[i]->GetNode()->ActiveSelf(), table[i] != " ");
        EXPECT_EQ(IsRed(*dialog->CharacterTexts()[i]), i == 12);
    }
    EXPECT_EQ(dialog->TitleText()->text(), DialogTitle(false));
    EXPECT_NE(DialogTitle(false), DialogTitle(true)) << "each script its own title";
}

// The level played through the test and result scenes with question 2 wrong; each question's record
// is read off the screen before it is answered.
template <class Controller, class Record>
struct PlayedLevel {
    explicit PlayedLevel(const char* levelId) : player(TestWork::AllContents()) {
        const WorkPlayerSupport::AnswerFinder finder = Finder(levelId);
        if (!player.Open(levelId)) return;
        for (int k = 0; k < player.QuestionCount(); ++k) {
            // Copied, not pointed to, because the records are compared with the result screen
            // after the questions have been played.
            records.push_back(*player.QuestionRoot()->GetComponent<Controller>()->Record());
            // k counts from 0, so k != 1 makes the second question the wrong one; the tests rely
            // on index 1 for it.
            if (!player.PlayQuestion(finder, k != 1)) return;
        }
        result = player.Finish();
    }
    // Goes through the registered levels, so the test plays with the same finder that the level
    // was registered with. An entry without a finder is passed over, and an unknown level gives an
    // empty finder.
    static WorkPlayerSupport::AnswerFinder Finder(const std::string& levelId) {
        for (const PlayableLevel& level : PlayableLevels())
            if (level.levelId == levelId && level.finder) return level.finder();
        return {};
    }
    // Taps cell k and returns the dialog it opened.
    CharacterTable::ResultDialog1* OpenDialog(size_t k) {
        Platform::Node* cell = result.cellNodes.at(k);
        Platform::UITestInput::Tap(cell);
        player.Player().Step(30);
        // The search starts at the cell's root, since the dialog need not be under the cell that
        // opened it.
        return cell->Root()->GetComponentInChildren<CharacterTable::ResultDialog1>();
    }
    // Declared first and so destroyed last: the result holds plain pointers to cell nodes in the
    // scene that the player runs.
    WorkPlayerSupport::LevelPlayer player;
    std::vector<Record> records;
    WorkPlayerSupport::LevelResult result;
};

std::vector<std::string> Shown(const std::vector<Platform::Text*>& texts) {
    std::vector<std::string> shown;
    for (const Platform::Text* text : texts) shown.push_back(text->text());
    return shown;
}

TEST(CharacterTableResultCell1, TheLineShowsTheChosenKanaInRedAndATapOpensTheTableWithTheAskedCellRed) {
    PlayedLevel<CharacterTableController1, SetupData1> level("character_table_1");
    ASSERT_EQ(level.result.failure, "");
    ASSERT_EQ(level.result.cellNodes.size(), level.records.size());
    for (size_t k = 0; k < level.records.size(); ++k) {
        SCOPED_TRACE(k);
        const SetupData1& record = level.records[k];
        auto* cell = level.result.cellNodes[k]->GetComponent<ResultCell1>();
        ASSERT_NE(cell, nullptr);
        // The expected line is the hidden cell's column, with the chosen kana put in at the hidden
        // cell's row. With 5 columns and HideIndex 7 the line is cells 2 and 7, and 7 / 5 = 1 is
        // the entry replaced. The hidden cell must be in a complete row, as an unfinished one is
        // in no line.
        std::vector<std::string> line = CharacterLineUtils::GetLineCharacters(record.TableCharacterString(), record.TableColumn(), record.HideIndex());
        const size_t at = static_cast<size_t>(record.HideIndex() / record.TableColumn());
        // The finder's wrong answer is the first other choice.
        const int chosen = k == 1 ? (record.CorrectIndex() == 0 ? 1 : 0) : record.CorrectIndex();
        line[at] = record.ChoiceCharacters()[static_cast<size_t>(chosen)];
        EXPECT_EQ(Shown(cell->CharacterTexts()), line);
        for (size_t i = 0; i < line.size(); ++i) EXPECT_EQ(IsRed(*cell->CharacterTexts()[i]), i == at) << i;
    }
    // The wrongly answered question is opened on purpose: its cell shows the chosen kana, while
    // the dialog must show the true one.
    CharacterTable::ResultDialog1* dialog = level.OpenDialog(1);
    ASSERT_NE(dialog, nullptr);
    const SetupData1& asked = level.records[1];
    EXPECT_EQ(dialog->TitleText()->text(), DialogTitle(asked.IsKatakana()));
    ASSERT_EQ(dialog->CharacterTexts().size(), asked.TableCharacters().size());
    for (size_t i = 0; i < asked.TableCharacters().size(); ++i) {
        EXPECT_EQ(dialog->CharacterTexts()[i]->text(), asked.TableCharacters()[i]);
        EXPECT_EQ(IsRed(*dialog->CharacterTexts()[i]), static_cast<int>(i) == asked.HideIndex()) << i;
        EXPECT_EQ(dialog->CharacterTexts()[i]->GetNode()->ActiveSelf(), asked.TableCharacters()[i] != " ") << i;
    }
}

TEST(CharacterTableResultCell2, ARightTapShowsTheWrongKanaAWrongOneTheTrueKanaAndTheDialogMarksTheWrongCell) {
    PlayedLevel<CharacterTableController2, SetupData2> level("character_table_2");
    ASSERT_EQ(level.result.failure, "");
    ASSERT_EQ(level.result.cellNodes.size(), level.records.size());
    int wrongTap = -1;
    for (size_t k = 0; k < level.records.size(); ++k) {
        SCOPED_TRACE(k);
        const SetupData2& record = level.records[k];
        auto* cell = level.result.cellNodes[k]->GetComponent<ResultCell2>();
        ASSERT_NE(cell, nullptr);
        // The finder's wrong answer is the first shown cell other than the wrong kana's.
        int tapped = record.CorrectIndex();
        if (k == 1) {
            // Repeats the finder's choice from the record alone: the true table is enough, since
            // the cell showing the wrong kana is excluded and blanks are the same in both.
            for (size_t i = 0; i < record.TableCharacters().size() && tapped == record.CorrectIndex(); ++i)
                if (record.TableCharacters()[i] != " " && static_cast<int>(i) != record.CorrectIndex()) tapped = static_cast<int>(i);
            wrongTap = tapped;
        }
        // The line follows the tapped cell, not the right one, so after a wrong tap it may be a
        // different column from that of the wrong kana.
        std::vector<std::string> line = CharacterLineUtils::GetLineCharacters(record.TableCharacterString(), record.TableColumn(), tapped);
        const size_t at = static_cast<size_t>(tapped / record.TableColumn());
        // After a right tap the tapped cell is the one that showed the wrong kana, so that kana
        // replaces the true one taken from the table. After a wrong tap the line stays as the
        // table has it.
        if (k != 1) line[at] = record.IncorrectCharacter();
        EXPECT_EQ(Shown(cell->CharacterTexts()), line);
        for (size_t i = 0; i < line.size(); ++i) EXPECT_EQ(IsRed(*cell->CharacterTexts()[i]), i == at) << i;
    }
    // If both were the same cell, the check below could not tell whether the dialog marks the
    // tapped cell or the wrong kana's.
    ASSERT_NE(wrongTap, level.records[1].CorrectIndex());
    CharacterTable::ResultDialog1* dialog = level.OpenDialog(1);
    ASSERT_NE(dialog, nullptr);
    for (size_t i = 0; i < dialog->CharacterTexts().size(); ++i)
        EXPECT_EQ(IsRed(*dialog->CharacterTexts()[i]), static_cast<int>(i) == level.records[1].CorrectIndex()) << "the wrong kana's cell, not the tapped one " << i;
    // The text in the marked cell is the table's true kana as well, not the wrong one shown during
    // the question.
    for (size_t i = 0; i < dialog->CharacterTexts().size(); ++i)
        EXPECT_EQ(dialog->CharacterTexts()[i]->text(), level.records[1].TableCharacters()[i]) << "every cell shown, blank ones too " << i;
}

}  // namespace
}  // namespace MyProject
