/*
 * Feeds hand-made bars and a real Image through UIFilled and checks where the mesh is cut. The
 * helpers build a triangle stream, ModifyMesh changes it in place, and Stream reads it back for
 * comparison by vertex index. The fill amount sets a cutting line across the width, and vertices
 * beyond it are pulled back onto the line with matching texture coordinates.
 */
#include "Base/Scripts/UI/Filled/UIFilled.h"
#include <gtest/gtest.h>
#include <vector>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/UI/Image.h"

namespace MyProject {
namespace {

using Platform::UIVertex;

// A horizontal bar from x -50 to 50 cut in three quads like a sliced picture: borders of 10 units
// over a tenth of the texture each.
void AddQuad(std::vector<UIVertex>& out, float x0, float x1, float u0, float u1) {
    UIVertex bl, tl, tr, br;
    bl.position = {x0, -5, 0}; bl.uv0 = {u0, 0};
    tl.position = {x0, 5, 0}; tl.uv0 = {u0, 1};
    tr.position = {x1, 5, 0}; tr.uv0 = {u1, 1};
    br.position = {x1, -5, 0}; br.uv0 = {u1, 0};
    // Two triangles, bl-tl-tr and tr-br-bl, make six vertices per quad. The upper right corners of
    // the three quads therefore sit at indices 2, 8 and 14, which the quarter test relies on.
    for (const UIVertex& v : {bl, tl, tr, tr, br, bl}) out.push_back(v);
}

Platform::VertexHelper Bar(float width = 100) {
    std::vector<UIVertex> stream;
    // A bar without width gets no borders either, otherwise the border quads would stretch 10
    // units out from x 0.
    float h = width / 2, b = width == 0 ? 0 : 10;
    AddQuad(stream, -h, -h + b, 0.0f, 0.1f);
    AddQuad(stream, -h + b, h - b, 0.1f, 0.9f);
    AddQuad(stream, h - b, h, 0.9f, 1.0f);
    Platform::VertexHelper vh;
    vh.AddUIVertexTriangleStream(stream);
    return vh;
}

std::vector<UIVertex> Stream(const Platform::VertexHelper& vh) {
    std::vector<UIVertex> s;
    vh.GetUIVertexStream(s);
    return s;
}

class UIFilledTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    // Members are initialised in order of declaration, so the engine exists before MakeFilled
    // creates the node. Keep this line below it.
    UIFilled* filled = MakeFilled();
    static UIFilled* MakeFilled() {
        auto* node = Platform::Node::Create("Bar");
        node->AddComponent<Platform::RectTransform>();
        node->AddComponent<Platform::UI::Image>();
        return node->AddComponent<UIFilled>();
    }
};

TEST_F(UIFilledTest, FillAmountIsClamped) {
    filled->SetFillAmount(1.3f);
    EXPECT_EQ(filled->FillAmount(), 1.0f);
    filled->SetFillAmount(-0.2f);
    EXPECT_EQ(filled->FillAmount(), 0.0f);
}

TEST_F(UIFilledTest, AQuarterCutsAtTheLineWithTheTextureOfThatPlace) {
    // The line lies at -50 + 0.25 x 100 = -25.
    filled->SetFillAmount(0.25f);
    Platform::VertexHelper vh = Bar();
    filled->ModifyMesh(vh);
    std::vector<UIVertex> s = Stream(vh);
    // Three quads of six vertices: the cut moves vertices but removes none.
    ASSERT_EQ(s.size(), 18u);
    for (const UIVertex& v : s) EXPECT_LE(v.position.x, -25.0f + 1e-4f);
    // Border quad untouched; the middle quad is cropped at x -25: u = 0.1 + 0.8 x 15 / 80.
    EXPECT_FLOAT_EQ(s[0].position.x, -50);
    EXPECT_FLOAT_EQ(s[2].position.x, -40);
    EXPECT_FLOAT_EQ(s[8].position.x, -25);
    EXPECT_NEAR(s[8].uv0.x, 0.25f, 1e-5);
    EXPECT_FLOAT_EQ(s[8].uv0.y, 1.0f) << "the other axis is kept";
    EXPECT_FLOAT_EQ(s[8].position.y, 5.0f);
    EXPECT_FLOAT_EQ(s[14].position.x, -25) << "the last quad collapses onto the line";
    // The bar's left end is still reported after the cut, since filling starts there.
    EXPECT_FLOAT_EQ(filled->GetMinPosition(0), -50);
}

TEST_F(UIFilledTest, ReverseFillsFromTheHighEnd) {
    filled->SetIsReverse(true);
    filled->SetFillAmount(0.25f);
    Platform::VertexHelper vh = Bar();
    filled->ModifyMesh(vh);
    std::vector<UIVertex> s = Stream(vh);
    float lo = 1e9f, hi = -1e9f;
    for (const UIVertex& v : s) {
        lo = std::min(lo, v.position.x);
        hi = std::max(hi, v.position.x);
    }
    // In reverse the kept quarter is measured from the right end: 50 - 0.25 x 100 = 25.
    EXPECT_FLOAT_EQ(lo, 25);
    EXPECT_FLOAT_EQ(hi, 50);
}

TEST_F(UIFilledTest, FullEmptyAndZeroWidthGraphics) {
    struct Case { float amount; float width; float expectedMaxX; };
    // A full bar keeps its right end at 50, an empty one collapses onto its left end at -50, and a
    // bar of width 0 has no span to measure a fraction against, so its mesh must come back as it
    // was.
    for (const Case& c : {Case{1, 100, 50}, Case{0, 100, -50}, Case{0.3f, 0, 0}}) {
        filled->SetFillAmount(c.amount);
        Platform::VertexHelper vh = Bar(c.width);
        std::vector<UIVertex> before = Stream(vh);
        filled->ModifyMesh(vh);
        std::vector<UIVertex> after = Stream(vh);
        float hi = -1e9f;
        for (const UIVertex& v : after) hi = std::max(hi, v.position.x);
        EXPECT_FLOAT_EQ(hi, c.expectedMaxX) << c.amount << " " << c.width;
        // Positions are compared one by one just where nothing may move. The empty bar is judged
        // by its largest x alone.
        if (c.amount == 1 || c.width == 0) {
            for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].position, before[i].position);
        }
    }
}

TEST_F(UIFilledTest, TheGraphicsOwnMeshIsCutAfterAFillChange) {
    auto* rect = filled->GetNode()->Rect();
    rect->SetSizeDelta({200, 40});
    auto* image = filled->GetNode()->GetComponent<Platform::UI::Image>();
    // Asks the image for its mesh anew on each call. No engine step lies between the two calls, so
    // changing the fill amount must by itself make the image rebuild.
    auto maxX = [&] {
        std::vector<UIVertex> s;
        image->Mesh().GetUIVertexStream(s);
        float hi = -1e9f;
        for (const UIVertex& v : s) hi = std::max(hi, v.position.x);
        return hi;
    };
    float full = maxX();
    filled->SetFillAmount(0.5f);
    float half = maxX();
    // Half of the 200 units is cut away, hence 100 less at the right.
    EXPECT_NEAR(half, full - 100, 1e-3) << "the rebuilt mesh stops halfway";
}

TEST_F(UIFilledTest, EmptyListsGiveTheExtremes) {
    // Before a mesh has passed through, the search returns its starting values. They are the far
    // ends of the float range, so a first real position would replace them. The upper search needs
    // lowest(), as min() is the smallest positive normal float.
    EXPECT_EQ(filled->GetMinPosition(1), std::numeric_limits<float>::max());
    EXPECT_EQ(filled->GetMaxPosition(1), std::numeric_limits<float>::lowest());
}

}  // namespace
}  // namespace MyProject
