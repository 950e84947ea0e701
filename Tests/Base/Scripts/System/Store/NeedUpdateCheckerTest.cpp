/*
 * Checks when a version counts as older than the required minimum. Dotted strings are compared
 * part by part, and the first differing part decides; an absent or malformed version on either
 * side means no update. The optional, string and integer forms follow the same strict less-than
 * rule.
 */
#include "Base/Scripts/System/Store/NeedUpdateChecker.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace MyProject {
namespace {

TEST(NeedUpdateChecker, ComparesVersionsPartByPartAsNumbers) {
    struct Case {
        const char* current;
        const char* minimum;
        bool needUpdate;
    };
    // For 1.2.10 against 1.3.0 the second part decides, 2 below 3; with the points removed, 1210
    // would exceed 130. Leading zeros and outer spaces do not count, but an empty part or a sign
    // makes the whole string invalid.
    const Case cases[] = {
        {"1.2.3", "1.2.4", true},
        {"1.2.4", "1.2.4", false},
        {"1.2.5", "1.2.4", false},
        // Parts of different widths: the reason this is not one number with the points removed.
        {"1.2.10", "1.3.0", true},
        {"1.10", "1.9.5", false},
        {"1.9.5", "1.10", true},
        {"1.10.0", "1.9.0", false},
        {"2.0.0", "10.0.0", true},
        // A missing part is zero.
        {"1.2", "1.2.0", false},
        {"1.2", "1.2.1", true},
        {"1.2.0.1", "1.2", false},
        {"01.02", "1.2", false},
        {" 1.2.3 ", "1.2.4", true},
        // Wider than any machine integer, still compared right.
        {"1.99999999999999999999", "1.100000000000000000000", true},
        // Not a version: no update.
        {"", "1.0.0", false},
        {"1.0.0", "", false},
        {"1.0.0", "abc", false},
        {"1.0.0", "1.a.0", false},
        {"1..0", "2.0", false},
        {"1.0.", "2.0", false},
        {"1.0.0-beta", "2.0.0", false},
        {"-1.0", "2.0", false},
    };
    for (const Case& c : cases) {
        // Equal versions give false, so the minimum itself is still accepted.
        EXPECT_EQ(NeedUpdateChecker::IsNeedUpdate(c.current, c.minimum), c.needUpdate) << c.current << " < " << c.minimum;
    }
}

TEST(NeedUpdateChecker, AbsentVersionsAndTheIntegerForm) {
    const std::optional<std::string> none;
    // Either side may be absent, and neither case asks for an update.
    EXPECT_FALSE(NeedUpdateChecker::IsNeedUpdate(none, std::optional<std::string>("1.0.0")));
    EXPECT_FALSE(NeedUpdateChecker::IsNeedUpdate(std::optional<std::string>("1.0.0"), none));
    EXPECT_TRUE(NeedUpdateChecker::IsNeedUpdate(std::optional<std::string>("1.0.0"), std::optional<std::string>("1.0.1")));
    EXPECT_TRUE(NeedUpdateChecker::IsNeedUpdate(std::string("1.0"), std::string("1.1")));
    EXPECT_TRUE(NeedUpdateChecker::IsNeedUpdate(122, 123));
    EXPECT_FALSE(NeedUpdateChecker::IsNeedUpdate(123, 123));
}

}  // namespace
}  // namespace MyProject
