/*
 * Checks variables whose value belongs to the current engine, with a fallback given at
 * construction. The globals are shared by the tests, yet values set under one engine must not show
 * in the next, and an inner engine hides the outer one's values until it ends.
 */
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include "Platform/Core/Engine.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Exceptions.h"

namespace {

Platform::EngineLocal<std::function<int()>> g_hook;
Platform::EngineLocal<std::string> g_format = std::string("[{0}]");
Platform::EngineLocal<bool> g_flag = false;

TEST(EngineLocal, WithoutAnEngineReadsSeeTheFallbackAndWritesThrow) {
    // The test needs a moment when no engine exists, so it stops here if one is still alive.
    ASSERT_EQ(Platform::Engine::CurrentOrNull(), nullptr);
    EXPECT_FALSE(g_hook);
    EXPECT_EQ(g_format.Get(), "[{0}]");
    EXPECT_FALSE(g_flag);
    EXPECT_THROW(g_hook = [] { return 1; }, Platform::InvalidOperationException);
    EXPECT_THROW(g_format = std::string("x"), Platform::InvalidOperationException);
}

TEST(EngineLocal, EachEngineStartsFromTheFallback) {
    {
        Platform::Engine first;
        g_hook = [] { return 7; };
        g_format = std::string("({0})");
        g_flag = true;
        ASSERT_TRUE(g_hook);
        EXPECT_EQ(g_hook(), 7);
        EXPECT_EQ(g_format.Get(), "({0})");
        EXPECT_TRUE(g_flag);
    }
    Platform::Engine second;
    EXPECT_FALSE(g_hook);
    EXPECT_EQ(g_format.Get(), "[{0}]");
    EXPECT_FALSE(g_flag);
}

TEST(EngineLocal, AnInnerEngineHasItsOwnValuesAndTheOuterOnesComeBack) {
    Platform::Engine outer;
    g_format = std::string("outer");
    {
        Platform::Engine inner;
        EXPECT_EQ(g_format.Get(), "[{0}]");
        g_format = std::string("inner");
    }
    EXPECT_EQ(g_format.Get(), "outer");
}

TEST(EngineLocal, ClearingAHookLeavesItEmptyRatherThanAtTheFallback) {
    static Platform::EngineLocal<std::function<int()>> withFallback = std::function<int()>([] { return 1; });
    Platform::Engine engine;
    EXPECT_EQ(withFallback(), 1);
    // Assigning null stores an empty function as this engine's own value. Treating it as "not set"
    // would bring back the fallback, which returns 1.
    withFallback = nullptr;
    EXPECT_FALSE(withFallback);
    EXPECT_EQ(withFallback.Fallback()(), 1);
}

TEST(EngineLocal, AHookMayReplaceItselfWhileItRuns) {
    Platform::Engine engine;
    auto kept = std::make_shared<int>(5);
    g_hook = [kept] {
        g_hook = [] { return 0; };
        return *kept;  // still alive: the call runs on a copy
    };
    // Now the hook's captures alone keep the 5 alive. Replacing g_hook mid-call destroys the
    // stored function, so without a running copy the return would read freed memory.
    kept.reset();
    EXPECT_EQ(g_hook(), 5);
    EXPECT_EQ(g_hook(), 0);
}

}  // namespace
