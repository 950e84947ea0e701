/*
 * Checks that a pair of optional texts behaves as a plain value, survives a trip through JSON and
 * feeds a helper that collects first texts from a list. The JSON checks compare whole objects, so
 * they rest on the equality that the first test pins down.
 */
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyDataExtensionMethods.h"

namespace MyProject {
namespace {

TEST(KanjiRubyData, EqualityCoversBothTextsAndTellsAbsentFromEmpty) {
    const KanjiRubyData yama("山", "やま");
    EXPECT_EQ(yama, KanjiRubyData("山", "やま"));
    EXPECT_EQ(yama.GetHashCode(), KanjiRubyData("山", "やま").GetHashCode());
    EXPECT_NE(yama, KanjiRubyData("山", "さん"));
    // An empty text and an absent one are different values, so swapping one for the other breaks
    // equality.
    EXPECT_NE(KanjiRubyData("山", ""), KanjiRubyData("山", std::nullopt));
    EXPECT_EQ(KanjiRubyData(std::nullopt, std::nullopt), KanjiRubyData());
    std::unordered_set<KanjiRubyData> set{yama, KanjiRubyData("山", "やま"), KanjiRubyData("川", "かわ")};
    // Three inserts leave two entries, because the second 山 pair equals yama in both hash and
    // value.
    EXPECT_EQ(set.size(), 2u);
}

TEST(KanjiRubyData, StoredUnderShortKeysWithAbsentAsNull) {
    const nlohmann::json json = KanjiRubyData("花", std::nullopt);
    EXPECT_EQ(json, nlohmann::json::parse(R"({"a1": "花", "b1": null})"));
    const auto back = nlohmann::json::parse(R"({"a1": "花", "b1": "はな"})").get<KanjiRubyData>();
    EXPECT_EQ(back, KanjiRubyData("花", "はな"));
    EXPECT_EQ(nlohmann::json(KanjiRubyData("花", std::nullopt)).get<KanjiRubyData>(), KanjiRubyData("花", std::nullopt));
}

TEST(KanjiRubyDataExtensionMethods, GetKanjisSkipsAbsentAndEmptyCharacters) {
    EXPECT_TRUE(KanjiRubyDataExtensionMethods::GetKanjis({}).empty());
    const std::vector<KanjiRubyData> word{{"大", "おお"}, {"", "x"}, {std::nullopt, "y"}, {"き", ""}, {"木", "き"}};
    // The filter looks at the first text alone: き stays although its second text is empty.
    EXPECT_EQ(KanjiRubyDataExtensionMethods::GetKanjis(word), (std::vector<std::string>{"大", "き", "木"}));
}

}  // namespace
}  // namespace MyProject
