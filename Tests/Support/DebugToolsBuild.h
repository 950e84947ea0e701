#pragma once
#include <gtest/gtest.h>
#include "Config/DebugBuild.h"

// The debug tools' tests run in builds with and without the tools (one option sets all their flags):
// a test of what a call does skips without them, a test of the calls doing nothing skips with them;
// debug_tools_off_tests runs those in every build with the tools.
#ifdef MYPROJECT_DEBUG_TOOLS
#define SKIP_WITHOUT_DEBUG_TOOLS() (void)0
#define SKIP_WITH_DEBUG_TOOLS() GTEST_SKIP() << "a build with the debug tools: debug_tools_off_tests runs this without them"
#else
#define SKIP_WITHOUT_DEBUG_TOOLS() GTEST_SKIP() << "a build without the debug tools: the calls are empty"
#define SKIP_WITH_DEBUG_TOOLS() (void)0
#endif
