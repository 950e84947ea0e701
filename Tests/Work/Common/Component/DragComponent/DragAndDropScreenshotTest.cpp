// A drag-and-drop task as a work lays it out from the shipped templates: three drop areas below,
// three pieces above. The left piece has been dropped on its area, the middle one is held half way
// down with its shadow slid out, and the hint hand slides from the right piece to its area. The
// frame is written to $MYPROJECT_SCREENSHOT_DIR (else the test's data folder) to be looked at.
#include <filesystem>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Physics2DRaycaster.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragPiece.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"

using namespace RenderTest;

namespace {

// The drop area's brown frame.
bool IsFrameBrown(Color32 p) { return std::abs(p.r - 141) < 20 && std::abs(p.g - 110) < 20 && std::abs(p.b - 99) < 20; }
// The hand's yellow skin.
bool IsHandYellow(Color32 p) { return p.r > 220 && p.g > 170 && p.g < 225 && p.b < 110; }

int Count(const Image& image, bool (*is)(Color32), int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += is(image.GetPixel(x, y));
    return n;
}

}  // namespace

TEST_F(HeadlessRender, ADragAndDropTaskShowsTheDroppedHeldAndHintedPieces) {
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    Camera* camera = MakeCamera({0, 0, -10}, Color(0.97f, 0.95f, 0.9f, 1));
    camera->GetNode()->AddComponent<Physics2DRaycaster>();
    Node::Create("EventSystem")->AddComponent<EventSystem>();
    const auto work = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path() /
                      "Resources" / "Work";
    auto library = Platform::TemplateLibrary::FromFolder(work.string());

    // The task in its own units, scaled into the 4 x 3 view.
    Node* board = Node::Create("Board");
    board->SetLocalScale({0.3f, 0.3f, 1});
    const char* pictures[] = {"common_sprite/id4", "common_sprite/id9", "common_sprite/id3"};
    MyProject::DragPiece* pieces[3];
    MyProject::DropComponent* areas[3];
    for (int i = 0; i < 3; ++i) {
        const float x = 4.0f * static_cast<float>(i - 1);
        Node* area = Platform::Instantiate(*library->GetTemplate("Common/DragAndDrop/DropArea"), board);
        area->SetLocalPosition({x, -2.3f, 0});
        areas[i] = area->GetComponent<MyProject::DropComponent>();
        Node* piece = Platform::Instantiate(*library->GetTemplate("Common/DragAndDrop/DragPiece"), board);
        piece->SetLocalPosition({x, 2.3f, 0});
        pieces[i] = piece->GetComponent<MyProject::DragPiece>();
        auto sprite = Platform::Resources::Load<Sprite>(pictures[i]);
        ASSERT_TRUE(sprite) << pictures[i];
        MyProject::DropComponent* own = areas[i];
        pieces[i]->Setup(sprite, {.onIsCorrect = [own](MyProject::DropComponent* t) { return t == own; }});
        EXPECT_EQ(piece->Find("Shadow")->GetComponent<SpriteRenderer>()->sprite(), sprite) << "the shadow is the piece's own picture";
    }
    engine().Step();

    Platform::UITestInput::DragTo(pieces[0]->GetNode(), areas[0]->GetNode(), 10);
    engine().Step(12 + 31);
    ASSERT_FALSE(areas[0]->CanDrop()) << "the left piece was taken";
    const glm::vec2 held = Platform::UITestInput::ScreenPosition(pieces[1]->GetNode()) + glm::vec2(0, -70);
    Platform::UITestInput::Press(Platform::UITestInput::ScreenPosition(pieces[1]->GetNode()), 0, 0);
    Platform::UITestInput::MoveTo(held, 0, 2);
    engine().Step(20);

    // The hand comes with the task's play-in, after the pick-up that would have sent it away.
    Node* tutorialNode = Platform::Instantiate(*library->GetTemplate("Common/DragTutorial/DragTutorial"));
    tutorialNode->Find("Hand")->SetLocalScale({0.25f, 0.25f, 1});
    auto* tutorial = tutorialNode->GetComponent<MyProject::DragTutorial>();
    tutorial->Setup(pieces[2], areas[2]);
    Sorvel::MessageBroker::Send(MyProject::AfterPlayInSignal{});
    engine().Step(30 + 40);
    ASSERT_TRUE(tutorial->IsPlaying());

    const Image shot = Frame();
    const std::filesystem::path file = TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "drag_and_drop.png";
    shot.WritePng(file.string());

    // World x -2..2 maps to pixels 0..400: the columns at 1.2 units left, centre and right.
    const int third = kWidth / 3;
    EXPECT_GT(Count(shot, IsFrameBrown, third, 2 * third, 0, kHeight), 200) << "the middle area's frame is bare";
    EXPECT_GT(Count(shot, IsHandYellow, 2 * third, kWidth, 0, kHeight), 150) << "the hand shows on the right";
    EXPECT_EQ(Count(shot, IsHandYellow, 0, third, 0, kHeight), 0) << "no hand on the left";
}
