/*
 * Checks the small setter components that pass a value on to whatever draws on their node. A
 * caller holds a component on the root of a piece, and the static functions search from there for
 * the setter on a child. Each test builds such a piece, adds a renderer and a setter to the child,
 * calls through the root and reads the renderer back. The points of interest are which renderer
 * wins when two are present, what happens when a setter or renderer is missing, and whether
 * inactive nodes are reached.
 */
#include "Base/Scripts/UI/Setter/SetActiveComponent.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Setter/SetFlipComponent.h"
#include "Base/Scripts/UI/Setter/SetFontSizeComponent.h"
#include "Base/Scripts/UI/Setter/SetLineRendererWidthComponent.h"
#include "Base/Scripts/UI/Setter/SetLocalEulerAngleZComponent.h"
#include "Base/Scripts/UI/Setter/SetSizeComponent.h"
#include "Base/Scripts/UI/Setter/SetSubTextComponent.h"
#include "Base/Scripts/UI/Setter/SetVerticalTextComponent.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/System/SpriteOutline/JsonOffsets.h"
#include "Base/Scripts/UI/Layout/UIFlip.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject {
namespace {

using Platform::Node;

// Has no behaviour; it is the component a caller would hold, and the search for a setter starts
// from it.
class Root final : public Platform::Component {};

// Answers with a fixed flag, for the alpha form that takes its value from whether a background
// exists.
class Background final : public IHasBackground {
public:
    explicit Background(bool has) : m_has(has) {}
    bool HasBackground() const override { return m_has; }

private:
    bool m_has;
};

// A piece: a root holding the component a caller keeps, and a child "Picture" that draws.
class SetterTest : public ::testing::Test {
protected:
    Platform::Engine engine;

    // The root gets no renderer here, so a value can arrive only by being passed down to the
    // child. The child is handed out through the optional pointer, for tests that add components
    // to it.
    Root* Piece(Node** picture = nullptr) {
        Node* root = Node::Create("Piece");
        Node* child = Node::Create("Picture", root);
        if (picture) *picture = child;
        return root->AddComponent<Root>();
    }
    static Platform::Text* AddText(Node* node) {
        // Adds the rect just when it's missing, so the helper also works on a node that already
        // has one.
        if (!node->Rect()) node->AddComponent<Platform::RectTransform>();
        return node->AddComponent<Platform::Text>();
    }
};

// With a sprite renderer and a text on one node, the sprite takes the alpha and the text stays at
// 1. A text on its own does receive it.
TEST_F(SetterTest, AlphaDrivesTheFirstRendererKindOnly) {
    Node* picture;
    Root* piece = Piece(&picture);
    auto* sprite = picture->AddComponent<Platform::SpriteRenderer>();
    auto* text = AddText(picture);
    picture->AddComponent<SetAlphaComponent>();
    SetAlphaComponentExtensionMethods::SetAlpha2(piece, 0.25f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.25f);
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);

    Node* label;
    Root* other = Piece(&label);
    auto* onlyText = AddText(label);
    label->AddComponent<SetAlphaComponent>();
    // Having a background means alpha 0: the piece is hidden so that it doesn't cover the picture
    // that already includes it.
    SetAlphaComponentExtensionMethods::SetAlpha2(other, Background(true));
    EXPECT_FLOAT_EQ(onlyText->color().a, 0.0f);
}

// The bool forms write alpha 0 or 1 and leave the node active, so hiding a piece this way doesn't
// deactivate it.
TEST_F(SetterTest, FlagFormsHideAndShowEveryPieceWithoutDeactivating) {
    std::vector<const Platform::Component*> pieces;
    std::vector<Platform::SpriteRenderer*> sprites;
    for (int i = 0; i < 3; ++i) {
        Node* picture;
        pieces.push_back(Piece(&picture));
        sprites.push_back(picture->AddComponent<Platform::SpriteRenderer>());
        picture->AddComponent<SetAlphaComponent>();
    }
    SetAlphaComponentExtensionMethods::SetAlpha2(pieces, false);
    for (auto* s : sprites) {
        EXPECT_FLOAT_EQ(s->color().a, 0);
        EXPECT_TRUE(s->GetNode()->ActiveSelf());
    }
    SetAlphaComponentExtensionMethods::SetAlpha2(pieces, true);
    for (auto* s : sprites) EXPECT_FLOAT_EQ(s->color().a, 1);

    // Two values for three pieces: 0.5 and 0.6 are written before the third lookup runs out of
    // range and throws. Lengths aren't checked up front and nothing is rolled back, so piece 2
    // still has the 1 from the call before.
    EXPECT_THROW(SetAlphaComponentExtensionMethods::SetAlpha2(pieces, std::vector<float>{0.5f, 0.6f}), Platform::IndexOutOfRangeException);
    EXPECT_FLOAT_EQ(sprites[1]->color().a, 0.6f) << "earlier pieces keep their new values";
    EXPECT_FLOAT_EQ(sprites[2]->color().a, 1.0f);
}

// The two All forms differ in their search: alpha also changes the setter on the hidden node,
// while line width passes it by. Line width is the one other form checked here.
TEST_F(SetterTest, AlphaAllReachesInactiveNodesOtherAllFormsDoNot) {
    Node* picture;
    Root* piece = Piece(&picture);
    Node* hidden = Node::Create("Hidden", piece->GetNode());
    for (Node* n : {picture, hidden}) {
        n->AddComponent<Platform::SpriteRenderer>();
        n->AddComponent<SetAlphaComponent>();
        // A start width of 1 makes an untouched line recognisable later, when the call asks for 3.
        n->AddComponent<Platform::LineRenderer>()->SetStartWidth(1);
        n->AddComponent<SetLineRendererWidthComponent>();
    }
    hidden->SetActive(false);
    SetAlphaComponentExtensionMethods::SetAlpha2All(piece, 0.0f);
    EXPECT_FLOAT_EQ(hidden->GetComponent<Platform::SpriteRenderer>()->color().a, 0);
    EXPECT_FLOAT_EQ(picture->GetComponent<Platform::SpriteRenderer>()->color().a, 0);
    SetLineRendererWidthComponentExtensionMethods::SetLineRendererWidthAll(piece, 3);
    // Reads the end width, which was never set by hand, to show that the setter covers both ends
    // of the line.
    EXPECT_FLOAT_EQ(picture->GetComponent<Platform::LineRenderer>()->endWidth(), 3);
    EXPECT_FLOAT_EQ(hidden->GetComponent<Platform::LineRenderer>()->startWidth(), 1);
}

// The steps build on each other, because components added to the picture stay there for the later
// calls.
TEST_F(SetterTest, MissingSettersAndRequiredRenderersFail) {
    Node* picture;
    Root* piece = Piece(&picture);
    // No setter exists yet. The single form throws, while the All form below accepts an empty
    // search.
    EXPECT_THROW(SetAlphaComponentExtensionMethods::SetAlpha2(piece, 1.0f), Platform::NullReferenceException);
    SetAlphaComponentExtensionMethods::SetAlpha2All(piece, 1.0f);  // finds nothing, does nothing
    picture->AddComponent<SetSizeComponent>();
    // The setter is found this time, but it has no renderer to size, and for size that is an
    // error. The font size setter lets a missing text pass instead.
    EXPECT_THROW(SetSizeComponentExtensionMethods::SetSize2(piece, 2.0f), Platform::NullReferenceException);
    picture->AddComponent<SetFontSizeComponent>();
    SetFontSizeComponentExtensionMethods::SetFontSize2(piece, 40);  // no text: nothing
    picture->AddComponent<SetAlphaComponent>();
    picture->SetActive(false);
    // By now the picture has an alpha setter but no renderer, and its node is inactive. The single
    // form fails here as well.
    EXPECT_THROW(SetAlphaComponentExtensionMethods::SetAlpha2(piece, 1.0f), Platform::NullReferenceException);
}

TEST_F(SetterTest, FlipAllMirrorsOneAxisAndKeepsTheOther) {
    Node* picture;
    Root* piece = Piece(&picture);
    Node* second = Node::Create("Second", piece->GetNode());
    for (Node* n : {picture, second}) {
        // X starts out flipped, so the test would notice if setting Y wrote both axes.
        n->AddComponent<Platform::SpriteRenderer>()->SetFlipX(true);
        n->AddComponent<SetFlipComponent>();
    }
    SetFlipComponentExtensionMethods::SetFlipY2All(piece, true);
    for (Node* n : {picture, second}) {
        EXPECT_TRUE(n->GetComponent<Platform::SpriteRenderer>()->flipY());
        EXPECT_TRUE(n->GetComponent<Platform::SpriteRenderer>()->flipX());
    }
}

// On a UI image the flip goes to the UIFlip effect. X is set, then Y, then X is cleared, which
// shows that neither axis overwrites the other.
TEST_F(SetterTest, FlipReachesTheUIFlipWhenThereIsNoSpriteRenderer) {
    Node* picture;
    Root* piece = Piece(&picture);
    picture->AddComponent<Platform::RectTransform>();
    picture->AddComponent<Platform::UI::Image>();
    auto* flip = picture->AddComponent<UIFlip>();
    picture->AddComponent<SetFlipComponent>();
    SetFlipComponentExtensionMethods::SetFlipX2(piece, true);
    EXPECT_TRUE(flip->IsHorizontal());
    EXPECT_FALSE(flip->IsVertical());
    SetFlipComponentExtensionMethods::SetFlipY2(piece, true);
    SetFlipComponentExtensionMethods::SetFlipX2(piece, false);
    EXPECT_FALSE(flip->IsHorizontal());
    EXPECT_TRUE(flip->IsVertical());

    // A sprite renderer comes first: the effect beside it is left alone.
    Node* both;
    Root* other = Piece(&both);
    auto* sprite = both->AddComponent<Platform::SpriteRenderer>();
    auto* unused = both->AddComponent<UIFlip>();
    both->AddComponent<SetFlipComponent>();
    SetFlipComponentExtensionMethods::SetFlipX2(other, true);
    // With both present, the sprite renderer takes the flip and the effect's flag stays false.
    EXPECT_TRUE(sprite->flipX());
    EXPECT_FALSE(unused->IsHorizontal());
}

// Numbers are shown as plain decimal text, with the minus sign kept and zero shown as "0", not as
// an empty label.
TEST_F(SetterTest, SubTextShowsNumbersAndPrefersTheRubyText) {
    Node* label;
    Root* piece = Piece(&label);
    auto* text = AddText(label);
    label->AddComponent<SetSubTextComponent>();
    struct Case { int number; const char* shown; };
    for (const Case& c : {Case{-3, "-3"}, Case{10, "10"}, Case{0, "0"}}) {
        SetSubTextComponentExtensionMethods::SetSubText2(piece, c.number);
        EXPECT_EQ(text->text(), c.shown);
    }

    Node* rubyLabel;
    Root* rubyPiece = Piece(&rubyLabel);
    auto* rubyText = AddText(rubyLabel);
    rubyLabel->AddComponent<Text_TextRuby>();
    rubyLabel->AddComponent<SetSubTextComponent>();
    SetSubTextComponentExtensionMethods::SetSubText2(rubyPiece, std::string("イヌ"));
    // Going through the ruby component puts half-size hiragana above the katakana as rich text
    // markup. A direct write to the text would have left the bare word without a size tag.
    EXPECT_NE(rubyText->text().find("<size=50%>い</size>"), std::string::npos) << rubyText->text();
}

TEST_F(SetterTest, SizeAndAnglesKeepWhatTheyDoNotSet) {
    Node* picture;
    Root* piece = Piece(&picture);
    auto* sprite = picture->AddComponent<Platform::SpriteRenderer>();
    sprite->SetSize({1, 3});
    picture->AddComponent<SetSizeComponent>();
    // Size (1, 3) becomes (2, 3): the x form reads the current size and replaces one part of it.
    SetSizeComponentExtensionMethods::SetSizeX2(piece, 2);
    EXPECT_EQ(sprite->size(), glm::vec2(2, 3));

    picture->SetLocalEulerAngles({10, 20, 30});
    picture->AddComponent<SetLocalEulerAngleZComponent>();
    // Angles (10, 20, 30) become (10, 20, 90), compared with a small tolerance.
    SetLocalEulerAngleZComponentExtensionMethods::SetLocalEulerAngleZ2(piece, 90);
    glm::vec3 e = picture->LocalEulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 90, 1e-3);
}

TEST_F(SetterTest, ActiveAndVerticalSetters) {
    Node* label;
    Root* piece = Piece(&label);
    auto* text = AddText(label);
    text->SetText("「あー」");
    // The size has to be set before the call, because the offsets are scaled by it: 36 / 72 = 0.5,
    // so (4, -8) becomes (2, -4).
    text->SetFontSize(36);
    label->AddComponent<SetVerticalTextComponent>();
    SetVerticalTextComponentExtensionMethods::ToVertical2(piece, JsonOffsets({JsonOffset("あ", {4, -8})}));
    // Index 0 is the opening bracket, which isn't turned; 1 is the kana, turned by 90 degrees; 2
    // is the long vowel mark, which gets its own angle of -2.
    EXPECT_FLOAT_EQ(text->GetCharacterTransform(0).rotation.z, 0);
    EXPECT_FLOAT_EQ(text->GetCharacterTransform(1).rotation.z, 90);
    EXPECT_EQ(text->GetCharacterTransform(1).offset, glm::vec3(2, -4, 0)) << "offsets are for size 72";
    EXPECT_FLOAT_EQ(text->GetCharacterTransform(2).rotation.z, -2);

    label->AddComponent<SetActiveComponent>();
    // Switches off the child that carries the setter, not the root the call was made through.
    SetActiveComponentExtensionMethods::SetActive2(piece, false);
    EXPECT_FALSE(label->ActiveSelf());
}

}  // namespace
}  // namespace MyProject
