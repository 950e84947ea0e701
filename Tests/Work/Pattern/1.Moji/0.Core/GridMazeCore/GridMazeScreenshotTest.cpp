// A shipped 3 x 3 grid-maze row built by the core, its cells numbered along the path (wrong numbers
// off it), traced from the start through 1 and 2 and half way on to 3. The frame is written to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/GridMazeCore/GridMazeBoard.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/MazeFixture.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/WorkMaze/MazeTestHost.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

using namespace RenderTest;
namespace Core1 = MyProject::GridMazeCore::GridMazeCore1;

namespace {

// A numbered cell as a number maze shows it: it hops and takes a checkmark when touched.
constexpr const char* kNumberCell = R"({"name": "Cell", "components": [
    {"type": "BoxCollider2D", "m_isTrigger": true, "m_size": [2.5, 2.5]},
    {"type": "TweenSpriteCorrect"},
    {"type": "SpriteRendererMazeCell", "m_spriteRenderer": {"node": "Picture", "component": "SpriteRenderer"}}],
  "children": [
    {"name": "Picture", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 5}]},
    {"name": "Number", "components": [{"type": "TextMesh", "m_fontSize": 14, "m_color": [0.2, 0.21, 0.24, 1],
        "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_rectSize": [2.4, 2.4], "m_sortingOrder": 6}]},
    {"name": "Checkmark", "active": false, "position": [0.8, -0.8, 0], "scale": [0.7, 0.7, 1], "components": [
        {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 10},
        {"type": "TweenCheckmark", "m_isIgnoreTimeScale": false}]}]})";

class GridMazeShot : public HeadlessRender {
protected:
    GridMazeShot() : HeadlessRender(960, 540) {}
};

// Counts only strong red. The camera's background, about (247, 242, 230), passes on r but fails on
// g and b, so plain background adds nothing.
bool IsCheckmarkRed(Color32 p) { return p.r > 180 && p.g < 110 && p.b < 110; }

}  // namespace

TEST_F(GridMazeShot, AShippedRowTracedPartWay) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    Camera* camera = MakeCamera({0, 0, -10}, Color(0.97f, 0.95f, 0.9f, 1));
    camera->SetOrthographicSize(2.7f);
    const auto table = MyProject::WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    const MyProject::WorkGridMaze1PatternMaster& row = *table->GetPatternMasters(3, 3)[0];
    // The cells run row by row, index = y * 3 + x, and 0 is a cell off the path: 1 is in cell 6, 2
    // in cell 7, 3 in cell 4, 4 in cell 1 and 5 in cell 2. The cell indexes below are written for
    // this grid, so the test stops here if the shipped row changes.
    ASSERT_EQ(row.Grid(), (std::vector<int>{0, 4, 5, 0, 3, 0, 1, 2, 0}));

    auto library = Platform::TemplateLibrary::FromFolder((GridMazeTest::Repo() / "Resources" / "Work").string());
    Node* coreNode = Platform::Instantiate(*library->GetTemplate("Common/GridMaze/GridMazeCore1"));
    auto* core = coreNode->GetComponent<Core1::GridMazeCore1Controller>();
    Node* cellTemplate = Platform::Instantiate(*Platform::Template::Parse(kNumberCell, "Cell"), core->Parent());
    // The instance is only the source for Clone. Switched off, it does not show beside the cloned
    // cells.
    cellTemplate->SetActive(false);
    std::vector<Core1::SpriteRendererMazeCell*> cells =
        Core1::MazeCellBaseExtensionMethods::Clone(cellTemplate->GetComponent<Core1::SpriteRendererMazeCell>(), row, row, *core);
    // Four cells are off the path, so cells 0, 3, 5 and 8 take 7, 9, 8 and 6 in turn. None of
    // these occurs on the path, whose numbers end at 5.
    const char* wrong[] = {"7", "9", "8", "6"};
    int w = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int value = row.Grid()[i];
        cells[i]->GetNode()->Find("Number")->GetComponent<Platform::TextMesh>()->SetText(value ? std::to_string(value) : wrong[w++ % 4]);
    }
    MazeTest::MazeTestHost host(camera);
    // The cells are copied into a vector of base pointers because a vector of derived pointers
    // does not convert to one. The 0.55f comes back in the checkmark offset below; the two have to
    // change together.
    core->SetupAsync(MyProject::WorkMixPatternSetupData(&host, MyProject::WorkId("grid_maze"), MyProject::MissionNumber(1), 0, 2, false, false), row,
                     std::vector<Core1::MazeCellBase*>(cells.begin(), cells.end()), 0.55f)
        .GetResult();
    engine().Step();
    Sorvel::MessageBroker::Send(MyProject::AfterPlayInSignal{});

    // Reads the position at each call. The calls after the frame is taken therefore see the cells
    // where they stand once the hops are over.
    auto at = [&](int cell) { return core->CellNodes()[static_cast<size_t>(cell)]->Position(); };
    MazeTest::Finger finger{engine(), camera};
    finger.Down(core->StartNode()->Position());
    // The last point is the middle between cells 7 and 4, so the finger stops short of 3 and is
    // not lifted before the frame is taken.
    finger.SlideThrough({at(6), at(7), (at(7) + at(4)) * 0.5f});
    engine().Step(70);  // the hops have landed and the checkmarks settled
    const Image shot = Frame();
    // Written before the checks, so a failing one still leaves the picture to look at.
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "grid_maze_walked.png").string());

    EXPECT_TRUE(cells[6]->IsHit());
    EXPECT_TRUE(cells[7]->IsHit());
    EXPECT_FALSE(cells[1]->IsHit()) << "4 is not reached";
    EXPECT_TRUE(host.answers.empty());
    // Checkmarks on the two walked cells, each below and right of its cell centre.
    auto redNear = [&](glm::vec3 world) {
        // Looks through a square of 37 x 37 pixels around the point and adds 1 for each red one.
        // The wanted 20 are a small part of the 1369, so the exact shape of the mark does not
        // matter.
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        int red = 0;
        for (int y = -18; y <= 18; ++y)
            for (int x = -18; x <= 18; ++x) red += IsCheckmarkRed(shot.GetPixel(static_cast<int>(p.x) + x, static_cast<int>(p.y) + y));
        return red;
    };
    // The checkmark sits at (0.8, -0.8) in the cell; scaled by 0.55 that is 0.44 world units, or
    // about 44 pixels, from the centre on each axis.
    const glm::vec3 offset(0.8f * 0.55f, -0.8f * 0.55f, 0);
    EXPECT_GT(redNear(at(6) + offset), 20);
    EXPECT_GT(redNear(at(7) + offset), 20);
    // Cell 1 holds the 4, which the finger never touched, so here not one red pixel is allowed.
    EXPECT_EQ(redNear(at(1) + offset), 0);
}
