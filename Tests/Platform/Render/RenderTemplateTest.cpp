/*
 * Checks that render components survive the trip from template text to live nodes, pixels and back
 * to text. A scoped asset resolver stands in for the asset store: parsing asks it for sprites and
 * materials by path, so it has to be installed before a template is parsed. The drawn frame is
 * then compared with positions worked out from the template's numbers, and the components with its
 * fields. Further tests cover the type registry that names those fields, the errors for bad
 * templates, and a texture repainted between frames.
 */
#include <string>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteMask.h"
#include "Platform/Render/TrailRenderer.h"
#include "Platform/Render/HeadlessRenderFixture.h"

using namespace Platform;
using namespace RenderTest;

namespace {

// Serves a red picture at "Pictures/Box" and a grey-out material at "Materials/Gray".
class RenderAssets {
public:
    // Installs the resolver and keeps the one it replaces. The lambda captures this, so the object
    // must stay in place for as long as its resolver is installed.
    RenderAssets() {
        m_previous = SetAssetResolver([this](std::string_view path, std::string_view type) -> std::shared_ptr<Object> {
            // Logged before any match, so requests that end in null are recorded as well, in the
            // form "Materials/Gray as Material".
            asked.emplace_back(std::string(path) + " as " + std::string(type));
            // Path and type must both match. The picture is 4 texels at 4 per unit, so one unit
            // square unless a size is given.
            if (path == "Pictures/Box" && type == "Sprite")
                return Sprite::Create(Texture2D::Create(Image(4, 4, Color32(255, 0, 0, 255))), {0.5f, 0.5f}, 4.0f);
            if (path == "Materials/Gray" && type == "Material")
                return Material::Parse(R"({"shader": "MyProject/GrayOut", "properties": {"_GrayAmount": 1}})", "Materials/Gray.material.json");
            // Null means there is no such asset; the test of the missing sprite relies on it.
            return nullptr;
        });
    }
    // Puts the earlier resolver back, so later tests are not served these assets.
    ~RenderAssets() { SetAssetResolver(std::move(m_previous)); }
    std::vector<std::string> asked;

private:
    AssetResolver m_previous;
};

constexpr const char* kScene = R"({
  "name": "Stage",
  "children": [
    { "name": "Camera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "m_orthographicSize": 1.5, "m_background": [0, 0, 0, 1] } ] },
    { "name": "Box", "position": [-1, 0.5, 0],
      "components": [ { "type": "SpriteRenderer", "m_sprite": "Pictures/Box", "m_drawMode": "Sliced", "m_size": [1.5, 0.5],
                        "m_sortingOrder": 3 } ] },
    { "name": "Gray", "position": [1, 0.5, 0],
      "components": [ { "type": "SpriteRenderer", "m_sprite": "Pictures/Box", "m_material": "Materials/Gray" } ] },
    { "name": "Line",
      "components": [ { "type": "LineRenderer", "m_positions": [[-2, -1, 0], [2, -1, 0]], "m_startWidth": 0.2, "m_endWidth": 0.2,
                        "m_startColor": [0, 0, 1, 1], "m_endColor": [0, 0, 1, 1], "m_maskInteraction": "VisibleOutsideMask" } ] },
    { "name": "Mask", "position": [1.5, -1, 0],
      "components": [ { "type": "SpriteMask", "m_sprite": "Pictures/Box", "m_alphaCutoff": 0.25 } ] },
    { "name": "Group", "components": [ { "type": "SortingGroup", "m_sortingLayerName": "Default", "m_sortingOrder": 2 } ] },
    { "name": "Sparks", "position": [0, -0.5, 0],
      "components": [ { "type": "ParticleSystem", "m_useAutoRandomSeed": false, "m_randomSeed": 3, "m_rateOverTime": 0,
                        "m_bursts": [ { "time": 0, "count": 5 } ], "m_startLifetime": { "min": 1, "max": 2 },
                        "m_startSize": { "min": 0.02, "max": 0.02 }, "m_shapeRadius": 0.01,
                        "m_shapeType": "Circle", "m_simulationSpace": "World", "m_particleTexture": "Star" } ] },
    { "name": "Trail", "components": [ { "type": "TrailRenderer", "m_time": 0.3, "m_emitting": false } ] }
  ]
})";

}  // namespace

TEST_F(HeadlessRender, TemplateWithRenderComponentsInstantiatesAndDraws) {
    RenderAssets assets;
    auto t = Template::Parse(kScene, "Stage.template.json");
    Node* root = Instantiate(*t);
    Image frame = Frame();
    // The sliced box: 1.5 x 0.5 units around (-1, 0.5), i.e. pixels 25..175 x 175..225.
    EXPECT_TRUE(PixelIs(frame, 30, 200, kRed));
    // Near the right end and close to the lower edge, so both the width and the height of m_size
    // matter.
    EXPECT_TRUE(PixelIs(frame, 170, 180, kRed));
    EXPECT_TRUE(PixelIs(frame, 20, 200, kBlack));
    // The centre of the node at (1, 0.5). The picture is pure red, and 0.299 * 255 is about 76,
    // the usual brightness weight of red; green rising from 0 to the same value shows it is grey.
    Color32 grey = frame.GetPixel(300, 200);
    EXPECT_NEAR(grey.r, 76, 2) << "through the grey-out material";
    EXPECT_NEAR(grey.g, 76, 2);
    EXPECT_TRUE(PixelIs(frame, 100, 50, kBlue)) << "the line";
    EXPECT_TRUE(PixelIs(frame, 350, 50, kBlack)) << "the line is masked out under the mask";

    auto* box = root->Find("Box")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(box->drawMode(), SpriteDrawMode::Sliced);
    EXPECT_EQ(box->sortingOrder(), 3);
    // Exact comparison is fine here, as 0.25 has an exact float value.
    EXPECT_EQ(root->Find("Mask")->GetComponent<SpriteMask>()->alphaCutoff(), 0.25f);
    EXPECT_EQ(root->Find("Group")->GetComponent<SortingGroup>()->sortingOrder(), 2);
    auto* sparks = root->Find("Sparks")->GetComponent<ParticleSystem>();
    // An assertion, because the next line indexes the first burst.
    ASSERT_EQ(sparks->bursts().size(), 1u);
    EXPECT_EQ(sparks->bursts()[0].count, 5);
    EXPECT_EQ(sparks->startLifetime().max, 2.0f);
    // The rate is 0 and the shortest lifetime is 1, so after a single frame the count is exactly
    // the burst's 5.
    EXPECT_EQ(sparks->particleCount(), 5) << "played on awake with its burst";
    EXPECT_EQ(sparks->shapeType(), ParticleSystemShapeType::Circle);
    EXPECT_FALSE(root->Find("Trail")->GetComponent<TrailRenderer>()->emitting());
    EXPECT_NE(std::find(assets.asked.begin(), assets.asked.end(), "Materials/Gray as Material"), assets.asked.end());

    // A copy goes through the same description: assets by path, values as they are now.
    box->SetColor(Color(0.5f, 1, 1, 1));
    // Taken after the tint was changed on the live component, so the copy has to carry the current
    // value and not the template's.
    Node* copy = Instantiate(root->Find("Box"));
    // Moves the copy to pixel rows 100..150, clear of the original at 175..225, so the sample
    // below can only hit the copy.
    copy->SetLocalPosition({-1, -0.25f, 0});
    Image again = Frame();
    // The red texel times the tint: 255 * 0.5 = 127.5, which rounds to 128. Green and blue stay 0
    // although their tint is 1.
    EXPECT_TRUE(PixelIs(again, 100, 125, Color32(128, 0, 0, 255))) << "the copied sliced box, with the colour it had";
    // Written back as text, the sprite has to appear as its path and the draw mode as its name,
    // the forms the parser reads.
    std::string json = ToTemplateJson(root);
    EXPECT_NE(json.find("\"Pictures/Box\""), std::string::npos);
    EXPECT_NE(json.find("\"Sliced\""), std::string::npos);
}

// Templates reach fields by these names, so renaming one breaks saved text. Only the listed names
// are required; a type may have more.
TEST(RenderTypes, EveryRenderComponentIsRegisteredWithItsFields) {
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {"Camera", {"m_orthographicSize", "m_background", "m_clearFlags", "m_cullingMask", "m_rect"}},
        {"SpriteRenderer", {"m_sortingLayerName", "m_sortingOrder", "m_material", "m_maskInteraction", "m_sprite", "m_color", "m_drawMode", "m_size"}},
        {"MeshRenderer", {"m_material", "m_texture", "m_color", "m_depthTest"}},
        {"SpriteMask", {"m_sprite", "m_alphaCutoff", "m_isCustomRangeActive", "m_frontSortingOrder", "m_backSortingOrder"}},
        {"LineRenderer", {"m_positions", "m_useWorldSpace", "m_loop", "m_startWidth", "m_endWidth", "m_startColor", "m_endColor"}},
        {"TrailRenderer", {"m_time", "m_minVertexDistance", "m_emitting", "m_startWidth", "m_endColor"}},
        {"SortingGroup", {"m_sortingLayerName", "m_sortingOrder"}},
        {"ParticleSystem", {"m_duration", "m_looping", "m_startLifetime", "m_startSpeed", "m_startSize", "m_startRotation", "m_startColor",
                            "m_gravityModifier", "m_simulationSpace", "m_maxParticles", "m_randomSeed", "m_rateOverTime", "m_bursts",
                            "m_shapeType", "m_colorOverLifetimeEnd", "m_sizeOverLifetimeEnd", "m_sprite"}},
    };
    for (const Case& c : cases) {
        const TypeInfo* info = TypeRegistry::Find(c.type);
        // Stops here on an unknown type, since info is dereferenced next; a missing field only
        // adds a failure, and the rest are still checked.
        ASSERT_NE(info, nullptr) << c.type;
        std::vector<std::string> names = TypeRegistry::FieldNames(*info);
        for (const char* f : c.fields) EXPECT_NE(std::find(names.begin(), names.end(), f), names.end()) << c.type << " lacks " << f;
    }
}

TEST(RenderTypes, TemplateErrorsNameTheMissingAsset) {
    RenderAssets assets;
    // Caught by hand because the message itself is checked: it has to name the path that could not
    // be found. Parsing without an error reaches ADD_FAILURE.
    try {
        Template::Parse(R"({"components": [{"type": "SpriteRenderer", "m_sprite": "Pictures/Nope"}]})", "Broken.template.json");
        ADD_FAILURE() << "a missing sprite parsed";
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("Pictures/Nope"), std::string::npos) << e.what();
    }
    // An enum name that doesn't exist is refused with the same exception type, with no asset
    // involved.
    EXPECT_THROW(Template::Parse(R"({"components": [{"type": "SpriteRenderer", "m_drawMode": "Stretched"}]})", "Broken.template.json"),
                 TemplateError);
}

TEST_F(HeadlessRender, TexturePaintedEveryFrameShowsEachFramesPaint) {
    MakeCamera();
    auto canvas = Texture2D::Create(Image(4, 1, Color32(0, 0, 0, 255)));
    canvas->SetFilterMode(FilterMode::Point);
    SpriteRenderer* r = MakeSquare("Canvas", {0, 0, 0}, Color::White());
    // Replaces the square's own picture. The white tint leaves the texel colours unchanged.
    r->SetSprite(Sprite::Create(canvas, {0.5f, 0.5f}, 1.0f));  // 4 x 1 units: 100 pixels a texel
    const Color32 paints[] = {kRed, kGreen, kBlue, kYellow, kGreen, kRed};
    for (int frame = 0; frame < 6; ++frame) {
        // Six frames over four texels: frames 4 and 5 repaint texels 0 and 1, so overwriting is
        // tested as well as first paint.
        int texel = frame % 4;
        canvas->SetPixel32(texel, 0, paints[frame]);
        // Comes after the write and before the frame, so the picture drawn next must already show
        // this paint.
        canvas->Apply();
        Image image = Frame();
        EXPECT_TRUE(PixelIs(image, texel * 100 + 50, 150, paints[frame])) << "frame " << frame;
        // Looks at the texel that would be painted next, which still has its first colour: in
        // frame 4 texel 1 is green, in frame 5 texel 2 is blue.
        if (frame >= 4) { EXPECT_TRUE(PixelIs(image, ((frame + 1) % 4) * 100 + 50, 150, paints[(frame + 1) % 4])) << "earlier paint stays"; }
    }
}
