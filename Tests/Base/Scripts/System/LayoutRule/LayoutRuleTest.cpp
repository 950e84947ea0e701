/*
 * Runs the layout components on real nodes inside a live engine and reads back what they did to
 * canvases, panels, groups, images and materials. Some rules act when they are added, some at the
 * first engine step and some when Setup or Get is called, so the order of adding, setting and
 * stepping in each test is part of what is checked. Screen values and the left-handed flag are
 * static and are put back after each test. The last test builds components from a JSON template,
 * which depends on their registered type names.
 */
#include <memory>
#include <gtest/gtest.h>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Scripts/System/LayoutRule/CanvasRule.h"
#include "Base/Scripts/System/LayoutRule/GetSizeComponent.h"
#include "Base/Scripts/System/LayoutRule/GetSizeComponentExtensionMethods.h"
#include "Base/Scripts/System/LayoutRule/GrayOutComponent.h"
#include "Base/Scripts/System/LayoutRule/IHasWiredMaterialParameterExtensionMethods.h"
#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"
#include "Base/Scripts/System/LayoutRule/MenuHeaderTextRule.h"
#include "Base/Scripts/System/LayoutRule/PatternBackgroundImage.h"
#include "Base/Scripts/System/LayoutRule/SafeAreaPanelRule.h"
#include "Base/Scripts/System/LayoutRule/SafeAreaPanel.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScreenSafeArea.h"

namespace MyProject {
namespace {

using Platform::Node;
using Mode = Platform::CanvasScaler::ScreenMatchMode;

// Gives each test a fresh engine, which must exist before nodes are created.
struct LayoutRuleTest : ::testing::Test {
    Platform::Engine engine;
    // These values are static and outlive the engine. Without the reset, a later test could start
    // mirrored or with another test's notch.
    void TearDown() override {
        LeftHandedComponent::SetIsLeft(false);
        Platform::Screen::ResetSafeArea();
        Platform::Screen::ResetSize();
    }
};

// Values as a designer might have left them on the canvas, before the rule corrects them.
struct CanvasCase {
    int order;
    glm::vec2 resolution;
    Mode mode;
};

TEST_F(LayoutRuleTest, CanvasRuleCorrectsAuthoredValuesAtStart) {
    // The middle case already holds the required values and must stay as it is. The last one is
    // off by 0.001 in width, which the rule must still bring to exactly 1920.
    for (const CanvasCase& c : {CanvasCase{5, {1280, 720}, Mode::MatchWidthOrHeight}, CanvasCase{0, {1920, 1080}, Mode::Expand},
                                CanvasCase{-3, {1920.001f, 1080}, Mode::Shrink}}) {
        Node* node = Node::Create("Canvas");
        node->AddComponent<Platform::RectTransform>();
        auto* canvas = node->AddComponent<Platform::Canvas>();
        auto* scaler = node->AddComponent<Platform::CanvasScaler>();
        canvas->SetSortingOrder(c.order);
        scaler->SetReferenceResolution(c.resolution);
        scaler->SetScreenMatchMode(c.mode);
        // The rule goes on after the authored values are set, and adding it changes nothing by
        // itself; the correction comes with the first step.
        node->AddComponent<CanvasRule>();
        EXPECT_EQ(canvas->sortingOrder(), c.order) << "nothing happens before start";
        engine.Step();
        EXPECT_EQ(canvas->sortingOrder(), 0) << c.order;
        EXPECT_EQ(scaler->referenceResolution(), glm::vec2(1920, 1080)) << c.order;
        EXPECT_EQ(scaler->screenMatchMode(), Mode::Expand) << c.order;
    }
}

TEST_F(LayoutRuleTest, RulesWithoutTheirComponentFail) {
    Node* bare = Node::Create("Bare");
    auto* rule = bare->AddComponent<CanvasRule>();
    // Start is called directly, so the exception comes straight to this check without an engine
    // step.
    EXPECT_THROW(rule->Start(), Platform::NullReferenceException);
    bare->AddComponent<Platform::RectTransform>();
    bare->AddComponent<Platform::Canvas>();
    // The same rule is tried again with the canvas now present, which narrows the failure down to
    // the missing scaler.
    EXPECT_THROW(rule->Start(), Platform::NullReferenceException) << "a canvas without a scaler";
    Platform::Destroy(rule);
    EXPECT_THROW(Node::Create("NoPanel")->AddComponent<SafeAreaPanelRule>()->Apply(), Platform::NullReferenceException);
    EXPECT_THROW(Node::Create("NoGroup")->AddComponent<GrayOutComponent>()->Setup(true), Platform::NullReferenceException);
    EXPECT_THROW(Node::Create("NoSize")->AddComponent<GetSizeComponent>()->Get(), Platform::NullReferenceException);
    Node* holder = Node::Create("Holder");
    auto* inactive = Node::Create("Inactive", holder);
    inactive->AddComponent<GetSizeComponent>();
    // Switched off before the lookup: GetSize2 searches from the holder downwards and must pass
    // over this one. The sprite lookup inside GetSizeComponent differs, as it does accept inactive
    // children.
    inactive->SetActive(false);
    EXPECT_THROW(GetSizeComponentExtensionMethods::GetSize2(holder->AddComponent<Platform::RectTransform>()), Platform::NullReferenceException)
        << "only an active GetSizeComponent counts";
}

TEST_F(LayoutRuleTest, SafeAreaPanelRuleKeepsTheSidesAndBottomClear) {
    // Round numbers keep the anchors readable: 36 pixels of a width of 1000 is an anchor of 0.036.
    Platform::Screen::SetSize(1000, 500);
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Platform::RectTransform>();
    canvas->AddComponent<Platform::Canvas>();
    Node* panelNode = Node::Create("Panel", canvas);
    auto* rect = panelNode->AddComponent<Platform::RectTransform>();
    auto* panel = panelNode->AddComponent<SafeAreaPanel>();
    panelNode->AddComponent<SafeAreaPanelRule>();
    // 11 is 8 + 2 + 1, which leaves out the 4 that stands for TOP. There has been no step yet, so
    // adding the rule must already have configured the panel.
    EXPECT_EQ(panel->ControlEdges(), 11);
    // Margins are given as left, top, right, bottom, so 36 applies to the two sides.
    EXPECT_EQ(panel->MinimumMargin(), SafeAreaPanel::Margin(36, 0, 36, 0));

    // No notch: the sides still keep 36 pixels; the top follows the screen edge.
    EXPECT_NEAR(rect->anchorMin().x, 36.0f / 1000.0f, 1e-6f);
    EXPECT_NEAR(rect->anchorMax().x, 1.0f - 36.0f / 1000.0f, 1e-6f);
    EXPECT_EQ(rect->anchorMin().y, 0.0f);
    EXPECT_EQ(rect->anchorMax().y, 1.0f);

    // A notch wider than the margin on the left and a cut-out at the top and bottom.
    Platform::Screen::SetSafeArea({80, 20, 900, 440});
    // The step lets the panel pick up the new safe area. Its insets are 80 on the left, 1000 - 80
    // - 900 = 20 on the right, 20 at the bottom and 500 - 20 - 440 = 40 at the top. A controlled
    // edge takes the larger of inset and margin, giving 80, 36 and 20; the top inset is ignored.
    engine.Step();
    EXPECT_NEAR(rect->anchorMin().x, 80.0f / 1000.0f, 1e-6f) << "the notch wins over the margin";
    EXPECT_NEAR(rect->anchorMax().x, 1.0f - 36.0f / 1000.0f, 1e-6f) << "20 pixels of safe inset is less than 36";
    EXPECT_NEAR(rect->anchorMin().y, 20.0f / 500.0f, 1e-6f) << "the bottom is controlled";
    EXPECT_EQ(rect->anchorMax().y, 1.0f) << "the top is not";
}

TEST_F(LayoutRuleTest, LeftHandedMirrorsOnceFromTheRecordedPosition) {
    struct Case { bool isLeft; float expected; };
    // The false case comes last on purpose for the check after the loop, and each case uses a new
    // node because a mark remembers its own starting position.
    for (const Case& c : {Case{true, -120.0f}, Case{false, 120.0f}}) {
        LeftHandedComponent::SetIsLeft(c.isLeft);
        Node* node = Node::Create("Mark");
        node->SetLocalPosition({120, 30, 0});
        auto* mark = node->AddComponent<LeftHandedMarkComponent>();
        mark->Setup();
        EXPECT_FLOAT_EQ(node->LocalPosition().x, c.expected) << c.isLeft;
        EXPECT_FLOAT_EQ(node->LocalPosition().y, 30.0f);
        // Setup works from the recorded x of 120 and not from the current one. Negating the
        // current value would turn -120 back into 120 here.
        mark->Setup();
        EXPECT_FLOAT_EQ(node->LocalPosition().x, c.expected) << "a second one does not flip it back";
    }
    EXPECT_FALSE(LeftHandedComponent::IsLeft()) << "the flag keeps the last value set";
}

TEST_F(LayoutRuleTest, GrayOutHalvesTheGroupAlpha) {
    Node* node = Node::Create("Button");
    node->AddComponent<Platform::RectTransform>();
    auto* group = node->AddComponent<Platform::CanvasGroup>();
    auto* gray = node->AddComponent<GrayOutComponent>();
    gray->Setup(true);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    gray->Setup(false);
    // Setup(false) brings the alpha back to full, so the component can be switched both ways
    // repeatedly.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(LayoutRuleTest, GetSizePrefersTheSpriteRenderer) {
    Node* root = Node::Create("Root");
    root->AddComponent<Platform::RectTransform>()->SetSizeDelta({50, 60});
    auto* size = root->AddComponent<GetSizeComponent>();
    Node* child = Node::Create("Picture", root);
    auto* sprite = child->AddComponent<Platform::SpriteRenderer>();
    sprite->SetSprite(Platform::Sprite::Create(Platform::Texture2D::whiteTexture(), {0.5f, 0.5f}, 1.0f));
    sprite->SetDrawMode(Platform::SpriteDrawMode::Sliced);
    // The sprite's 2 by 3 differs from the root's 50 by 60 rect, so the result tells which source
    // was used.
    sprite->SetSize({2, 3});
    child->SetActive(false);
    EXPECT_EQ(size->Get(), glm::vec2(2, 3)) << "found below, inactive included";
    // The extension finds the GetSizeComponent from the rect transform and must agree with calling
    // Get on it.
    EXPECT_EQ(GetSizeComponentExtensionMethods::GetSize2(root->GetComponent<Platform::RectTransform>()), glm::vec2(2, 3));

    Node* plain = Node::Create("Plain");
    plain->AddComponent<Platform::RectTransform>()->SetSizeDelta({50, 60});
    auto* rectOnly = plain->AddComponent<GetSizeComponent>();
    // With no renderer below, the rect size is the fallback. This call also fixes the outcome of
    // the lookup.
    EXPECT_EQ(rectOnly->Get(), glm::vec2(50, 60));
    auto* late = Node::Create("Late", plain)->AddComponent<Platform::SpriteRenderer>();
    late->SetSprite(Platform::Sprite::Create(Platform::Texture2D::whiteTexture(), {0.5f, 0.5f}, 1.0f));
    // The earlier miss is remembered too, so a renderer has to be in place before the first Get to
    // be noticed.
    EXPECT_EQ(rectOnly->Get(), glm::vec2(50, 60)) << "each lookup is made once";
}

TEST_F(LayoutRuleTest, PatternBackgroundTakesTheCategoryColour) {
    Node* node = Node::Create("Background");
    node->AddComponent<Platform::RectTransform>();
    auto* a = Node::Create("A", node)->AddComponent<Platform::UI::Image>();
    auto* b = Node::Create("B", node)->AddComponent<Platform::UI::Image>();
    auto* background = node->AddComponent<PatternBackgroundImage>();
    background->SetImages({Platform::Ref<Platform::Graphic>(a), Platform::Ref<Platform::Graphic>(b)});
    // The three colours differ, so the checks below prove that the first one is used.
    const WorkCategoryColorMaster row("kazu", Platform::Color(0.1f, 0.2f, 0.3f, 1), Platform::Color::Black(), Platform::Color::White());
    // Calling through the base pointer shows that code knowing just the base type still colours
    // these images.
    static_cast<WorkCategoryColorImageBase*>(background)->Setup(row);
    EXPECT_EQ(a->GetColor(), Platform::Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(b->GetColor(), Platform::Color(0.1f, 0.2f, 0.3f, 1));
    background->SetImages({Platform::Ref<Platform::Graphic>(a), Platform::Ref<Platform::Graphic>()});
    // Images are coloured in list order and nothing is rolled back, so a missing entry leaves
    // those before it changed.
    EXPECT_THROW(background->Setup(WorkCategoryColorMaster("x", Platform::Color::Black(), {}, {})), Platform::NullReferenceException);
    EXPECT_EQ(a->GetColor(), Platform::Color::Black()) << "coloured before the missing one";
}

// Fixed parameter source. 0.25 has an exact float form, which is why the threshold can be compared
// without a tolerance.
struct WiredRow final : IHasWiredMaterialParameter {
    Platform::Color Color() const override { return Platform::Color(1, 0.5f, 0, 1); }
    float Threshold() const override { return 0.25f; }
};

TEST_F(LayoutRuleTest, WiredParametersReachTheMaterial) {
    auto material = Platform::Material::Create();
    IHasWiredMaterialParameterExtensionMethods::Apply(WiredRow{}, material.get());
    EXPECT_EQ(material->GetColor("_TargetColor"), Platform::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(material->GetFloat("_Threshold"), 0.25f);
    // The cached id and the property name must mean the same property, since values may be written
    // by one and read by the other.
    EXPECT_EQ(IHasWiredMaterialParameterExtensionMethods::TARGET_COLOR(), Platform::Shader::PropertyToID("_TargetColor"));
    EXPECT_THROW(IHasWiredMaterialParameterExtensionMethods::Apply(WiredRow{}, nullptr), Platform::NullReferenceException);
}

TEST_F(LayoutRuleTest, TemplatesHoldTheRuleComponents) {
    // Templates name components by text, so a type missing from the registry could not be built
    // from JSON.
    for (const char* type : {"CanvasRule", "SafeAreaPanelRule", "MenuHeaderTextRule", "GetSizeComponent", "LeftHandedComponent",
                             "LeftHandedMarkComponent", "GrayOutComponent", "PatternBackgroundImage", "SafeAreaPanel"}) {
        EXPECT_NE(Platform::TypeRegistry::Find(type), nullptr) << type;
    }
    // Just one of the header rule's flags is given, so the other must keep its default of false.
    // The panel has no SafeAreaPanelRule beside it, which would replace the margins and edges
    // loaded here.
    const char* json = R"({ "name": "Header", "components": [
        { "type": "RectTransform" },
        { "type": "MenuHeaderTextRule", "m_isIgnorePosition": true },
        { "type": "SafeAreaPanel", "m_controlEdges": 4, "m_minimumMargin": { "Left": 1, "Top": 2, "Right": 3, "Bottom": 4 } } ] })";
    Node* root = Instantiate(*Platform::Template::Parse(json, "Header.template.json"));
    auto* rule = root->GetComponent<MenuHeaderTextRule>();
    // Stops the test before the null pointer would be used.
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(rule->IsIgnorePosition());
    EXPECT_FALSE(rule->IsIgnoreFontSize());
    auto* panel = root->GetComponent<SafeAreaPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ControlEdges(), static_cast<int>(SafeAreaPanel::Edge::TOP));
    EXPECT_EQ(panel->MinimumMargin(), SafeAreaPanel::Margin(1, 2, 3, 4));
}

}  // namespace
}  // namespace MyProject
