/*
 * Hands category colour rows to the image parts of one header and reads the colours back from the
 * child images. The header is parsed from a string in this file, so its node names and component
 * order are fixed here. The parts share a base type, which lets one query on the header node fetch
 * them together. They are then set up one by one, as a group with one shared row, or as a group
 * with a row per part, where the component order decides who gets which row.
 */
#include "Base/Scripts/UI/WorkCategoryColorImage/ColorHeaderImage.h"
#include <gtest/gtest.h>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

using Platform::Color;

// One header with every kind of category colour image, each on its own graphic.
constexpr const char* kHeader = R"({"name": "Header", "components": [{"type": "RectTransform"},
    {"type": "ColorHeaderImage", "m_frontImage": {"node": "Front"}, "m_backImage": {"node": "Back"}},
    {"type": "WorkCategoryColorImage", "m_graphic": {"node": "Main"}},
    {"type": "WorkCategoryHeaderShadowColorImage", "m_graphic": {"node": "Shadow"}},
    {"type": "ColorBackgroundImage", "m_image": {"node": "Background"}}],
  "children": [
    {"name": "Back", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Front", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Main", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Shadow", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Background", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

using CategoryColorTest = Testing::UITestCanvas;

// Reads the Image on the child, not the part on the header, so a part wired to the wrong graphic
// shows up as a wrong colour.
Color ColorOf(Platform::Node* root, const char* child) { return root->Find(child)->GetComponent<Platform::UI::Image>()->color(); }

TEST_F(CategoryColorTest, EveryImageTakesItsColourAndALaterRowReplacesIt) {
    auto t = Platform::Template::Parse(kHeader, "header");
    Platform::Node* header = Platform::Instantiate(*t, canvas);
    // After the id come the main, header shadow and background colours. They differ within a row
    // and between the rows, so a mixed-up accessor or a stale colour can't pass.
    const WorkCategoryColorMaster moji("moji", Color(1, 0.5f, 0.5f, 1), Color(0.6f, 0.2f, 0.2f, 0.5f), Color(1, 0.9f, 0.9f, 1));
    const WorkCategoryColorMaster kazu("kazu", Color(0.4f, 0.8f, 0.9f, 1), Color(0.1f, 0.4f, 0.5f, 1), Color(0.9f, 1, 1, 1));

    // The second pass runs on the same header: the kazu row must overwrite what the moji row left
    // behind.
    for (const WorkCategoryColorMaster* row : {&moji, &kazu}) {
        // The query by base type finds the four parts, though each is of a different class.
        for (auto* part : header->GetComponents<WorkCategoryColorImageBase>()) part->Setup(*row);
        EXPECT_EQ(ColorOf(header, "Front"), row->Color()) << row->WorkCategoryColorId();
        EXPECT_EQ(ColorOf(header, "Back"), row->HeaderShadowColor());
        EXPECT_EQ(ColorOf(header, "Main"), row->Color());
        EXPECT_EQ(ColorOf(header, "Shadow"), row->HeaderShadowColor());
        EXPECT_EQ(ColorOf(header, "Background"), row->BackgroundColor());
    }
    // The kazu row left the back image at alpha 1, so reading 0.5 afterwards proves that alpha is
    // written along with the colour. Front stays at 1 because the main colour here is opaque.
    const WorkCategoryColorMaster halfShadow("half", Color(1, 0, 0, 1), Color(0, 0, 1, 0.5f), Color(1, 1, 1, 1));
    header->GetComponent<ColorHeaderImage>()->Setup(halfShadow);
    EXPECT_EQ(ColorOf(header, "Front").a, 1.0f);
    EXPECT_EQ(ColorOf(header, "Back").a, 0.5f) << "alpha is replaced too";
}

TEST_F(CategoryColorTest, AGroupIsSetUpThroughTheSetupContract) {
    auto t = Platform::Template::Parse(kHeader, "header");
    Platform::Node* header = Platform::Instantiate(*t, canvas);
    const WorkCategoryColorMaster moji("moji", Color(1, 0.5f, 0.5f, 1), Color(0.6f, 0.2f, 0.2f, 0.5f), Color(1, 0.9f, 0.9f, 1));
    const WorkCategoryColorMaster kazu("kazu", Color(0.4f, 0.8f, 0.9f, 1), Color(0.1f, 0.4f, 0.5f, 1), Color(0.9f, 1, 1, 1));
    std::vector<WorkCategoryColorImageBase*> parts = header->GetComponents<WorkCategoryColorImageBase>();
    // Stops the test here if a part is missing, since the later call passes exactly four rows to
    // match by index.
    ASSERT_EQ(parts.size(), 4u);

    // One row for the whole group: each part picks its own colour from it.
    ISetup1ExtensionMethods::Setup(parts, moji);
    EXPECT_EQ(ColorOf(header, "Front"), moji.Color());
    EXPECT_EQ(ColorOf(header, "Back"), moji.HeaderShadowColor());
    EXPECT_EQ(ColorOf(header, "Background"), moji.BackgroundColor());

    // One row per piece, by index (the components' order on the node).
    ISetup1ExtensionMethods::Setup(parts, std::vector<WorkCategoryColorMaster>{kazu, moji, kazu, kazu});
    // The parts sit at index 0 header, 1 main, 2 shadow and 3 background. Only index 1 gets moji,
    // so a shift by one place would give Main the kazu colour and fail.
    EXPECT_EQ(ColorOf(header, "Front"), kazu.Color());
    EXPECT_EQ(ColorOf(header, "Main"), moji.Color());
    EXPECT_EQ(ColorOf(header, "Shadow"), kazu.HeaderShadowColor());
    EXPECT_EQ(ColorOf(header, "Background"), kazu.BackgroundColor());
}

}  // namespace
}  // namespace MyProject
