// The generated jigsaw in its host at 1920 x 1080, missions 1 and 10: scattered, half done and done.
// Every loose piece lies inside the work area, off the picture and off the other pieces. MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Support/WorkAreaFit.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/JigsawPuzzle/JigsawPuzzleFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/JigsawPuzzle1Controller.h"

namespace MyProject {
namespace {

using JigsawPuzzle::PieceComponent;

// For each of the two missions, the freshly scattered layout is checked first, because the drags
// that follow move the pieces away from where they were laid. The rest plays the puzzle to its end
// through simulated drags, taking a picture at each stage.
TEST(JigsawPuzzle1Shot, ThePiecesLieOnTheScreenScatteredHalfDoneAndDone) {
    Platform::Log::SetEcho(false);
    for (int mission : {1, 10}) {
        SCOPED_TRACE(mission);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player{TestWork::AllContents()};
        ASSERT_TRUE(player.Open(WorkId("jigsaw_puzzle_1"), MissionNumber(mission))) << player.Failure();
        player.Step(30);
        // Runs 45 more steps before reading the back buffer, so motion begun by the last drop can
        // play on first. Mission 10 at the half stage gives jigsaw_puzzle_10_half.png.
        const auto shoot = [&](const std::string& stage) {
            player.Step(45);
            window->Device().ReadBackBuffer().WritePng(
                (TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / ("jigsaw_puzzle_" + std::to_string(mission) + "_" + stage + ".png")).string());
        };
        // Each loose piece inside the host's work area, off the picture's slots and off the others.
        std::vector<PieceComponent*> loose = JigsawPuzzleFinder::LoosePieces(player.TaskRoot());
        // With no loose piece the loop below would check nothing and still pass, and placeFront
        // would take the front of an empty list.
        ASSERT_FALSE(loose.empty());
        auto* work = JigsawPuzzleFinder::Controller(player.TaskRoot());
        // Grows to hold the outline lines of every slot; as the slots stand at their places in the
        // solved picture, their union covers the whole of it.
        TestSupport::ScreenBox picture;
        for (DropComponent* slot : work->Slots())
            for (Platform::LineRenderer* line : slot->GetNode()->GetComponentsInChildren<Platform::LineRenderer>(false)) {
                const TestSupport::ScreenBox box = TestSupport::BoxOf(line->GetNode());
                picture.Add(box.min);
                picture.Add(box.max);
            }
        std::vector<TestSupport::ScreenBox> boxes;
        for (PieceComponent* piece : loose) {
            EXPECT_TRUE(TestSupport::InsideWorkArea(player.TaskRoot(), piece->MeshRenderer()->bounds())) << TestSupport::BoxOf(piece->GetNode());
            const TestSupport::ScreenBox box = TestSupport::BoxOf(piece->GetNode());
            EXPECT_FALSE(box.Overlaps(picture)) << box << " over the picture " << picture;
            // Compares only with the pieces already seen, so each pair is tested once: four pieces
            // take 0 + 1 + 2 + 3 = 6 comparisons.
            for (const TestSupport::ScreenBox& other : boxes) EXPECT_FALSE(box.Overlaps(other)) << box << " over " << other;
            boxes.push_back(box);
        }
        shoot("scattered");
        const auto placeFront = [&] {
            // Asks for the loose pieces anew on each call, since the one placed before has left
            // the list. At least one must remain.
            PieceComponent* front = JigsawPuzzleFinder::LoosePieces(player.TaskRoot()).front();
            const auto& pieces = work->Pieces();
            // Pieces and slots share their index, so the piece's position among all pieces, not
            // among the loose ones, finds its own slot.
            const size_t i = static_cast<size_t>(std::find(pieces.begin(), pieces.end(), front) - pieces.begin());
            JigsawPuzzleFinder::Drag(front, JigsawPuzzleFinder::ScreenOf(work->Slots()[i]->GetNode()));
            player.Step(40);
        };
        const size_t count = loose.size();
        // Half is rounded down and the second loop takes the rest: 5 pieces would go in as 2 and
        // then 3.
        for (size_t k = 0; k < count / 2; ++k) placeFront();
        shoot("half");
        for (size_t k = count / 2; k < count; ++k) placeFront();
        // placeFront checks nothing itself; a drop that failed to snap shows here, as there is one
        // drag for each piece and none to spare.
        EXPECT_TRUE(JigsawPuzzleFinder::LoosePieces(player.TaskRoot()).empty());
        shoot("done");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
