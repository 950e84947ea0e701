// The template jigsaw on its shipped rows and templates, in its host: releases near and far from a
// tile's place and outside the area, overlapping tiles, a locked tile under the finger, the finish
// button too early; every task row's template; and the screen scattered, half done and done.
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Support/SoundLog.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/4.Outsourcing/Jigsaw/JigsawFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Jigsaw/JigsawController.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Jigsaw/JigsawPiece.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Jigsaw/WorkJigsawController.h"

namespace MyProject {
namespace {

using Jigsaw::JigsawController;
using Jigsaw::JigsawPiece;

// Opens one mission of the jigsaw in the work player and gives it 30 frames before looking up the
// controller. When opening fails the controller pointer stays null, so each test asserts ok before
// it touches anything else.
struct Screen {
    explicit Screen(int mission = 1) {
        ok = player.Open(WorkId("jigsaw_1"), MissionNumber(mission));
        if (ok) player.Step(30);
        jigsaw = ok ? player.TaskRoot()->GetComponentInChildren<JigsawController>() : nullptr;
    }
    // The point is local to the tile's parent, the same space as CorrectPosition, so places and
    // releases can be passed in unchanged.
    glm::vec2 ScreenAt(JigsawPiece* tile, glm::vec2 local) {
        return JigsawFinder::ScreenOf(glm::vec2(tile->GetNode()->Parent()->TransformPoint({local, 0.0f})));
    }
    // The position is cut to x and y; depth is checked separately, because locking changes it.
    glm::vec2 Local(JigsawPiece* tile) { return glm::vec2(tile->GetNode()->LocalPosition()); }
    // Picked at its own middle, let go with its middle at `local`.
    void Release(JigsawPiece* tile, glm::vec2 local) {
        // The controller's touch handlers are called directly and no drag events are sent, so the
        // node has to be moved by hand between them.
        jigsaw->OnStarted(ScreenAt(tile, Local(tile)));
        // The pick must have taken this very tile, which fails if another one is drawn over its
        // middle. The assertion returns from this helper only, not from the calling test.
        ASSERT_EQ(jigsaw->DraggedTile(), tile->GetNode());
        // Only x and y change; the depth the tile has after the pick is kept for the release to
        // handle.
        tile->GetNode()->SetLocalPosition({local, tile->GetNode()->LocalPosition().z});
        jigsaw->OnEnded(ScreenAt(tile, local));
    }
    WorkPlayerSupport::WorkPlayer player{TestWork::AllContents()};
    bool ok = false;
    JigsawController* jigsaw = nullptr;
};

// Opens a fresh work for each case, since a release changes the tile's order, depth and locked
// state. The limit is strict: 1.99 from the place locks, exactly 2.0 does not.
TEST(WorkJigsaw, ATileLocksOnlyWhenLetGoNearerThanTwoToItsPlaceAndOneLetGoOutsideTheAreaGlidesBackToItsBorder) {
    Platform::Log::SetEcho(false);
    // Places and releases are local to the picture, whose area reaches half its size each way.
    struct Case {
        const char* name;
        glm::vec2 place, release;
        bool locks;
        glm::vec2 endsAt;
    };
    // This first screen serves only to read the area's size, from which the border cases below are
    // built.
    Screen probe;
    ASSERT_TRUE(probe.ok) << probe.player.Failure();
    const glm::vec2 half = probe.jigsaw->availableArea * 0.5f;
    // Distance is judged at the point of release, before any glide. Let go at half.x + 2 with its
    // place at half.x - 0.5, a tile is 2.5 away and stays loose, though the border it glides to is
    // only 0.5 from that place. Let go at half.x + 1 it is 1.5 away and locks, even though it was
    // outside the area.
    const Case cases[] = {
        {"1.99 from its place", {0.0f, 0.0f}, {1.99f, 0.0f}, true, {0.0f, 0.0f}},
        {"2.0 from its place", {0.0f, 0.0f}, {-2.0f, 0.0f}, false, {-2.0f, 0.0f}},
        {"outside, its place 2.5 away by the border", {half.x - 0.5f, 0.0f}, {half.x + 2.0f, 0.0f}, false, {half.x, 0.0f}},
        {"outside, its place 1.5 away by the border", {half.x - 0.5f, 0.0f}, {half.x + 1.0f, 0.0f}, true, {half.x - 0.5f, 0.0f}},
        {"beyond a corner", {0.0f, 0.0f}, {-half.x - 3.0f, -half.y - 3.0f}, false, {-half.x, -half.y}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        ASSERT_TRUE(screen.ok) << screen.player.Failure();
        JigsawPiece* tile = JigsawFinder::LooseTiles(screen.player.TaskRoot()).front();
        // The place is overwritten so that the case alone sets the distance, whatever tile happens
        // to be on top.
        tile->CorrectPosition = c.place;
        screen.Release(tile, c.release);
        // Locking is decided at the release itself, so it is checked before any frame runs.
        EXPECT_EQ(tile->IsCompleted(), c.locks);
        // The end position is reached by a glide, which these 45 frames let finish.
        screen.player.Step(45);
        EXPECT_LT(glm::distance(screen.Local(tile), c.endsAt), 1e-3f) << screen.Local(tile).x << ", " << screen.Local(tile).y;
        // A locked tile drops to order 1 and depth 0. A loose one keeps 100, the number handed out
        // by the first pick on a fresh screen, and stays at depth -1.
        EXPECT_EQ(tile->SortingOrder(), c.locks ? 1 : 100);
        EXPECT_FLOAT_EQ(tile->GetNode()->LocalPosition().z, c.locks ? 0.0f : -1.0f);
    }
    Platform::Log::SetEcho(true);
}

// Follows the order counter through three picks. It starts at 100, each successful pick takes the
// current number and raises it by one, and a touch on a locked tile leaves it alone.
TEST(WorkJigsaw, AFingerPicksTheTopTileEachPickRaisesTheOrderAndALockedTileIsNeverPicked) {
    Platform::Log::SetEcho(false);
    Screen screen;
    ASSERT_TRUE(screen.ok) << screen.player.Failure();
    const std::vector<JigsawPiece*> tiles = JigsawFinder::LooseTiles(screen.player.TaskRoot());
    // The test uses the first three tiles by index: two to overlap and one to lock.
    ASSERT_GE(tiles.size(), 3u);
    JigsawPiece *top = tiles[0], *under = tiles[1];
    EXPECT_EQ(screen.jigsaw->NextOrder(), 100);
    // Both on one spot far from every place, the lower one drawn below.
    const glm::vec2 spot{-6.0f, 0.0f};
    // Both tiles get the same depth as well as the same spot, so only the sorting order can decide
    // which one is picked.
    for (JigsawPiece* tile : {under, top}) tile->GetNode()->SetLocalPosition({spot, -1.0f});
    for (int pick = 0; pick < 2; ++pick) {
        screen.jigsaw->OnStarted(screen.ScreenAt(top, spot));
        EXPECT_EQ(screen.jigsaw->DraggedTile(), top->GetNode()) << pick;
        // The first pick gives order 100 and leaves 101 as the next; the second gives 101 and
        // leaves 102.
        EXPECT_EQ(top->SortingOrder(), 100 + pick);
        EXPECT_EQ(screen.jigsaw->NextOrder(), 101 + pick);
        screen.jigsaw->OnEnded(screen.ScreenAt(top, spot));
        EXPECT_FALSE(top->IsCompleted());
    }
    // Dropped on its place it goes below every loose tile, and a touch on it moves nothing.
    JigsawPiece* placed = tiles[2];
    // This pick takes 102 and moves the counter to 103, but the lock then replaces the tile's
    // order with 1.
    screen.Release(placed, placed->CorrectPosition);
    ASSERT_TRUE(placed->IsCompleted());
    EXPECT_EQ(placed->SortingOrder(), 1);
    screen.player.Step(45);
    screen.jigsaw->OnStarted(screen.ScreenAt(placed, placed->CorrectPosition));
    EXPECT_EQ(screen.jigsaw->DraggedTile(), nullptr);
    // Two picks of the top tile and the one that placed this.
    EXPECT_EQ(screen.jigsaw->NextOrder(), 103);
    screen.jigsaw->OnEnded(screen.ScreenAt(placed, placed->CorrectPosition));
    // The touch and its release must leave the locked tile exactly on its place.
    EXPECT_LT(glm::distance(screen.Local(placed), placed->CorrectPosition), 1e-3f);
    Platform::Log::SetEcho(true);
}

// Presses the finish button through its click handler twice, once with every tile loose and once
// with all locked, and compares the sounds, the button's colour and the tap block.
TEST(WorkJigsaw, TheFinishButtonWithATileLeftOnlySoundsWrongAndOnceAllAreInItPopsInAndAnswers) {
    Platform::Log::SetEcho(false);
    Screen screen;
    ASSERT_TRUE(screen.ok) << screen.player.Failure();
    ButtonEvent* button = screen.jigsaw->ClearButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetNode()->LocalScale().x, 0.0f) << "hidden until the jigsaw is done";
    auto* face = button->GetNode()->GetComponent<Platform::SpriteRenderer>();
    // The colour is kept to prove that the button looks as it did before once the wrong answer's
    // feedback is over.
    const Platform::Color before = face->color();
    {
        // This log lives only inside the block, so the early press is counted apart from the final
        // one.
        TestSupport::SoundLog sounds;
        screen.jigsaw->OnClickClearButton();
        EXPECT_EQ(sounds.asked, std::vector<AudioSeam::SeType>{AudioSeam::SeType::IN_CORRECT});
    }
    // After 90 frames an early press must have left the work playable: taps free, colour restored
    // and the task still there.
    screen.player.Step(90);
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_EQ(face->color(), before);
    EXPECT_NE(screen.player.TaskRoot(), nullptr);

    std::vector<JigsawPiece*> tiles = JigsawFinder::LooseTiles(screen.player.TaskRoot());
    for (size_t k = 0; k < tiles.size(); ++k) {
        // Checked before each release, so the last pass runs with a single tile missing. With four
        // tiles the button must still be hidden when three are in.
        EXPECT_LT(button->GetNode()->LocalScale().x, 0.01f) << k << " of " << tiles.size() << " in";
        // The offset is about 0.71 long, well under the limit of 2, so every tile locks without
        // being dropped exactly on its place.
        screen.Release(tiles[k], tiles[k]->CorrectPosition + glm::vec2(0.5f, -0.5f));
    }
    // The button grows to full size over several frames after the last lock, so its scale is read
    // only after a wait.
    screen.player.Step(40);
    EXPECT_NEAR(button->GetNode()->LocalScale().x, 1.0f, 1e-3f);
    TestSupport::SoundLog sounds;
    screen.jigsaw->OnClickClearButton();
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::CORRECT), 1);
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::IN_CORRECT), 0);
    EXPECT_EQ(face->color(), (Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait while the scene takes the answer";
    Platform::Log::SetEcho(true);
}

// Looks rows up in a small table built in memory. Both rows share mission 1, so finding jigsaw_002
// proves that the task number counts too.
TEST(WorkJigsaw, ATaskWithoutARowIsRefusedNamingItsMissionAndTask) {
    const MasterTableObject<JigsawTaskMaster> table(std::vector<JigsawTaskMaster>{JigsawTaskMaster(1, 1, "jigsaw_001"), JigsawTaskMaster(1, 2, "jigsaw_002")});
    EXPECT_EQ(Jigsaw::WorkJigsawController::TaskRow(table, "Master/jigsaw_task", 1, 2).TemplateName(), "jigsaw_002");
    try {
        // No row has mission 2, so the call must throw; reaching the next line is itself the
        // failure. The message has to carry the table's path and both numbers, so that a gap in
        // the data can be found from the log.
        Jigsaw::WorkJigsawController::TaskRow(table, "Master/jigsaw_task", 2, 1);
        ADD_FAILURE() << "accepted";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Master/jigsaw_task: no jigsaw for mission 2 task 1"), std::string::npos) << e.what();
    }
}

// Every task row names a template of its own whose tiles start inside the area, apart from their
// places, with a collider round their picture; later missions have no fewer tiles.
TEST(WorkJigsaw, EveryTaskRowFindsItsOwnJigsawWithTilesThatCanBePlaced) {
    Platform::Engine engine;
    const auto rows = JigsawTaskMaster::LoadTableObject("Master/jigsaw_task");
    ASSERT_TRUE(rows);
    std::set<std::pair<int, int>> tasks;
    std::set<std::string> names;
    // Eleven slots let missions 1 to 10 be used as indexes directly, leaving slot 0 empty.
    std::vector<size_t> tilesByMission(11, 0);
    for (const JigsawTaskMaster& row : *rows) {
        SCOPED_TRACE(row.TemplateName());
        // A set refuses a repeated entry, so this catches two rows for the same mission and task,
        // and the next line a template used twice.
        EXPECT_TRUE(tasks.insert({row.MissionNumber(), row.TaskNumber()}).second);
        EXPECT_TRUE(names.insert(row.TemplateName()).second);
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>("Work/Jigsaw/" + row.TemplateName());
        ASSERT_TRUE(asset);
        Platform::Node* copy = Platform::Instantiate(asset->Get());
        auto* jigsaw = copy->GetComponent<JigsawController>();
        ASSERT_NE(jigsaw, nullptr);
        ASSERT_TRUE(copy->GetComponentInChildren<TweenSpriteCorrect>(true)) << "something to hop at the end";
        const std::vector<JigsawPiece*> tiles = copy->GetComponentsInChildren<JigsawPiece>();
        ASSERT_GE(tiles.size(), 4u);
        const glm::vec2 half = jigsaw->availableArea * 0.5f;
        for (JigsawPiece* tile : tiles) {
            const glm::vec2 start(tile->GetNode()->LocalPosition());
            EXPECT_LE(std::abs(start.x), half.x);
            EXPECT_LE(std::abs(start.y), half.y);
            EXPECT_LE(std::abs(tile->CorrectPosition.x), half.x);
            // A tile that started nearer than this would lock as soon as it was picked up and let
            // go.
            EXPECT_GE(glm::distance(start, tile->CorrectPosition), JigsawPiece::completeDistance);
            auto* collider = tile->GetNode()->GetComponent<Platform::PolygonCollider2D>();
            ASSERT_NE(collider, nullptr);
            EXPECT_GE(collider->GetTotalPointCount(), 4);
            auto* sprite = tile->GetNode()->GetComponent<Platform::SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            EXPECT_TRUE(sprite->sprite()) << "its picture is drawn";
        }
        // Only the first row met for a mission sets its count; later tasks of that mission are not
        // compared.
        if (tilesByMission[static_cast<size_t>(row.MissionNumber())] == 0) tilesByMission[static_cast<size_t>(row.MissionNumber())] = tiles.size();
        Platform::Destroy(copy);
    }
    EXPECT_EQ(tasks.size(), 50u);
    // Each mission is held against the one before it. A mission without rows would count 0 and
    // fail after one that has tiles.
    for (size_t m = 2; m <= 10; ++m) EXPECT_GE(tilesByMission[m], tilesByMission[m - 1]) << m;
}

// Scattered, half done and done at missions 1 and 10, 1920 x 1080; every tile on screen below the header.
TEST(WorkJigsawShot, TheTilesLieOnTheScreenScatteredHalfDoneAndDone) {
    Platform::Log::SetEcho(false);
    for (int mission : {1, 10}) {
        SCOPED_TRACE(mission);
        // The window is created before the screen and, being declared first, is also destroyed
        // after it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        Screen screen(mission);
        ASSERT_TRUE(screen.ok) << screen.player.Failure();
        // Waits 45 frames so that glides and locks have settled before the picture is read. The
        // file name carries mission and stage, as in jigsaw_10_half.png.
        const auto shoot = [&](const std::string& stage) {
            screen.player.Step(45);
            window->Device().ReadBackBuffer().WritePng(
                (TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / ("jigsaw_" + std::to_string(mission) + "_" + stage + ".png")).string());
        };
        // The panel below the title.
        const TestSupport::ScreenBox area{{0.0f, 20.0f}, {1920.0f, 880.0f}};
        std::vector<JigsawPiece*> tiles = JigsawFinder::LooseTiles(screen.player.TaskRoot());
        for (JigsawPiece* tile : tiles) EXPECT_TRUE(area.Holds(TestSupport::VisibleBoxOf(tile->GetNode()))) << TestSupport::VisibleBoxOf(tile->GetNode());
        shoot("scattered");
        // One let go at a corner outside the area still shows whole once back.
        screen.Release(tiles.back(), -screen.jigsaw->availableArea);
        // The tile was let go twice as far out as the area's corner, so it needs these frames to
        // glide back before its box is measured.
        screen.player.Step(45);
        EXPECT_TRUE(area.Holds(TestSupport::VisibleBoxOf(tiles.back()->GetNode()))) << TestSupport::VisibleBoxOf(tiles.back()->GetNode());
        // The top tile each time, so the finger finds it.
        const auto placeTop = [&] {
            // The list is read anew each time, because a lock takes a tile out of it and the
            // release outside the area has raised that tile's order.
            JigsawPiece* top = JigsawFinder::LooseTiles(screen.player.TaskRoot()).front();
            screen.Release(top, top->CorrectPosition);
        };
        for (size_t k = 0; k < tiles.size() / 2; ++k) placeTop();
        shoot("half");
        // Starts where the first loop stopped, so an odd count is covered too: of nine tiles, four
        // go in before the half picture and five after it.
        for (size_t k = tiles.size() / 2; k < tiles.size(); ++k) placeTop();
        shoot("done");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
