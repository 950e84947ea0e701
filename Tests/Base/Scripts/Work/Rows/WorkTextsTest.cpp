/*
 * Feeds small JSON strings to WorkTexts::Parse and checks the lookups on the result, the message
 * for each malformed input and the message for an absent key. ErrorOf turns a thrown
 * MasterDataException into its text, so a table of bad inputs can be compared in one loop. The
 * last test reads the shipped table instead of a literal.
 */
#include <gtest/gtest.h>
#include <string>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"

using namespace MyProject;

namespace {

std::string ErrorOf(const std::string& text) {
    try {
        // The parsed value is dropped because only the throw matters here. An exception of another
        // type is not caught and fails the calling test.
        WorkTexts::Parse("texts.json", text);
    } catch (const MasterDataException& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(WorkTexts, ReadsTextsWithAndWithoutAVoice) {
    const WorkTexts texts = WorkTexts::Parse("texts.json", "// head\n{\"texts\": [{\"key\": \"a.b\", \"text\": \"ひだり\", \"voice\": \"common/1.ogg\"},"
                                                           " {\"key\": \"c\", \"text\": \"x\"}]}");
    EXPECT_EQ(texts.Get("a.b").text, "ひだり");
    EXPECT_EQ(texts.Get("a.b").voice, "common/1.ogg");
    EXPECT_EQ(texts.Get("c").voice, "");
    EXPECT_TRUE(texts.Contains("c"));
    // "a" is just the front part of the stored key "a.b", so this shows that a key matches as a
    // whole and not by prefix.
    EXPECT_FALSE(texts.Contains("a"));
}

TEST(WorkTexts, AFileThatDoesNotHoldUpNamesItsRow) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"{", "texts.json: is not JSON"},
        {"{\"rows\": []}", "texts.json: holds no \"texts\" list"},
        {"{\"texts\": [{\"text\": \"x\"}]}", "texts.json row 0: no \"key\""},
        {"{\"texts\": [{\"key\": \"a\"}]}", "texts.json row 0: no \"text\""},
        {"{\"texts\": [{\"key\": \"a\", \"text\": 3}]}", "texts.json row 0: \"text\" is number"},
        {"{\"texts\": [{\"key\": \"a\", \"text\": \"x\", \"voise\": \"v\"}]}", "texts.json row 0: unknown field \"voise\""},
        {"{\"texts\": [{\"key\": \"a\", \"text\": \"x\"}, {\"key\": \"a\", \"text\": \"y\"}]}", "texts.json row 1: gives the key \"a\" again"},
    };
    // Searching backwards from position 0 can match at the very start alone, so the result is 0
    // when the message begins with the expected text and npos otherwise. Whatever follows the
    // prefix is left free.
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text).rfind(c.message, 0), 0u) << c.text << " -> " << ErrorOf(c.text);
}

TEST(WorkTexts, AMissingKeyIsNamed) {
    const WorkTexts texts = WorkTexts::Parse("texts.json", "{\"texts\": []}");
    try {
        texts.Get("direction.left");
        FAIL();
    } catch (const MasterDataException& e) {
        EXPECT_NE(std::string(e.what()).find("has no text \"direction.left\""), std::string::npos) << e.what();
    }
}

TEST(WorkTexts, EveryShippedTextHasItsWords) {
    const WorkTexts& texts = WorkTexts::Shipped();
    // Without this check an empty table would pass, since the loop below would have nothing to
    // look at.
    ASSERT_FALSE(texts.All().empty());
    for (const auto& [key, text] : texts.All()) EXPECT_FALSE(text.text.empty()) << key;
}
