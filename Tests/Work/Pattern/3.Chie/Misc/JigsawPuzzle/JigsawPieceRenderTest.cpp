// Generated pieces drawn: laid at their places they show the whole picture with no gap, and each
// piece alone shows its tabs filled with its own part of the picture and its blanks empty.
// MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"
#include "Support/ShotFolder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/PieceComponent.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/JigsawGenerateUtil.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/JigsawParam.h"

namespace MyProject::JigsawPuzzle {
namespace {

using namespace RenderTest;

constexpr const char* kPiece = R"({"name": "Piece", "active": false, "components": [
    {"type": "MeshRenderer"}, {"type": "MeshFilter"}, {"type": "PolygonCollider2D"},
    {"type": "JigsawPuzzle::PieceComponent", "m_meshRenderer": {"node": ".", "component": "MeshRenderer"},
     "m_meshFilter": {"node": ".", "component": "MeshFilter"},
     "m_polygonCollider2D": {"node": ".", "component": "PolygonCollider2D"}, "m_range": [500, 500]}]})";

// A 300 x 200 picture that differs at every texel: red across, green up.
constexpr int kW = 300, kH = 200;
Color32 Texel(int x, int y) { return {static_cast<uint8_t>(x * 255 / (kW - 1)), static_cast<uint8_t>(y * 255 / (kH - 1)), 128, 255}; }

std::shared_ptr<Texture2D> Picture() {
    auto texture = Texture2D::Create(kW, kH);
    texture->SetFilterMode(FilterMode::Point);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) texture->SetPixel32(x, y, Texel(x, y));
    texture->Apply();
    return texture;
}

bool Near(Color32 a, Color32 b) { return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2; }

// The parent scales a picture pixel to a screen pixel and centres the picture on the screen, so picture
// texel (x, y) lands on screen pixel (x + 50, y + 50).
class JigsawPieceRender : public HeadlessRender {
protected:
    GenerateJigsawResult Generate(int column, int row) {
        MakeCamera();
        m_parent = Node::Create("Pieces");
        m_parent->SetLocalScale({0.01f, 0.01f, 1});
        Node* source = Platform::Instantiate(*Platform::Template::Parse(kPiece, "Piece"), m_parent);
        source->SetActive(false);
        m_texture = Picture();
        auto material = Material::Create();
        material->SetTexture("_MainTex", m_texture);
        const JigsawParam param(m_parent, column, row, {.stepDistance = 100, .maxCordDeviation = 0.05f, .maxTanAngleDeviation = 0.05f, .samplingStepSize = 0.1f},
                                material, *m_texture, source->GetComponent<PieceComponent>());
        return JigsawGenerateUtil::GenerateJigsaw(param);
    }

    Node* m_parent = nullptr;
    std::shared_ptr<Texture2D> m_texture;
};

TEST_F(JigsawPieceRender, PiecesInPlaceShowThePictureWithNoGap) {
    const GenerateJigsawResult result = Generate(3, 2);
    ASSERT_EQ(result.PieceComponents.size(), 6u);
    ASSERT_EQ(result.Meshes.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(result.PieceComponents[i]->MeshFilter()->sharedMesh(), result.Meshes[i]);
        EXPECT_TRUE(result.PieceComponents[i]->GetNode()->ActiveSelf());
        EXPECT_EQ(result.PieceComponents[i]->PolygonCollider2D()->pathCount(), 1);
    }
    const Image frame = Frame();
    frame.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "JigsawPieces_in_place.png").string());
    int wrong = 0;
    for (int y = 40; y < 260; ++y)
        for (int x = 40; x < 360; ++x) {
            const bool inside = x >= 50 && x < 350 && y >= 50 && y < 250;
            const Color32 expected = inside ? Texel(x - 50, y - 50) : kBlack;
            if (!Near(frame.GetPixel(x, y), expected) && wrong++ < 5) ADD_FAILURE() << PixelIs(frame, x, y, expected).message();
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(JigsawPieceRender, APieceAloneShowsItsTabsFilledAndItsBlanksEmpty) {
    const GenerateJigsawResult result = Generate(2, 2);
    ASSERT_EQ(result.PieceComponents.size(), 4u);
    for (size_t shown = 0; shown < 4; ++shown) {
        SCOPED_TRACE(testing::Message() << "piece " << shown);
        for (size_t i = 0; i < 4; ++i) result.PieceComponents[i]->GetNode()->SetActive(i == shown);
        const Image frame = Frame();
        frame.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / ("JigsawPiece_" + std::to_string(shown) + ".png")).string());
        const int cx = static_cast<int>(shown) / 2, cy = static_cast<int>(shown) % 2;
        // Both inner edges of the cell: the shared vertical and horizontal ones at the picture's middle.
        // The tab's head lies 0.6 of the tab height (a quarter of the edge) off the edge, at its middle.
        const float tabX = 0.6f * 0.25f * kW / 2, tabY = 0.6f * 0.25f * kH / 2;
        struct Probe {
            glm::vec2 inCell, outside;
        };
        const float midY = (cy + 0.5f) * kH / 2, midX = (cx + 0.5f) * kW / 2;
        const float dirX = cx == 0 ? 1.0f : -1.0f, dirY = cy == 0 ? 1.0f : -1.0f;
        for (const Probe p : {Probe{{kW / 2.0f - dirX * tabX, midY}, {kW / 2.0f + dirX * tabX, midY}},
                              Probe{{midX, kH / 2.0f - dirY * tabY}, {midX, kH / 2.0f + dirY * tabY}}}) {
            // Exactly one of the two: this piece's tab reaching out, or the neighbour's tab cut into it.
            auto drawn = [&](glm::vec2 at) {
                const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
                const Color32 got = frame.GetPixel(x + 50, y + 50);
                if (Near(got, kBlack)) return false;
                EXPECT_TRUE(Near(got, Texel(x, y))) << PixelIs(frame, x + 50, y + 50, Texel(x, y)).message();
                return true;
            };
            const bool tab = drawn(p.outside), blank = !drawn(p.inCell);
            EXPECT_NE(tab, blank) << "a tab or a blank, not both or neither";
            // Within a tab's head: filled all across its middle row, not only at one pixel.
            if (tab) {
                for (int k = -3; k <= 3; ++k)
                    EXPECT_TRUE(drawn(p.outside + (p.inCell.x == p.outside.x ? glm::vec2(k, 0) : glm::vec2(0, k))));
            }
        }
        // The cell's own middle is always the piece's.
        EXPECT_TRUE(Near(frame.GetPixel(static_cast<int>(midX) + 50, static_cast<int>(midY) + 50), Texel(static_cast<int>(midX), static_cast<int>(midY))));
    }
}

}  // namespace
}  // namespace MyProject::JigsawPuzzle
