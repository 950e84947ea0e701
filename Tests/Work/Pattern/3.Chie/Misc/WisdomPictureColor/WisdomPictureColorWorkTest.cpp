// The colouring work: the rows refused at load naming task and pattern, every shipped drawing with its
// cell file, and the shipped screen played in its host: the pens, paint only on the drawing, the finish
// group at its share, and shots of the drawing blank, half coloured and done.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomPictureColor/WisdomPictureColorFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/WisdomPictureColor1Controller.h"

namespace MyProject {
namespace {

using WisdomPictureColor1::WisdomPictureColor1Controller;

const Platform::Color kWhite = Platform::Color::White();
const Platform::Color kRed(0.9f, 0.2f, 0.2f, 1.0f);

TEST(WisdomPictureColorRows, ARowThatCannotBePlayedIsRefusedNamingTaskAndPattern) {
    const MasterTableObject<PictureColorPatternMaster> patterns(std::vector<PictureColorPatternMaster>{
        PictureColorPatternMaster(1, "101", kRed, kWhite, kWhite, kWhite, 0.0f),
        PictureColorPatternMaster(2, "101", kWhite, kWhite, kWhite, kWhite, 0.0f),
        PictureColorPatternMaster(3, "no_such_picture", kRed, kRed, kWhite, kWhite, 0.0f),
    });
    struct Case {
        const char* what;
        WorkTaskPatternMaster task;
        const char* fault;  // "" for a row that plays
    };
    const Case cases[] = {
        {"one pen is enough", WorkTaskPatternMaster(1, {1}), ""},
        {"no patterns", WorkTaskPatternMaster(2, {}), "Master/t: task 2: no patterns"},
        {"a pattern not in the table", WorkTaskPatternMaster(3, {1, 9}), "Master/t: task 3: Master/p pattern 9: no row"},
        {"every pen slot white", WorkTaskPatternMaster(4, {2}), "Master/t: task 4: Master/p pattern 2: every pen slot is white"},
        {"a drawing the catalogue lacks", WorkTaskPatternMaster(5, {3}), "pattern 3: no catalogue picture no_such_picture"},
    };
    for (const Case& c : cases) {
        const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{c.task});
        if (*c.fault == '\0') {
            EXPECT_NO_THROW(WisdomPictureColor1Controller::CheckRows(tasks, "Master/t", patterns, "Master/p")) << c.what;
            continue;
        }
        try {
            WisdomPictureColor1Controller::CheckRows(tasks, "Master/t", patterns, "Master/p");
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// Every drawing the shipped patterns name has its line drawing and a cell file whose cells lie on the
// drawing, enough of them for a finish share of a pen's worth at least.
TEST(WisdomPictureColorContent, EveryShippedDrawingHasItsPictureAndCellsOnIt) {
    const TestSupport::ShippedWorkRow row("wisdom_picture_color_1");
    const auto patterns = PictureColorPatternMaster::LoadTableObject(row.Row().TablePath("patterns"));
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(row.Row().TablePath("tasks"));
    EXPECT_NO_THROW(WisdomPictureColor1Controller::CheckRows(*tasks, row.Row().TablePath("tasks"), *patterns, row.Row().TablePath("patterns")));
    for (const PictureColorPatternMaster& pattern : *patterns) {
        const std::string id = pattern.CommonSpriteId();
        SCOPED_TRACE("pattern " + std::to_string(pattern.PatternId()) + ", drawing " + id);
        const auto sprite = Platform::Resources::Load<Platform::Sprite>("Sprites/picture_color_1/id" + id);
        ASSERT_TRUE(sprite);
        const auto file = Platform::Resources::Load<Platform::TextAsset>("TextAsset/picture_color_1/id" + id);
        ASSERT_TRUE(file);
        const auto cells = WisdomPictureColor1::JsonPictureColorCorrectData::FromFile(file->bytes(), id);
        // The drawing is 600 pixels square on cells of 8: 75 a side.
        ASSERT_GT(cells.Cells().size(), 400u);
        for (const glm::ivec2& c : cells.Cells()) {
            EXPECT_TRUE(c.x >= 0 && c.x < 75 && c.y >= 0 && c.y < 75) << c.x << ", " << c.y;
        }
    }
}

void Shoot(Platform::Window& window, const std::string& name) {
    const Platform::Image shot = window.Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

bool Marked(const Platform::Component* button) {
    const auto* check = button->GetNode()->GetComponentInChildren<TweenCheckmark>(true);
    return check && check->GetNode()->ActiveSelf();
}

using TestSupport::BoxOf;
using TestSupport::ScreenBox;

// The work in its host, 1920 x 1080 headless, its first task settled; the frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
class WisdomPictureColorScreen : public ::testing::Test {
protected:
    void Open(int mission, const std::string& shot) {
        Platform::Log::SetEcho(false);
        ASSERT_TRUE(player.Open(WorkId("wisdom_picture_color_1"), MissionNumber(mission))) << player.Failure();
        player.Step(60);
        task = player.TaskRoot();
        controller = WisdomPictureColorFinder::Controller(task);
        ASSERT_TRUE(controller);
        Shoot(*window, shot);
    }

    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player{TestWork::AllContents()};
    Platform::Node* task = nullptr;
    WisdomPictureColor1Controller* controller = nullptr;
};

TEST_F(WisdomPictureColorScreen, PensPaintOnlyTheDrawingAndTheFinishPopsInAtItsShare) {
    ASSERT_NO_FATAL_FAILURE(Open(1, "wisdom_picture_color_1_blank"));

    // Mission 1 gives three pens under the eraser, the first pen chosen; everything on the screen,
    // below the header, and the pens right of the drawing.
    const ScreenBox area{{0.0f, 0.0f}, {1920.0f, 880.0f}};
    const ScreenBox drawing = BoxOf(task->Find("Position/Drawing/Paper"));
    EXPECT_TRUE(area.Holds(drawing, 10.0f)) << drawing;
    ASSERT_EQ(controller->PenButtons().size(), 3u);
    EXPECT_EQ(controller->SelectedColorIndex(), 1);
    EXPECT_FALSE(Marked(controller->EraseButtonOf()));
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(Marked(controller->PenButtons()[k]), k == 0) << "pen " << k + 1;
        EXPECT_GT(BoxOf(controller->PenButtons()[k]->GetNode()->Find("Ring")).min.x, drawing.max.x);
    }
    EXPECT_FALSE(task->Find("Finish")->ActiveSelf());
    EXPECT_TRUE(area.Holds(BoxOf(task->Find("Name")), 10.0f));

    // Beside the cells nothing is painted.
    const auto off = WisdomPictureColorFinder::StrokeOffTheCells(*controller);
    ASSERT_FALSE(off.empty());
    player.DrawStrokes({off});
    player.Step(2);
    EXPECT_EQ(controller->Tilemap()->GetUsedTilesCount(), 0);

    // The chosen pen again changes nothing; another moves the mark to it.
    Platform::UITestInput::Tap(controller->PenButtons()[0]->GetNode());
    player.Step(3);
    EXPECT_EQ(controller->SelectedColorIndex(), 1);
    EXPECT_TRUE(Marked(controller->PenButtons()[0]));
    Platform::UITestInput::Tap(controller->PenButtons()[2]->GetNode());
    player.Step(20);
    EXPECT_EQ(controller->SelectedColorIndex(), 3);
    EXPECT_FALSE(Marked(controller->PenButtons()[0]));
    EXPECT_TRUE(Marked(controller->PenButtons()[2]));

    // Half the bands: paint, no finish yet.
    const auto strokes = WisdomPictureColorFinder::StrokesOverUnpainted(*controller);
    ASSERT_GT(strokes.size(), 4u);
    for (size_t i = 0; i < strokes.size() / 2; ++i) player.DrawStrokes({strokes[i]});
    player.Step(5);
    const int half = controller->Tilemap()->GetUsedTilesCount();
    EXPECT_GT(half, 0);
    EXPECT_LT(half, controller->CorrectThreshold());
    EXPECT_FALSE(controller->IsClear());
    EXPECT_FALSE(task->Find("Finish")->ActiveSelf());
    Shoot(*window, "wisdom_picture_color_1_half");

    // Every painted cell is one of the drawing's.
    int outside = 0;
    controller->Tilemap()->ForEachTile([&](const glm::ivec3& cell, const Platform::Tile&, const Platform::Color&) {
        outside += controller->CorrectPositions().contains(cell) ? 0 : 1;
    });
    EXPECT_EQ(outside, 0);

    // The rest: the finish group pops in once the share is reached, and not before.
    Platform::UITestInput::Tap(controller->PenButtons()[1]->GetNode());
    player.Step(3);
    for (const auto& stroke : WisdomPictureColorFinder::StrokesOverUnpainted(*controller)) {
        player.DrawStrokes({stroke});
        if (controller->IsClear()) break;
    }
    ASSERT_TRUE(controller->IsClear());
    EXPECT_GE(controller->Tilemap()->GetUsedTilesCount(), controller->CorrectThreshold());
    player.Step(40);
    EXPECT_TRUE(task->Find("Finish")->ActiveInHierarchy());
    const ScreenBox button = BoxOf(task->Find("Finish/ClearButton"));
    EXPECT_TRUE(area.Holds(button, 10.0f)) << button;
    EXPECT_FALSE(button.Overlaps(drawing)) << button << " on " << drawing;
    Shoot(*window, "wisdom_picture_color_1_done");

    // Pressed, the finish button keeps a face of its own (its white tint shows the picture as drawn)
    // and the next drawing follows.
    Platform::UITestInput::Tap(task->Find("Finish/ClearButton"));
    player.Step(10);
    const auto* face = task->Find("Finish/ClearButton")->GetComponent<Platform::SpriteRenderer>();
    ASSERT_TRUE(face->sprite());
    EXPECT_NE(face->sprite()->Name().find("finish_correct"), std::string::npos) << face->sprite()->Name();
    EXPECT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(2); }, 100000, "task 2")) << player.Failure();
}

// A sample while taps are blocked paints nothing and leaves the stroke's last cell where it was: the
// next sample draws its line from the cell before the blocked one.
TEST_F(WisdomPictureColorScreen, ABlockedSampleNeitherPaintsNorMovesTheStroke) {
    ASSERT_NO_FATAL_FAILURE(Open(1, "wisdom_picture_color_1_blocked"));
    // Two cells of the apple's body on row 30 (columns 11 to 63) and one twenty rows above.
    const glm::ivec3 a(20, 30, 0), blocked(40, 50, 0), c(50, 30, 0);
    for (const glm::ivec3& cell : {a, blocked, c}) ASSERT_TRUE(controller->CorrectPositions().contains(cell)) << cell.x << ", " << cell.y;
    controller->OnStarted(WisdomPictureColorFinder::ScreenOfCell(*controller, a));
    {
        auto block = TapBlocker::Block("test");
        controller->Draw(WisdomPictureColorFinder::ScreenOfCell(*controller, blocked));
    }
    EXPECT_FALSE(controller->Tilemap()->HasTile(blocked));
    controller->Draw(WisdomPictureColorFinder::ScreenOfCell(*controller, c));
    controller->EndDraw();
    for (int x = a.x; x <= c.x; ++x) EXPECT_TRUE(controller->Tilemap()->HasTile({x, 30, 0})) << "the band from a to c at " << x;
    EXPECT_FALSE(controller->Tilemap()->HasTile(blocked));
    EXPECT_FALSE(controller->Tilemap()->HasTile({45, 40, 0})) << "no line from the blocked sample";
}

// The later missions' four pens: the longest column, every button on the plate beside the drawing.
TEST_F(WisdomPictureColorScreen, FourPensAndTheEraserStandOnTheirPlate) {
    ASSERT_NO_FATAL_FAILURE(Open(10, "wisdom_picture_color_1_mission_10"));
    ASSERT_EQ(controller->PenButtons().size(), 4u);
    const ScreenBox plate = BoxOf(task->Find("Pens/Plate"));
    EXPECT_TRUE(plate.Holds(BoxOf(controller->EraseButtonOf()->GetNode()->Find("Face")))) << plate;
    for (const auto* pen : controller->PenButtons()) EXPECT_TRUE(plate.Holds(BoxOf(pen->GetNode()->Find("Ring")))) << plate;
    EXPECT_FALSE(plate.Overlaps(BoxOf(task->Find("Position/Drawing/Paper"))));
}

}  // namespace
}  // namespace MyProject
