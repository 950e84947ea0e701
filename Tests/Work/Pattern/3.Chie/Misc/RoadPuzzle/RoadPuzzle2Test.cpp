// The piece work: the rows refused at load naming task and map, and the screen on its shipped
// template: the gaps, the cards (every gap's piece, the others fitting none), a wrong drop goes back,
// a piece placed before the last only sounds, the last one drives the car and answers.
#include <string>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/RoadPuzzleMaster/Master/Generated/Scripts/Runtime/WorkRoadPuzzle1Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleWorkFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/RoadPuzzle2/RoadPuzzle2Controller.h"

namespace MyProject {
namespace {

using RoadPuzzle::RoadPuzzle2::RoadPuzzle2Controller;

// Each case puts one row in its own task table, so a refusal can only come from that row. An empty
// fault marks the row that has to pass. The others name the text that must follow the task number
// in the message.
TEST(RoadPuzzle2Rows, GapsAndCardsThatCannotBeOfferedAreRefusedNamingTheTask) {
    TextAssetsSetting maps;
    maps.m_settings.emplace_back();
    // Start, two middle pieces, goal.
    maps.m_settings.back().Set("TextAsset/road_puzzle_map/001", Platform::TextAsset::FromText("001",
        R"({"a":4,"b":1,"c":[{"a":0,"b":1,"c":7},{"a":1,"b":1,"c":0},{"a":2,"b":1,"c":0},{"a":3,"b":1,"c":8}],"d":[0,1,2,3]})"));
    std::vector<WorkRoadPuzzleSpriteMaster> rows;
    // Pieces 0 to 7 each get a sprite row under id 1. They share one picture name and no turn,
    // because nothing here looks at how a piece is drawn.
    for (int piece = 0; piece <= 7; ++piece) rows.emplace_back(1, static_cast<RoadType>(piece), "ground", 0.0f);
    const RoadPuzzle2Controller::SpriteTable sprites(rows);
    struct Case {
        const char* what;
        WorkRoadPuzzle1Master task;
        const char* fault;
    };
    // The third and fourth arguments are the gap and card counts, as the expected texts show: 2
    // and 7 give "7 cards for 2 gaps". With two gaps the cases mark both limits: six cards pass,
    // seven are refused, and so is one. The last row asks for three gaps on a map whose route has
    // just cells 1 and 2 between start and goal.
    const Case cases[] = {
        {"two gaps, five cards", WorkRoadPuzzle1Master(1, {1}, 2, 6, {1}), ""},
        {"no gap", WorkRoadPuzzle1Master(2, {1}, 0, 2, {1}), "no gap to fill"},
        {"more other cards than pieces left", WorkRoadPuzzle1Master(3, {1}, 2, 7, {1}), "7 cards for 2 gaps"},
        {"fewer cards than gaps", WorkRoadPuzzle1Master(4, {1}, 2, 1, {1}), "1 cards for 2 gaps"},
        {"more gaps than middle pieces", WorkRoadPuzzle1Master(5, {1}, 3, 3, {1}), "map 1: fewer middle road pieces than 3 gaps"},
    };
    for (const Case& c : cases) {
        const RoadPuzzle2Controller::TaskTable tasks(std::vector<WorkRoadPuzzle1Master>{c.task});
        const auto check = [&] { RoadPuzzle2Controller::CheckRows(tasks, "Master/t", maps, sprites); };
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(check()) << c.what;
            continue;
        }
        // The message has to be read, so the exception is caught by hand. One of another type
        // isn't caught here and fails the test.
        try {
            check();
            ADD_FAILURE() << c.what << " passed";
        } catch (const MasterDataException& e) {
            const std::string message = e.what();
            // For the third case the text looked for is "Master/t: task 3: 7 cards for 2 gaps". It
            // is a substring search, so the message may say more around it.
            EXPECT_NE(message.find("Master/t: task " + std::to_string(c.task.TaskId()) + ": " + c.fault), std::string::npos) << c.what << ": " << message;
        }
    }
}

// Plays one drag as a child makes it: press on the piece, move by way of the middle, release on
// the place. Screen points are worked out again at every step, because the piece may have moved
// since the press.
void Drag(AdditionCoreTest::Board& board, Platform::Node* piece, Platform::Node* place) {
    const auto at = [](Platform::Node* n) { return glm::vec2(Platform::Camera::main()->WorldToScreenPoint(n->Position())); };
    Platform::UITestInput::Press(at(piece));
    // The frames between inputs let the engine handle one state before the next arrives. Without
    // them the press, the moves and the release would fall together.
    board.engine.Step(2);
    Platform::UITestInput::MoveTo((at(piece) + at(place)) * 0.5f);
    board.engine.Step(2);
    Platform::UITestInput::MoveTo(at(place));
    board.engine.Step(2);
    Platform::UITestInput::Release(at(place));
    board.engine.Step(2);
    // Waits for input to be unblocked, up to a limit. The extra 0.7 s lets movement end, since
    // callers compare positions to within 0.01 as soon as this returns.
    board.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
    board.Seconds(0.7f);
}

// Setup runs first, then the cards are sorted into fitting and not fitting, one misfit is dropped,
// and last every gap is filled in turn. The order matters: the misfit has to be tried while no gap
// is filled and no answer is given.
TEST(RoadPuzzle2Screen, AWrongPieceGoesBackAndTheLastRightPieceDrivesTheCar) {
    const TestSupport::ShippedWorkRow row("road_puzzle_2_1");
    AdditionCoreTest::Board board;
    auto* screen = board.Make<RoadPuzzle2Controller>(WorkPatternTemplate::PathOf(row.Row()));
    ASSERT_NE(screen, nullptr);
    // Mission 9: three gaps, five cards.
    auto setup = screen->SetupAsync(row.Attach(WorkMixPatternSetupData(&board.host, WorkId(row.Row().Id()), MissionNumber(9), 41, 1, false, false)));
    board.Await(setup);
    const auto holes = RoadPuzzleWorkFinders::RoadGaps();
    const auto gaps = holes.holes(board.root);
    const auto cards = holes.pieces(board.root);
    ASSERT_EQ(gaps.size(), 3u);
    ASSERT_EQ(cards.size(), 5u);
    // Every gap has a card; the two cards left over fit no gap.
    int decoys = 0;
    for (Platform::Node* card : cards) {
        bool fitsSome = false;
        for (Platform::Node* gap : gaps) fitsSome = fitsSome || holes.fits(card, gap);
        // Five cards for three gaps leave 5 - 3 = 2 that fit nothing. This also holds when two
        // gaps need the same piece, because fits pairs equal looks by their rank.
        decoys += fitsSome ? 0 : 1;
    }
    EXPECT_EQ(decoys, 2);
    // The count above could also come out right if several cards fitted one gap and none fitted
    // another, so the gaps are checked from their side too.
    for (Platform::Node* gap : gaps) {
        bool has = false;
        for (Platform::Node* card : cards) has = has || holes.fits(card, gap);
        EXPECT_TRUE(has);
    }

    Platform::Node* decoy = nullptr;
    for (Platform::Node* card : cards) {
        bool fitsSome = false;
        for (Platform::Node* gap : gaps) fitsSome = fitsSome || holes.fits(card, gap);
        if (!fitsSome) decoy = card;
    }
    ASSERT_NE(decoy, nullptr);
    // Taken before the drag, since the node itself moves. Just x and y are compared afterwards, so
    // a change of depth doesn't matter.
    const glm::vec3 home = decoy->Position();
    // The card counts the miss on the running host (the playable-works test sees it in the grade).
    Drag(board, decoy, gaps[0]);
    EXPECT_TRUE(board.host.answers.empty());
    EXPECT_NEAR(glm::length(glm::vec2(decoy->Position() - home)), 0.0f, 1e-2f) << "a wrong piece goes back to its place";

    // The card list was read once at the start and still holds the cards already laid, so used
    // keeps a card from being picked for a second gap.
    std::vector<Platform::Node*> used;
    for (size_t k = 0; k < gaps.size(); ++k) {
        Platform::Node* piece = nullptr;
        for (Platform::Node* card : cards)
            if (!piece && holes.fits(card, gaps[k]) && std::find(used.begin(), used.end(), card) == used.end()) piece = card;
        ASSERT_NE(piece, nullptr);
        used.push_back(piece);
        Drag(board, piece, gaps[k]);
        EXPECT_NEAR(glm::length(glm::vec2(piece->Position() - gaps[k]->Position())), 0.0f, 1e-2f) << "gap " << k;
        // The last piece is left out because it brings the answer; with three gaps this runs after
        // the first and second. The two seconds give an answer that came too early time to show.
        if (k + 1 < gaps.size()) {
            board.Seconds(2.0f);
            EXPECT_TRUE(board.host.answers.empty()) << "a piece before the last answers nothing";
        }
    }
    // The limit is generous because the car drives its route before the answer arrives.
    EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 200000)) << "every gap filled, no answer";
    EXPECT_TRUE(board.host.blockedAtRightAnswer);
}

// Missions 7 to 10 leave two or three gaps, side by side at times and some needing the same piece:
// each gap takes a card of its own, laid on it, and the last one answers.
TEST(RoadPuzzle2Screen, EveryTaskOfTheLaterMissionsTakesACardInEachGapAndAnswers) {
    const TestSupport::ShippedWorkRow row("road_puzzle_2_1");
    for (int t = 0; t < 20; ++t) {
        // Twenty rounds cover four missions of five tasks: t = 0 is mission 7 task 1, t = 7 is
        // mission 8 task 3, and t = 19 is mission 10 task 5.
        const int mission = 7 + t / 5, task = t % 5 + 1;
        // A new board for every task starts with a new host, so the wait for exactly one right
        // answer isn't met by an earlier round.
        AdditionCoreTest::Board board;
        auto* screen = board.Make<RoadPuzzle2Controller>(WorkPatternTemplate::PathOf(row.Row()));
        // The running task number counts five to a mission: mission 7 task 1 gives 6 * 5 + 1 = 31
        // and mission 10 task 5 gives 50. The 41 in the test above is mission 9 task 1 by the same
        // sum.
        auto setup = screen->SetupAsync(row.Attach(WorkMixPatternSetupData(&board.host, WorkId(row.Row().Id()), MissionNumber(mission), (mission - 1) * 5 + task, task, false, false)));
        board.Await(setup);
        const auto holes = RoadPuzzleWorkFinders::RoadGaps();
        const auto gaps = holes.holes(board.root);
        const auto cards = holes.pieces(board.root);
        std::vector<Platform::Node*> used;
        for (size_t k = 0; k < gaps.size(); ++k) {
            Platform::Node* piece = nullptr;
            for (Platform::Node* card : cards)
                if (!piece && holes.fits(card, gaps[k]) && std::find(used.begin(), used.end(), card) == used.end()) piece = card;
            ASSERT_NE(piece, nullptr) << "mission " << mission << " task " << task << " gap " << k;
            used.push_back(piece);
            // Unlike the test above, the next piece follows with no extra pause, so Drag's own
            // waiting has to be enough between two drops.
            Drag(board, piece, gaps[k]);
            EXPECT_NEAR(glm::length(glm::vec2(piece->Position() - gaps[k]->Position())), 0.0f, 1e-2f) << "mission " << mission << " task " << task << " gap " << k;
        }
        EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 200000)) << "mission " << mission << " task " << task;
    }
}

}  // namespace
}  // namespace MyProject
