// The outline maze: every cell shows a picture's outline, the road the sample's; the outline from a
// picture, the rows and their pictures, and one task on screen (written to $MYPROJECT_WORK_SHOTS).
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteOutline.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/OutlineMaze1/OutlineMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = OutlineMaze1Controller;
using Pattern = WorkOutlineMaze1PatternMaster;
using Task = WorkTaskMazeMaster;

// Task 9 lists the good pattern 1 before the bad pattern 2, so the check has to look past a task's
// first pattern to find the fault, and has to name the task that uses it and not task 1.
TEST(OutlineMaze1, APairWhoseOutlinesCannotDifferIsRefusedNamingItsTask) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const WorkGridMaze1PatternMasterTableObject grids = FrameTestRows::Grids();
    const Controller::PatternTable patterns({Pattern(1, "4", "5"), Pattern(2, "4", "4")});
    const Controller::Table table({Task(1, 3, 3, {1}), Task(9, 3, 3, {1, 2})});
    FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "rows", patterns, grids); }, "rows task 9: ", "pattern 2: the same picture twice");
    // The pattern table still holds the bad pattern 2 here. The row passes because its only task
    // lists pattern 1, so a bad pattern matters only through a task that uses it.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {1})}), "rows", patterns, grids));
}

// The numbers follow from the image: a block of 4 by 2 pixels at 2 pixels a unit is 2 by 1 units,
// and with the pivot at its middle the corners lie at x = -1 or 1 and y = -0.5 or 0.5.
TEST(OutlineMaze1, TheSplineIsThePicturesFirstOutlineClosedAndAPictureWithoutOneIsRefused) {
    Platform::Engine engine;
    Platform::Image image(6, 4);
    // Fills columns 1 to 4 and rows 1 to 2, which leaves a clear border one pixel wide all round.
    // The block is centred in the image, so its corners are symmetric about the pivot.
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 5; ++x) image.SetPixel(x, y, Platform::Color32{0, 0, 0, 255});
    auto picture = Platform::Sprite::Create(Platform::Texture2D::Create(image), {0.5f, 0.5f}, 2.0f);
    picture->SetTracesPhysicsShape(true);
    auto* container = Platform::Node::Create("outline")->AddComponent<Platform::SplineContainer>();
    // If SetOutline added to the spline instead of replacing its knots, this one would raise the
    // count to five and fail the position checks.
    container->spline().Add(Platform::BezierKnot(glm::vec3(9, 9, 0)));  // a previous task's
    OutlineSpline::SetOutline(*container, *picture);
    const Platform::Spline& spline = container->spline();
    // One knot for each corner and none along the straight sides. It is an ASSERT because the loop
    // below would pass without checking anything on an empty spline.
    ASSERT_EQ(spline.Count(), 4);
    EXPECT_TRUE(spline.Closed());
    for (const Platform::BezierKnot& knot : spline.Knots()) {
        // The absolute value leaves open which corner comes first and which way round the outline
        // runs.
        EXPECT_FLOAT_EQ(std::abs(knot.Position.x), 1.0f) << "4 pixels wide at 2 a unit, around the pivot";
        EXPECT_FLOAT_EQ(std::abs(knot.Position.y), 0.5f);
    }
    // 2 + 1 + 2 + 1, so the closing side counts too. It also fixes the order of the corners, which
    // the loop above does not: a path crossing over both diagonals would be about 8.47 long.
    EXPECT_FLOAT_EQ(spline.GetLength(), 6.0f);

    auto clear = Platform::Sprite::Create(Platform::Texture2D::Create(Platform::Image(4, 4)));
    clear->SetName("clear");
    // Set as on the first picture, so the refusal comes from the pixels and not from a difference
    // in this setting.
    clear->SetTracesPhysicsShape(true);
    FrameTestRows::ExpectRefused([&] { OutlineSpline::SetOutline(*container, *clear); }, "picture clear", "has no outline");
}

// The share of pixels opaque in one picture and clear in the other: how plainly the silhouettes differ.
double SilhouetteDifference(const Platform::Image& a, const Platform::Image& b) {
    int differ = 0, count = 0;
    // Only the area both images share is compared, pixel by pixel from (0, 0). Nothing is scaled
    // or centred first, so images of different sizes lose their outer part.
    for (int y = 0; y < std::min(a.height, b.height); ++y)
        for (int x = 0; x < std::min(a.width, b.width); ++x) {
            // A pixel counts as opaque from alpha 128 up. The comparison of the two answers adds 1
            // where just one image is opaque: one such pixel in a 2 by 2 area gives 0.25.
            differ += (a.GetPixel(x, y).a >= 128) != (b.GetPixel(x, y).a >= 128);
            ++count;
        }
    // With no shared pixels the result is 0, which avoids a division by zero and reads as no
    // difference, so such a pair fails the caller's threshold.
    return count ? static_cast<double>(differ) / count : 0;
}

TEST(OutlineMaze1Content, EveryShippedPairHasTwoPlainlyDifferentOutlinesAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_outline_maze_1");
    const auto patterns = Pattern::LoadTableObject("Master/work_outline_maze_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_outline_maze_1", *patterns, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("outline_maze_1", rows->All());
    // Goes through the whole pattern table, so a pattern that no task lists is measured as well.
    for (const Pattern& pattern : *patterns) {
        SCOPED_TRACE("pattern " + std::to_string(pattern.PatternId()));
        // Keeps both images of the pair until the inner loop ends, because the silhouettes can be
        // compared only when both are loaded.
        std::vector<Platform::Image> images;
        for (const std::string& id : {pattern.CommonSpriteId1(), pattern.CommonSpriteId2()}) {
            const CommonSpriteMaster* row = CommonSpriteMasterTable::FindByCommonSpriteId(id);
            images.push_back(Platform::Image::Load(Platform::Resources::DefaultGeneratedRoot() + "/" + row->SpritePath()));
            const Platform::Image& image = images.back();
            // The whole image is traced with the pivot at (0, 0) and one pixel to the unit, so the
            // outline's area comes out in pixels and can be set against the count of opaque pixels
            // below.
            const auto outlines = Platform::SpriteOutline::Trace(
                image, Platform::Rect{0, 0, static_cast<float>(image.width), static_cast<float>(image.height)}, {0, 0}, 1.0f);
            // Has to stop the test here, since the lines below read outlines[0].
            ASSERT_FALSE(outlines.empty()) << id;
            // The first outline is the one drawn: it has to be the picture, not one of its pieces.
            int opaque = 0;
            for (const Platform::Color32& p : image.pixels) opaque += p.a >= 128;
            float area = 0;
            // The shoelace formula; the modulo joins the last point to the first. The square
            // (0,0), (2,0), (2,2), (0,2) adds 0 + 2 + 2 + 0 = 4. The sum is signed: the same
            // points in the opposite order give -4, so the check below also needs the outline to
            // run counterclockwise.
            for (size_t i = 0; i < outlines[0].size(); ++i) {
                const glm::vec2 a = outlines[0][i], b = outlines[0][(i + 1) % outlines[0].size()];
                area += (a.x * b.y - b.x * a.y) / 2.0f;
            }
            // A picture of 1000 opaque pixels needs a first outline of at least 700. Clear holes
            // inside the outline count towards its area, so the area can exceed the opaque count.
            EXPECT_GE(area, 0.7f * static_cast<float>(opaque)) << "picture " << id << ": its first outline holds too little of it";
            // A plain box has four corners and would fail; the outline needs enough points to have
            // a shape of its own.
            EXPECT_GE(outlines[0].size(), 8u) << "picture " << id;
        }
        // More than one shared pixel in ten must differ. The indexes are in order: the inner loop
        // adds one image for each of the two ids.
        EXPECT_GT(SilhouetteDifference(images[0], images[1]), 0.1) << pattern.CommonSpriteId1() << " and " << pattern.CommonSpriteId2();
    }
}

TEST(OutlineMaze1Screen, TheRoadShowsTheSamplesOutlineAndTheOtherCellsTheOtherPicturesOutline) {
    FrameTestRows::FrameTaskShot shot;
    Platform::Node* task = shot.Open("outline_maze_1", 1, "outline_maze.png");
    ASSERT_NE(task, nullptr);
    // Taken as a bare pointer because the cells are compared with it by identity: a road cell must
    // hold this very sprite object, not an equal copy.
    const Platform::Sprite* sample = task->Find("Sample/Picture")->GetComponent<Platform::SpriteRenderer>()->sprite().get();
    ASSERT_NE(sample, nullptr);
    const std::vector<bool> roadCells = FrameTestRows::RoadCells(task);
    const auto cells = task->GetComponentsInChildren<OutlineMaze1::MazeCell>();
    ASSERT_EQ(cells.size(), roadCells.size());
    // Each holds the line of the first cell met on its side, and stays empty until then.
    std::vector<glm::vec3> roadLine, otherLine;
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool onRoad = roadCells[i];
        EXPECT_EQ(cells[i]->m_spriteRenderer->sprite().get() == sample, onRoad) << "cell " << i;
        EXPECT_EQ(cells[i]->m_spriteRenderer->color().a, 0.0f) << "the picture waits for the cursor, cell " << i;
        const std::vector<glm::vec3>& line = cells[i]->m_lineRenderer->GetPositions();
        ASSERT_EQ(static_cast<int>(line.size()), cells[i]->m_segments) << "cell " << i;
        // A reference, so that the assignment below fills roadLine or otherLine itself and later
        // cells of that side are compared with it.
        std::vector<glm::vec3>& same = onRoad ? roadLine : otherLine;
        if (same.empty()) same = line;
        EXPECT_EQ(line, same) << "one outline per side, cell " << i;
    }
    // Needed besides the checks in the loop, which would also pass if road and other cells all
    // drew one and the same outline.
    EXPECT_NE(roadLine, otherLine);
}

}  // namespace
}  // namespace MyProject
