/*
 * Provokes a real refusal by locking one folder twice, then reports its reason under different
 * settings and environments. The environment lookup and the box are passed in as functions, so no
 * real variable is read and the text of a box lands in a list. Each case compares that list, the
 * returned flag and the log with what its setting calls for.
 */
#include "Platform/App/StartFailure.h"

#include <map>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Device/DataFolderLock.h"
#include "Tests/Platform/Device/DeviceTestSupport.h"

namespace Platform {
namespace {

struct Shown {
    std::string title;
    std::string text;
};

// A start the folder lock refuses tells the reason in a box only where someone can see one, and always in the log.
TEST(StartFailure, TheReasonGoesToTheLogAndToABoxOnlyWhenADisplayIsThere) {
    struct Case {
        const char* name;
        bool headless;
        std::map<std::string, std::string> environment;
        bool box;
    };
    const Case cases[] = {
        {"a desktop", false, {{"DISPLAY", ":0"}}, true},
        {"a desktop of the other kind", false, {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {"headless on a desktop", true, {{"DISPLAY", ":0"}}, false},
        {"the offscreen driver", false, {{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "offscreen"}}, false},
        {"the dummy driver", false, {{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "dummy"}}, false},
        {"no display", false, {}, false},
        {"an empty display", false, {{"DISPLAY", ""}}, false},
    };
    // The reason of a real refusal: a second app on a folder in use.
    DeviceTest::TempFolder folder;
    // The first lock has to stay alive while the second is made, or the folder would be free and
    // there would be no reason to report.
    const DataFolderLock first(folder.Path());
    const DataFolderLock second(folder.Path());
    ASSERT_EQ(second.GetState(), DataFolderLock::State::InUse);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the count of 1 below from adding up over the cases.
        DeviceTest::LogCapture log;
        std::vector<Shown> shown;
        // Answers as getenv does: null for a name that is not set, which differs from the empty
        // DISPLAY of the last case. The pointer stays valid because the case outlives the call.
        const auto environment = [&c](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        const bool told = StartFailure::Tell(second.Reason(), c.headless, environment, [&](const std::string& title, const std::string& text) {
            shown.push_back({title, text});
            return true;
        });
        EXPECT_EQ(told, c.box);
        // Has to stop the test on a mismatch, since the lines below index the first box.
        ASSERT_EQ(shown.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(shown[0].text, second.Reason());
            EXPECT_NE(shown[0].text.find(folder.Path().string()), std::string::npos) << "the box names the folder: " << shown[0].text;
            EXPECT_EQ(shown[0].title, "MyProject");
        }
        EXPECT_EQ(log.Count(LogType::Error, second.Reason()), 1);
    }
}

}  // namespace
}  // namespace Platform
