/*
 * Checks the comparison level from its tables up to its result dialog: loading and validating
 * rows, picking and ordering questions, the level screen with its taps, and the result cell. Each
 * test except the result cell one holds a HeldVoiceBoard::Board, whose host is passed into the
 * questions and records title, voices and answers, and whose engine is stepped by hand until
 * asynchronous setup or an answer arrives. Stored results are built with
 * ChoiceIndexResultDataCreator and go back in as a question's review, or into a result cell.
 * Screens that a test instantiates are destroyed before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/3.Chie/CompareSelect/Scripts/Controller/CompareSelectController1.h"
#include "ComprehensionTest/Pattern/3.Chie/CompareSelect/Scripts/ResultCell/CompareSelectResultCell1.h"
#include "ComprehensionTest/Pattern/3.Chie/CompareSelect/Scripts/ResultDialog/CompareSelectResultDialog1.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Tests/ComprehensionTest/CompareSelect/CompareSelectFinder.h"
#include "Tests/ComprehensionTest/Common/ResultCellScreen.h"
#include "Tests/ComprehensionTest/Support/ChoiceLevelTesting.h"
#include "Tests/ComprehensionTest/Support/HeldVoiceBoard.h"

namespace MyProject {
namespace {

using namespace CompareSelect;
using R = ComprehensionTestAnswerResultType;
using Row = WorkIroironahikakuPatternMaster;

constexpr const char* kLevels = "Master/comprehension_test_comparison_select_level";
constexpr const char* kPatterns = "Master/work_iroironahikaku_pattern";
constexpr const char* kLevel = "comparison_select_1";

// With review left null the creator picks a new question; a stored result makes it replay the
// recorded one. Level and work type are fixed, so questions differ only in host, task number and
// review.
ComprehensionTestWorkPatternSetupData Question(IComprehensionTestWorkScene& host, int task, ComprehensionTestResultPtr review = nullptr) {
    return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, task, false), &host, std::move(review));
}

SetupDataCreator1* MakeCreator() {
    return ChoiceLevelTesting::MakeCreator<SetupDataCreator1>("CompareSelectSetupDataCreator1", kLevels, kPatterns);
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(CompareSelectRows, TheShippedRowsPassTheLoadCheckAndEveryQuestionIsSpoken) {
    HeldVoiceBoard::Board board;
    // Declared outside the assertion because ASSERT_NO_THROW wraps its statement in a block of its
    // own, and the tables are read further down.
    Tables tables;
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kPatterns));
    const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(kLevel);
    ASSERT_NE(level, nullptr);
    // This has to be an ASSERT: the next lines index row 0, which must not happen on an empty
    // table.
    ASSERT_EQ(tables.levels->All().size(), 1u);
    EXPECT_EQ(tables.levels->All()[0].ComprehensionTestId(), kLevel);
    // A level that asks 5 questions but lists 4 pattern ids would fail here, since the picker
    // could not fill the test without repeating a row.
    EXPECT_GE(static_cast<int>(tables.levels->All()[0].PatternIds().size()), level->QuestionCount()) << "a test asks no row twice";
    EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
    EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
    // The last check in this loop strips tags with a lazy pattern, which removes the opening and
    // the closing tag separately. A greedy one would run from the first bracket to the last and
    // swallow the emphasised word between them.
    for (const Row& row : tables.patterns->All()) {
        SCOPED_TRACE(row.PatternId());
        EXPECT_TRUE(ComprehensionTestSupport::IsSpoken(row.VoiceFileName())) << row.VoiceFileName();
        EXPECT_FALSE(row.Title().empty());
        // The header is the only place the test asks its question: it says what the voice says.
        EXPECT_EQ(std::regex_replace(row.Title2(), std::regex("<.*?>"), ""), row.TitleWithoutTag());
    }
    ChoiceLevelTesting::ExpectOneFolderHolds({kLevel});
}

TEST(CompareSelectRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    HeldVoiceBoard::Board board;
    // Two sound rows from which the cases below are built, so that a refusal comes from the single
    // fault a case adds.
    const Row good(1, 1, 1, "いちばん  <style=em>ながい</style>  えんぴつは  どれ？", "いちばん  <style=em>ながい</style>  えんぴつは  どれ？", 1, false);
    const Row other(2, 1, 2, "いちばん  <style=em>おおきい</style>  ボールは  どれ？", "いちばん  <style=em>おおきい</style>  ボールは  どれ？", 2, false);
    using L = ComprehensionTestLevelChoiceCountMaster;
    // Each case carries both tables whole. The message must begin with table, while fault may
    // stand anywhere in it.
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::vector<Row> patterns;
        std::string table, fault;
    };
    // In the first two cases the level lists only id 1 while the broken row is 2, so pattern rows
    // have to be checked even if no level uses them. In the last case the ids are 1 and 7 but only
    // rows 1 and 2 exist, so the fault must name id 7.
    const Case cases[] = {
        {"a row without its question", {L(kLevel, 3, {"1"})}, {good, Row(2, 1, 2, "", "", 2, false)}, "patterns row 2: ", "no question"},
        {"a row without its header text", {L(kLevel, 3, {"1"})}, {good, Row(2, 1, 2, "どれ？", "", 2, false)}, "patterns row 2: ", "no header text"},
        {"a level the catalogue lacks", {L("comparison_select_9", 3, {"1"})}, {good, other}, "levels row comparison_select_9: ", "no catalogue row"},
        {"an empty pattern list", {L(kLevel, 3, {})}, {good, other}, std::string("levels row ") + kLevel + ": ", "the pattern list is empty"},
        {"an id without its row", {L(kLevel, 3, {"1", "7"})}, {good, other}, std::string("levels row ") + kLevel + ": ", "pattern id 7 has no row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Validate(LevelTable(c.levels), "levels", c.patterns, "patterns");
            // Reached only when Validate returns normally. Without this line a broken row that was
            // let through would pass the test unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for a prefix.
            EXPECT_EQ(message.rfind(c.table, 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    const std::vector<Row> both{good, other};
    EXPECT_NO_THROW(Validate(LevelTable({L(kLevel, 3, {"1", "2"})}), "levels", both, "patterns")) << "the unbroken fixture passes";
}

// --- question picker --------------------------------------------------------------------------------------

TEST(CompareSelectCreators, ATestAsksNoRowTwiceTheRightPictureMovesAndAReviewKeepsIt) {
    HeldVoiceBoard::Board board;
    SetupDataCreator1* creator = MakeCreator();
    std::set<int> places;
    // Twelve runs of five questions make sixty draws. If the places were drawn evenly and
    // independently, the chance of one of the three never turning up would be about 3 × (2/3)^60,
    // far below one in a billion, so the check on places after the loop does not fail by bad luck.
    for (int run = 0; run < 12; ++run) {
        // Starts empty for each run, because a row may come back in a later test but not within
        // the same five questions.
        std::set<const Row*> asked;
        board.engine.Step();
        for (int task = 1; task <= 5; ++task) {
            const SetupData1 q = creator->Create(Question(board.host, task));
            // Rows are told apart by address: insert reports false when this run has already drawn
            // the same row pointer.
            EXPECT_TRUE(asked.insert(q.m_patternMaster).second) << "a row twice in one test";
            std::vector<std::string> shown(q.m_spritePaths.begin(), q.m_spritePaths.end());
            std::vector<std::string> stored = q.m_patternMaster->SpritePaths();
            // Must come before the sorting below, since m_correctIndex refers to the order in
            // which the pictures are shown. An index out of range makes at() throw instead of
            // reading past the end.
            EXPECT_EQ(shown.at(static_cast<size_t>(q.m_correctIndex)), q.m_patternMaster->CorrectSpritePath());
            // Sorting both copies takes the order out of the comparison, so a shuffle passes but a
            // lost, doubled or foreign picture does not.
            std::sort(shown.begin(), shown.end());
            std::sort(stored.begin(), stored.end());
            EXPECT_EQ(shown, stored) << "the row's three pictures";
            places.insert(q.m_correctIndex);
        }
        // A new test: the scene's picker starts afresh.
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    }
    EXPECT_EQ(places.size(), 3u) << "the right picture stands at every place";
    const SetupData1 first = creator->Create(Question(board.host, 1));
    // Records first as answered wrongly with choice 0. The whole setup data travels in the result,
    // and that is what the replay below is compared with.
    const auto review = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, 1, false), false, first, 0);
    const SetupData1 again = creator->Create(Question(board.host, 1, review));
    EXPECT_EQ(again.m_patternMaster, first.m_patternMaster);
    // Three pictures can stand in six orders, so a fresh even shuffle of the same row would match
    // only about once in six times.
    EXPECT_EQ(again.m_spritePaths, first.m_spritePaths) << "the same order";
    EXPECT_EQ(again.m_correctIndex, first.m_correctIndex);
    // The payload is a string where the creator expects its own setup data, so no question can be
    // read back from this review.
    const auto other = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, 1, false), false, std::string("x"), 0);
    EXPECT_THROW(creator->Create(Question(board.host, 1, other)), std::exception) << "the cast error, no new question";
}

// --- level screen -----------------------------------------------------------------------------------------

float PlateAlpha(Platform::Node* button) { return button->Find("Plate")->GetComponent<Platform::SpriteRenderer>()->color().a; }

TEST(CompareSelectLevels, ThePicturesStandOnPlatesTheRowAsksAndOneTapIsTheAnswer) {
    // The right and the wrong tap each need a fresh board and screen, because a question accepts a
    // single answer.
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        HeldVoiceBoard::Board board;
        const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(kLevel);
        ASSERT_NE(level, nullptr);
        Platform::Node* root = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath())->Get());
        auto* controller = root->GetComponent<CompareSelectController1>();
        ASSERT_NE(controller, nullptr);
        auto setup = controller->SetupAsync(Question(board.host, 1));
        // Setup has to be complete before the controller's question is read, as Question() is
        // dereferenced below without a null check.
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        const ComprehensionTestWorkPatternSetupReturnData forced = setup.GetResult();
        // Taken by reference and not copied, so it may be used only while root is alive; the last
        // read stands before DestroyImmediate.
        const SetupData1& asked = *controller->Question();
        const Row& row = *asked.m_patternMaster;
        EXPECT_EQ(board.host.titleText, row.Title2()) << "the header shows the row's header text";
        EXPECT_EQ(board.host.titleVoices, std::vector<std::string>{row.VoiceFileName()});
        const auto buttons = root->GetComponentsInChildren<ChoiceButtonComponent>(false);
        ASSERT_EQ(buttons.size(), 3u);
        std::set<std::string> colours;
        // The alpha check in this loop compares two truth values: a row without its own background
        // needs a visible plate, and a row with one needs a plate of alpha 0.
        for (ChoiceButtonComponent* button : buttons) {
            EXPECT_NE(button->GetNode()->Find("Picture")->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr);
            // A light plate is half see-through.
            EXPECT_EQ(PlateAlpha(button->GetNode()) > 0.0f, !row.HasBackground());
            const Platform::Color c = button->GetNode()->Find("Plate")->GetComponent<Platform::SpriteRenderer>()->color();
            // The key leaves alpha out, so plates that differ only in transparency count as the
            // same colour.
            colours.insert(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
        }
        // Plate colours matter only when the plates can be seen; for a row with its own background
        // the set is not checked.
        if (!row.HasBackground()) {
            EXPECT_EQ(colours.size(), 3u) << "three different light plates";
        }
        // The cast gives null if the forced result is of another type, hence the ASSERT before its
        // index is read. A forced wrong answer that named the right picture would contradict
        // itself.
        const auto forcedWrong = std::dynamic_pointer_cast<const IChoiceIndexResultData>(forced.ForceIncorrectData());
        ASSERT_NE(forcedWrong, nullptr);
        EXPECT_NE(forcedWrong->ChoiceIndex(), asked.m_correctIndex);

        Platform::Node* target = CompareSelectFinders::PictureChoice(root, right);
        Platform::Node* other = CompareSelectFinders::PictureChoice(root, !right);
        // The two buttons must differ, because the second click below has to be one that would
        // give the opposite verdict if it got through.
        ASSERT_TRUE(target && other && target != other);
        target->GetComponent<ButtonEvent>()->Click();
        EXPECT_TRUE(TapBlocker::IsBlock());
        // This click lands while taps are blocked. Had it counted, the host would receive a second
        // answer.
        other->GetComponent<ButtonEvent>()->Click();
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
        // The wait above ends at the first answer. These further steps give a late second one time
        // to arrive before the answers are counted.
        board.engine.Step(120);
        ASSERT_EQ(board.host.answers.size(), 1u) << "taps are blocked until the scene has the answer";
        EXPECT_FALSE(TapBlocker::IsBlock());
        EXPECT_EQ(board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
        // Comparing the match with right lets one line serve both passes: the index must equal the
        // correct one in the first pass and differ from it in the second.
        EXPECT_EQ(board.host.answers[0].result->ChoiceIndex() == asked.m_correctIndex, right);
        Platform::DestroyImmediate(root);
    }
}

TEST(CompareSelectLevels, APictureWithItsOwnGroundStandsWithoutThePlate) {
    HeldVoiceBoard::Board board;
    const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(kLevel);
    ASSERT_NE(level, nullptr);
    // A replayed question shows its stored row, here one whose pictures bring their ground.
    const Row grounded(99, 1, 1, "いちばん  <style=em>ながい</style>  えんぴつは  どれ？", "ながい  えんぴつ", 1, true);
    // The row's pictures are shown in the order 1, 0, 2. The right one is the row's picture 0, so
    // it stands at place 1, which is the index given first. The row is passed by address and has
    // to outlive the replay.
    const SetupData1 stored(1, &grounded, {grounded.SpritePaths()[1], grounded.SpritePaths()[0], grounded.SpritePaths()[2]});
    const auto review = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, 1, false), true, stored, 1);
    Platform::Node* root = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath())->Get());
    auto setup = root->GetComponent<CompareSelectController1>()->SetupAsync(Question(board.host, 1, review));
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    setup.GetResult();
    EXPECT_EQ(board.host.titleText, "ながい  えんぴつ") << "a row's own header text is shown";
    // Place 1 comes from the stored record, so this fails if the replay shuffles the pictures anew
    // or loses the recorded index.
    EXPECT_EQ(CompareSelectFinders::PictureChoice(root, true), root->GetComponentsInChildren<ChoiceButtonComponent>(false).at(1)->GetNode());
    for (ChoiceButtonComponent* button : root->GetComponentsInChildren<ChoiceButtonComponent>(false)) EXPECT_FLOAT_EQ(PlateAlpha(button->GetNode()), 0.0f);
    Platform::DestroyImmediate(root);
}

// --- result cell and dialog -------------------------------------------------------------------------------

TEST(CompareSelectResultCells, TheCellMarksTheChildsChoiceAndItsDialogTheRightPicture) {
    ComprehensionTestSupport::ResultCellScreen screen;
    // Kept for the whole test, because row and paths below are references into it.
    const Tables tables = LoadTables(kLevels, kPatterns);
    const Row& row = tables.patterns->All().front();
    const auto& paths = row.SpritePaths();
    // The right picture (the row's first) shown in the middle.
    const SetupData1 record(1, &row, {paths[2], paths[0], paths[1]});
    const ComprehensionTestWorkPatternStatus status(kLevel, WorkType::CHIE, 3, false);
    // Place 1 holds the right picture in record, so chosen 1 is stored as a correct answer and
    // chosen 0 and 2 as wrong ones.
    for (const int chosen : {0, 1, 2}) {
        SCOPED_TRACE(chosen);
        Platform::Node* cellNode = screen.Cell<CompareSelectResultCell1>("CompareSelectResultCell1",
                                                                         ChoiceIndexResultDataCreator::Create(status, chosen == 1, record, chosen));
        ASSERT_NE(cellNode, nullptr);
        const auto* cell = cellNode->GetComponent<CompareSelectResultCell1>();
        EXPECT_EQ(std::string(cell->NameText()->text()), row.Title());
        ASSERT_EQ(cell->SpriteImages().size(), 3u);
        for (const auto& image : cell->SpriteImages()) EXPECT_NE(image->sprite(), nullptr);
        EXPECT_EQ(cell->ChoiceCursor()->GetNode()->LocalPosition(), cell->SpriteImages()[static_cast<size_t>(chosen)]->GetNode()->LocalPosition())
            << "the marker on the child's choice";
        // The cell is checked before the tap and the dialog after it, since the dialog exists only
        // once the cell has been tapped.
        screen.screen.Step(10);
        screen.screen.Tap(cellNode);
        screen.screen.Settle();
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
        auto* dialog = parent->GetChild(0)->GetComponent<CompareSelectResultDialog1>();
        ASSERT_NE(dialog, nullptr);
        // The cell shows the title as stored in Title(), whereas the dialog shows the question
        // text without its tags.
        EXPECT_EQ(std::string(dialog->NameText()->text()), row.TitleWithoutTag());
        ASSERT_EQ(dialog->SpriteImages().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(dialog->SpriteImages()[i]->GetNode()->Find("Sprite")->GetComponent<Platform::UI::Image>()->sprite(),
                      cell->SpriteImages()[i]->sprite())
                << "the pictures in the order the child saw them";
            // The expected alphas are 1, 0, 1 in every round, because they follow the right place
            // and not the child's choice.
            EXPECT_FLOAT_EQ(dialog->SpriteImages()[i]->color().a, i == 1 ? 0.0f : 1.0f) << "the right picture's plate gives way to the marker";
        }
        // In the cell the marker follows chosen, but here it stays at place 1. For chosen 0 the
        // two markers therefore stand at different places, and only for chosen 1 do they agree.
        EXPECT_EQ(dialog->ChoiceCursor()->GetNode()->LocalPosition(), dialog->SpriteImages()[1]->GetNode()->LocalPosition()) << "the dialog marks the right picture";
        // The dialog has to be gone before the next round, which expects exactly one child under
        // the parent; a leftover would make it two.
        Platform::DestroyImmediate(parent->GetChild(0));
        Platform::DestroyImmediate(cellNode);
    }
}

}  // namespace
}  // namespace MyProject
