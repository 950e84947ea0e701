/*
 * Checks which of two mask materials a text receives, chosen by the name of its current font
 * material. Each case builds an inactive node with a text and the swapping component, fills the
 * component's asset fields through a field visitor and then activates the node. Activation is what
 * triggers the swap, so the fields and the font material have to be set before it.
 */
#include "Base/Scripts/UI/TextId/Text_SpriteMaskMaterial.h"
#include <gtest/gtest.h>
#include <string>
#include "Platform/Render/Material.h"
#include "Platform/Text/Text.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

// All materials here share one shader, so the name is what tells them apart.
std::shared_ptr<Platform::Material> Named(const char* name) {
    auto m = Platform::Material::Create("MyProject/Outline");
    m->SetName(name);
    return m;
}

using TextMaskMaterialTest = Testing::UITestCanvas;

TEST_F(TextMaskMaterialTest, OutlinedTextsKeepTheirOutlineInsideMasks) {
    auto plainMask = Named("TextMask");
    auto outlineMask = Named("TextMaskOutline");
    struct Case { const char* current; bool outline; };
    // The match respects case: "NotoSans outline" with a small o gets the plain mask.
    for (const Case& c : {Case{"NotoSans Outline", true}, Case{"NotoSans", false}, Case{"NotoSans outline", false}}) {
        Platform::Node* node = MakeRect("Label", {0, 0}, {200, 60});
        node->SetActive(false);  // wakes only once its fields are set, as from a template
        auto* text = node->AddComponent<Platform::Text>();
        text->SetFontMaterial(Named(c.current));
        auto* swap = node->AddComponent<Text_SpriteMaskMaterial>();
        // Gives m_outline the outline mask and any other asset field the plain one. A further
        // asset field added to the component would therefore receive the plain mask too.
        struct Wire : Platform::FieldVisitor {
            std::shared_ptr<Platform::Material> plain, outline;
            void Visit(const char* name, Platform::Value v) override {
                if (v.kind != Platform::ValueKind::Asset) return;
                const bool isOutline = std::string(name) == "m_outline";
                // The field arrives as an untyped pointer, and the cast of its operations is valid
                // because the kind was checked to be Asset just before.
                static_cast<const Platform::AssetOps*>(v.ops)->Set(v.ptr, isOutline ? "Materials/TextMaskOutline" : "Materials/TextMask",
                                                                   isOutline ? outline : plain);
            }
        } wire;
        wire.plain = plainMask;
        wire.outline = outlineMask;
        static_cast<Platform::Component*>(swap)->VisitFields(wire);
        node->SetActive(true);
        EXPECT_EQ(text->fontMaterial(), c.outline ? outlineMask : plainMask) << c.current;
    }
}

}  // namespace
}  // namespace MyProject
