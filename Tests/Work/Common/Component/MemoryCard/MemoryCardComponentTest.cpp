// The turning card: which side shows follows the card's own y angle, every frame.
#include <gtest/gtest.h>
#include "Base/Scripts/UI/TweenExtensions/TweenRotateExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Tests/Work/Common/Component/Counting/CountingTestSupport.h"
#include "Work/Scripts/Common/Common/Component/MemoryCard/MemoryCardComponent.h"

namespace MyProject {
namespace {

using Platform::Node;

class MemoryCardComponentTest : public CountingTest::CountingTest {
protected:
    // Points `card` at the newest instance, so in a loop FaceShown judges only the card made last.
    // The angle is set before any frame runs.
    Node* Card(float y) {
        Node* node = Instantiate("Common/MemoryCard/TrumpMemoryCard");
        node->SetLocalEulerAngles({0, y, 0});
        card = node->GetComponent<MemoryCardComponent>();
        return node;
    }
    // The check fails both when the two sides show together and when neither does. It does not end
    // the test, so the front's state is still returned.
    bool FaceShown() const {
        EXPECT_NE(card->FrontBase()->ActiveSelf(), card->BackBase()->ActiveSelf()) << "exactly one side shows";
        return card->FrontBase()->ActiveSelf();
    }
    MemoryCardComponent* card = nullptr;
};

TEST_F(MemoryCardComponentTest, TheFaceShowsBelowNinetyDegreesAndTheBackFromNinetyOn) {
    struct Case { float y; bool face; };
    // The limit applies to an angle from 0 up to 360: -30 counts as 330 and shows the back,
    // although it is below 90 as a plain number.
    for (const Case c : {Case{0, true}, Case{89.9f, true}, Case{90, false}, Case{180, false}, Case{-30, false}, Case{359, false}}) {
        Card(c.y);
        Frames(1);
        EXPECT_EQ(FaceShown(), c.face) << c.y;
    }
}

TEST_F(MemoryCardComponentTest, AFaceDownCardShowsItsBackFromItsFirstFrame) {
    Card(180);
    // No frame runs between here and the check, so Setup itself has to choose the side.
    card->Setup();
    EXPECT_FALSE(FaceShown());
}

TEST_F(MemoryCardComponentTest, TurningTheCardSwapsTheSideInTheFrameItCrossesNinety) {
    Node* node = Card(180);
    Frames(1);
    TweenRotateExtensionMethods::DOLocalRotateY(node, 0, 1.0f).SetEase(Platform::Ease::Linear);
    bool sawBack = false, sawFace = false;
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        const float y = node->LocalEulerAngles().y;
        // The expectation comes from the angle read after the frame, so a side that follows one
        // frame late fails at the crossing.
        const bool face = y < 90.0f;
        EXPECT_EQ(FaceShown(), face) << "frame " << i << " at " << y;
        (face ? sawFace : sawBack) = true;
    }
    EXPECT_TRUE(sawBack);
    EXPECT_TRUE(sawFace);
    EXPECT_NEAR(node->LocalEulerAngles().y, 0.0f, 0.01f);
}

TEST_F(MemoryCardComponentTest, ANewPictureChangesTheHiddenFaceOnly) {
    Card(180);
    Frames(1);
    auto sprite = Platform::Sprite::Create(Platform::Texture2D::Create(4, 4));
    card->Setup(sprite);
    EXPECT_FALSE(FaceShown());
    EXPECT_EQ(card->FrontBase()->Find("Sprite")->GetComponent<Platform::SpriteRenderer>()->sprite(), sprite);
}

TEST_F(MemoryCardComponentTest, ASideSwitchedFromOutsideIsPutBackByTheEndOfTheFrame) {
    Card(0);
    Frames(1);
    // The angle stays at 0, so a component that reacts only to a changed angle would leave the
    // wrong side showing.
    card->FrontBase()->SetActive(false);
    card->BackBase()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(FaceShown());
}

}  // namespace
}  // namespace MyProject
