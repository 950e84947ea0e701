// The square painting works in their host, 1920 x 1080 headless, at their first and last missions (the
// last has the largest grids), at the start and solved. The frames go to $MYPROJECT_WORK_SHOTS (else the
// test's data folder) to be looked at.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/SampleColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorPalette.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorSquare.h"

namespace MyProject {
namespace {

using TestSupport::BoxOf;
using TestSupport::ScreenBox;

// Below the header (the top 200 pixels) and inside the screen.
const ScreenBox kArea{{0.0f, 0.0f}, {1920.0f, 880.0f}};

void Shoot(Platform::Window& window, const std::string& name) {
    const Platform::Image shot = window.Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

ScreenBox Around(const std::vector<Platform::Node*>& squares) {
    ScreenBox out;
    for (Platform::Node* square : squares) {
        const ScreenBox box = BoxOf(square->Find("Frame"));
        out.Add(box.min);
        out.Add(box.max);
    }
    return out;
}

TEST(WisdomDrawSquareShot, TheGridsStandInsideTheirPlatesApartFromEachOtherAndTheTaskSolves) {
    Platform::Log::SetEcho(false);
    struct Case {
        const char* id;
        const char* samplePlate;  // the plate of the sample grid; the paint grid's is the same for the mirror
        const char* paintPlate;
    };
    for (const Case& c : {Case{"wisdom_draw_square_1", "Sample/Plate", "Paint/Plate"}, Case{"wisdom_draw_square_2", "Sample/Plate", "Paint/Plate"},
                          Case{"wisdom_draw_square_3", "Board/Plate", "Board/Plate"}}) {
        for (int mission : {1, 10}) {
            SCOPED_TRACE(std::string(c.id) + " mission " + std::to_string(mission));
            std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
            WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
            ASSERT_TRUE(player.Open(WorkId(c.id), MissionNumber(mission))) << player.Failure();
            player.Step(60);
            const std::string name = std::string(c.id) + "_" + std::to_string(mission);
            Shoot(*window, name);
            Platform::Node* task = player.TaskRoot();
            std::vector<Platform::Node*> samples, squares;
            for (auto* sample : task->GetComponentsInChildren<WisdomDrawSquare1::SampleColorSquare>(false))
                if (sample->GetNode()->ActiveInHierarchy()) samples.push_back(sample->GetNode());
            for (auto* sample : task->GetComponentsInChildren<WisdomDrawSquare2::SampleColorSquare>(false))
                if (sample->GetNode()->ActiveInHierarchy()) samples.push_back(sample->GetNode());
            for (const auto& square : WisdomDrawSquareFinders::PaintSquares(task)) squares.push_back(square.node);
            for (auto* square : task->GetComponentsInChildren<WisdomDrawSquare2::ColorSquare>(false))
                if (square->GetNode()->ActiveInHierarchy()) squares.push_back(square->GetNode());
            ASSERT_FALSE(squares.empty());
            const ScreenBox sampleGrid = Around(samples), paintGrid = Around(squares);
            EXPECT_TRUE(kArea.Holds(BoxOf(task->Find(c.samplePlate)), 10.0f)) << BoxOf(task->Find(c.samplePlate));
            EXPECT_TRUE(kArea.Holds(BoxOf(task->Find(c.paintPlate)), 10.0f)) << BoxOf(task->Find(c.paintPlate));
            EXPECT_TRUE(BoxOf(task->Find(c.samplePlate)).Holds(sampleGrid)) << sampleGrid;
            EXPECT_TRUE(BoxOf(task->Find(c.paintPlate)).Holds(paintGrid)) << paintGrid;
            // The sample stands left of the paint grid; the mirror's two meet at the line, their frames touching.
            EXPECT_LE(sampleGrid.max.x, paintGrid.min.x + 2.0f) << sampleGrid << " on " << paintGrid;
            // The paint pots stand right of the grid, on their plate.
            if (Platform::Node* pots = task->Find("Pots")) {
                EXPECT_TRUE(kArea.Holds(BoxOf(pots->Find("Plate")), 10.0f)) << BoxOf(pots->Find("Plate"));
                for (auto* pot : pots->GetComponentsInChildren<WisdomDrawSquare2::ColorPalette>(false)) {
                    EXPECT_TRUE(BoxOf(pots->Find("Plate")).Holds(BoxOf(pot->GetNode()->Find("Ring")))) << BoxOf(pot->GetNode()->Find("Ring"));
                    EXPECT_GT(BoxOf(pot->GetNode()->Find("Ring")).min.x, paintGrid.max.x);
                }
            }

            ASSERT_TRUE(WisdomDrawSquareFinders::PaintSample().answer(player, task, true));
            player.Step(40);
            Shoot(*window, name + "_solved");
        }
    }
}

}  // namespace
}  // namespace MyProject
