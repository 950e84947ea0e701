/*
 * Draws sprites through materials made from named shaders and checks how property values change
 * single pixels, then checks the material object and its JSON form without drawing. A drawing test
 * makes a camera, gives a sprite renderer a material, takes a picture with Frame() and probes it,
 * at 100 pixels to the unit with the origin at (200, 150). Values belong to each material while
 * materials of one shader share its program, so a value left unset has to fall back to the
 * shader's default. Shaders are looked up by name, so one must be registered before a material can
 * be created from it.
 */
#include <cmath>
#include <string>
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Shader.h"
#include "Platform/Resources/ResourceErrors.h"
#include "Platform/Render/HeadlessRenderFixture.h"

using namespace Platform;
using namespace RenderTest;

namespace {

const Color32 kWhite{255, 255, 255, 255};

std::shared_ptr<Texture2D> PointTexture(Image image) {
    auto texture = Texture2D::Create(std::move(image));
    // Point filtering keeps each texel one flat colour. Linear filtering would mix neighbours, and
    // probes between two texel centres would match neither colour.
    texture->SetFilterMode(FilterMode::Point);
    return texture;
}

// Left texel red, right texel blue.
std::shared_ptr<Sprite> TwoColourSprite(TextureWrapMode wrap = TextureWrapMode::Clamp) {
    Image image(2, 1);
    image.SetPixel(0, 0, kRed);
    image.SetPixel(1, 0, kBlue);
    auto texture = PointTexture(image);
    texture->SetWrapMode(wrap);
    // Two texels at 2 pixels per unit make a sprite 1 unit wide and half a unit high. At the
    // origin it covers pixels 150 to 250 across and rows 125 to 175, with the colours meeting at
    // pixel 200.
    return Sprite::Create(texture, {0.5f, 0.5f}, 2.0f);
}

}  // namespace

TEST_F(HeadlessRender, GrayOutDesaturatesByItsAmountAndDefaultsDoNotLeakBetweenMaterials) {
    MakeCamera();
    auto full = Material::Create("MyProject/GrayOut");
    auto none = Material::Create("MyProject/GrayOut");
    none->SetFloat("_GrayAmount", 0.0f);
    auto half = Material::Create("MyProject/GrayOut");
    // Set through the numeric ID here and through the name above; both have to reach the same
    // property.
    half->SetFloat(Shader::PropertyToID("_GrayAmount"), 0.5f);
    // Drawn none first: its 0 must not stay in the shared program for the one that sets nothing.
    MakeSquare("None", {-1.5f, 0, 0}, Color(1, 0.5f, 0, 1))->SetMaterial(none);
    MakeSquare("Full", {0, 0, 0}, Color(1, 0.5f, 0, 1))->SetMaterial(full);
    MakeSquare("Half", {1.5f, 0, 0}, Color(1, 0.5f, 0, 1))->SetMaterial(half);
    Image frame = Frame();
    // Luminance of (1, 0.5, 0): 0.299 + 0.2935 = 0.5925.
    EXPECT_TRUE(PixelIs(frame, 50, 150, Color32(255, 128, 0, 255), 2)) << "amount 0: the colour stays";
    // 0.5925 * 255 is about 151. The half-grey square lies midway between that and (255, 128, 0):
    // red (255 + 151) / 2 = 203, green about 140, blue about 76.
    Color32 grey = frame.GetPixel(200, 150);
    EXPECT_NEAR(grey.r, 151, 2);
    EXPECT_NEAR(grey.g, grey.r, 1) << "r = g = b";
    EXPECT_NEAR(grey.b, grey.r, 1);
    EXPECT_TRUE(PixelIs(frame, 350, 150, Color32(203, 140, 76, 255), 2)) << "half way between";
    EXPECT_FLOAT_EQ(full->GetFloat("_GrayAmount"), 1.0f) << "unset reads the shader's default";
}

TEST_F(HeadlessRender, OutlineDrawsItsColourJustOutsideTheSpritesAlphaEdge) {
    // 16x16 texels, opaque white in 4..11: at 16 pixels per unit each texel is 6.25 screen pixels and
    // the opaque part covers screen x 175..225.
    Image image(16, 16);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) image.SetPixel(x, y, kWhite);
    // The whole sprite is 1 unit wide, pixels 150 to 250, so the four clear texels on each side
    // leave 25 pixels of room for an outline.
    auto sprite = Sprite::Create(PointTexture(image), {0.5f, 0.5f}, 16.0f);
    MakeCamera();
    SpriteRenderer* r = MakeSquare("Outlined", {0, 0, 0}, Color::White());
    r->SetSprite(sprite);
    auto outline = Material::Create("MyProject/Outline");
    outline->SetColor("_OutlineColor", Color::Green());
    // The width counts texels of the picture: 2 texels are 12.5 pixels, so the outline reaches
    // from 175 down to 162.5. Pixel 165 is inside it and 159 is not. At 4 texels it reaches 150
    // and takes in 159 too.
    outline->SetFloat("_OutlineWidth", 2.0f);

    Image plain = Frame();
    EXPECT_TRUE(PixelIs(plain, 172, 150, kBlack)) << "no outline without the material";
    r->SetMaterial(outline);
    Image frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 200, 150, kWhite)) << "the sprite itself";
    EXPECT_TRUE(PixelIs(frame, 172, 150, kGreen)) << "one texel outside, left";
    EXPECT_TRUE(PixelIs(frame, 228, 150, kGreen)) << "one texel outside, right";
    EXPECT_TRUE(PixelIs(frame, 200, 178, kGreen)) << "one texel outside, top";
    EXPECT_TRUE(PixelIs(frame, 165, 150, kGreen)) << "two texels outside";
    EXPECT_TRUE(PixelIs(frame, 159, 150, kBlack)) << "past the width";
    outline->SetFloat("_OutlineWidth", 4.0f);
    EXPECT_TRUE(PixelIs(Frame(), 159, 150, kGreen)) << "a wider outline";
}

TEST_F(HeadlessRender, WiredLinesDrawTheEdgesAndTheTargetColourButNoFlatFill) {
    // The outline test's white square: screen x 175..225, y 125..175.
    Image image(16, 16);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) image.SetPixel(x, y, kWhite);
    MakeCamera();
    SpriteRenderer* r = MakeSquare("Wired", {0, 0, 0}, Color::Green());
    r->SetSprite(Sprite::Create(PointTexture(image), {0.5f, 0.5f}, 16.0f));
    auto lines = Material::Create("MyProject/WiredLines");
    r->SetMaterial(lines);
    Image frame = Frame();
    // Pixel 178 lies in the outermost opaque texel, 175 to 181.25, so the line is drawn inside the
    // shape's edge. The probe at 172, one texel further out, stays black.
    EXPECT_TRUE(PixelIs(frame, 178, 150, kGreen)) << "the square's left edge";
    EXPECT_TRUE(PixelIs(frame, 200, 172, kGreen)) << "its top edge";
    EXPECT_TRUE(PixelIs(frame, 190, 150, kBlack)) << "the white fill stays empty";
    EXPECT_TRUE(PixelIs(frame, 172, 150, kBlack)) << "nothing outside the picture";
    lines->SetColor("_TargetColor", Color::White());
    // The picture is white there, yet the result is green: the target colour only selects pixels,
    // and the renderer's colour paints them.
    EXPECT_TRUE(PixelIs(Frame(), 190, 150, kGreen)) << "pixels of the target colour are lines too";
}

TEST_F(HeadlessRender, EffectShadersFollowTheirProperties) {
    struct Case {
        const char* label;
        const char* shader;
        // Applied to a newly created material, so properties it leaves alone keep the shader's
        // defaults.
        std::function<void(Material&)> set;
        // The renderer's own colour, separate from any colour property of the material.
        Color tint;
        Color32 left, right;  // the quad's left and right quarters
    };
    // The probes at pixels 160 and 240 sample u of about 0.1 and 0.9, and u below 0.5 is red. An
    // offset of 0.5 gives 0.6 and 1.4, both blue; a scale of 0.5 gives 0.05 and 0.45, both red. In
    // _MainTex_ST the first two numbers scale and the last two shift: 0.1 * 0.5 + 0.5 = 0.55 and
    // 0.95, both blue.
    const Case cases[] = {
        {"default sprite", "Sprites/Default", [](Material&) {}, Color::White(), kRed, kBlue},
        {"tint multiplies", "MyProject/Tint", [](Material& m) { m.SetColor("_Color", Color(0, 1, 1, 1)); }, Color::White(), kBlack, kBlue},
        {"tint default is white", "MyProject/Tint", [](Material&) {}, Color::White(), kRed, kBlue},
        {"uv offset shifts the window", "MyProject/UVTransform", [](Material& m) { m.SetVector("_UVOffset", {0.5f, 0, 0, 0}); },
         Color::White(), kBlue, kBlue},
        {"uv scale shows a part", "MyProject/UVTransform", [](Material& m) { m.SetVector("_UVScale", {0.5f, 1, 0, 0}); }, Color::White(),
         kRed, kRed},
        {"texture offset and scale in one", "MyProject/UVTransform", [](Material& m) { m.SetVector("_MainTex_ST", {0.5f, 1, 0.5f, 0}); },
         Color::White(), kBlue, kBlue},
        {"line drawing keeps the target colour in the renderer's colour", "MyProject/LineDrawing",
         [](Material& m) { m.SetColor("_TargetColor", Color::Red()); m.SetFloat("_Threshold", 0.2f); }, Color::Green(), kGreen, kBlack},
        {"arc reveal hides past the angle", "MyProject/ArcReveal", [](Material& m) { m.SetFloat("_Arc1", 180.0f); }, Color::White(), kBlack,
         kBlue},
    };
    for (const Case& c : cases) {
        ClearScene();
        MakeCamera();
        auto material = Material::Create(c.shader);
        c.set(*material);
        SpriteRenderer* r = MakeSquare("Effect", {0, 0, 0}, c.tint);
        // The default Clamp wrap matters to the offset case: u = 1.4 stays on the blue edge texel,
        // where Repeat would bring it back to 0.4, which is red.
        r->SetSprite(TwoColourSprite());
        r->SetMaterial(material);
        Image frame = Frame();
        EXPECT_TRUE(PixelIs(frame, 160, 130, c.left, 2)) << c.label << ": left";
        EXPECT_TRUE(PixelIs(frame, 240, 130, c.right, 2)) << c.label << ": right";
    }
}

TEST_F(HeadlessRender, ScrollingFollowsTheFrameClock) {
    MakeCamera();
    auto material = Material::Create("MyProject/UVTransform");
    material->SetVector("_ScrollSpeed", {0.5f, 0, 0, 0});
    SpriteRenderer* r = MakeSquare("Scroll", {0, 0, 0}, Color::White());
    // Repeat is needed because u grows past 1 as the picture scrolls; clamped, it would stay blue
    // from then on.
    r->SetSprite(TwoColourSprite(TextureWrapMode::Repeat));
    r->SetMaterial(material);
    int judged = 0;
    for (int k = 0; k < 8; ++k) {
        Image image = Frame();
        // The pixel a quarter in samples u = 0.25 + 0.5 t, repeating.
        double u = 0.25 + 0.5 * Time::time();
        // The fraction is the position within one repeat: u = 1.15 samples at 0.15, which is red.
        double f = u - std::floor(u);
        // Samples within 0.02 of a colour change, at 0, 0.5 or 1, are skipped, since a small
        // rounding difference could show either colour.
        if (std::abs(f - 0.5) > 0.02 && f > 0.02 && f < 0.98) {
            EXPECT_TRUE(PixelIs(image, 175, 150, f < 0.5 ? kRed : kBlue)) << "at " << Time::time() << " s";
            ++judged;
        }
        // At 60 frames a second, 14 frames move u by 14 / 60 * 0.5, about 0.12, so the eight
        // pictures show both colours.
        engine().Step(14);
    }
    // Keeps the test from passing on skipped samples: at most two of the eight may be left out.
    EXPECT_GE(judged, 6);
}

TEST_F(HeadlessRender, MaterialTexturesBindBesideTheMainTexture) {
    // The picture's colour, cut by a second texture's alpha.
    auto shader = Shader::Create("Test/Cutout", Shader::SpriteVertexSource(), R"(#version 300 es
precision highp float;
uniform sampler2D u_mainTexture;
uniform sampler2D _Cutout;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = texture(u_mainTexture, v_uv) * v_color * texture(_Cutout, v_uv).a; }
)");
    // Has to come before Material::Create, which throws for a name it does not find.
    Shader::Register(shader);
    Image cut(2, 1);
    // Both texels are black and differ only in alpha, so the result can depend on nothing but the
    // alpha the shader reads.
    cut.SetPixel(0, 0, Color32(0, 0, 0, 255));
    cut.SetPixel(1, 0, Color32(0, 0, 0, 0));
    auto material = Material::Create("Test/Cutout");
    material->SetTexture("_Cutout", PointTexture(cut));
    MakeCamera();
    SpriteRenderer* r = MakeSquare("Cut", {0, 0, 0}, Color::White());
    r->SetSprite(TwoColourSprite());
    r->SetMaterial(material);
    Image frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 160, 150, kRed)) << "kept";
    EXPECT_TRUE(PixelIs(frame, 240, 150, kBlack)) << "cut out by the second texture";
    EXPECT_EQ(Shader::Find("Test/Cutout"), shader);
}

TEST_F(HeadlessRender, EveryRegisteredShaderCompilesAndDraws) {
    MakeCamera();
    SpriteRenderer* r = MakeSquare("Probe", {0, 0, 0}, Color::White());
    r->SetSprite(TwoColourSprite());
    for (const std::string& name : Shader::RegisteredNames()) {
        r->SetMaterial(Material::Create(name));
        // The picture itself is not used; drawing it fills the frame statistics read next. Colours
        // differ from shader to shader, so the draw call of the single sprite is what gets
        // checked.
        Frame();
        EXPECT_EQ(renderer().LastFrame().drawCalls, 1) << name << " failed to draw";
    }
}

TEST(Material, CopiesAndNamedPropertiesWorkWithoutADevice) {
    auto source = Material::Create("MyProject/LineDrawing");
    source->SetColor("_TargetColor", Color(0.2f, 0.4f, 0.6f, 1));
    source->SetBlendMode(BlendMode::Additive);
    auto texture = Texture2D::Create(2, 2);
    source->SetTexture("_Detail", texture);
    auto copy = Material::Copy(*source);
    // Changed after copying, to show below that the copy's values are its own and the source still
    // reads 0.1.
    copy->SetFloat("_Threshold", 0.3f);
    EXPECT_EQ(copy->GetColor("_TargetColor"), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(copy->blendMode(), BlendMode::Additive);
    // The copy refers to the same texture object; the pixels are not duplicated.
    EXPECT_EQ(copy->GetTexture("_Detail"), texture.get());
    EXPECT_FLOAT_EQ(copy->GetFloat("_Threshold"), 0.3f);
    EXPECT_FLOAT_EQ(source->GetFloat("_Threshold"), 0.1f) << "the source keeps its default";
    EXPECT_TRUE(source->HasProperty("_Threshold")) << "declared by the shader";
    EXPECT_FALSE(source->HasProperty("_Nope"));
    EXPECT_EQ(Shader::PropertyToID("_Threshold"), Shader::PropertyToID("_Threshold"));
    EXPECT_NE(Shader::PropertyToID("_Threshold"), Shader::PropertyToID("_TargetColor"));
    EXPECT_EQ(Shader::PropertyName(Shader::PropertyToID("_UVOffset")), "_UVOffset");
    source->SetTexture("_Detail", nullptr);
    EXPECT_EQ(source->GetTexture("_Detail"), nullptr);
    // An unknown name is an error when creating a material, while Shader::Find answers it with
    // null.
    EXPECT_THROW(Material::Create("MyProject/NoSuchShader"), ArgumentException);
    EXPECT_EQ(Shader::Find("MyProject/NoSuchShader"), nullptr);
}

TEST(Material, FilesNameAShaderAndItsValues) {
    // The resolver is shared state, so the one it replaces is kept and put back at the end. This
    // one knows a single path; the null it returns for others drives the missing texture case
    // below.
    auto previous = SetAssetResolver([](std::string_view path, std::string_view) -> std::shared_ptr<Object> {
        if (path == "Pictures/Paper") return Texture2D::Create(4, 4);
        return nullptr;
    });
    auto m = Material::Parse(R"({
        // comments are allowed
        "shader": "MyProject/UVTransform", "blend": "Premultiplied",
        "properties": {"_UVScale": [2, 3], "_UVOffset": "#FF800040", "_Speed": 1.5},
        "textures": {"_Paper": "Pictures/Paper"}
    })", "Materials/Window.material.json");
    EXPECT_EQ(m->shader().Name(), "MyProject/UVTransform");
    EXPECT_EQ(m->blendMode(), BlendMode::Premultiplied);
    // Two numbers fill x and y, and the components not given become 0.
    EXPECT_EQ(m->GetVector("_UVScale"), glm::vec4(2, 3, 0, 0));
    // A colour string gives four bytes scaled to 0..1: 80 in hex is 128, so y is 128 / 255, and 40
    // is 64, so w is 64 / 255.
    EXPECT_NEAR(m->GetVector("_UVOffset").y, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(m->GetVector("_UVOffset").w, 64 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(m->GetFloat("_Speed"), 1.5f);
    ASSERT_NE(m->GetTexture("_Paper"), nullptr);

    struct Case {
        const char* json;
        // A fragment that the error message must contain, not the full text.
        const char* says;
    };
    const Case cases[] = {
        {R"({"shader": "Nope"})", "no shader named 'Nope'"},
        {R"({"properties": {}})", "a shader name is required"},
        {R"({"shader": "MyProject/Tint", "colour": 1})", "unknown key"},
        {R"({"shader": "MyProject/Tint", "properties": {"_Color": [1, 2, 3, 4, 5]}})", "\"_Color\""},
        {R"({"shader": "MyProject/Tint", "properties": {"_Color": "red"}})", "#RRGGBB"},
        {R"({"shader": "MyProject/Tint", "blend": "Multiply"})", "Alpha, Premultiplied"},
        {R"({"shader": "MyProject/Tint", "textures": {"_Mask": "Pictures/Missing"}})", "missing texture 'Pictures/Missing'"},
        {R"({"shader": )", "malformed JSON"},
        // A number too large for a double is the JSON library's range error, not a parse error.
        {R"({"shader": "MyProject/Tint", "properties": {"_Speed": 22E222222}})", "malformed JSON"},
        // One a double holds but a float does not would be infinity.
        {R"({"shader": "MyProject/Tint", "properties": {"_Speed": 1e300}})", "\"_Speed\""},
        {R"({"shader": "MyProject/Tint", "properties": {"_Color": [1, 1e300, 1, 1]}})", "\"_Color\""},
    };
    for (const Case& c : cases) {
        // Each broken text must throw InvalidDataException; another exception type is not caught
        // here and fails the test. The message has to name the file as well as the fault.
        try {
            Material::Parse(c.json, "Broken.material.json");
            ADD_FAILURE() << c.json << " parsed";
        } catch (const InvalidDataException& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("Broken.material.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
    SetAssetResolver(std::move(previous));
}
