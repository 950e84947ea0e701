// The same-hiragana works on their shipped templates: the shipped rows and missions, rows refused at load,
// the cards and slots a row gives, misses and the answer after the last match, and the line panels.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/KanaSmallMaster/Master/Generated/Scripts/Runtime/KanaSmallMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectSameHiragana/SelectSameHiragana1/SelectSameHiragana1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectSameHiragana/SelectSameHiragana2/SelectSameHiragana2Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SelectSameHiragana1::SelectSameHiragana1Controller;
using SelectSameHiragana2::SelectSameHiragana2Controller;
using Table = MasterTableObject<WorkCharacterSelectSameHiragana1Master>;

// Tasks 1 to 5 of the one row, so a test may play the hint's task or another.
std::shared_ptr<const Table> OneRow(std::vector<int> matches, std::vector<int> totals, std::string kana) {
    std::vector<WorkCharacterSelectSameHiragana1Master> rows;
    // All five rows carry the same lists, so a row that cannot be played is already bad at the
    // first one, and the refusal texts in the tests below name task 1.
    for (int task = 1; task <= 5; ++task) rows.emplace_back(task, matches, totals, kana);
    return std::make_shared<const Table>(std::move(rows));
}

// Runs one controller's check on the table under the name "t", which is why the expected texts
// begin with "t". A null message means that the table must be accepted. Another type of exception
// is not caught here and fails the calling test.
template <class Validate>
void ExpectRefused(Validate validate, const std::shared_ptr<const Table>& table, const char* message) {
    try {
        validate(*table, "t");
        // Reached only when nothing was thrown, so this fails for a row that should have been
        // refused.
        EXPECT_EQ(message, nullptr) << "not refused";
    } catch (const Platform::InvalidOperationException& e) {
        // The null check has to stop the helper before the text comparison. It returns from this
        // helper only, so the caller goes on with its next case.
        ASSERT_NE(message, nullptr) << e.what();
        EXPECT_STREQ(e.what(), message);
    }
}

TEST(SelectSameHiragana, EveryShippedTaskCanBePlayedAndBothWorksHaveTenMissionsOfFive) {
    KanaCoreBoard board;
    for (const char* work : {"select_same_hiragana_1", "select_same_hiragana_2"}) {
        // The row id is the work's name with "_1" added, for example "select_same_hiragana_1_1".
        const TestSupport::ShippedWorkRow row(std::string(work) + "_1");
        const std::string path = row.Row().TablePath("tasks");
        const auto rows = WorkCharacterSelectSameHiragana1Master::LoadTableObject(path);
        // Both works use the same row type but ask different things of it, so each shipped table
        // goes to the check of the controller that plays it.
        if (std::string(work) == "select_same_hiragana_1") {
            EXPECT_NO_THROW(SelectSameHiragana1Controller::Validate(*rows, path));
        } else {
            EXPECT_NO_THROW(SelectSameHiragana2Controller::Validate(*rows, path));
        }
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, rows->All());
    }
}

TEST(SelectSameHiragana, ARowThatCannotBePlayedIsRefusedNamingItsTask) {
    // The two texts belong to the same row: cards is what the first controller says, lines what
    // the second says, and null stands for accepted. The second controller takes the totals as its
    // left counts and does not mind an empty match list.
    struct Case { std::vector<int> matches; std::vector<int> totals; const char* kana; const char* cards; const char* lines; };
    // Each match count has to fit each total: with matches 1 and 3 and totals 2 and 4, the 3 does
    // not fit into 2 cards, though 4 would hold it. Matches 3 with totals 3 and 9 pass at both
    // limits, all cards matching and all nine colours used. A row without kana and with a left
    // count of 4 is refused for the kana, so that check comes first.
    for (const Case& c : {Case{{1}, {4}, "", "t task 1: no counts or no hiragana", "t task 1: no left counts or no hiragana"},
                          Case{{}, {2}, "あ", "t task 1: no counts or no hiragana", nullptr},
                          Case{{0, 1}, {2}, "あ", "t task 1: a match count below 1", nullptr},
                          Case{{1, 3}, {2, 4}, "あ", "t task 1: 2 cards cannot hold 3 matches", "t task 1: a left count of 4, not 1 or 2"},
                          Case{{2}, {5, 10}, "あ", "t task 1: 10 cards, but only 9 colours", "t task 1: a left count of 5, not 1 or 2"},
                          Case{{1}, {1, 2}, "あア", "t task 1: ア is none of the 46 hiragana", "t task 1: ア is none of the 46 hiragana"},
                          Case{{1}, {2}, "が", "t task 1: が is none of the 46 hiragana", "t task 1: が is none of the 46 hiragana"},
                          Case{{3}, {3, 9}, "あ", nullptr, "t task 1: a left count of 3, not 1 or 2"}, Case{{1}, {1, 2}, "を", nullptr, nullptr}}) {
        SCOPED_TRACE(c.kana);
        ExpectRefused(&SelectSameHiragana1Controller::Validate, OneRow(c.matches, c.totals, c.kana), c.cards);
        ExpectRefused(&SelectSameHiragana2Controller::Validate, OneRow(c.matches, c.totals, c.kana), c.lines);
    }
}

// Plays the first work on a row with a single match count and a single card count, so a test knows
// both numbers beforehand.
struct CardsBoard : KanaCoreBoard {
    // Task 2 is the default because the drag hint runs on task 1.
    void Setup(int matches, int cards, int taskId = 2) {
        work = Place<SelectSameHiragana1Controller>("Work/SelectSameHiragana1");
        // The table goes in before the setup, so that the task is built from this row.
        work->SetMasterTable(OneRow({matches}, {cards}, "ね"));
        Await(work->SetupAsync(row.Attach(SetupData(taskId))));
    }
    // Finds a card by whether its text is the sample, passing over the first skip of them in the
    // order of Cards().
    DraggableTextCard* Card(bool sample, int skip = 0) const {
        // The count goes down only on a card of the wanted kind, because && stops early:
        // Card(true, 1) passes the first match and returns the second.
        for (DraggableTextCard* card : work->Cards())
            if ((card->CharacterText()->text() == work->Sample()) == sample && skip-- == 0) return card;
        ADD_FAILURE() << "no such card";
        return nullptr;
    }
    void Drop(DraggableTextCard* card, size_t slot) {
        DragTo(At(card->GetNode()), At(work->Slots()[slot]->GetNode()));
        // Half a second of frames lets the effects of the drop play out before the test looks.
        engine.Step(DragTest::FramesOf(0.5f));
    }

    TestSupport::ShippedWorkRow row{"select_same_hiragana_1_1"};
    SelectSameHiragana1Controller* work = nullptr;
    int missCount = 0;
    // The callback holds this board's address, so a board must not be copied or moved while it
    // records.
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

TEST(SelectSameHiragana, TheCardsHoldTheMatchesInColoursOfTheirOwnAndOtherHiraganaNeverRepeated) {
    struct Case { int matches; int cards; const char* titleCase; };
    // The last case has no room for other hiragana: four cards, all of them the sample. The case
    // of nine cards needs every colour there is.
    for (const Case& c : {Case{1, 3, "one"}, Case{2, 5, "all"}, Case{3, 9, "all"}, Case{4, 4, "all"}}) {
        SCOPED_TRACE(c.cards);
        CardsBoard board;
        board.Setup(c.matches, c.cards);
        EXPECT_EQ(board.work->Sample(), "ね");
        ASSERT_EQ(board.work->Cards().size(), static_cast<size_t>(c.cards));
        EXPECT_EQ(board.work->Slots().size(), static_cast<size_t>(c.matches));
        std::map<std::string, int> shown;
        std::set<std::vector<float>> colours;
        for (DraggableTextCard* card : board.work->Cards()) {
            ++shown[card->CharacterText()->text()];
            const Platform::Color colour = card->CharacterText()->color();
            colours.insert({colour.r, colour.g, colour.b});
        }
        EXPECT_EQ(shown["ね"], c.matches);
        // One entry stands for the sample and one for each other card: 5 cards with 2 matches give
        // 4 entries. A repeated hiragana would make it fewer.
        EXPECT_EQ(shown.size(), static_cast<size_t>(c.cards - c.matches + 1)) << "the other hiragana never repeat";
        EXPECT_EQ(colours.size(), static_cast<size_t>(c.cards)) << "every card in a colour of its own";
        const float sampleX = board.work->m_sampleCharacterIcon->GetNode()->LocalPosition().x;
        for (DropComponent* slot : board.work->Slots()) EXPECT_LT(sampleX, slot->GetNode()->LocalPosition().x) << "the sample heads the row";
        // The title has two wordings, "one" for a single match and "all" for more.
        EXPECT_EQ(board.host->title.text, board.row.Title({}, c.titleCase).text);
        EXPECT_FALSE(board.work->m_dragTutorial->IsPlaying()) << "the hint runs on task 1 only";
    }
    CardsBoard board;
    // The same work on task 1, to show that the hint does start there.
    board.Setup(1, 3, 1);
    EXPECT_TRUE(board.work->m_dragTutorial->IsPlaying());
}

TEST(SelectSameHiragana, AWrongCardIsOneMissAndOnlyTheLastMatchAnswers) {
    CardsBoard board;
    board.Setup(2, 4);
    DraggableTextCard* wrong = board.Card(false);
    // Taken before the drag, since the card has to come back to this very place.
    const glm::vec2 home = KanaCoreBoard::At(wrong->GetNode());
    // Not through Drop, whose half second of frames would pass before the shake could be measured.
    board.DragTo(home, KanaCoreBoard::At(board.work->Slots()[0]->GetNode()));
    float swing = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // Keeps the widest angle of 30 frames, because a shake passes through zero and one late
        // reading could miss it.
        swing = std::max(swing, std::abs(board.work->m_sampleCharacterIcon->GetNode()->LocalEulerAngles().z));
        board.engine.Step();
    }
    board.engine.Step(DragTest::FramesOf(0.5f));
    EXPECT_EQ(board.missCount, 1);
    EXPECT_GT(swing, 1.0f) << "the sample shakes with the card";
    EXPECT_LT(glm::distance(KanaCoreBoard::At(wrong->GetNode()), home), 1e-3f) << "the wrong card goes back";

    board.Drop(board.Card(true, 0), 0);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_TRUE(board.host->answers.empty()) << "one match of two found";
    // The second matching card goes to the slot that the first one already fills. It must stay
    // free to be dropped again below.
    board.Drop(board.Card(true, 1), 0);
    EXPECT_EQ(board.missCount, 1) << "a filled slot takes no other card, and is no miss";
    board.Drop(board.Card(true, 1), 1);
    ASSERT_TRUE(board.UntilAnswers(1));
    // The earlier miss left no entry here, unlike in the line work, where each wrong line adds a
    // false.
    EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
    EXPECT_EQ(board.missCount, 1);
}

// Plays the second work. The match list stays empty because only the left count matters to it.
struct LinesBoard : KanaCoreBoard {
    void Setup(int left, int taskId) {
        work = Place<SelectSameHiragana2Controller>("Work/SelectSameHiragana2");
        work->SetMasterTable(OneRow({}, {left}, "ね"));
        Await(work->SetupAsync(row.Attach(SetupData(taskId))));
    }
    // Panels 0 and 1 are the left column, 2 and 3 the right one.
    SelectSameHiragana2::CharacterPanel* Panel(size_t i) const { return work->m_characterPanels[i].Get(); }
    void Line(size_t from, size_t to) {
        DragTo(At(Panel(from)->GetDragConnectDot()->GetNode()), At(Panel(to)->GetDragConnectDot()->GetNode()));
        // Two frames only let the drop register; a caller that needs the result waits with
        // UntilFree or UntilAnswers.
        engine.Step(2);
    }

    TestSupport::ShippedWorkRow row{"select_same_hiragana_2_1"};
    SelectSameHiragana2Controller* work = nullptr;
};

TEST(SelectSameHiragana, OneLeftPanelHoldsTheSampleAndTheRightColumnHoldsItOnce) {
    for (int left : {1, 2}) {
        SCOPED_TRACE(left);
        LinesBoard board;
        board.Setup(left, 3);
        EXPECT_EQ(board.Panel(1)->GetNode()->ActiveSelf(), left == 2);
        // A lone left panel has to be the sample, or no line could be right. With two, either may
        // hold it.
        if (left == 1) {
            EXPECT_EQ(board.Panel(0)->Data().Character(), "ね");
        }
        int rightSamples = 0;
        for (size_t i = 2; i < 4; ++i) rightSamples += board.Panel(i)->Data().Character() == "ね";
        EXPECT_EQ(rightSamples, 1);
        std::set<std::string> characters;
        for (size_t i = 0; i < 4; ++i) characters.insert(board.Panel(i)->Data().Character());
        // The sample stands once on each side, so four panels give three characters. Panel 1
        // counts even when it is hidden.
        EXPECT_EQ(characters.size(), 3u) << "the two others differ from the sample and each other";
        EXPECT_EQ(board.host->title.text, board.row.Title({}).text);
    }
}

TEST(SelectSameHiragana, ALineFromTheOtherHiraganaIsAlwaysAMissAndTheSamplesLineAnswers) {
    LinesBoard board;
    board.Setup(2, 3);
    // The sample may be in either left panel, so the test looks it up; 1 - sample is then the
    // other one.
    const size_t sample = board.Panel(0)->Data().Character() == "ね" ? 0 : 1;
    for (size_t right : {2u, 3u}) {
        board.Line(1 - sample, right);
        // The wrong line has to be over before the next drag begins.
        ASSERT_TRUE(board.UntilFree());
    }
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false}));
    const size_t match = board.Panel(2)->Data().Character() == "ね" ? 2 : 3;
    board.Line(sample, match);
    // Three counts the two false answers already given.
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
}

TEST(SelectSameHiragana, TheLineHintRunsOnTaskTwoFromTheFirstLeftPanelWhenItCanBeJoined) {
    // The sample's side changes from setup to setup, so many attempts are made to meet both the
    // joinable and the other case.
    for (int attempt = 0; attempt < 40; ++attempt) {
        LinesBoard board;
        board.Setup(2, 2);
        const bool joinable = board.Panel(0)->Data().Character() == "ね";
        EXPECT_EQ(board.work->m_dragTutorial->IsPlaying(), joinable) << board.Panel(0)->Data().Character();
    }
    LinesBoard board;
    // With one left panel the sample is in panel 0 and could be joined, so only the task number
    // can keep the hint away.
    board.Setup(1, 5);
    EXPECT_FALSE(board.work->m_dragTutorial->IsPlaying()) << "only task 2";
}

}  // namespace
}  // namespace MyProject
