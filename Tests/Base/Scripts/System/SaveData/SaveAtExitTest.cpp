// The app's exit path: saves asked for while the app quits reach the disk before the process ends.
#include <csignal>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/SaveData/SaveData.h"
#include "Platform/App/Application.h"
#include "Platform/App/CommandLine.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Tests/Base/Scripts/System/SaveData/SaveDataTestSupport.h"

namespace MyProject {
namespace {

struct ExitRecord {
    std::string ToJson() const { return R"({"closedAt":"exit"})"; }
};

// Saves as a scene's quit handler would, leaving the write on the save pool.
class SavesOnQuit final : public Platform::Component {
public:
    void OnApplicationQuit() override {
        SaveData file("Exit record", "exit_record");
        file.SaveAsync(ExitRecord{}).Forget();
    }
};

TEST(SaveAtExit, ASaveAskedForOnTerminationIsOnDiskOnceTheAppIsGone) {
    SaveDataTest::DataFolder folder;
    std::unique_ptr<Platform::Application> app;
    try {
        const std::vector<std::string> args{"--headless", "--width", "32", "--height", "32"};
        app = std::make_unique<Platform::Application>(Platform::ParseCommandLine(args));
    } catch (const std::exception& e) {
        FAIL() << "No OpenGL ES 3 context on SDL's offscreen driver: " << e.what();
    }
    Platform::Node::Create("Saver")->AddComponent<SavesOnQuit>();
    ASSERT_TRUE(app->RunFrame());
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_FALSE(app->RunFrame());
    app.reset();
    EXPECT_EQ(SaveDataTest::ReadBytes(folder.File("exit_record.dat")), "\xEF\xBB\xBF" + ExitRecord{}.ToJson());
}

}  // namespace
}  // namespace MyProject
