/*
 * Tests FindAwaitedLambdas first on short snippets with known counts, then on the project's own
 * source folders, where a single finding fails the test and Describe lists it.
 */
#include <gtest/gtest.h>

#include "Layering/CoroutineRules.h"

using namespace Layering;

namespace {

TEST(CoroutineRules, ACopyingLambdaInsideAnAwaitIsFoundAndANamedOneIsNot) {
    struct Case {
        const char* code;
        size_t found;
    };
    const Case cases[] = {
        {"co_await Run([context] { return context->Go(); });", 1},
        {"co_await Run(a, b,\n    [x = std::move(y)](int i) mutable { return i; });", 1},
        {"co_await Run([=] { return 1; });", 1},
        {"co_await Run([this] { Go(); }, [&a] { a(); }, [&] { b(); });", 0},
        {"auto f = [context] { return context->Go(); };\nco_await Run(std::move(f));", 0},
        {"co_await values[index];", 0},
        {"co_await Run(list[0]);", 0},
        {"// co_await Run([context] {});\nx();", 0},
        {"co_await Say(\"[context] { }\");", 0},
        {"co_await Run();\nauto g = [context] { };", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FindAwaitedLambdas(std::string(c.code)).size(), c.found) << c.code;
    const auto lines = FindAwaitedLambdas(std::string("x();\nco_await Run(1,\n  [id] { });"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, 3);
    EXPECT_EQ(lines[0].captures, "id");
}

TEST(CoroutineRules, NoCodeAwaitsALambdaItMadeInTheSameExpression) {
    // Tests is scanned as well, this file included. The snippets above raise no findings there
    // because they are string literals, which the scan blanks.
    const auto found = FindAwaitedLambdas(MYPROJECT_SOURCE_DIR, {"Platform", "Packages", "Base", "Work", "ComprehensionTest", "App", "Tests"});
    EXPECT_TRUE(found.empty()) << "name these callbacks before awaiting:\n" << Describe(found);
}

}  // namespace
