// A matching task as a work lays it out from the shipped templates: three pictures on the left,
// their words in another order on the right, and the dog joined to its word by a right (green) line
// drawn with a finger. The frame is written to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) to be looked at.
#include <filesystem>
#include <gtest/gtest.h>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Physics2DRaycaster.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Work/Common/Component/AreaHost.h"
#include "Tests/Work/Common/Component/ShippedWidgets.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/Panel/SpritePanel.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"

using namespace RenderTest;
using MyProject::Particle3::IPanel;
using MyProject::Particle3::SpritePanel;
using MyProject::Particle3::TextPanel;

namespace {

bool IsLineGreen(Color32 p) { return p.g > 130 && p.r < 110 && p.b < 110; }
// The line while drawn; the dots are a lighter orange.
bool IsLineOrange(Color32 p) { return p.r > 220 && p.g > 125 && p.g < 155 && p.b < 40; }

// Pixels between the two columns of panels (x 140 to 250 of 400), where only lines are drawn.
int CountBetweenColumns(const Image& image, bool (*is)(Color32)) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 140; x < 250; ++x) n += is(image.GetPixel(x, y));
    return n;
}

}  // namespace

TEST_F(HeadlessRender, AMatchingTaskShowsTheRightLineBetweenAPictureAndItsWord) {
    const WidgetTest::ShippedWidgets shipped;
    Camera* camera = MakeCamera({0, 0, -10}, Color(0.97f, 0.95f, 0.9f, 1));
    camera->GetNode()->AddComponent<Physics2DRaycaster>();
    Node::Create("EventSystem")->AddComponent<EventSystem>();
    // The task in world units as a work screen has them: the view is 14.4 x 10.8.
    camera->SetOrthographicSize(5.4f);
    WidgetTest::AreaHost host({0, 0, 14.4f, 10.8f}, camera);
    Node* board = Node::Create("Board");
    const char* pictures[] = {"common_sprite/id1", "common_sprite/id2", "common_sprite/id3"};
    const char* names[] = {"いぬ", "ねこ", "うさぎ"};
    const int wordOrder[] = {1, 2, 0};
    SpritePanel* picturePanels[3];
    TextPanel* wordPanels[3];
    for (int i = 0; i < 3; ++i) {
        const float y = 2.4f * static_cast<float>(1 - i);
        Node* left = shipped.Place("Common/Panel/SpritePanel", {-4, y}, board);
        picturePanels[i] = left->GetComponent<SpritePanel>();
        auto sprite = Platform::Resources::Load<Sprite>(pictures[i]);
        ASSERT_TRUE(sprite) << pictures[i];
        picturePanels[i]->Setup(names[i], sprite, "", nullptr);
        Node* right = shipped.Place("Common/Panel/TextPanel", {4, y}, board);
        wordPanels[i] = right->GetComponent<TextPanel>();
        wordPanels[i]->Setup(names[wordOrder[i]], "", nullptr);
    }
    Node* connectNode = shipped.Place("Common/DragConnect/DragConnect", {0, 0}, board);
    auto* connect = connectNode->GetComponent<MyProject::DragConnectComponent>();
    int rightHits = 0;
    connect->Setup<IPanel>(&host, {}, [&](IPanel* start, IPanel* end, MyProject::DragConnectComponentLine* line, bool isCorrect) -> Platform::Task<> {
        start->PlayAnswer(isCorrect);
        end->PlayAnswer(isCorrect);
        if (isCorrect) {
            line->PlayCorrect();
            ++rightHits;
        }
        co_return;
    });
    engine().Step();

    // The dog's dot to the word いぬ (the bottom right word), as a finger does it.
    const glm::vec2 from = Platform::UITestInput::ScreenPosition(picturePanels[0]->DragConnectDot()->GetNode());
    const glm::vec2 to = Platform::UITestInput::ScreenPosition(wordPanels[2]->DragConnectDot()->GetNode());
    Platform::UITestInput::Press(from, 0, 0);
    for (int i = 1; i <= 12; ++i) Platform::UITestInput::MoveTo(from + (to - from) * (static_cast<float>(i) / 12.0f), 0, i);
    Platform::UITestInput::Release(to, 0, 13);
    engine().Step(14 + 60);
    ASSERT_EQ(rightHits, 1);

    const Image shot = Frame();
    const std::filesystem::path file = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "drag_connect.png";
    shot.WritePng(file.string());

    EXPECT_GT(CountBetweenColumns(shot, IsLineGreen), 150) << "the right line stays, green";
    EXPECT_EQ(CountBetweenColumns(shot, IsLineOrange), 0) << "no unfinished line is left";
}
