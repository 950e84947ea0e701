// The money's name with gaps on the shipped template: the gaps stand where their characters would,
// the cards never come in the gaps' order where another exists, a card fits every gap of its own
// character, and only the last card closes the task with the whole name hopping left to right.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/HoleFinder.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiMoneyFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin6/KanjiMoneyCoin6Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiMoneyCoin::KanjiMoneyCoin6::KanjiMoneyCoin6Controller;

// Task rows of a test: each asks one money at the given places.
std::shared_ptr<const MasterTableObject<WorkKanjiMoneyCoin1Master>> Rows(const std::string& rows) {
    // The argument is the inside of the m_all list, so a test passes one row object, or several
    // with commas between them, and leaves out the brackets.
    return std::make_shared<MasterTableObject<WorkKanjiMoneyCoin1Master>>(WorkKanjiMoneyCoin1Master::ParseTable(R"({"m_all": [)" + rows + "]}", "test"));
}

// A placed task for the name with gaps, run on the shipped rows or on rows of the test's own. A
// card in a wrong gap is counted in missCount, while the host's answers receive the end of the
// task.
struct Board : KanaCoreTest::KanaCoreBoard {
    void Setup(int taskId, std::shared_ptr<const MasterTableObject<WorkKanjiMoneyCoin1Master>> rows = nullptr) {
        work = Place<KanjiMoneyCoin6Controller>("Work/KanjiMoneyCoin6");
        // The table has to be in place before SetupAsync, which reads the task from it. Without
        // rows of its own a test keeps the shipped table.
        if (rows) work->SetTaskTable(std::move(rows));
        Await(work->SetupAsync(shipped.Attach(SetupData(taskId))));
    }
    // Follows the finder's result without a null check, so it needs a finished setup with a money
    // on screen.
    const MoneyMaster& Pictured() const { return *KanjiMoneyFinders::PicturedMoney(task, work->m_moneySpriteSetting); }
    std::vector<Platform::Node*> Children(const char* path, bool active) const {
        std::vector<Platform::Node*> out;
        Platform::Node* parent = task->Find(path);
        // Starts at 1, so child 0 of the parent is left out. With active set, inactive children
        // are skipped; with it unset, the condition lets both kinds through.
        for (int i = 1; i < parent->ChildCount(); ++i)
            if (parent->GetChild(i)->ActiveSelf() == active || !active) out.push_back(parent->GetChild(i));
        return out;
    }
    std::vector<Platform::Node*> Cards() const { return Children("Cards", true); }
    static std::string CardText(Platform::Node* card) { return card->GetComponentInChildren<Platform::TextMesh>()->text(); }

    TestSupport::ShippedWorkRow shipped{"kanji_money_coin_6_1"};
    KanjiMoneyCoin6Controller* work = nullptr;
    int missCount = 0;
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

// The gap positions a board shows: the name's places whose text is hidden and whose target is open.
std::vector<int> ShownGaps(const Board& board) {
    std::vector<int> gaps;
    const std::vector<Platform::Node*> targets = KanjiMoneyFinders::GapNodes(board.task);
    // The index of a target is its place in the name, so the gaps come out in ascending order
    // without sorting.
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i]->ActiveSelf()) gaps.push_back(static_cast<int>(i));
    return gaps;
}

// The cards from left to right, each as the character it carries.
std::vector<std::string> CardRow(const Board& board) {
    std::vector<Platform::Node*> cards = board.Cards();
    // Sorted by x because the order of the child nodes need not be the order on screen, and the
    // order on screen is what the player sees.
    std::sort(cards.begin(), cards.end(), [](Platform::Node* a, Platform::Node* b) { return a->Position().x < b->Position().x; });
    std::vector<std::string> row;
    for (Platform::Node* card : cards)
        for (const KanjiRubyData& piece : board.Pictured().KanjiRubyDatas())
            if (Board::CardText(card).find(piece.Kanji().value_or("")) != std::string::npos) {
                // The break after this gives a card at most one entry, even if the name has its
                // character twice. A card that matches no piece adds nothing, which shows up as a
                // row shorter than the number of gaps.
                row.push_back(piece.Kanji().value_or(""));
                break;
            }
    return row;
}

TEST(KanjiMoneyCoin6, EveryTaskLeavesItsPlacesAsGapsWhereTheirCharactersWouldStandAndDealsOneCardEach) {
    for (int taskId = 1; taskId <= 10; ++taskId) {
        SCOPED_TRACE(taskId);
        Board board;
        board.Setup(taskId);
        const WorkKanjiMoneyCoin1Master* row = nullptr;
        // row will point into this table, so the table is held in the loop body for as long as row
        // is used.
        const auto table = WorkKanjiMoneyCoin1Master::LoadTableObject(board.shipped.Row().TablePath("tasks"));
        for (const WorkKanjiMoneyCoin1Master& r : *table)
            if (r.TaskId() == taskId) row = &r;
        ASSERT_NE(row, nullptr);
        std::vector<int> places = row->HideIndexes();
        // ShownGaps counts upwards, while a row may list its places in another order: places 2, 0
        // must compare equal to gaps 0, 2.
        std::sort(places.begin(), places.end());
        EXPECT_EQ(ShownGaps(board), places);
        const std::vector<Platform::Node*> gaps = KanjiMoneyFinders::GapNodes(board.task);
        // Asserted before the loop below, which uses the row's places as indexes into the gaps.
        ASSERT_EQ(gaps.size(), board.Pictured().KanjiRubyDatas().size());
        // The hidden character's text keeps its position, so an equal x shows that the gap stands
        // where the character would.
        for (int place : places) EXPECT_FLOAT_EQ(gaps[static_cast<size_t>(place)]->Position().x, KanjiMoneyFinders::NameTexts(board.task)[static_cast<size_t>(place)]->Position().x);
        EXPECT_EQ(board.Cards().size(), places.size());
        EXPECT_EQ(board.host->title.text, board.shipped.Title({}).text);
    }
}

TEST(KanjiMoneyCoin6, TheCardsNeverStandInTheGapsOrder) {
    Board board;
    // A single deal could pass by luck. With two cards a plain shuffle would hit the gaps' order
    // half of the time, so twelve deals would all miss it just once in 4096 runs.
    for (int deal = 0; deal < 12; ++deal) {
        board.Setup(1);
        std::vector<std::string> inGapOrder;
        for (int gap : ShownGaps(board)) inGapOrder.push_back(board.Pictured().KanjiRubyDatas()[static_cast<size_t>(gap)].Kanji().value_or(""));
        // Guards the check that follows: an unrecognised card would make the two lists differ in
        // length and let the inequality pass for the wrong reason.
        ASSERT_EQ(CardRow(board).size(), inGapOrder.size());
        EXPECT_NE(CardRow(board), inGapOrder) << board.Pictured().KanjiName();
    }
}

TEST(KanjiMoneyCoin6, ARowWithoutASecondPlaceToShuffleDealsItsOneCardAndPlays) {
    // A gap of one piece has one order only: the deal must not wait for another. A place listed twice
    // is one gap.
    for (const char* places : {"[1]", "[2, 2]"}) {
        SCOPED_TRACE(places);
        Board board;
        // The two lists come to one gap each: place 1 alone, and place 2 after its double is
        // dropped. If the double counted, two cards would be dealt and the next line would fail.
        board.Setup(1, Rows(std::string(R"({"a": 1, "b": "円", "c": [10], "d": [1, 5], "e": )") + places + "}"));
        ASSERT_EQ(board.Cards().size(), 1u);
        const WorkPlayerSupport::Moves moves = WorkPlayerSupport::RightHoleMoves(KanjiMoneyFinders::GapHoles(), board.task);
        ASSERT_EQ(moves.size(), 1u);
        // In a move, first is the card and second the gap it is dragged to.
        board.DragTo(Board::At(moves[0].first), Board::At(moves[0].second));
        ASSERT_TRUE(board.UntilAnswers(1));
        EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    }
}

TEST(KanjiMoneyCoin6, WithoutPlacesEveryCharacterIsAGapWithACardOfItsOwn) {
    Board board;
    // An empty place list stands for the whole name. For the money of value 1000 the name has four
    // places, so gaps 0 to 3 open and four cards are dealt.
    board.Setup(1, Rows(R"({"a": 1, "b": "円", "c": [1000], "d": [1, 5], "e": []})"));
    EXPECT_EQ(ShownGaps(board), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(board.Cards().size(), 4u);
}

TEST(KanjiMoneyCoin6, AWrongGapIsTheCardsMissOnlyTheLastCardClosesTheTaskAndThePlacedOnesTurnRed) {
    Board board;
    board.Setup(3);
    const WorkPlayerSupport::Holes holes = KanjiMoneyFinders::GapHoles();
    const WorkPlayerSupport::Moves wrong = WorkPlayerSupport::WrongHoleMove(holes, board.task);
    // The rest of the test needs a task with a wrong move to make and, further down, exactly two
    // right ones, which task 3 provides.
    ASSERT_EQ(wrong.size(), 1u);
    const glm::vec3 home = wrong[0].first->Position();
    board.DragTo(Board::At(wrong[0].first), Board::At(wrong[0].second));
    // The card travels back after the drop, so its position is compared once these steps have
    // passed.
    board.engine.Step(40);
    EXPECT_EQ(board.missCount, 1);
    EXPECT_NEAR(wrong[0].first->Position().x, home.x, 0.01f) << "back home";

    // Taken after the wrong card has returned, since that same card may belong to one of the right
    // moves.
    const WorkPlayerSupport::Moves right = WorkPlayerSupport::RightHoleMoves(holes, board.task);
    ASSERT_EQ(right.size(), 2u);
    board.DragTo(Board::At(right[0].first), Board::At(right[0].second));
    ASSERT_TRUE(board.UntilFree());
    // Steps on after input is free again, so that a true sent too early, with one of the two cards
    // placed, would be caught.
    board.engine.Step(60);
    EXPECT_TRUE(board.host->answers.empty()) << "one card is still out";
    EXPECT_NEAR(right[0].first->Position().x, right[0].second->Position().x, 0.05f) << "the card stays in its gap";
    EXPECT_EQ(right[0].first->GetComponentInChildren<Platform::TextMesh>()->color(),
              CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    board.DragTo(Board::At(right[1].first), Board::At(right[1].second));
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    // Still 1: neither right drop may be counted as a miss.
    EXPECT_EQ(board.missCount, 1);
    // The closing effects may run on after the answer, and none of them may answer a second time.
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers.size(), 1u);
}

}  // namespace
}  // namespace MyProject
