/*
 * Checks the functions that put numbers, characters and formatted strings into text components and
 * that measure the resulting text. Values go in through a setter and are read back from the
 * component; formatted ones pass through a stored formatter that later calls share. Null targets
 * throw except in the IfNotNull forms, and a list of values that is too short throws at the first
 * missing one. The measuring test relates edges in the parent's space to edges in world space.
 */
#include <gtest/gtest.h>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"

using Platform::Node;
using Platform::Text;
namespace TE = Sorvel::TextExtensionMethods;

namespace {

// Tags every result so a test can tell it was used.
class BracketFormatter final : public Sorvel::IStringFormatter {
public:
    using IStringFormatter::Format;
    // Copies the format unparsed and appends the arguments, so x with 1 and 2 gives [x|1|2]. The
    // using declaration above keeps the base class's other Format overloads visible, which this
    // override would otherwise hide.
    std::string Format(std::string_view format, std::span<const Sorvel::FormatArgument> args) const override {
        std::string out = "[" + std::string(format);
        for (const auto& a : args) out += "|" + a.Text();
        return out + "]";
    }
};

class TextExtensionMethodsTest : public ::testing::Test {
protected:
    Platform::Engine engine;

    Text* MakeText(const std::string& name = "label", Node* parent = nullptr) {
        Node* node = Node::Create(name, parent);
        node->AddComponent<Platform::RectTransform>()->SetSizeDelta({300, 100});
        return node->AddComponent<Text>();
    }
};

}  // namespace

TEST_F(TextExtensionMethodsTest, IntegersOfEveryWidthShowInDecimal) {
    Text* t = MakeText();
    // The 8-bit integers are usually character types in C++, so they need care to show as numbers
    // and not as characters.
    TE::SetText(t, int8_t{-5});
    EXPECT_EQ(t->text(), "-5");
    TE::SetText(t, uint8_t{200});
    EXPECT_EQ(t->text(), "200");
    TE::SetText(t, int16_t{-32768});
    EXPECT_EQ(t->text(), "-32768");
    TE::SetText(t, uint16_t{65535});
    EXPECT_EQ(t->text(), "65535");
    TE::SetText(t, 0);
    EXPECT_EQ(t->text(), "0");
    // The smallest value has no positive counterpart in its own type, so dropping the sign first
    // would overflow.
    TE::SetText(t, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(t->text(), "-2147483648");
    TE::SetText(t, std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(t->text(), "4294967295");
    TE::SetText(t, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(t->text(), "-9223372036854775808");
    TE::SetText(t, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(t->text(), "18446744073709551615");
    // A char16_t shows as the character it encodes, not as its number, and the text holds it as
    // UTF-8.
    TE::SetText(t, u'あ');
    EXPECT_EQ(t->text(), "あ");
    // Half of a surrogate pair is no character on its own, so the replacement character U+FFFD
    // appears, bytes EF BF BD.
    TE::SetText(t, char16_t{0xD800});
    EXPECT_EQ(t->text(), "\xEF\xBF\xBD");
    TE::SetText(t, std::string_view("plain"));
    EXPECT_EQ(t->text(), "plain");
    TE::SetEmpty(t);
    EXPECT_EQ(t->text(), "");
}

TEST_F(TextExtensionMethodsTest, FormattedTextGoesThroughTheStoredFormatter) {
    Text* t = MakeText();
    TE::SetText(t, "{0}/{1}", 3, std::string("5"));
    EXPECT_EQ(t->text(), "3/5");
    TE::SetText(t, "{3}{2}{1}{0}", 'a', 2, 3u, "d");
    EXPECT_EQ(t->text(), "d32a");
    // The number after the comma is a minimum width: 7 is padded on the left to three characters.
    TE::SetText(t, "{0,3}", 7);
    EXPECT_EQ(t->text(), "  7");

    // A rejected format reports the error and keeps the old text.
    EXPECT_THROW(TE::SetText(t, "{1}", 1), Platform::FormatException);
    EXPECT_EQ(t->text(), "  7");

    // The formatter is set without naming a text, so it stays in force for later calls until
    // SetFormatter(nullptr) brings back the default one.
    TE::SetFormatter(std::make_shared<BracketFormatter>());
    TE::SetText(t, "x", 1, 2);
    EXPECT_EQ(t->text(), "[x|1|2]");
    TE::SetTextIfNotNull(t, "y", 4);
    EXPECT_EQ(t->text(), "[y|4]");
    TE::SetFormatter(nullptr);
    TE::SetText(t, "{0}!", 9);
    EXPECT_EQ(t->text(), "9!");

    // A text id reaches the text through its string form.
    Sorvel::TextId id("greeting");
    TE::SetText(t, std::string_view(id.ToString()));
    EXPECT_EQ(t->text(), id.ToString());
}

TEST_F(TextExtensionMethodsTest, ConditionalAndNullTolerantForms) {
    Text* t = MakeText();
    t->SetText("kept");
    TE::SetTextIf(t, false, "changed");
    EXPECT_EQ(t->text(), "kept");
    TE::SetTextIf(t, true, "changed");
    EXPECT_EQ(t->text(), "changed");

    Platform::Ref<Text> ref(t);
    // Destroying through the transform takes the text with it, so the handle empties; t must not
    // be used from here on.
    Platform::DestroyImmediate(t->transform());
    ASSERT_FALSE(ref);
    Text* gone = ref.Get();
    EXPECT_NO_THROW(TE::SetTextIfNotNull(gone, std::string_view("x")));
    EXPECT_NO_THROW(TE::SetTextIfNotNull(gone, 5));
    EXPECT_NO_THROW(TE::SetTextIfNotNull(gone, u'a'));
    EXPECT_NO_THROW(TE::SetTextIfNotNull(gone, "{0}", 1));
    EXPECT_NO_THROW(TE::SetEmptyIfNotNull(gone));
    EXPECT_THROW(TE::SetText(gone, 1), Platform::NullReferenceException);
    EXPECT_THROW(TE::SetEmpty(static_cast<Text*>(nullptr)), Platform::NullReferenceException);
}

TEST_F(TextExtensionMethodsTest, ListFormsWalkTheComponentsAndFailAtTheFirstMissingValue) {
    std::vector<Text*> texts{MakeText("a"), MakeText("b"), MakeText("c")};
    TE::SetText(texts, std::vector<int>{1, 2, 3, 4, 5});
    EXPECT_EQ(texts[2]->text(), "3");

    // Cleared first so that the third text, which the two values do not reach, can be seen to stay
    // empty.
    TE::SetEmpty(texts);
    EXPECT_THROW(TE::SetText(texts, std::vector<int>{7, 8}), Platform::IndexOutOfRangeException);
    EXPECT_EQ(texts[0]->text(), "7");
    EXPECT_EQ(texts[1]->text(), "8");
    EXPECT_EQ(texts[2]->text(), "");

    TE::SetText(texts, std::vector<std::string>{"x", "y", "z"});
    EXPECT_EQ(texts[1]->text(), "y");
    TE::SetText(texts, 42);
    for (Text* t : texts) EXPECT_EQ(t->text(), "42");
    TE::SetText(texts, std::string_view("same"));
    for (Text* t : texts) EXPECT_EQ(t->text(), "same");

    for (Text* t : texts) t->SetText("<color=#FF0000>1</color>2");
    TE::RemoveTag(texts);
    for (Text* t : texts) EXPECT_EQ(t->text(), "12");
}

TEST_F(TextExtensionMethodsTest, FontSizeAmountClampsBetweenTheAutoSizeBounds) {
    Text* t = MakeText();
    struct Case {
        float lo, hi, size, expected;
    };
    // The amount is (size - min) / (max - min), held within 0 and 1: 30 between 20 and 40 gives 10
    // / 20 = 0.5, while 60 gives 2 and is cut to 1. Equal bounds give 0, where the formula would
    // divide by zero.
    const Case cases[] = {{20, 20, 50, 0}, {20, 40, 10, 0}, {20, 40, 60, 1}, {20, 40, 30, 0.5f}, {20, 40, 20, 0}};
    for (const auto& c : cases) {
        t->SetFontSizeMin(c.lo);
        t->SetFontSizeMax(c.hi);
        t->SetFontSize(c.size);
        EXPECT_FLOAT_EQ(TE::GetFontSizeAmount(t), c.expected) << c.lo << ".." << c.hi << " at " << c.size;
    }
}

TEST_F(TextExtensionMethodsTest, MeasuresAndCharacterEdges) {
    Node* parent = Node::Create("parent");
    parent->SetPosition({100, 50, 0});
    Text* t = MakeText("label", parent);
    t->SetFontSize(30);
    t->SetText("あいう");
    t->transform()->SetLocalPosition({10, 20, 0});

    const glm::vec2 preferred = t->GetPreferredValues();
    ASSERT_GT(preferred.x, 0.0f);
    EXPECT_EQ(TE::GetPreferredSize(t), preferred);
    EXPECT_FLOAT_EQ(TE::GetPreferredWidthHalf(t), preferred.x * 0.5f);
    EXPECT_FLOAT_EQ(TE::GetPreferredHeightHalf(t), preferred.y * 0.5f);
    // This edge comes from the preferred width around the local x of 10, not from the characters.
    EXPECT_FLOAT_EQ(TE::GetLocalEdgeLeft2(t), 10.0f - preferred.x * 0.5f);
    EXPECT_EQ(TE::GetSizeDelta(t), glm::vec2(300, 100));
    EXPECT_FLOAT_EQ(TE::GetSizeDeltaY(t), 100.0f);

    const float left = TE::GetLocalEdgeLeft(t);
    const float right = TE::GetLocalEdgeRight(t);
    EXPECT_LT(left, right);
    EXPECT_LT(TE::GetLocalEdgeBottom(t), TE::GetLocalEdgeTop(t));
    // Moving the node moves the local edges by the same amount; scale does not apply to them.
    t->transform()->SetLocalPosition({30, 20, 0});
    t->transform()->SetLocalScale({2, 2, 1});
    // x went from 10 to 30, so the edge shifts by 20 even though the scale is now 2.
    EXPECT_NEAR(TE::GetLocalEdgeLeft(t), left + 20.0f, 1e-3f);
    EXPECT_NEAR(TE::GetLocalEdgeRight(t), right + 20.0f, 1e-3f);
    // World edges go through the full transform: parent offset plus the scaled extreme.
    EXPECT_NEAR(TE::GetEdgeLeft(t), 100.0f + 30.0f + 2.0f * (left - 10.0f), 1e-3f);
    // right was taken at local x 10, so right - 10 is the extreme in the text's own space. If
    // right were 55, that is 45, doubled to 90 and added to 130, which gives 220.
    EXPECT_NEAR(TE::GetEdgeRight(t), 100.0f + 30.0f + 2.0f * (right - 10.0f), 1e-3f);
    EXPECT_NEAR(TE::GetEdgeTop(t) - TE::GetEdgeBottom(t), 2.0f * (TE::GetLocalEdgeTop(t) - TE::GetLocalEdgeBottom(t)), 1e-3f);

    t->SetText("");
    // Without characters there is no extreme to report, so the edge functions throw instead of
    // returning 0.
    EXPECT_THROW(TE::GetLocalEdgeLeft(t), Platform::InvalidOperationException);
    EXPECT_THROW(TE::GetEdgeTop(t), Platform::InvalidOperationException);

    // A world text has no UI rectangle.
    auto* mesh = Node::Create("mesh")->AddComponent<Platform::TextMesh>();
    EXPECT_THROW(TE::GetSizeDelta(mesh), Platform::NullReferenceException);
    // Setting text does not need the rectangle, so it works on both kinds of text.
    TE::SetText(mesh, 12);
    EXPECT_EQ(mesh->text(), "12");
}
