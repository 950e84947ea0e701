/*
 * Renders small scenes headlessly and checks the result by probing single pixels and the
 * renderer's counts for the last frame. A test builds a camera and its drawables, calls Frame() to
 * step the engine and read the picture back, and only then looks at the statistics, which describe
 * that frame. Quads that belong to no component come in through a QuadSource, registered with the
 * renderer by raw pointer. Probe positions follow from the fixture's scale of 100 pixels per world
 * unit, with world (0, 0) at pixel (200, 150).
 */
#include <functional>
#include <string>
#include <vector>
#include "Platform/Core/Log.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/HeadlessRenderFixture.h"

using namespace Platform;
using namespace RenderTest;

namespace {

// Draws whatever quads the test hands it, as a canvas or text system would.
struct QuadSource final : IRenderSource {
    // Either callback may stay unset. The collect methods test it first because calling an empty
    // std::function throws.
    std::function<void(DrawList&)> world;
    std::function<void(DrawList&)> overlay;
    void CollectForCamera(const Camera&, DrawList& list) override {
        if (world) world(list);
    }
    void CollectOverlay(DrawList& list) override {
        if (overlay) overlay(list);
    }
};

// Corners run bottom-left, top-left, top-right, bottom-right, and the UVs follow the same order.
// The unit depends on the caller: world units in CollectForCamera, screen pixels in
// CollectOverlay.
void AddRect(DrawList& list, const DrawItem& state, float x0, float y0, float x1, float y1, Color32 color) {
    const glm::vec3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    const glm::vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    list.AddQuad(state, corners, uvs, color);
}

// The fragment stage writes u_flat and drops v_color, so a sprite's tint cannot reach the screen.
// A pixel's colour therefore proves which material's uniform was used.
std::shared_ptr<Shader> FlatColourShader(const char* name) {
    return Shader::Create(name, Shader::SpriteVertexSource(), R"(#version 300 es
precision mediump float;
uniform vec4 u_flat;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = u_flat; }
)");
}

}  // namespace

// Only neighbours in sorted order can share a call. A B A B A B at one sorting order changes
// texture at each step and costs 6 calls; giving B order 1 sorts it into AAA BBB, which costs 2.
// One sprite with its own material in third place cuts six into runs of 2, 1 and 3, hence 3 calls.
TEST_F(HeadlessRender, RunsOfTheSameStateShareOneDrawCall) {
    auto textureA = Texture2D::Create(Image(2, 2, Color32(255, 255, 255, 255)));
    auto textureB = Texture2D::Create(Image(2, 2, Color32(255, 255, 255, 255)));
    auto material = Material::Create();
    struct Case {
        const char* label;
        // Per sprite in creation order: which texture (0 A, 1 B), sorting order, own material.
        std::vector<std::tuple<int, int, bool>> sprites;
        int drawCalls;
    };
    const Case cases[] = {
        {"one texture", {{0, 0, false}, {0, 0, false}, {0, 0, false}, {0, 0, false}, {0, 0, false}, {0, 0, false}}, 1},
        {"alternating textures", {{0, 0, false}, {1, 0, false}, {0, 0, false}, {1, 0, false}, {0, 0, false}, {1, 0, false}}, 6},
        {"sorting groups the textures", {{0, 0, false}, {1, 1, false}, {0, 0, false}, {1, 1, false}, {0, 0, false}, {1, 1, false}}, 2},
        {"a material splits the run", {{0, 0, false}, {0, 0, false}, {0, 0, true}, {0, 0, false}, {0, 0, false}, {0, 0, false}}, 3},
    };
    for (const Case& c : cases) {
        // Sprites and the camera left from the previous case would add to the item and call
        // counts, so each case starts from an empty scene.
        ClearScene();
        MakeCamera();
        int i = 0;
        for (auto [texture, order, ownMaterial] : c.sprites) {
            // Six sprites step by half a unit from x = -1.5 to x = 1.0, so the first is centred on
            // pixel 50 and the last on pixel 300, the two columns probed below.
            SpriteRenderer* r = MakeSquare("S", {-1.5f + 0.5f * i++, 0, 0}, Color::Red());
            // Replaces the sprite MakeSquare assigned. Both textures are plain white, so the
            // picture looks the same in either case and only the call count shows which was bound.
            r->SetSprite(Sprite::Create(texture == 0 ? textureA : textureB, {0.5f, 0.5f}, 8.0f));
            r->SetSortingOrder(order);
            if (ownMaterial) r->SetMaterial(material);
        }
        Image frame = Frame();
        EXPECT_EQ(renderer().LastFrame().drawCalls, c.drawCalls) << c.label;
        EXPECT_EQ(renderer().LastFrame().items, static_cast<int>(c.sprites.size())) << c.label;
        EXPECT_TRUE(PixelIs(frame, 50, 150, kRed)) << c.label << ": first sprite drawn";
        EXPECT_TRUE(PixelIs(frame, 300, 150, kRed)) << c.label << ": last sprite drawn";
    }
}

// The mask writes stencil value 1 without touching colour, and the content draws only where the
// stencil equals 1. The second frame leaves the mask out to show that the stencil is cleared
// between frames.
TEST_F(HeadlessRender, StencilMasksContentAndStartsClearEachFrame) {
    MakeCamera();
    QuadSource source;
    renderer().AddSource(&source);
    bool withMask = true;
    source.world = [&](DrawList& list) {
        DrawItem mask;
        // The mask must be drawn before the content that tests against it, so it takes sorting
        // order 0 and the content 1.
        mask.sortingOrder = 0;
        mask.colorMask = ColorWriteMask::None;
        mask.stencil = {true, 1, 0xFF, 0xFF, CompareFunction::Always, StencilOp::Replace, StencilOp::Keep, StencilOp::Keep};
        if (withMask) AddRect(list, mask, -2, -1.5f, 0, 1.5f, kBlue);  // left half of the screen
        DrawItem content;
        content.sortingOrder = 1;
        // Write mask 0x00 and Keep operations make the content read the stencil without changing
        // it.
        content.stencil = {true, 1, 0xFF, 0x00, CompareFunction::Equal, StencilOp::Keep, StencilOp::Keep, StencilOp::Keep};
        AddRect(list, content, -2, -1.5f, 2, 1.5f, kRed);
    };

    Image masked = Frame();
    EXPECT_TRUE(PixelIs(masked, 100, 150, kRed)) << "inside the mask";
    EXPECT_TRUE(PixelIs(masked, 300, 150, kBlack)) << "outside the mask";
    // The mask ends at world x = 0, which is pixel edge 200: column 199 is the last one inside and
    // 200 the first outside.
    EXPECT_TRUE(PixelIs(masked, 199, 150, kRed));
    EXPECT_TRUE(PixelIs(masked, 200, 150, kBlack));

    // The lambda captured withMask by reference, so the next collection skips the mask. The
    // content is still submitted, but a cleared stencil holds 0, fails the Equal test against 1
    // and leaves the background black.
    withMask = false;
    Image unmasked = Frame();
    EXPECT_TRUE(PixelIs(unmasked, 100, 150, kBlack)) << "last frame's stencil must not survive";
    // The source is a local and the renderer lives until TearDown, so it has to be unregistered
    // before the test returns.
    renderer().RemoveSource(&source);
}

// The overlay rectangle is given in pixels, 190..210 by 140..160, and lies on top of a red square
// that covers 150..250 by 100..200. The upper bounds are exclusive: (209, 159) is still green,
// while column 210 shows the square again.
TEST_F(HeadlessRender, OverlayDrawsInScreenPixelsOverEveryCamera) {
    MakeCamera({0, 0, -10}, Color::Blue());
    MakeSquare("Square", {0, 0, 0}, Color::Red());
    QuadSource source;
    source.overlay = [](DrawList& list) { AddRect(list, DrawItem{}, 190, 140, 210, 160, kGreen); };
    renderer().AddSource(&source);
    Image frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 190, 140, kGreen));
    EXPECT_TRUE(PixelIs(frame, 209, 159, kGreen));
    EXPECT_TRUE(PixelIs(frame, 210, 150, kRed));
    EXPECT_TRUE(PixelIs(frame, 20, 20, kBlue));
    renderer().RemoveSource(&source);
}

// Two materials share one shader but hold their own u_flat, one set as a colour and one as a
// vector. The squares at x = -1 and x = 1 land on pixels 100 and 300, and the differing uniforms
// keep them from being batched.
TEST_F(HeadlessRender, MaterialsRunTheirShaderWithTheirUniforms) {
    MakeCamera();
    auto shader = FlatColourShader("Flat");
    auto flat = Material::Create(shader);
    flat->SetColor("u_flat", Color(0, 1, 0, 1));
    auto other = Material::Create(shader);
    other->SetVector("u_flat", {1, 1, 0, 1});
    MakeSquare("A", {-1, 0, 0}, Color::Red())->SetMaterial(flat);
    MakeSquare("B", {1, 0, 0}, Color::Red())->SetMaterial(other);
    Image frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 100, 150, kGreen)) << "the shader ignores the red tint";
    EXPECT_TRUE(PixelIs(frame, 300, 150, kYellow));
    EXPECT_EQ(renderer().LastFrame().drawCalls, 2) << "one shader, two materials: two calls";
}

TEST_F(HeadlessRender, BrokenShaderFailsWithItsNameAndLogOnce) {
    // Creating the shader does not throw even though the source is invalid. The error comes out
    // when NativeProgram() needs the compiled program.
    auto broken = Shader::Create("Broken", Shader::SpriteVertexSource(), "#version 300 es\nvoid main() { nonsense; }\n");
    try {
        broken->NativeProgram();
        FAIL() << "a shader that does not compile must throw";
    } catch (const ShaderException& e) {
        std::string message = e.what();
        // The message has to carry the shader's name, the failing stage and the compiler's own
        // text, which is recognised by the bad identifier.
        EXPECT_NE(message.find("'Broken'"), std::string::npos) << message;
        EXPECT_NE(message.find("fragment"), std::string::npos) << message;
        EXPECT_NE(message.find("nonsense"), std::string::npos) << "the compiler's log is kept: " << message;
    }

    std::vector<std::string> errors;
    Log::SetEcho(false);
    // The listener writes into the local errors vector, so it must be unsubscribed before that
    // vector goes out of scope.
    uint64_t listener = Log::Subscribe([&](const std::string& m, const std::string&, LogType type) {
        if (type == LogType::Error) errors.push_back(m);
    });
    MakeCamera();
    MakeSquare("Bad", {0, 0, 0}, Color::Red())->SetMaterial(Material::Create(broken));
    // Drawing with a broken shader must not throw out of the frame loop. Several frames are run so
    // that an error repeated per frame would show up as more than one entry.
    EXPECT_NO_THROW(engine().Step(3));
    // Logging is restored before the assertions because ASSERT_EQ returns from the test when it
    // fails and would skip anything after it.
    Log::Unsubscribe(listener);
    Log::SetEcho(true);
    ASSERT_EQ(errors.size(), 1u) << "one message, not one per frame";
    EXPECT_NE(errors[0].find("Broken"), std::string::npos) << errors[0];
}

// The node at x = 1 puts the square on pixels 250..350 by 100..200. Colours are sampled at pixel
// centres, so row 100 lies 0.5% of the way up: blue is about 1 and green about 254. Row 199
// mirrors that, and row 150 is close to an even mix.
TEST_F(HeadlessRender, MeshesDrawTheirTrianglesWithVertexColours) {
    MakeCamera();
    auto mesh = Mesh::Create();
    // A square split into two triangles, green at the bottom and blue at the top.
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->SetColors({kGreen, kBlue, kBlue, kGreen});
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    Node* node = Node::Create("Mesh");
    node->SetLocalPosition({1, 0, 0});
    auto* r = node->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    Image frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 300, 100, Color32(0, 254, 1, 255), 2));
    EXPECT_TRUE(PixelIs(frame, 300, 199, Color32(0, 1, 254, 255), 2));
    EXPECT_TRUE(PixelIs(frame, 300, 150, Color32(0, 127, 128, 255), 2)) << "colours blend across the face";
    EXPECT_TRUE(PixelIs(frame, 199, 150, kBlack));
    // Bounds are in world space: the mesh's left edge at -0.5 plus the node's x of 1 gives 0.5.
    EXPECT_NEAR(r->bounds().min().x, 0.5f, 1e-5f);
    // Four vertices allow indices 0 to 3, so 4 is rejected. The next call fails because two
    // indices do not make a whole triangle.
    EXPECT_THROW(mesh->SetTriangles({0, 1, 4}), ArgumentException);
    EXPECT_THROW(mesh->SetTriangles({0, 1}), ArgumentException);
}

// The camera sits at z = -10, so the node at z = -1 is 9 units away and the one at z = 1 is 11.
// The far quad has the higher sorting order and is drawn last: without the depth test it paints
// over the near one, and with it the near one stays visible.
TEST_F(HeadlessRender, DepthTestLetsNearSolidsHideLaterFarOnes) {
    struct Case {
        bool depthTest;
        Color32 seen;
    };
    for (const Case& c : {Case{false, kBlue}, Case{true, kRed}}) {
        ClearScene();
        MakeCamera();
        auto quad = Mesh::Create();
        quad->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        quad->SetTriangles({0, 1, 2, 2, 3, 0});
        auto add = [&](const char* name, float z, Color color, int order) {
            Node* node = Node::Create(name);
            node->SetLocalPosition({0, 0, z});
            auto* r = node->AddComponent<MeshRenderer>();
            r->SetMesh(quad);
            r->SetColor(color);
            r->SetDepthTest(c.depthTest);
            r->SetSortingOrder(order);
        };
        add("Near", -1, Color::Red(), 0);  // drawn first
        add("Far", 1, Color::Blue(), 1);
        EXPECT_TRUE(PixelIs(Frame(), 200, 150, c.seen)) << "depth test " << c.depthTest;
    }
}

TEST_F(HeadlessRender, CameraDrawsIntoItsTargetTextureWhichOthersSample) {
    auto target = RenderTexture::Create(100, 100);
    Camera* offscreen = MakeCamera({0, 0, -10}, Color::Blue(), "Offscreen");
    offscreen->SetTargetTexture(target);
    // Half-height 1 makes a 2-unit view on 100 pixels, or 50 pixels per unit. The unit square
    // therefore covers pixels 25 to 74, which is why 25 is red and 24 is blue below.
    offscreen->SetOrthographicSize(1.0f);
    // Bit 8 limits this camera to layer 8, where the red square is put, so it does not draw the
    // quad that samples its own target.
    offscreen->SetCullingMask(1u << 8);
    // Lower depth comes first in camera order, so the target is filled before the screen quad
    // samples it.
    offscreen->SetDepth(-1);
    MakeSquare("Seen offscreen", {0, 0, 0}, Color::Red())->transform()->SetLayer(8);

    // The screen camera shows the target on a 2x2-unit quad at the centre.
    MakeCamera();
    auto quad = Mesh::Create();
    quad->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    quad->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    quad->SetTriangles({0, 1, 2, 2, 3, 0});
    auto* screenQuad = Node::Create("Screen quad")->AddComponent<MeshRenderer>();
    screenQuad->SetMesh(quad);
    screenQuad->SetTexture(target);

    Image screen = Frame();
    Image texture = target->ReadPixels();
    EXPECT_EQ(offscreen->pixelWidth(), 100);
    // A 1-unit square in a 2-unit view fills the middle half of the target.
    EXPECT_TRUE(PixelIs(texture, 50, 50, kRed));
    EXPECT_TRUE(PixelIs(texture, 25, 50, kRed));
    EXPECT_TRUE(PixelIs(texture, 24, 50, kBlue));
    EXPECT_TRUE(PixelIs(texture, 5, 95, kBlue));
    EXPECT_TRUE(PixelIs(screen, 200, 150, kRed)) << "the screen shows the target's middle";
    // The quad covers screen pixels 100..300 by 50..250, twice the target's size. Pixel (110, 60)
    // is 10 pixels in from its corner and samples the target near (5, 5), in the blue border.
    EXPECT_TRUE(PixelIs(screen, 110, 60, kBlue)) << "and its edge";
    EXPECT_TRUE(PixelIs(screen, 50, 150, kBlack)) << "the offscreen camera left the screen alone";
}
