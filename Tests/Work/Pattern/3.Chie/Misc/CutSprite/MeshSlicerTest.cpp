// Cutting meshes in two: what each half holds, the cut face, the edge cases of the plane, and a drawn cut.
#include <cmath>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Platform/Core/Ref.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/Physics/MeshCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/Common/MeshSlicer.h"

namespace MyProject::CutSprite {
namespace {

using Platform::Mesh;
using Platform::Node;

// Every warning and error while it lives.
struct Logged {
    // The callback holds this object's address, so the object must stay where it was made, neither
    // copied nor moved. Plain messages are dropped so that only warnings and errors are counted.
    Logged() {
        id = Platform::Log::Subscribe([this](const std::string& message, const std::string&, Platform::LogType type) {
            if (type == Platform::LogType::Warning || type == Platform::LogType::Error) lines.push_back(message);
        });
    }
    // Ends the subscription before the list goes away; a later message would otherwise be written
    // into a destroyed object.
    ~Logged() { Platform::Log::Unsubscribe(id); }
    // Whole messages are compared, not parts, so the expected text has to match the slicer's
    // wording to the letter.
    int Count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : lines) n += l == line ? 1 : 0;
        return n;
    }
    uint64_t id = 0;
    std::vector<std::string> lines;
};

// A node showing the mesh through its filter, with a material of its own.
Node* Target(std::shared_ptr<Mesh> mesh, std::shared_ptr<Platform::Material> material = Platform::Material::Create()) {
    Node* node = Node::Create("Target");
    node->AddComponent<Platform::MeshFilter>()->SetSharedMesh(std::move(mesh));
    node->AddComponent<Platform::MeshRenderer>()->SetMaterial(std::move(material));
    return node;
}

// The unit square round the origin in two triangles along the diagonal (0,0)-(1,1) of its UVs.
std::shared_ptr<Mesh> Square() {
    auto mesh = Mesh::Create();
    // Each corner's texture coordinate is its position plus 0.5, so where a cut corner should lie
    // on the texture can be worked out from where it is.
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// The reference belongs to the half's filter and holds only while that half lives. The half must
// have a filter with a mesh.
const Mesh& MeshOf(Node* half) { return *half->GetComponent<Platform::MeshFilter>()->sharedMesh(); }

// Gives twice the area, with the sign telling the winding: the first triangle of the square above
// gives 1, and the same corners in reverse give -1. The index t is the place of a triangle's first
// corner in the list, so it goes up in threes.
float SignedArea(const Mesh& mesh, size_t t, const std::vector<uint32_t>& tris) {
    const auto& v = mesh.vertices();
    return glm::cross(v[tris[t + 1]] - v[tris[t]], v[tris[t + 2]] - v[tris[t]]).z;
}

bool AnyNaN(const Mesh& mesh) {
    for (const glm::vec3& p : mesh.vertices())
        if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) return true;
    return false;
}

TEST(MeshSlicer, ASquareCutAcrossItsMiddleGivesTwoHalvesWithTheirHullAndCap) {
    Platform::Engine engine;
    // Two separate materials, so the check on the renderer can tell which one went to the hull and
    // which to the cut face.
    auto base = Platform::Material::Create(), sliced = Platform::Material::Create();
    Node* target = Target(Square(), base);
    // Lets the test ask after the step whether the target is gone, when its plain pointer may no
    // longer be used.
    const Platform::Ref<Node> kept(target);
    target->SetLocalPosition({2, 1, 0});
    target->SetLocalScale({2, 2, 1});  // world x 1..3, y 0..2
    // The up vector is 3 long on purpose: only its direction may matter, and the crossings must
    // still land at y 1.
    const MeshSlicer::Halves halves = MeshSlicer::Slice(target, {2, 1, 0}, {0, 3, 0}, sliced);
    ASSERT_NE(halves.upper, nullptr);
    ASSERT_NE(halves.lower, nullptr);

    for (Node* half : {halves.upper, halves.lower}) {
        const bool upper = half == halves.upper;
        SCOPED_TRACE(half->Name());
        EXPECT_EQ(half->Name(), upper ? "UpperHull" : "LowerHull");
        // The halves' nodes stay at the origin with scale 1, because the target's place and scale
        // have already gone into the corners. Copying the target's transform as well would apply
        // it twice.
        EXPECT_EQ(half->Position(), glm::vec3(0.0f));
        EXPECT_EQ(half->LocalScale(), glm::vec3(1.0f));
        const Mesh& mesh = MeshOf(half);
        ASSERT_EQ(mesh.subMeshCount(), 2);
        // Each split triangle gives one piece on one side and two on the other: 3 hull triangles a side,
        // each with vertices of its own, then the cap's centre and two corners for each of its 4 fan triangles.
        const auto& hull = mesh.GetTriangles(0);
        const auto& cap = mesh.GetTriangles(1);
        ASSERT_EQ(hull.size(), 9u);
        ASSERT_EQ(cap.size(), 12u);
        // Nine hull corners, then the cap's centre and eight rim corners, 18 in all.
        ASSERT_EQ(mesh.vertexCount(), 9 + 9);
        for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(hull[i], i);
        for (size_t t = 0; t < cap.size(); t += 3) {
            EXPECT_EQ(cap[t], 9u) << "the fan turns round the centre";
            // The rim corners follow the centre at 9 in pairs, so the third fan triangle, with t
            // at 6, starts at 9 + 1 + 2 * 2 = 14.
            EXPECT_EQ(cap[t + 1], 9u + 1 + static_cast<uint32_t>(t / 3) * 2);
        }
        for (size_t i = 0; i < 9; ++i) {
            const glm::vec3 p = mesh.vertices()[i];
            EXPECT_GE(p.x, 1.0f - 1e-5f);
            EXPECT_LE(p.x, 3.0f + 1e-5f);
            EXPECT_TRUE(upper ? p.y >= 1.0f - 1e-5f : p.y <= 1.0f + 1e-5f) << "a hull corner in world space on its own side: " << p.y;
            // The picture stays where it was on the texture: u follows x, v follows y.
            EXPECT_NEAR(mesh.uv()[i].x, (p.x - 1) / 2, 1e-5f);
            EXPECT_NEAR(mesh.uv()[i].y, p.y / 2, 1e-5f);
        }
        // The cap lies on the cut: its centre is the mean of the four crossing points (the diagonal's twice).
        EXPECT_NEAR(mesh.vertices()[9].x, 2.0f, 1e-5f);
        // The four crossings are (1, 1), (2, 1), (2, 1) and (3, 1), whose mean is (2, 1). Both
        // triangles cross the shared diagonal, so its point counts twice.
        EXPECT_NEAR(mesh.vertices()[9].y, 1.0f, 1e-5f);
        EXPECT_EQ(mesh.uv()[9], glm::vec2(0.5f, 0.5f));
        for (size_t i = 10; i < 18; ++i) EXPECT_NEAR(mesh.vertices()[i].y, 1.0f, 1e-5f);
        // Both pieces of a split triangle keep its winding (counter-clockwise seen from -z).
        for (size_t t = 0; t < hull.size(); t += 3) EXPECT_GE(SignedArea(mesh, t, hull), 0.0f);
        // Tangents and normals are kept one to a corner. If the cap's corners were added without
        // them, the lists would no longer match the vertices.
        EXPECT_EQ(mesh.tangents().size(), static_cast<size_t>(mesh.vertexCount()));
        EXPECT_EQ(mesh.normals().size(), static_cast<size_t>(mesh.vertexCount()));

        auto* renderer = half->GetComponent<Platform::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // The order follows the submeshes, hull first and cap second; swapped, the cut face would
        // wear the picture.
        EXPECT_EQ(renderer->materials(), (std::vector<std::shared_ptr<Platform::Material>>{base, sliced}));
        auto* collider = half->GetComponent<Platform::MeshCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->convex());
        // The collider shares the very mesh that is drawn, not a copy of it.
        EXPECT_EQ(collider->sharedMesh().get(), &mesh);
        EXPECT_NE(half->GetComponent<Platform::Rigidbody>(), nullptr);
    }
    // A single step does two things here: it completes the target's destruction and lets gravity
    // act on the halves.
    engine.Step();
    EXPECT_TRUE(kept.IsDestroyed()) << "the target is replaced by the halves";
    EXPECT_LT(halves.lower->Position().y, 0.0f) << "a half's rigid body falls until its owner takes it out of physics";
}

// The halves of the triangle (0,0,0) (2,0,0) (0,2,0) under planes through the world.
TEST(MeshSlicer, ThePlaneSortsCornersStrictlyAboveItUpward) {
    struct Case {
        const char* what;
        glm::vec3 position, up;
        size_t upperHull, lowerHull;  // hull triangles of each half
        bool bothWarnNaN;
    };
    // A corner counts as upper only when it is strictly above the plane. In the first row (0, 0,
    // 0) lies on the plane and so goes down, which splits the triangle into two upper pieces and a
    // lower one without area. In the third row a zero up vector puts every corner at distance 0,
    // so none is above.
    const Case cases[] = {
        {"through one corner, the other two above: a zero-area piece goes down", {0, 0, 0}, {1, 1, 0}, 2, 1, false},
        {"a corner on the plane, the rest below: no cut", {0, 2, 0}, {0, 1, 0}, 0, 1, true},
        {"a zero up vector: everything is lower", {1, 1, 0}, {0, 0, 0}, 0, 1, true},
        {"a plane that misses the mesh on its upper side", {0, -5, 0}, {0, 1, 0}, 1, 0, true},
        {"a cut through two edges", {0, 1, 0}, {0, 1, 0}, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each row, so nodes left over from one cut cannot take part in the next.
        Platform::Engine engine;
        auto mesh = Mesh::Create();
        mesh->SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
        mesh->SetUVs({{0, 0}, {1, 0}, {0, 1}});
        mesh->SetTriangles({0, 1, 2});
        Logged log;
        const MeshSlicer::Halves halves = MeshSlicer::Slice(Target(mesh), c.position, c.up, nullptr);
        ASSERT_NE(halves.upper, nullptr) << "each cap holds at least its centre";
        ASSERT_NE(halves.lower, nullptr);
        EXPECT_EQ(MeshOf(halves.upper).GetTriangles(0).size(), 3 * c.upperHull);
        EXPECT_EQ(MeshOf(halves.lower).GetTriangles(0).size(), 3 * c.lowerHull);
        EXPECT_FALSE(AnyNaN(MeshOf(halves.upper)));
        EXPECT_FALSE(AnyNaN(MeshOf(halves.lower)));
        // When the plane crosses no edge there are no points to average, so the cap's centre is
        // not a number in both halves. It is taken out of each with one warning, even for the half
        // that keeps the whole triangle.
        EXPECT_EQ(log.Count("[UpperHull] Some vertices contained NaN and were removed."), c.bothWarnNaN ? 1 : 0);
        EXPECT_EQ(log.Count("[LowerHull] Some vertices contained NaN and were removed."), c.bothWarnNaN ? 1 : 0);
        if (c.bothWarnNaN) {
            // The half that got nothing is still a node with a mesh, only an empty one, so callers
            // must look at the triangles and not for null.
            const Mesh& empty = MeshOf(c.upperHull == 0 ? halves.upper : halves.lower);
            EXPECT_EQ(empty.vertexCount(), 0) << "the far half is an empty mesh";
            EXPECT_TRUE(empty.triangles().empty());
        }
    }
}

TEST(MeshSlicer, CutCornersTakeTheirTextureCoordinateByDistanceAlongTheEdge) {
    Platform::Engine engine;
    // An edge from u 0 to u 1 over x 0..4, cut at x 1: the crossing takes u 0.25, never past the far corner.
    auto mesh = Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}});
    mesh->SetUVs({{0, 0.5f}, {1, 0.5f}, {0, 1}});
    mesh->SetTriangles({0, 1, 2});
    // The plane x = 1 faces right, so the upper half holds the corner at (4, 0). The bottom edge
    // is crossed a quarter of the way along, which gives u 1/4 and leaves v at the 0.5 both ends
    // share.
    const MeshSlicer::Halves halves = MeshSlicer::Slice(Target(mesh), {1, 0, 0}, {1, 0, 0}, nullptr);
    const Mesh& upper = MeshOf(halves.upper);
    bool seen = false;
    for (size_t i = 0; i < upper.GetTriangles(0).size(); ++i) {
        const glm::vec3 p = upper.vertices()[i];
        // The crossing is looked for by its place and not by a fixed index, so the order in which
        // the slicer writes its corners may change.
        if (std::fabs(p.x - 1) < 1e-5f && std::fabs(p.y) < 1e-5f) {
            seen = true;
            EXPECT_NEAR(upper.uv()[i].x, 0.25f, 1e-5f);
            EXPECT_NEAR(upper.uv()[i].y, 0.5f, 1e-5f);
        }
        EXPECT_LE(upper.uv()[i].x, 1.0f);
    }
    // Without this the test would pass with nothing compared if no corner were found at the
    // crossing.
    EXPECT_TRUE(seen) << "the crossing of the bottom edge is a corner of the upper half";
}

TEST(MeshSlicer, SourceTrianglesWithANotANumberCornerAreLeftOut) {
    Platform::Engine engine;
    auto mesh = Square();
    const float nan = std::nanf("");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {nan, 0, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    // The broken triangle stands between the two good ones, so leaving it out must not stop the
    // loop or lose the one after it.
    mesh->SetTriangles({0, 1, 2, 0, 4, 3, 0, 2, 3});
    const MeshSlicer::Halves halves = MeshSlicer::Slice(Target(mesh), {0, 0, 0}, {0, 1, 0}, nullptr);
    for (Node* half : {halves.upper, halves.lower}) {
        const Mesh& m = MeshOf(half);
        EXPECT_FALSE(AnyNaN(m)) << half->Name();
        EXPECT_EQ(m.GetTriangles(0).size(), 9u) << "the square's two triangles cut as without the broken one";
        EXPECT_EQ(m.GetTriangles(1).size(), 12u) << "a cap from the square's four crossings, not from a broken one";
        // Taking corners out moves the later ones up, so the indices have to be renumbered with
        // them; one left as it was could point past the end.
        for (uint32_t i : m.triangles()) EXPECT_LT(i, static_cast<uint32_t>(m.vertexCount()));
    }
}

TEST(MeshSlicer, ATargetWithoutMeshPartsIsKeptAndNothingIsMade) {
    struct Case { const char* what; bool filter, renderer, mesh; const char* error; };
    for (const Case& c : {Case{"no filter", false, true, true, "MeshSlicer: Target has no MeshFilter to slice"},
                          Case{"no renderer", true, false, true, "MeshSlicer: Target has no MeshRenderer to slice"},
                          Case{"an empty filter", true, true, false, "MeshSlicer: the MeshFilter of Target holds no mesh"}}) {
        SCOPED_TRACE(c.what);
        Platform::Engine engine;
        Node* target = Node::Create("Target");
        // In the third row the filter is there but holds no mesh, which has to be reported
        // differently from having no filter at all.
        if (c.filter) target->AddComponent<Platform::MeshFilter>()->SetSharedMesh(c.mesh ? Square() : nullptr);
        if (c.renderer) target->AddComponent<Platform::MeshRenderer>();
        const Platform::Ref<Node> kept(target);
        Logged log;
        const MeshSlicer::Halves halves = MeshSlicer::Slice(target, {0, 0, 0}, {0, 1, 0}, nullptr);
        // The step comes before the checks because destruction may wait for it; a target wrongly
        // marked for removal would still look alive without it.
        engine.Step();
        EXPECT_EQ(halves.upper, nullptr);
        EXPECT_EQ(halves.lower, nullptr);
        EXPECT_TRUE(kept);
        EXPECT_EQ(log.Count(c.error), 1);
    }
}

// A unit cube round the origin, eight shared corners.
std::shared_ptr<Mesh> Cube() {
    auto mesh = Mesh::Create();
    std::vector<glm::vec3> v;
    // The three bits of the index choose the sides in x, y and z: corner 5, binary 101, is (0.5,
    // -0.5, 0.5).
    for (int i = 0; i < 8; ++i) v.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    mesh->SetVertices(v);
    // Two triangles to a face, twelve in all. The mesh gets no texture coordinates, so the drawn
    // test also cuts a mesh without them.
    mesh->SetTriangles({0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5});
    return mesh;
}

using SlicedRendering = RenderTest::HeadlessRender;

TEST_F(SlicedRendering, TheCutFaceOfAHalfIsDrawnWithTheSlicedMaterial) {
    MakeCamera();
    // The texture has one colour throughout, so the colour drawn does not depend on texture
    // coordinates, which the cube lacks.
    auto material = [](Platform::Color32 colour) {
        auto texture = Platform::Texture2D::Create(2, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) texture->SetPixel32(x, y, colour);
        texture->Apply();
        auto m = Platform::Material::Create();
        m->SetTexture("_MainTex", texture);
        return m;
    };
    Node* cube = Target(Cube(), material(RenderTest::kRed));
    // The turn sets the square on its corner, so it reaches furthest straight up, down, left and
    // right, where the pixels below are read.
    cube->SetLocalEulerAngles({0, 0, 45});
    // The far half's cut faces the camera (at z -10): were the cap missing, the inside of the red hull would show.
    const MeshSlicer::Halves halves = MeshSlicer::Slice(cube, {0, 0, 0}, {0, 0, 1}, material(RenderTest::kGreen));
    // The near half would cover the cut face. It has to go at once and not at the next step,
    // because the frame is drawn straight after.
    Platform::DestroyImmediate(halves.lower);
    const Platform::Image frame = Frame();
    // The cut is the cube's square turned 45°: its corners 0.707 from the middle, pixel (200, 150).
    for (glm::ivec2 p : {glm::ivec2{200, 150}, {200, 215}, {200, 85}, {135, 150}, {265, 150}, {180, 190}}) {
        // The first five points are the centre and one just inside each corner, 65 pixels out. The
        // last, 20 across and 40 along, lies towards a slanted side, so a cap with a missing fan
        // triangle is more likely to be noticed.
        const Platform::Color32 c = frame.GetPixel(p.x, p.y);
        EXPECT_GT(c.g, 100) << "pixel " << p.x << "," << p.y;
        EXPECT_LT(c.r, 30) << "pixel " << p.x << "," << p.y;
    }
    // This point is 75 pixels from the middle, ten beyond the green one at (200, 215), so the
    // corner must lie between them and a cap drawn too large fails.
    EXPECT_TRUE(RenderTest::PixelIs(frame, 200, 225, RenderTest::kBlack)) << "nothing beyond the cube's corner";
}

}  // namespace
}  // namespace MyProject::CutSprite
