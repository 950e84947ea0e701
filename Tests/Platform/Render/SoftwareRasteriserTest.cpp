/*
 * Opens a headless window and counts the process's threads by name, to check that software
 * rendering stays within four; it skips where the user asked for more or another renderer is in
 * use.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include "Platform/Render/GlApi.h"
#include "Platform/Render/Window.h"

namespace Platform {
namespace {

int ThreadsNamed(const std::string& prefix) {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        // Starts-with test that adds 0 or 1. A thread that ended meanwhile gives an empty name and
        // isn't counted.
        count += name.rfind(prefix, 0) == 0;
    }
    return count;
}

// Without a GPU every frame wakes all of the rasteriser's threads; a window starts it with four at most.
TEST(SoftwareRasteriser, RunsAtMostFourThreadsUnlessTheUserAsksForMore) {
    if (const char* asked = std::getenv("LP_NUM_THREADS"); asked && std::atoi(asked) > 4) GTEST_SKIP() << "LP_NUM_THREADS=" << asked;
    WindowSettings settings;
    settings.headless = true;
    auto window = Window::Create(settings);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer || std::string(renderer).find("llvmpipe") == std::string::npos) GTEST_SKIP() << "not the software rasteriser";
    const int threads = ThreadsNamed("llvmpipe-");
    // Without this lower bound, a changed thread name would count 0 and pass unnoticed.
    EXPECT_GE(threads, 1);
    EXPECT_LE(threads, 4);
}

}  // namespace
}  // namespace Platform
