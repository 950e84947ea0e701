/*
 * Checks the UI helper functions for rects, colours, sprites, textures, sliders, canvas groups,
 * input fields, events and scroll views against real nodes. The base fixture owns an engine and a
 * root node, and the two scroll fixtures derive from it and add a view with content of known size.
 * Place puts rects in a layout simple enough for the expected numbers to be worked out by hand.
 * Bad receivers and lists follow a pattern: null gives a NullReferenceException, a destroyed
 * object an InvalidOperationException, and a value list that is too short an
 * IndexOutOfRangeException. No frame is stepped, so results are read directly after each call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIScrollRectExtension.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Toggle.h"

namespace ui = Sorvel::UIExtensionMethods;
using Platform::Color;
using Platform::Node;
using Platform::RectTransform;
using Platform::Sprite;
using Platform::Texture2D;
using Platform::UI::Image;

namespace {

// A rect anchored at its parent's bottom-left corner.
RectTransform* Place(Node* node, float x, float y, float w, float h) {
    // Reuses a rect that is already there, so a test can call Place again on the same node to put
    // it back to a known state.
    RectTransform* rt = node->Rect() ? node->Rect() : node->AddComponent<RectTransform>();
    // With anchors and pivot all at zero, the anchored position is the bottom-left corner measured
    // from the parent's, and the size delta is the plain size.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
}

std::shared_ptr<Sprite> MakeSprite(float w, float h) {
    // The sprite covers the whole texture. Sizes should be whole numbers, as the texture's are cut
    // to int while the rect keeps the floats.
    return Sprite::Create(Texture2D::Create(static_cast<int>(w), static_cast<int>(h)), Platform::Rect{0, 0, w, h});
}

class UIExtensions : public ::testing::Test {
protected:
    Image* MakeImage(const char* name) {
        Node* n = Node::Create(name, m_root);
        // Every test image starts 10 wide and 50 high; the fitting tests calculate with that
        // height.
        Place(n, 0, 0, 10, 50);
        return n->AddComponent<Image>();
    }
    // Must stay declared before m_root: members are initialised in declaration order, and the root
    // node is created with the engine already up.
    Platform::Engine m_engine;
    Node* m_root = Node::Create("Root");
};

TEST_F(UIExtensions, SingleCoordinateEditsKeepTheOtherCoordinate) {
    RectTransform* rt = Place(Node::Create("R", m_root), 5, 7, 30, 40);
    // One edit and the property it should change. The lambdas in the table capture nothing, so
    // they convert to plain function pointers.
    struct Case {
        const char* name;
        void (*edit)(RectTransform*);
        glm::vec2 (*read)(const RectTransform*);
        glm::vec2 before;
        glm::vec2 expected;
    };
    // The offsets are the rect's corners relative to its anchors: position (5, 7) with size (30,
    // 40) gives a minimum of (5, 7) and a maximum of (35, 47). Setting the maximum's x to 50 must
    // leave its y at 47.
    const Case cases[] = {
        {"SetAnchoredPositionX", [](RectTransform* r) { ui::SetAnchoredPositionX(r, 9); }, [](const RectTransform* r) { return r->anchoredPosition(); }, {5, 7}, {9, 7}},
        {"SetAnchoredPositionY", [](RectTransform* r) { ui::SetAnchoredPositionY(r, 9); }, [](const RectTransform* r) { return r->anchoredPosition(); }, {5, 7}, {5, 9}},
        {"AddAnchoredPositionX", [](RectTransform* r) { ui::AddAnchoredPositionX(r, 2); }, [](const RectTransform* r) { return r->anchoredPosition(); }, {5, 7}, {7, 7}},
        {"AddAnchoredPosition", [](RectTransform* r) { ui::AddAnchoredPosition(r, 1, -1); }, [](const RectTransform* r) { return r->anchoredPosition(); }, {5, 7}, {6, 6}},
        {"ResetAnchoredPosition", [](RectTransform* r) { ui::ResetAnchoredPosition(r); }, [](const RectTransform* r) { return r->anchoredPosition(); }, {5, 7}, {0, 0}},
        {"SetSizeDeltaY", [](RectTransform* r) { ui::SetSizeDeltaY(r, 11); }, [](const RectTransform* r) { return r->sizeDelta(); }, {30, 40}, {30, 11}},
        {"AddSizeDeltaX", [](RectTransform* r) { ui::AddSizeDeltaX(r, 5); }, [](const RectTransform* r) { return r->sizeDelta(); }, {30, 40}, {35, 40}},
        {"AddSizeDelta", [](RectTransform* r) { ui::AddSizeDelta(r, glm::vec2(1, 2)); }, [](const RectTransform* r) { return r->sizeDelta(); }, {30, 40}, {31, 42}},
        {"SetPivotX", [](RectTransform* r) { ui::SetPivotX(r, 1); }, [](const RectTransform* r) { return r->pivot(); }, {0, 0}, {1, 0}},
        {"SetAnchorMinY", [](RectTransform* r) { ui::SetAnchorMinY(r, 0.25f); }, [](const RectTransform* r) { return r->anchorMin(); }, {0, 0}, {0, 0.25f}},
        {"SetAnchorMaxX", [](RectTransform* r) { ui::SetAnchorMaxX(r, 0.75f); }, [](const RectTransform* r) { return r->anchorMax(); }, {0, 0}, {0.75f, 0}},
        {"SetOffsetMaxX", [](RectTransform* r) { ui::SetOffsetMaxX(r, 50); }, [](const RectTransform* r) { return r->offsetMax(); }, {35, 47}, {50, 47}},
        {"SetOffsetMinY", [](RectTransform* r) { ui::SetOffsetMinY(r, 1); }, [](const RectTransform* r) { return r->offsetMin(); }, {5, 7}, {5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case's edit, so the cases do not depend on their order.
        Place(rt->GetNode(), 5, 7, 30, 40);
        // Stops at a wrong starting value, since the comparison after the edit would then prove
        // nothing.
        ASSERT_EQ(c.read(rt), c.before);
        c.edit(rt);
        EXPECT_EQ(c.read(rt), c.expected);
    }
}

TEST_F(UIExtensions, GraphicFormsActOnTheGraphicsRect) {
    Image* image = MakeImage("I");
    ui::SetAnchoredPosition(image, 3, 4);
    ui::AddAnchoredPositionY(image, 1);
    ui::SetSizeDeltaX(image, 70);
    // The y comes from two calls, 4 set and 1 added, and the x of 3 survives the second one.
    EXPECT_EQ(image->rectTransform()->anchoredPosition(), glm::vec2(3, 5));
    EXPECT_EQ(image->rectTransform()->sizeDelta(), glm::vec2(70, 50));
    // Left edge 3 plus width 70, as pivot 0 and scale 1 add nothing.
    EXPECT_FLOAT_EQ(ui::GetAnchoredPositionRight(image), 73);

    // A graphic on a node without a rect has nothing to move.
    Image* loose = Node::Create("Loose", m_root)->AddComponent<Image>();
    // Adding an Image does not bring a rect along, which is why MakeImage places the node first.
    // The throw below depends on this null.
    ASSERT_EQ(loose->rectTransform(), nullptr);
    EXPECT_THROW(ui::SetAnchoredPositionX(loose, 1), Platform::NullReferenceException);
}

TEST_F(UIExtensions, AnchoredEdgesFollowPivotAndScale) {
    RectTransform* rt = Place(Node::Create("R", m_root), 100, 20, 40, 10);
    // Moving the pivot leaves the anchored position at (100, 20) but changes which point of the
    // rect lies there.
    rt->SetPivot({0.5f, 0.25f});
    rt->GetNode()->SetLocalScale({2, 3, 1});
    // The scaled width is 40 * 2 = 80, with half of it left of the pivot: 100 - 40 = 60 and 100 +
    // 40 = 140. The scaled height is 10 * 3 = 30, with a quarter below: 20 - 7.5 = 12.5 and 20 +
    // 22.5 = 42.5.
    EXPECT_FLOAT_EQ(ui::GetAnchoredPositionLeft(rt), 60);
    EXPECT_FLOAT_EQ(ui::GetAnchoredPositionRight(rt), 140);
    EXPECT_FLOAT_EQ(ui::GetAnchoredPositionBottom(rt), 12.5f);
    EXPECT_FLOAT_EQ(ui::GetAnchoredPositionTop(rt), 42.5f);
    const Platform::Rect edge = ui::GetAnchoredEdge(rt);
    EXPECT_FLOAT_EQ(edge.x, 60);
    EXPECT_FLOAT_EQ(edge.y, 12.5f);
    // Width and height are the scaled ones, not the size delta of 40 by 10.
    EXPECT_FLOAT_EQ(edge.width, 80);
    EXPECT_FLOAT_EQ(edge.height, 30);

    RectTransform* other = Place(Node::Create("O", m_root), 0, 0, 1, 1);
    // One value goes to every rect in the list. It is written as the size delta without regard to
    // scale, and the widths of 40 and 1 stay.
    ui::SetSizeDeltaY(std::vector<RectTransform*>{rt, other}, 9);
    EXPECT_EQ(rt->sizeDelta(), glm::vec2(40, 9));
    EXPECT_EQ(other->sizeDelta(), glm::vec2(1, 9));
}

TEST_F(UIExtensions, ColoursKeepWhatTheCallDoesNotName) {
    Image* image = MakeImage("I");
    image->SetColor(Color(0.2f, 0.4f, 0.6f, 0.5f));
    ui::SetAlpha(image, 0.25f);
    EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.25f));

    // Three components name no alpha, so the 0.25 set just before is kept.
    ui::SetColor(image, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0.25f));

    // The kept alpha passes through a byte by truncation.
    image->SetColor(Color(0, 0, 1, 0.5f));
    // The casts select the byte overload. The kept alpha of 0.5 becomes 127.5, is cut to 127 and
    // returns as 127 / 255, about 0.498, so this form can change alpha slightly even though it
    // does not name it.
    ui::SetColor(image, uint8_t{255}, uint8_t{0}, uint8_t{0});
    EXPECT_FLOAT_EQ(image->color().r, 1);
    EXPECT_FLOAT_EQ(image->color().b, 0);
    EXPECT_FLOAT_EQ(image->color().a, 127 / 255.0f);
    // With four bytes the alpha is given too: 51 / 255 is 0.2 and 255 is 1.
    ui::SetColor(image, uint8_t{0}, uint8_t{51}, uint8_t{0}, uint8_t{255});
    EXPECT_EQ(image->color(), Color(0, 0.2f, 0, 1));

    Image* second = MakeImage("J");
    // Colours are paired with images by index.
    ui::SetColor(std::vector<Image*>{image, second}, std::vector<Color>{Color(1, 1, 0), Color(0, 1, 1)});
    EXPECT_EQ(image->color(), Color(1, 1, 0));
    EXPECT_EQ(second->color(), Color(0, 1, 1));
    // Two images and one colour: there is nothing at index 1, which throws instead of leaving the
    // second image alone.
    EXPECT_THROW(ui::SetColor(std::vector<Image*>{image, second}, std::vector<Color>{Color(0, 0, 0)}), Platform::IndexOutOfRangeException);

    Platform::RawImage* raw = Node::Create("Raw", m_root)->AddComponent<Platform::RawImage>();
    // The list is of the common base type, so images and raw images can be mixed in one call.
    ui::SetAlpha(std::vector<Platform::Graphic*>{image, raw}, 0.5f);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_FLOAT_EQ(raw->color().a, 0.5f);
    ui::SetColor(std::vector<Platform::RawImage*>{raw}, Color(0, 0, 0, 1));
    EXPECT_EQ(raw->color(), Color(0, 0, 0, 1));
}

TEST_F(UIExtensions, SpriteChangesPairWithVisibility) {
    auto sprite = MakeSprite(8, 8);
    Image* enabled = MakeImage("E");
    // A null sprite switches off the component only; the node stays active. The SetSpriteAndActive
    // form below switches the whole node instead.
    ui::SetSpriteAndEnabled(enabled, nullptr);
    EXPECT_FALSE(enabled->Enabled());
    EXPECT_TRUE(enabled->GetNode()->ActiveSelf());
    ui::SetSpriteAndEnabled(enabled, sprite);
    EXPECT_TRUE(enabled->Enabled());
    EXPECT_EQ(enabled->sprite(), sprite);

    Image* active = MakeImage("A");
    ui::SetSpriteAndActive(active, nullptr);
    EXPECT_FALSE(active->GetNode()->ActiveSelf());
    EXPECT_EQ(active->sprite(), nullptr);
    ui::SetSpriteAndActive(active, sprite);
    EXPECT_TRUE(active->GetNode()->ActiveSelf());

    Image* snapped = MakeImage("S");
    ui::SetSpriteAndSnap(snapped, MakeSprite(30, 20));
    const glm::vec2 native = snapped->rectTransform()->sizeDelta();
    EXPECT_NE(native, glm::vec2(10, 50)) << "sized to the sprite";
    // Only the proportion is checked, 30 / 20 = 1.5, so the test does not depend on how many units
    // a sprite pixel takes.
    EXPECT_FLOAT_EQ(native.x / native.y, 1.5f);
}

TEST_F(UIExtensions, SpriteListsHideOrDisableTheSurplus) {
    auto a = MakeSprite(4, 4), b = MakeSprite(4, 4);
    std::vector<Image*> shown{MakeImage("0"), MakeImage("1"), MakeImage("2")};
    // Three images and two sprites: the image without a sprite is hidden, where plain SetSprite
    // with a short list would throw.
    ui::SetSpriteAndActive(shown, {a, b});
    EXPECT_TRUE(shown[0]->GetNode()->ActiveSelf());
    EXPECT_TRUE(shown[1]->GetNode()->ActiveSelf());
    EXPECT_FALSE(shown[2]->GetNode()->ActiveSelf());
    EXPECT_EQ(shown[1]->sprite(), b);

    std::vector<Image*> enabled{MakeImage("3"), MakeImage("4")};
    // Same rule with the component's enabled flag: the second image has no sprite and is disabled.
    ui::SetSpriteAndEnabled(enabled, {a});
    EXPECT_TRUE(enabled[0]->Enabled());
    EXPECT_FALSE(enabled[1]->Enabled());

    // Plain index access needs a sprite for every image.
    ui::SetSprite(enabled, {b, a});
    EXPECT_EQ(enabled[0]->sprite(), b);
    EXPECT_EQ(enabled[1]->sprite(), a);
    // The vector type is written out because {a} could also be read as the single sprite that the
    // overload below takes.
    EXPECT_THROW(ui::SetSprite(enabled, std::vector<ui::SpritePtr>{a}), Platform::IndexOutOfRangeException);
    // A single sprite is given to every image in the list.
    ui::SetSprite(enabled, a);
    EXPECT_EQ(enabled[1]->sprite(), a);
}

TEST_F(UIExtensions, FitWidthByHeightKeepsTheSpritesAspect) {
    Image* image = MakeImage("I");
    // The height of 50 is kept and the width follows the sprite: 50 * 40 / 20 = 100.
    ui::SetSpriteAndFitWidthByHeight(image, MakeSprite(40, 20));
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, 100);
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().height, 50);
    // Without a sprite there is no aspect to fit to, so null throws here although
    // SetSpriteAndEnabled and SetSpriteAndActive accept it.
    EXPECT_THROW(ui::SetSpriteAndFitWidthByHeight(image, nullptr), Platform::NullReferenceException);

    std::vector<Image*> row{MakeImage("0"), MakeImage("1")};
    EXPECT_THROW(ui::SetSpriteAndFitWidthByHeight(row, std::vector<ui::SpritePtr>{MakeSprite(10, 50)}), Platform::IndexOutOfRangeException);

    // The active form hides the surplus instead and does not fit it.
    Image* surplus = row[1];
    // The first image gets 50 * 20 / 10 = 100. The second has no sprite, so it is hidden and keeps
    // the width of 10 it was made with.
    ui::SetSpriteAndFitWidthByHeightAndActive(row, {MakeSprite(20, 10)});
    EXPECT_FLOAT_EQ(row[0]->rectTransform()->rect().width, 100);
    EXPECT_TRUE(row[0]->GetNode()->ActiveSelf());
    EXPECT_FALSE(surplus->GetNode()->ActiveSelf());
    EXPECT_FLOAT_EQ(surplus->rectTransform()->rect().width, 10);
}

TEST_F(UIExtensions, FillAmountFromCounts) {
    Image* image = MakeImage("I");
    // The counts are integers, and the division must not be: integer division of 3 by 4 would give
    // 0.
    ui::SetFillAmount(image, 3, 4);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
    // A total of zero gives an empty bar rather than a division by zero.
    ui::SetFillAmount(image, 3, 0);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    // Both counts are too large for 32 bits; 2^40 / 2^42 is a quarter.
    ui::SetFillAmount(image, int64_t{1} << 40, int64_t{1} << 42);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    ui::SetFillAmountIfNotNull(image, 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
}

TEST_F(UIExtensions, PlainFormsNeedALiveReceiverIfNotNullFormsSkipIt) {
    // The casts give the null pointers a type, so that overload resolution can pick the form under
    // test.
    EXPECT_THROW(ui::SetSprite(static_cast<Image*>(nullptr), nullptr), Platform::NullReferenceException);
    EXPECT_THROW(ui::SetAlpha(static_cast<Platform::Graphic*>(nullptr), 1), Platform::NullReferenceException);
    EXPECT_THROW(ui::SetAnchoredPositionX(static_cast<RectTransform*>(nullptr), 1), Platform::NullReferenceException);

    Image* gone = MakeImage("Gone");
    // The pointer itself stays non-null after this, so comparing it with nullptr would not reveal
    // that the image is gone.
    Platform::DestroyImmediate(gone);
    auto sprite = MakeSprite(4, 4);
    // A destroyed receiver is told apart from a null one by the type of the exception.
    EXPECT_THROW(ui::SetSprite(gone, sprite), Platform::InvalidOperationException);
    // Despite their name these forms skip a destroyed receiver as well as a null one.
    EXPECT_NO_THROW(ui::SetSpriteIfNotNull(gone, sprite));
    EXPECT_NO_THROW(ui::SetSpriteAndSnapIfNotNull(gone, sprite));
    EXPECT_NO_THROW(ui::SetSpriteAndActiveIfNotNull(nullptr, sprite));
    EXPECT_NO_THROW(ui::SetSpriteAndEnabledIfNotNull(gone, sprite));
    EXPECT_NO_THROW(ui::SetFillAmountIfNotNull(gone, 1, 2));
    EXPECT_NO_THROW(ui::SetTextureIfNotNull(nullptr, nullptr));

    // The sprite argument is never tested by the IfNotNull forms.
    Image* live = MakeImage("Live");
    // The receiver is live, so the null sprite is applied and disables the image just as the plain
    // form would.
    ui::SetSpriteAndEnabledIfNotNull(live, nullptr);
    EXPECT_FALSE(live->Enabled());
}

TEST_F(UIExtensions, RawImageTextureAndUvRect) {
    auto* raw = Node::Create("Raw", m_root)->AddComponent<Platform::RawImage>();
    Place(raw->GetNode(), 0, 0, 10, 10);
    // Texture forms follow the sprite forms: null turns the node off here, and only the component
    // in SetTextureAndEnabled below.
    ui::SetTextureAndActive(raw, nullptr);
    EXPECT_FALSE(raw->GetNode()->ActiveSelf());
    ui::SetTextureAndActive(raw, Texture2D::Create(16, 8));
    EXPECT_TRUE(raw->GetNode()->ActiveSelf());
    ui::SetTextureAndEnabled(raw, nullptr);
    EXPECT_FALSE(raw->Enabled());
    EXPECT_TRUE(raw->GetNode()->ActiveSelf());
    ui::SetTextureAndSnap(raw, Texture2D::Create(16, 8));
    // A raw image takes the texture's size one to one, here 16 by 8.
    EXPECT_EQ(raw->rectTransform()->sizeDelta(), glm::vec2(16, 8));

    // Each setter replaces one field of the rect. Before any edit it spans the whole texture,
    // which is where the y of 0 and the width of 1 come from.
    ui::SetUvRectX(raw, 0.25f);
    ui::SetUvRectHeight(raw, 0.5f);
    EXPECT_FLOAT_EQ(ui::GetUvRectX(raw), 0.25f);
    EXPECT_FLOAT_EQ(ui::GetUvRectY(raw), 0);
    EXPECT_FLOAT_EQ(ui::GetUvRectWidth(raw), 1);
    EXPECT_FLOAT_EQ(ui::GetUvRectHeight(raw), 0.5f);
    ui::SetUvRectY(raw, 0.1f);
    ui::SetUvRectWidth(raw, 0.2f);
    EXPECT_FLOAT_EQ(raw->uvRect().x, 0.25f);
    EXPECT_FLOAT_EQ(raw->uvRect().y, 0.1f);
    EXPECT_FLOAT_EQ(raw->uvRect().width, 0.2f);
}

TEST_F(UIExtensions, SlidersInLists) {
    std::vector<Platform::Slider*> sliders;
    std::vector<float> heard;
    for (int i = 0; i < 2; ++i) {
        auto* s = Node::Create("S", m_root)->AddComponent<Platform::Slider>();
        // Both sliders write to the same list, so it shows the order of notifications as well as
        // their number.
        s->onValueChanged().AddListener([&heard](float v) { heard.push_back(v); });
        sliders.push_back(s);
    }
    // Raised first so that the values set below, up to 8, lie within the range.
    ui::SetMaxValue(sliders, 10);
    EXPECT_FLOAT_EQ(sliders[1]->maxValue(), 10);
    ui::SetValueWithoutNotify(sliders, 4);
    EXPECT_FLOAT_EQ(sliders[0]->value(), 4);
    ui::SetValueWithoutNotify(sliders, std::vector<float>{1.5f, 2.5f});
    EXPECT_FLOAT_EQ(sliders[1]->value(), 2.5f);
    // Neither form without notification, single value or list, may have reached the listeners.
    EXPECT_TRUE(heard.empty());
    // The integers are converted to float, and each slider reports once, in list order.
    ui::SetValueWithNotify(sliders, std::vector<int32_t>{7, 8});
    EXPECT_EQ(heard, (std::vector<float>{7, 8}));
    EXPECT_THROW(ui::SetValueWithoutNotify(sliders, std::vector<int32_t>{1}), Platform::IndexOutOfRangeException);
}

TEST_F(UIExtensions, CanvasGroupVisibility) {
    auto* group = Node::Create("G", m_root)->AddComponent<Platform::CanvasGroup>();
    // Turned off beforehand so the test can see that SetVisible leaves it alone in both
    // directions: it sets alpha and raycast blocking only.
    group->SetInteractable(false);
    Sorvel::CanvasGroupExtensionMethods::SetVisible(group, false);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->IsRaycastLocationValid({0, 0}, nullptr)) << "taps pass through";
    Sorvel::CanvasGroupExtensionMethods::SetVisible(group, true);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_FALSE(group->interactable());

    auto* other = Node::Create("H", m_root)->AddComponent<Platform::CanvasGroup>();
    // Flags are matched to groups by index; the first group is hidden again and the second shown.
    Sorvel::CanvasGroupExtensionMethods::SetVisible({group, other}, {false, true});
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(other->alpha(), 1);
    // The second group has no flag, so the call throws.
    EXPECT_THROW(Sorvel::CanvasGroupExtensionMethods::SetVisible({group, other}, {true}), Platform::IndexOutOfRangeException);
    EXPECT_THROW(Sorvel::CanvasGroupExtensionMethods::SetVisible(nullptr, true), Platform::NullReferenceException);
}

TEST_F(UIExtensions, InputFieldMaskRedrawsTheLabel) {
    Node* node = Node::Create("Field", m_root);
    Place(node, 0, 0, 300, 60);
    auto* field = node->AddComponent<Platform::InputField>();
    Node* labelNode = Node::Create("Label", node);
    Place(labelNode, 0, 0, 300, 60);
    auto* label = labelNode->AddComponent<Platform::Text>();
    // The field draws its text into this label, so it has to be connected before the label's text
    // can be checked.
    field->SetTextComponent(label);
    field->SetText("abc");
    // Changing the content type alone would leave "abc" on the label; the helper also has it
    // redrawn at once. The field's own text is kept, since unmasking brings "abc" back.
    ui::SetIsMask(field, true);
    EXPECT_EQ(field->contentType(), Platform::InputField::ContentType::Password);
    EXPECT_EQ(label->text(), "***");
    ui::SetIsMask(field, false);
    EXPECT_EQ(field->contentType(), Platform::InputField::ContentType::Standard);
    EXPECT_EQ(label->text(), "abc");
}

TEST_F(UIExtensions, SetListenerLeavesOnlyTheNewCodeListener) {
    auto* button = Node::Create("B", m_root)->AddComponent<Platform::Button>();
    std::string log;
    // Registered on the event directly, as opposed to the listeners added through the helpers,
    // which SetListener may clear.
    button->onClick().AddPersistentListener([&] { log += "p"; });
    ui::Add(button->onClick(), [&] { log += "1"; });
    // The id returned by Add is the only way to remove a lambda later, as lambdas cannot be
    // compared.
    const uint64_t second = ui::Add(button->onClick(), [&] { log += "2"; });
    button->onClick().Invoke();
    EXPECT_EQ(log, "p12");
    ui::Remove(button->onClick(), second);
    log.clear();
    button->onClick().Invoke();
    EXPECT_EQ(log, "p1");

    ui::Add(button->onClick(), [&] { log += "2"; });
    // Clears both listeners added by code, "1" and "2", before adding its own; the persistent one
    // still runs.
    ui::SetListener(button->onClick(), [&] { log += "n"; });
    // Counts listeners added by code only: the persistent one is left out, although Invoke calls
    // it too.
    EXPECT_EQ(button->onClick().GetListenerCount(), 1);
    log.clear();
    button->onClick().Invoke();
    EXPECT_EQ(log, "pn") << "template-wired listeners stay";

    auto* toggle = Node::Create("T", m_root)->AddComponent<Platform::Toggle>();
    std::vector<bool> seen;
    // Records the inverted value, so if it outlived Set below, a false would show up in the list.
    ui::Add(toggle->onValueChanged(), [&](bool v) { seen.push_back(!v); });
    ui::Set(toggle->onValueChanged(), [&](bool v) { seen.push_back(v); });
    toggle->SetIsOn(true);
    EXPECT_EQ(seen, (std::vector<bool>{true}));

    // Events with arguments: text of the input field, value of the slider.
    auto* field = Node::Create("F", m_root)->AddComponent<Platform::InputField>();
    std::vector<std::string> texts;
    // The "old " prefix would give this listener away if SetListener had left it in place.
    ui::Add(field->onValueChanged(), [&](const std::string& t) { texts.push_back("old " + t); });
    ui::SetListener(field->onValueChanged(), [&](const std::string& t) { texts.push_back(t); });
    field->SetText("ab");
    EXPECT_EQ(texts, (std::vector<std::string>{"ab"}));
    auto* slider = Node::Create("S", m_root)->AddComponent<Platform::Slider>();
    float last = -1;
    const uint64_t id = ui::Add(slider->onValueChanged(), [&](float v) { last = v; });
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(last, 0.5f);
    // After removal the slider still moves to 0.75, but last keeps the 0.5 it heard before.
    ui::Remove(slider->onValueChanged(), id);
    slider->SetValue(0.75f);
    EXPECT_FLOAT_EQ(last, 0.5f);
}

// A view 200 wide over content 1000 wide, which leaves 800 to scroll. Vertical scrolling is off,
// so jumps go sideways.
class ScrollToElement : public UIExtensions {
protected:
    ScrollToElement() {
        Node* view = Node::Create("View", m_root);
        Place(view, 0, 0, 200, 100);
        scroll = view->AddComponent<Platform::ScrollRect>();
        content = Place(Node::Create("Content", view), 0, 0, 1000, 100);
        scroll->SetContent(content);
        scroll->SetVertical(false);
        scroll->SetMovementType(Platform::ScrollRect::MovementType::Clamped);
    }
    // Puts an item 10 wide with its left edge at x inside the content; its pivot is at that edge.
    Node* Target(float x) {
        Node* n = Node::Create("Item", content->GetNode());
        Place(n, x, 0, 10, 10);
        return n;
    }
    Platform::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollToElement, CentresTheTargetWithinZeroToOne) {
    namespace sx = Sorvel::ScrollRectExtension;
    // The item's x of 600 goes into the middle of the view, so half the view is taken off: 600 -
    // 100 = 500, and 500 / 800 = 0.625. The item's own width does not enter into it.
    EXPECT_FLOAT_EQ(sx::GetHorizontalNormalizedPosition(scroll, Target(600)), 0.625f);
    // 50 - 100 is negative and is held at 0; the next case, (990 - 100) / 800, is above 1 and is
    // held at 1.
    EXPECT_FLOAT_EQ(sx::GetHorizontalNormalizedPosition(scroll, Target(50)), 0);
    EXPECT_FLOAT_EQ(sx::GetHorizontalNormalizedPosition(scroll, Target(990)), 1);
    Node* item = Target(500);
    // The overload taking a rect follows the same sum: (500 - 100) / 800 = 0.5.
    EXPECT_FLOAT_EQ(sx::GetHorizontalNormalizedPosition(scroll, item->Rect()), 0.5f);

    sx::JumpTo(scroll, Target(600));
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.625f, 1e-4);
    // Scrolling right moves the content left, by 0.625 * 800 = 500.
    EXPECT_NEAR(content->anchoredPosition().x, -500, 1e-3);
}

TEST_F(ScrollToElement, ContentThatFitsHasOnlyTheStart) {
    namespace sx = Sorvel::ScrollRectExtension;
    Node* item = Target(150);
    // At 200 the content is as wide as the view and the scrollable length is 0, which must not
    // become a divisor; at 120 it would be negative. Both give exactly 0.
    for (float width : {200.0f, 120.0f}) {
        SCOPED_TRACE(width);
        content->SetSizeDelta({width, 100});
        EXPECT_EQ(sx::GetHorizontalNormalizedPosition(scroll, item), 0.0f);
    }
}

// A list one under another, content pinned at the view's top, items placed down from it.
class ScrollToRow : public UIExtensions {
protected:
    // The view is 200 high and the content 1000, so 800 can be scrolled. Place sets bottom-left
    // anchors, which are then replaced with top-left ones.
    ScrollToRow() {
        Node* view = Node::Create("View", m_root);
        Place(view, 0, 0, 100, 200);
        scroll = view->AddComponent<Platform::ScrollRect>();
        content = Place(Node::Create("Content", view), 0, 0, 100, 1000);
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(Platform::ScrollRect::MovementType::Clamped);
    }
    // A row whose top edge is `top` below the content's top.
    Node* Row(float top, float height) {
        // Anchored and pivoted at the top middle. Since y grows upwards, the distance down from
        // the top goes in as a negative position.
        Node* n = Node::Create("Row", content->GetNode());
        RectTransform* rt = n->AddComponent<RectTransform>();
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({100, height});
        rt->SetAnchoredPosition({0, -top});
        return n;
    }
    Platform::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollToRow, CentresTheRowOrStopsAtAnEnd) {
    namespace sx = Sorvel::ScrollRectExtension;
    // Vertical positions run from 1 at the top to 0 at the bottom: 1 - (top + 50 - 100) / 800,
    // with 50 for half the row and 100 for half the view, held within 0 and 1. Unlike the
    // horizontal case, the middle of the row counts and not its pivot.
    struct Case {
        float top;
        float expected;
    } cases[] = {
        {450, 0.5f},   // centre 500 of 1000: the middle
        {250, 0.75f},  // centre 300: 200 below the top of 800 scrollable
        {0, 1.0f},     // the first row cannot be centred: the top
        {950, 0.0f},   // the last one: the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        // Rows from earlier cases remain, and the content is still scrolled to the last jump, so
        // the result must not depend on the current scroll position.
        Node* row = Row(c.top, 100);
        EXPECT_NEAR(sx::GetVerticalNormalizedPosition(scroll, row), c.expected, 1e-4);
        sx::JumpTo(scroll, row);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expected, 1e-4) << "a list that does not scroll sideways moves up or down";
    }
    // At 150 high the content is shorter than the view. The fallback is 1 here, not the 0 of the
    // horizontal case, because the start of a vertical list is its top.
    content->SetSizeDelta({100, 150});
    EXPECT_EQ(sx::GetVerticalNormalizedPosition(scroll, Row(20, 100)), 1.0f) << "content that fits stays at its top";
}

TEST_F(ScrollToElement, ResetsToEachEdge) {
    // The fixture's content is only as high as the view and does not scroll vertically, so both
    // are changed to give top and bottom something to move.
    content->SetSizeDelta({1000, 300});
    scroll->SetVertical(true);
    // Each pair goes to one end and then to the opposite one, so the second call has to move the
    // content to pass.
    ui::ResetScrollPositionToRight(scroll);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4);
    ui::ResetScrollPositionToLeft(scroll);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4);
    ui::ResetScrollPositionToTop(scroll);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    ui::ResetScrollPositionToBottom(scroll);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
}

}  // namespace
