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

}  // namespace
}  // namespace MyProject::ThemeWorkStageSelect
