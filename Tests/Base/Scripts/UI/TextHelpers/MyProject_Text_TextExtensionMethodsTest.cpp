/*
 * Exercises the helpers that colour, fill and measure text components, and one that gives several
 * line renderers the same points. The fixture sets up the master data and an engine, because the
 * expected colours are looked up by type, and builds text nodes on request. A test passes such a
 * node, or a list of them, to a helper and reads the result back from the component. No frame is
 * stepped, so the helpers have to act at once.
 */
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/Partial/Interface/IHasText.h"
#include "Base/Scripts/UI/TextHelpers/UILineRendererExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UILineRenderer.h"

namespace MyProject {
namespace {

namespace T = MyProject_Text_TextExtensionMethods;
using Platform::Color;

// Smallest possible holder of a text, so SetText can be tested without master rows. Text returns a
// reference to the member, so the holder must live as long as that reference is used.
class Word final : public IHasText {
public:
    explicit Word(std::string t) : m_text(std::move(t)) {}
    const std::string& Text() const override { return m_text; }

private:
    std::string m_text;
};

class TextHelpersTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the master root is there before
    // the engine starts and until after it is gone.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Engine engine;
    Platform::Text* Make(const char* s) {
        auto* node = Platform::Node::Create("Text");
        node->AddComponent<Platform::RectTransform>();
        auto* t = node->AddComponent<Platform::Text>();
        t->SetText(s);
        // Starting from a mid grey makes a helper that writes no colour show up in the colour
        // checks.
        t->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
        return t;
    }
    static Color Of(CommonSpriteColorType type) { return CommonSpriteColorTypeExtensionMethods::GetColor(type); }
};

TEST_F(TextHelpersTest, QuestionMarkReplacesTheWholeTextAndLaterColoursKeepIt) {
    // With equal colours the later change to black would prove nothing.
    ASSERT_NE(Of(CommonSpriteColorType::AQUA), Of(CommonSpriteColorType::BLACK));
    Platform::Text* text = Make("<color=red>あ</color>い");
    T::SetAquaQuestionText(text);
    EXPECT_EQ(text->text(), "？");
    EXPECT_EQ(text->color(), Of(CommonSpriteColorType::AQUA));
    T::MarkAsBlack(text);
    EXPECT_EQ(text->text(), "？");
    EXPECT_EQ(text->color(), Of(CommonSpriteColorType::BLACK));
}

TEST_F(TextHelpersTest, ListFormsColourEveryTextAndEmptyListsChangeNothing) {
    std::vector<Platform::TextBase*> texts{Make("a"), Make("b")};
    T::MarkAsRed(texts);
    for (auto* t : texts) EXPECT_EQ(t->color(), Of(CommonSpriteColorType::RED));
    T::MarkAsAqua(texts[1]);
    EXPECT_EQ(texts[1]->color(), Of(CommonSpriteColorType::AQUA));
    // No check follows these two calls: the test passes if an empty list and a null pointer are
    // accepted without an exception.
    T::MarkAsRed(std::vector<Platform::TextBase*>{});
    T::MarkAsRedIfNotNull(nullptr);
}

TEST_F(TextHelpersTest, SpacingsFollowTheFontSize) {
    Platform::Text* text = Make("x");
    text->SetFontSize(36);
    // The plain spacing is a tenth of the font size, 36 to 3.6, while the UI form gives the full
    // 36.
    EXPECT_FLOAT_EQ(T::GetLayoutSpacing(text), 3.6f);
    EXPECT_FLOAT_EQ(T::GetUILayoutSpacing(text), 36.0f);
}

TEST_F(TextHelpersTest, TextsComeFromHoldersByIndex) {
    std::vector<Platform::TextBase*> texts{Make(""), Make("")};
    Word a("いぬ"), b("ねこ"), c("とり");
    // Two texts and three holders: the number of texts decides, and the third holder is left over.
    T::SetText(texts, {&a, &b, &c});
    EXPECT_EQ(texts[0]->text(), "いぬ");
    EXPECT_EQ(texts[1]->text(), "ねこ");
    // One holder for two texts: index 1 is out of range, and the text already written at index 0
    // is not rolled back.
    EXPECT_THROW(T::SetText(texts, {&c}), Platform::IndexOutOfRangeException);
    EXPECT_EQ(texts[0]->text(), "とり") << "the first is set before the failure";
}

TEST_F(TextHelpersTest, EveryLineGetsThePoints) {
    std::vector<Platform::UILineRenderer*> lines;
    for (int i = 0; i < 2; ++i) {
        auto* node = Platform::Node::Create("Line");
        node->AddComponent<Platform::RectTransform>();
        lines.push_back(node->AddComponent<Platform::UILineRenderer>());
    }
    std::vector<glm::vec2> points{{0, 0}, {10, 5}};
    UILineRendererExtensionMethods::SetPoints(lines, points);
    for (auto* l : lines) EXPECT_EQ(l->points(), points);
}

}  // namespace
}  // namespace MyProject
