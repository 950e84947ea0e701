/*
 * Cuts a picture into interlocking pieces in two stages. GeneratePieceShapes first builds every
 * cell's outline in the unit square, with a shared list of borders that lets two neighbours reuse
 * one random tab and so fit together. GenerateJigsaw then turns each outline into a pixel mesh
 * around its cell's centre, copies the template piece, places it in the solved layout and derives
 * its collider from the mesh. The piece index ties the stages together: outlines, mesh offsets and
 * layout positions all rely on the same column-by-column order.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/JigsawGenerateUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Texture.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/PieceComponent.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/JigsawParam.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/MeshFilterToPolygonCollider2D.h"

namespace MyProject::JigsawPuzzle {

using Platform::BezierPathSegment;

namespace {

// The corners of a unit cell in the order an outline walks them. Neighbouring cells walk opposite
// ways, so both walk their shared edge from the same corner and can share one curve.
constexpr std::array<glm::ivec2, 4> CWPosition{glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(1, 1), glm::ivec2(0, 1)};
constexpr std::array<glm::ivec2, 4> CCWPosition{glm::ivec2(0, 0), glm::ivec2(0, 1), glm::ivec2(1, 1), glm::ivec2(1, 0)};

// The tab: (share along the edge, height across it as a share of the tab height).
constexpr std::array<glm::vec2, 15> kTab{
    glm::vec2(0, 0),    glm::vec2(0.1f, 0),        glm::vec2(0.375f, 0),      glm::vec2(0.4f, 0),
    glm::vec2(0.45f, 1 / 6.25f), glm::vec2(0.4f, 1 / 6.25f), glm::vec2(0.4f, 0.5f), glm::vec2(0.4f, 1),
    glm::vec2(0.6f, 1), glm::vec2(0.6f, 0.5f),     glm::vec2(0.6f, 1 / 6.25f), glm::vec2(0.55f, 1 / 6.25f),
    glm::vec2(0.6f, 0), glm::vec2(0.625f, 0),      glm::vec2(1, 0)};

// Both ends must lie on the same side of the frame. In a 3 x 2 grid the edge (1, 0) to (1, 1) only
// touches the bottom with one end, so it counts as an inner edge and gets a tab.
bool OnFrame(glm::ivec2 grid, glm::ivec2 a, glm::ivec2 b) {
    return (a.x == 0 && b.x == 0) || (a.y == 0 && b.y == 0) || (a.x == grid.x && b.x == grid.x) || (a.y == grid.y && b.y == grid.y);
}

// Inverts the loop order of GeneratePieceShapes, where y runs fastest: in a 4 x 3 grid index 7 is
// column 2, row 1. Change one and the other must follow.
glm::ivec2 CellOf(glm::ivec2 grid, int index) { return {index / grid.y, index % grid.y}; }

}  // namespace

// The texture is only read for its pixel size and is not kept; the picture itself reaches the
// pieces through the material.
JigsawParam::JigsawParam(Platform::Node* parent, int column, int row, Platform::TessellationOptions option,
                         std::shared_ptr<Platform::Material> material, const Platform::Texture& texture,
                         PieceComponent* pieceComponentSource)
    : Parent(parent),
      Column(column),
      Row(row),
      Option(option),
      Material(std::move(material)),
      Size(static_cast<float>(column), static_cast<float>(row)),
      TextureSize(static_cast<float>(texture.width()), static_cast<float>(texture.height())),
      PieceComponentSource(pieceComponentSource) {}

bool JigsawGenerateUtil::TabsStayApart(int column, int row) {
    // A grid without cells has no tabs to collide, and leaving here also keeps the division below
    // away from zero.
    if (column < 1 || row < 1) return true;
    const float longest = static_cast<float>(std::max(column, row)) / static_cast<float>(std::min(column, row));
    // Two tabs facing each other take twice the reach. A 4 x 2 grid gives 2 * 0.21875 * 2 = 0.875
    // and passes; 5 x 2 gives about 1.09 and fails.
    return 2.0f * kTabReach * longest < 1.0f;
}

std::vector<BezierPathSegment> JigsawGenerateUtil::GetBorder(glm::vec2 begin, glm::vec2 end, float heightRatio) {
    const float side = Sorvel::RandomUtils::Range(2) == 0 ? 1.0f : -1.0f;
    const float height = std::sqrt((end.x - begin.x) * (end.x - begin.x) + (end.y - begin.y) * (end.y - begin.y)) * heightRatio;
    // Grid edges run along one axis, so the tab simply points along the other one. The callers'
    // edges must stay axis-aligned for this to be perpendicular.
    const glm::vec2 across = std::abs(begin.x - end.x) < 0.001f ? glm::vec2(1, 0) : glm::vec2(0, 1);
    std::array<glm::vec2, kTab.size()> p{};
    for (size_t i = 0; i < kTab.size(); ++i)
        p[i] = begin + (end - begin) * std::clamp(kTab[i].x, 0.0f, 1.0f) + side * across * (kTab[i].y * height);
    std::vector<BezierPathSegment> segments;
    // A segment holds its start and two controls, and ends where the next segment starts. The 15
    // points thus make five segments, and the last one ends at whatever the outline adds next,
    // which has to start at this edge's end corner.
    for (size_t i = 0; i < p.size(); i += 3) segments.push_back({p[i], p[i + 1], p[i + 2]});
    return segments;
}

std::vector<BezierPathSegment> JigsawGenerateUtil::GetPieceSegment(glm::ivec2 grid, int x, int y, std::vector<Border>& borders) {
    // Alternating by the parity of x + y makes neighbours agree on direction: cell (0, 0) and cell
    // (1, 0) both walk their common edge from (1, 0) to (1, 1).
    const auto& corners = (x + y) % 2 != 0 ? CCWPosition : CWPosition;
    const glm::vec2 size(grid);
    std::vector<BezierPathSegment> segments;
    for (size_t k = 0; k < corners.size(); ++k) {
        const glm::ivec2 begin = glm::ivec2(x, y) + corners[k], end = glm::ivec2(x, y) + corners[(k + 1) % corners.size()];
        const glm::vec2 from = glm::vec2(begin) / size, to = glm::vec2(end) / size;
        if (OnFrame(grid, begin, end)) {
            // Both controls on the line: it runs straight to the next edge's start.
            segments.push_back({from, to, from});
            continue;
        }
        // Begin and End are compared in walking order, so a border is found again only because
        // both cells walk it the same way. Otherwise the second cell would draw a tab of its own
        // and the pieces would not fit.
        auto border = std::find_if(borders.begin(), borders.end(), [&](const Border& b) { return b.Begin == begin && b.End == end; });
        if (border == borders.end()) {
            borders.push_back({begin, end, GetBorder(from, to, kTabHeightRatio)});
            // The push may have moved the list's storage, so the iterator is taken afresh.
            border = borders.end() - 1;
        }
        segments.insert(segments.end(), border->Segments.begin(), border->Segments.end());
    }
    return segments;
}

std::vector<std::vector<BezierPathSegment>> JigsawGenerateUtil::GeneratePieceShapes(glm::ivec2 grid, std::vector<Border>& borders) {
    std::vector<std::vector<BezierPathSegment>> shapes;
    if (grid.x < 1 || grid.y < 1) return shapes;
    shapes.reserve(static_cast<size_t>(grid.x) * static_cast<size_t>(grid.y));
    // Four borders per cell is more than the grid can need: 4 x 3 cells have 17 inner edges
    // against 48 reserved.
    borders.reserve(borders.size() + 4 * shapes.capacity());
    for (int x = 0; x < grid.x; ++x)
        for (int y = 0; y < grid.y; ++y) shapes.push_back(GetPieceSegment(grid, x, y, borders));
    return shapes;
}

std::shared_ptr<Platform::Mesh> JigsawGenerateUtil::GenerateMesh(const std::vector<BezierPathSegment>& outline,
                                                                 const Platform::TessellationOptions& option, glm::ivec2 grid,
                                                                 glm::vec2 textureSize, int index) {
    const Platform::TessellatedShape shape = Platform::TessellateContour(outline, option);
    const glm::vec2 cell = textureSize / glm::vec2(grid);
    // The cell's centre in picture pixels. For a 400 x 300 picture cut 4 x 3, index 7 gives (250,
    // 150), so the outline point at pixel (200, 100) becomes the vertex (-50, -50). Tabs reach
    // beyond the cell's half size.
    const glm::vec2 origin = cell * glm::vec2(CellOf(grid, index)) + cell * 0.5f;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    vertices.reserve(shape.vertices.size());
    uv.reserve(shape.vertices.size());
    for (const glm::vec2& v : shape.vertices) {
        // Picture space is texture space: the point's place in the picture is its texture coordinate.
        uv.push_back(v);
        vertices.emplace_back(v * textureSize - origin, 0.0f);
    }
    auto mesh = Platform::Mesh::Create();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(shape.indices);
    // No normals: a lit mesh would shade the flat picture.
    mesh->RecalculateTangents();
    return mesh;
}

glm::vec2 JigsawGenerateUtil::GetLayoutPosition(glm::ivec2 grid, glm::vec2 textureSize, int index) {
    const glm::vec2 cell = textureSize / glm::vec2(grid);
    // The same cell centre as in GenerateMesh, shifted by half the picture: with a 400 x 300
    // picture cut 4 x 3, index 7 lands at (50, 0). A mesh placed here shows its part of the
    // picture exactly where it belongs.
    return cell * 0.5f + cell * glm::vec2(CellOf(grid, index)) - glm::vec2(grid) * cell * 0.5f;
}

GenerateJigsawResult JigsawGenerateUtil::GenerateJigsaw(const JigsawParam& param) {
    const glm::ivec2 grid(param.Column, param.Row);
    std::vector<Border> borders;
    const auto shapes = GeneratePieceShapes(grid, borders);
    GenerateJigsawResult result;
    // The three result lists grow together, so one index names a piece, its mesh and its solved
    // position.
    for (size_t i = 0; i < shapes.size(); ++i) {
        const int index = static_cast<int>(i);
        PieceComponent* piece = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(param.PieceComponentSource, param.Parent);
        auto mesh = GenerateMesh(shapes[i], param.Option, grid, param.TextureSize, index);
        result.Meshes.push_back(mesh);
        piece->MeshRenderer()->SetMaterial(param.Material);
        piece->MeshFilter()->SetSharedMesh(mesh);
        const glm::vec2 at = GetLayoutPosition(grid, param.TextureSize, index);
        piece->SetLocalPosition(glm::vec3(at, 0.0f));
        result.PieceComponents.push_back(piece);
        result.PieceLayoutPositions.push_back(at);
        // Must follow SetSharedMesh, because the outline is read back from the filter's mesh.
        MeshFilterToPolygonCollider2D::Update(piece->MeshFilter(), piece->PolygonCollider2D());
    }
    return result;
}

}  // namespace MyProject::JigsawPuzzle
