/*
 * Checks how a text id turns its key into text: through a resolver installed with SetOnFind, or by
 * showing the key itself when there is none or it gives no answer. FormatWith resolves the text,
 * fills the placeholders and returns an id whose key is the finished text, so its Value skips the
 * resolver. Resolver and formatter are set through static functions, and the tests that install
 * one create an Engine first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include "Packages/Sorvel.Library/Runtime/TextId/DefaultStringFormatter.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"

using Sorvel::TextId;

namespace {

// Installs a resolver over a small text table in the test's engine.
class TextIdWithTable : public ::testing::Test {
protected:
    // The resolver captures this, so it must not run once the fixture is destroyed. It has two
    // kinds of miss: COMMON.ABSENT gives nullopt, other unlisted keys an empty string, and Value
    // treats them differently.
    void SetUp() override {
        TextId::SetOnFind([this](const TextId& id) -> std::optional<std::string> {
            ++lookups;
            if (id.Key() == "COMMON.ABSENT") return std::nullopt;
            auto it = table.find(id.Key());
            return it == table.end() ? std::string() : it->second;
        });
    }

    Platform::Engine engine;
    std::map<std::string, std::string> table = {
        {"COMMON.PLAYER_NAME_FORMAT", "{0}さん"},
        {"COMMON.SCORE", "{0}てん {1,3}"},
    };
    int lookups = 0;
};

}  // namespace

TEST(TextIdWithoutResolver, ShowsItsKey) {
    const TextId id("SETUP.DUMMY_NAME");
    EXPECT_EQ(id.Value(), "SETUP.DUMMY_NAME");
    EXPECT_EQ(std::string(id), "SETUP.DUMMY_NAME");
    EXPECT_EQ(id.FormatWith(1).Key(), "SETUP.DUMMY_NAME");
}

TEST_F(TextIdWithTable, ValueComesFromTheResolver) {
    EXPECT_EQ(TextId("COMMON.PLAYER_NAME_FORMAT").Value(), "{0}さん");
    EXPECT_EQ(TextId("COMMON.UNKNOWN").Value(), "") << "the table's answer for a missing row is shown";
    EXPECT_EQ(TextId("COMMON.ABSENT").Value(), "COMMON.ABSENT") << "no answer at all falls back to the key";
}

TEST_F(TextIdWithTable, FormatWithCarriesTheFinishedText) {
    const TextId formatted = TextId("COMMON.PLAYER_NAME_FORMAT").FormatWith("ゆき");
    EXPECT_TRUE(formatted.IsFormatWith());
    EXPECT_EQ(formatted.Key(), "ゆきさん");
    const int before = lookups;
    EXPECT_EQ(formatted.Value(), "ゆきさん");
    EXPECT_EQ(lookups, before) << "a formatted id is not looked up again";

    // {1,3} pads 7 on the left to three characters, which with the space before it makes three
    // spaces.
    EXPECT_EQ(TextId("COMMON.SCORE").FormatWith(100, 7).Value(), "100てん   7");
    // The true flag marks the key as finished text; without it the lookup would give an empty
    // string. The first call yields {0}-b, and the second fills the {0} that came in as an
    // argument.
    EXPECT_EQ(TextId("{0}-{1}", true).FormatWith("{0}", "b").FormatWith("a").Value(), "a-b") << "formatting twice fills the finished text again";
}

TEST_F(TextIdWithTable, FormatWithFailures) {
    const char* absent = nullptr;
    EXPECT_THROW(TextId("COMMON.PLAYER_NAME_FORMAT").FormatWith(absent), Platform::NullReferenceException);
    EXPECT_THROW(TextId("COMMON.PLAYER_NAME_FORMAT").FormatWith(std::optional<int>()), Platform::NullReferenceException);
    EXPECT_THROW(TextId("COMMON.SCORE").FormatWith(1), Platform::FormatException);
}

TEST(DefaultStringFormatter, FormatPartsHaveNoEffectButAlignmentDoes) {
    const Sorvel::DefaultStringFormatter formatter;
    // The 000 is ignored, 2.5 gets one space to reach width 4, and True is longer than 3, so it is
    // neither padded nor cut.
    EXPECT_EQ(formatter.Format("{0:000}|{1,4}|{2,-3}|", 7, 2.5, true), "7| 2.5|True|");
    EXPECT_EQ(formatter.Format("{0}{1}{2}{3}", 1, "b", 'c', -4), "1bc-4");
    EXPECT_THROW(formatter.Format("{4}", 1, 2, 3, 4), Platform::FormatException);
}

TEST(TextIdComparison, UsesTheKeyOnly) {
    EXPECT_EQ(TextId("A.B"), TextId("A.B", true));
    EXPECT_NE(TextId("A.B"), TextId("A.C"));
    EXPECT_EQ(TextId("A.B").GetHashCode(), TextId("A.B", true).GetHashCode());
    // Equal ids must hash alike, or the set could keep both.
    const std::unordered_set<TextId> set = {TextId("A.B"), TextId("A.B", true)};
    EXPECT_EQ(set.size(), 1u);

    // Ordinal order: "B" (0x42) before "a" (0x61), which a culture's collation would reverse.
    EXPECT_LT(TextId("B").CompareTo(TextId("a")), 0);
    EXPECT_GT(TextId("a").CompareTo(TextId("B")), 0);
    EXPECT_EQ(TextId("x").CompareTo(TextId("x", true)), 0);
    EXPECT_TRUE(TextId("B") < TextId("a"));
}

TEST(TextIdFormatter, CanBeReplacedAndRestored) {
    // Echoes the format and the argument count, so K with two arguments becomes K!2. The using
    // line keeps the inherited Format overloads visible, which the override would otherwise hide.
    struct Upper final : Sorvel::IStringFormatter {
        using IStringFormatter::Format;
        std::string Format(std::string_view format, std::span<const Sorvel::FormatArgument> args) const override {
            return std::string(format) + "!" + std::to_string(args.size());
        }
    };
    Platform::Engine engine;
    TextId::SetFormatter(std::make_shared<Upper>());
    EXPECT_EQ(TextId("K").FormatWith(1, 2).Value(), "K!2");
    TextId::SetFormatter(nullptr);
    EXPECT_EQ(TextId("<{0}>").FormatWith(1).Value(), "<1>") << "an empty formatter falls back to the default";
}
