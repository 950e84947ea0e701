// A page picture whose rectangle follows its height, and its lower offset.
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/BackgroundImage.h"
#include <gtest/gtest.h>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Texture2D.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject::ThemeWorkStageSelect {
namespace {

constexpr const char* kPicture = R"({"name": "Picture", "components": [
    {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 0], "m_pivot": [0.5, 0], "m_sizeDelta": [0, 100]},
    {"type": "Image", "m_pixelsPerUnitMultiplier": 2},
    {"type": "ThemeWorkStageSelectBackgroundImage", "m_rectTransform": {"node": "", "component": "RectTransform"},
     "m_image": {"node": "", "component": "Image"}, "m_isChangeHeight": %s}]})";

class BackgroundImageTest : public Testing::UITestCanvas {
protected:
    Platform::Node* Make(bool isChangeHeight) {
        char json[1024];
        std::snprintf(json, sizeof json, kPicture, isChangeHeight ? "true" : "false");
        return Platform::Instantiate(*Platform::Template::Parse(json, "picture"), canvas);
    }
};

TEST_F(BackgroundImageTest, TheHeightFollowsThePictureOnlyWhereAskedAndTheBottomMovesAlone) {
    for (bool isChangeHeight : {false, true}) {
        SCOPED_TRACE(isChangeHeight);
        Platform::Node* node = Make(isChangeHeight);
        auto* picture = node->GetComponent<BackgroundImage>();
        ASSERT_NE(picture, nullptr);
        picture->Setup(Platform::Sprite::Create(Platform::Texture2D::Create(8, 512)));
        EXPECT_TRUE(node->GetComponent<Platform::UI::Image>()->Enabled());
        // 512 texels at a multiplier of 2: one less than 256.
        EXPECT_FLOAT_EQ(node->Rect()->sizeDelta().y, isChangeHeight ? 255.0f : 100.0f);
        const float top = node->Rect()->offsetMax().y;
        picture->SetBottom(-2.0f);
        EXPECT_FLOAT_EQ(node->Rect()->offsetMin().y, -2.0f);
        EXPECT_FLOAT_EQ(node->Rect()->offsetMax().y, top) << "the top stays";
        picture->Setup(nullptr);
        EXPECT_FALSE(node->GetComponent<Platform::UI::Image>()->Enabled()) << "no picture, nothing drawn";
    }
}

// A picture fitted to the height is drawn as high as its rectangle at one scale both ways, also after the
// rectangle changes shape (a window turned upright), so it is never stretched.
TEST_F(BackgroundImageTest, AFittedPictureIsAsHighAsItsRectangleAtEveryShape) {
    constexpr const char* kFitted = R"({"name": "Sky", "components": [
        {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
        {"type": "Image", "m_type": 2},
        {"type": "ThemeWorkStageSelectBackgroundImage", "m_rectTransform": {"node": "", "component": "RectTransform"},
         "m_image": {"node": "", "component": "Image"}, "m_isFitHeight": true}]})";
    Platform::Node* node = Platform::Instantiate(*Platform::Template::Parse(kFitted, "sky"), canvas);
    auto* image = node->GetComponent<Platform::UI::Image>();
    node->GetComponent<BackgroundImage>()->Setup(Platform::Sprite::Create(Platform::Texture2D::Create(64, 32)));
    for (glm::ivec2 screen : {glm::ivec2{400, 300}, glm::ivec2{120, 480}, glm::ivec2{900, 100}}) {
        SCOPED_TRACE(screen.x);
        Platform::Screen::SetSize(screen.x, screen.y);
        // The canvas takes the new size as the frame ends; the picture follows in the next.
        Step(2);
        ASSERT_FLOAT_EQ(node->Rect()->rect().height, canvas->Rect()->rect().height);
        ASSERT_GT(node->Rect()->rect().height, 0.0f);
        const float height = node->Rect()->rect().height;
        EXPECT_NEAR(image->sprite()->rect().height / image->pixelsPerUnit(), height, 1e-3f * height) << "as high as the rectangle";
    }
}

}  // namespace
}  // namespace MyProject::ThemeWorkStageSelect
