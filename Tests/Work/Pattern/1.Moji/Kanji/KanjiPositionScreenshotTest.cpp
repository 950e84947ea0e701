// The position kanji works rendered headless at 1920 x 1080 as the device shows them, on their shipped
// rows. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at;
// each shot checks that its animals and its choices were drawn inside the screen.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionChoice.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition10/KanjiPosition10Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition11/KanjiPosition11Controller.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition4/KanjiPosition4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition6/KanjiPosition6Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition7/KanjiPosition7Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition9/KanjiPosition9Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTraceSample/KanjiTraceSampleController.h"

namespace MyProject {
namespace {

using namespace Kanji::KanjiPosition;
using KanaCoreTest::KanaCoreBoard;

// Sets the work up on its shipped row, writes the frame and checks every node drawn around its centre.
template <class TWork>
std::vector<Platform::Node*> Shot(KanaCoreBoard& board, Platform::Window& window, const char* patternId, const char* templatePath, int taskId,
                                  const std::string& file, const std::function<std::vector<Platform::Node*>(TWork&)>& shown) {
    // A plain KanaCoreBoard has no row of its own, so the row is made and attached here, as
    // KanjiPositionBoard does in its Setup.
    TestSupport::ShippedWorkRow shipped(patternId);
    TWork* work = board.Place<TWork>(templatePath);
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(taskId))));
    // Setup has ended by now, and this frame draws its result, so the back buffer read next shows
    // the finished screen.
    board.engine.Step();
    const Platform::Image shot = window.Device().ReadBackBuffer();
    // Written before the checks, so a frame that fails them can still be looked at.
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
    // Called only after setup, when the work can tell which nodes it shows. The picture is already
    // taken, so a change made in shown would not appear in it.
    std::vector<Platform::Node*> nodes = shown(*work);
    // EXPECT goes on after a failure, so one run reports each node that is not drawn. ASSERT would
    // not compile here, since the function returns a value.
    for (Platform::Node* node : nodes) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, node), 200) << file << " " << node->Name();
    // Callers check the size of this list: an empty one would pass the loop above without a single
    // check.
    return nodes;
}

// Lists the sprites of the shown animals first and then the buttons, so two animals and two places
// give four nodes.
std::vector<Platform::Node*> ChoiceNodes(const KanjiPositionChoice& choice, Platform::Node* animals) {
    std::vector<Platform::Node*> nodes;
    // A hidden animal is not drawn and would fail the check in Shot, so it is left out here and
    // shows up as a lower count instead.
    for (int i = 0; i < animals->ChildCount(); ++i)
        if (animals->GetChild(i)->ActiveSelf()) nodes.push_back(animals->GetChild(i)->Find("ScaleBase/Sprite"));
    for (KanjiRubyButton* button : choice.Choices()) nodes.push_back(button->GetNode());
    return nodes;
}

// Each shot has a window and a board of its own, so nothing of one work is left in the next one's
// frame. Every shot also fixes the number of nodes, which catches an animal or a choice that is
// not there.
TEST(KanjiPositionScreenshot, TheChoiceWorksDrawTheirAnimalsAndChoices) {
    struct Case {
        const char* file;
        int taskId;
    };
    // Task 1 asks about two animals side by side, task 2 about two one above the other.
    for (const Case& c : {Case{"kanji_position_6_side_by_side.png", 1}, Case{"kanji_position_6_stacked.png", 2}}) {
        // Declared before the board and so destroyed after it: the device is still there while the
        // board comes down.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        // The window is dereferenced below, so without one the test has to end here.
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        const auto nodes = Shot<KanjiPosition6::KanjiPosition6Controller>(
            board, *window, "kanji_position_6_1", "Work/KanjiPosition6", c.taskId, c.file, [&](KanjiPosition6::KanjiPosition6Controller& work) {
                // Task 2 is the stacked case and has its animals under Vertical; task 1 has them
                // under Horizontal.
                std::vector<Platform::Node*> shown = ChoiceNodes(work.Choice(), board.task->Find(c.taskId == 2 ? "Vertical" : "Horizontal"));
                return shown;
            });
        // Two animals and two place buttons.
        EXPECT_EQ(nodes.size(), 4u);
    }
    {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        KanaCoreBoard board;
        const auto nodes = Shot<KanjiPosition11::KanjiPosition11Controller>(
            board, *window, "kanji_position_11_1", "Work/KanjiPosition11", 1, "kanji_position_11.png",
            [&](KanjiPosition11::KanjiPosition11Controller& work) { return ChoiceNodes(work.Choice(), board.task->Find("Animals")); });
        // Three animals and three place buttons.
        EXPECT_EQ(nodes.size(), 6u);
    }
    {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        KanaCoreBoard board;
        const auto nodes = Shot<KanjiPosition10::KanjiPosition10Controller>(
            board, *window, "kanji_position_10_1", "Work/KanjiPosition10", 8, "kanji_position_10.png",
            [&](KanjiPosition10::KanjiPosition10Controller& work) {
                // ChoiceNodes takes a KanjiPositionChoice, which this work does not use for its
                // two words, so the nodes are listed by hand.
                std::vector<Platform::Node*> shown;
                // The names are fixed, so unlike in ChoiceNodes a hidden animal stays in the list
                // and has to pass the drawn check.
                for (const char* animal : {"Animals/Left", "Animals/Middle", "Animals/Right"}) shown.push_back(board.task->Find(std::string(animal) + "/ScaleBase/Sprite"));
                for (ClickableCharacterText* choice : work.Choices()) shown.push_back(choice->GetNode());
                return shown;
            });
        // Three animals and two words.
        EXPECT_EQ(nodes.size(), 5u);
    }
}

// Each node is judged by what is drawn around its centre, so the field passes only if something
// shows near its middle, not merely at its edge.
TEST(KanjiPositionScreenshot, TheTracingWorksDrawTheirAnimalsAndField) {
    {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        KanaCoreBoard board;
        const auto nodes = Shot<KanjiPosition7::KanjiPosition7Controller>(
            board, *window, "kanji_position_7_1", "Work/KanjiPosition7", 2, "kanji_position_7.png", [&](KanjiPosition7::KanjiPosition7Controller& work) {
                std::vector<Platform::Node*> shown;
                // The work's own list holds just the animals of the layout in use, so no layout
                // has to be chosen here: two sprites and the field make three nodes.
                for (SpriteButton* animal : work.Animals()) shown.push_back(animal->GetNode()->Find("ScaleBase/Sprite"));
                shown.push_back(board.task->Find("Field"));
                return shown;
            });
        EXPECT_EQ(nodes.size(), 3u);
    }
    {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        KanaCoreBoard board;
        const auto nodes = Shot<KanjiPosition9::KanjiPosition9Controller>(
            board, *window, "kanji_position_9_1", "Work/KanjiPosition9", 8, "kanji_position_9.png", [&](KanjiPosition9::KanjiPosition9Controller& work) {
                std::vector<Platform::Node*> shown;
                for (const char* animal : {"Animals/Left", "Animals/Middle", "Animals/Right"}) shown.push_back(board.task->Find(std::string(animal) + "/ScaleBase/Sprite"));
                // The word has a node of its own in this work, so the count is three animals, the
                // circle text and the field, five in all.
                shown.push_back(work.m_kanjiRubyWordText->CircleText()->GetNode());
                shown.push_back(board.task->Find("Field"));
                return shown;
            });
        EXPECT_EQ(nodes.size(), 5u);
    }
}

// These works show their task through a core, so the nodes come from below the Core node or from
// the connect core's panels and not from a list of animals.
TEST(KanjiPositionScreenshot, TheWorksOnSharedCoresDrawTheirScreens) {
    {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        KanaCoreBoard board;
        const auto nodes = Shot<Kanji::KanjiTraceSample::KanjiTraceSampleController>(
            // Task 2 traces 上 or 下, whose upright stroke crosses the field's centre.
            board, *window, "kanji_position_1_1", "Work/Common/KanjiTraceSample/KanjiTraceSample", 2, "kanji_position_1.png",
            [&](Kanji::KanjiTraceSample::KanjiTraceSampleController&) {
                // Both nodes are found by their path from the task's root and the work is not
                // asked, so renaming a node in the template breaks this shot.
                return std::vector<Platform::Node*>{board.task->Find("Core/Model/Picture"), board.task->Find("Core/Field")};
            });
        EXPECT_EQ(nodes.size(), 2u);
    }
    {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        KanaCoreBoard board;
        const auto nodes = Shot<KanjiPosition4::KanjiPosition4Controller>(
            board, *window, "kanji_position_4_1", "Work/KanjiPosition4", 3, "kanji_position_4.png", [&](KanjiPosition4::KanjiPosition4Controller& work) {
                std::vector<Platform::Node*> shown;
                // Left and right panels go into one list, so a column that is missing or only half
                // filled changes the count of four.
                for (const auto* panel : work.m_connectCore->LeftPanels()) shown.push_back(panel->GetNode());
                for (const auto& panel : work.m_connectCore->m_rightPanels) shown.push_back(panel->GetNode());
                return shown;
            });
        EXPECT_EQ(nodes.size(), 4u);
    }
}

}  // namespace
}  // namespace MyProject
