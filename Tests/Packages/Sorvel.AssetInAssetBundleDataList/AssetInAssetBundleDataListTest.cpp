/*
 * Checks the index that maps an asset path to its bundle name: lookup, printing and parsing. Most
 * cases build a list from JSON text or from rows, look paths up and compare the outcome. Lookups
 * may leave a memo inside the list, so the tests repeat them and print after one.
 */
#include <string>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Packages/Sorvel.AssetInAssetBundleDataList/Runtime/AssetInAssetBundleDataList.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/ResourceErrors.h"

using Sorvel::AssetInAssetBundleData;
using Sorvel::AssetInAssetBundleDataList;

TEST(AssetInAssetBundleDataList, TheFirstRowOfAPathWinsAlsoOnceRemembered) {
    auto list = AssetInAssetBundleDataList::FromJson(
        R"({"a": [{"a": "Sprite/apple.png", "b": "sprites"}, {"a": "Sprite/apple.png", "b": "later"}, {"a": "Audio/Voice/a.ogg", "b": "voices"}]})",
        "index");
    // The duplicate row stays in the list with its own name; it is only the lookup that prefers
    // the first.
    ASSERT_EQ(list.a.size(), 3u);
    EXPECT_EQ(list.a[1].AssetBundleName(), "later");
    // The second round asks again after the first has filled the memo, which must give the same
    // answers.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(list.GetAssetBundleNameByAssetPath("Sprite/apple.png"), "sprites") << "round " << round;
        EXPECT_EQ(list.GetAssetBundleNameByAssetPath("Audio/Voice/a.ogg"), "voices") << "round " << round;
    }
    // Matching is exact: a different case, a missing extension or a trailing space is a miss.
    for (const char* miss : {"sprite/apple.png", "Sprite/apple", "", "Sprite/apple.png "}) {
        EXPECT_THROW(list.GetAssetBundleNameByAssetPath(miss), Platform::KeyNotFoundException) << '"' << miss << '"';
    }
    EXPECT_THROW(AssetInAssetBundleDataList().GetAssetBundleNameByAssetPath("Sprite/apple.png"), Platform::KeyNotFoundException)
        << "an index that has not been read knows nothing";
}

TEST(AssetInAssetBundleDataList, PrintsAsIndentedJsonThatReadsBack) {
    AssetInAssetBundleDataList list({AssetInAssetBundleData("Sprite/a.png", "sprites"), AssetInAssetBundleData("TextAsset/b.txt", "texts")});
    // Looks a path up before printing, so that a memo leaking into the output would show in the
    // comparison below.
    list.GetAssetBundleNameByAssetPath("Sprite/a.png");
    std::string json = list.ToString();
    EXPECT_NE(json.find("\n    \"a\": ["), std::string::npos) << json;
    auto parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed, nlohmann::json::parse(R"({"a": [{"a": "Sprite/a.png", "b": "sprites"}, {"a": "TextAsset/b.txt", "b": "texts"}]})"))
        << "the memo is not part of the index";
    auto back = AssetInAssetBundleDataList::FromJson(json, "printed");
    EXPECT_EQ(back.GetAssetBundleNameByAssetPath("TextAsset/b.txt"), "texts");
    EXPECT_EQ(nlohmann::json::parse(list.a[0].ToString()), nlohmann::json::parse(R"({"a": "Sprite/a.png", "b": "sprites"})"));
}

TEST(AssetInAssetBundleDataList, DamagedTextNamesItsSource) {
    // In order: no JSON at all, a root that is not an object, rows that are not an array, a row
    // without its bundle name, and a path that is not a string.
    for (const char* bad : {"not json", "[1, 2]", R"({"a": 3})", R"({"a": [{"a": "x"}]})", R"({"a": [{"a": 1, "b": "x"}]})"}) {
        try {
            AssetInAssetBundleDataList::FromJson(bad, "bundles/index.json");
            // Without this, text that is wrongly accepted would pass unnoticed, since the check on
            // the message runs only in the handler.
            ADD_FAILURE() << "accepted " << bad;
        } catch (const Platform::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find("bundles/index.json"), std::string::npos) << e.what();
        }
    }
    // A missing row array is not damage; it reads as an empty list.
    EXPECT_TRUE(AssetInAssetBundleDataList::FromJson("{}", "empty").a.empty());
}
