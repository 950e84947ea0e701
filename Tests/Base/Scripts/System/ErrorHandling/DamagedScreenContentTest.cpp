// A screen opened over damaged shipped content shows the error dialog for a failure naming the file: the
// work menu from its scene file, as the app opens it from the mode select, over a copy of the content
// with one of the files it reads cut in half.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include "Base/Scripts/System/ErrorHandling/GlobalErrorDialog.h"
#include "Tests/Base/Scenes/ModeSelectScene/MenuSceneTestSupport.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject::MenuTest {
namespace {

namespace fs = std::filesystem;

// The file, under Resources, and what it is to the screen.
struct Damage {
    const char* file;
    const char* what;
};

class DamagedScreenContentTest : public MenuFixture, public ::testing::WithParamInterface<Damage> {
protected:
    DamagedScreenContentTest() {
        m_logId = Platform::Log::Subscribe([this](const std::string& message, const std::string&, Platform::LogType type) {
            if (type == Platform::LogType::Log && message.starts_with("The error dialog shows: ")) shown.push_back(message);
        });
    }
    ~DamagedScreenContentTest() override {
        Platform::Log::Unsubscribe(m_logId);
        // The dialog stays up waiting for a tap: the next test starts with the manager closed.
        ErrorHandlingManager::Shutdown();
    }

    void UseDamagedCopy(const std::string& file) {
        const fs::path root = m_copy.Path() / "Resources";
        fs::copy(TitleTest::RepoRoot() / "Resources", root, fs::copy_options::recursive);
        std::string bytes;
        {
            std::ifstream in(root / file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        ASSERT_FALSE(bytes.empty()) << file;
        std::ofstream(root / file, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
        Platform::Resources::SetRoot(root.string());
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        // The scene builders read through the template library of the root they were made under.
        RegisterFile("WorkSelectScene");
        RegisterStandIns();
        RegisterStandIn<StandIns::ModeSelectScene>("ModeSelectScene", modeSelect);
    }

    std::vector<std::string> shown;

private:
    TestSupport::TempFolder m_copy{"damaged-screen-content"};
    uint64_t m_logId = 0;
};

TEST_P(DamagedScreenContentTest, TheErrorDialogShowsAFailureNamingTheFile) {
    const Damage damage = GetParam();
    UseDamagedCopy(damage.file);
    auto child = Child();
    // As in the app, the screen opens from another: the global instance and its dialog are up.
    SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>());
    ASSERT_TRUE(engine.RunUntil([&] { return GlobalErrorDialog::Instance() != nullptr; }, TestSupport::kWorkerWaitFrames)) << Errors();
    SceneBaseLoader::Load(std::make_shared<WorkSelectSceneData>(child, true, WorkId("number_addition_and_1"), 0, nullptr, false));
    ASSERT_TRUE(engine.RunUntil([&] { return !shown.empty(); }, TestSupport::kWorkerWaitFrames)) << damage.what << ": no dialog; errors:\n" << Errors();
    EXPECT_NE(shown.front().find(damage.file), std::string::npos) << damage.what << ": " << shown.front();
    EXPECT_TRUE(ErrorHandlingManager::IsError()) << "the dialog is up";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedScreenContentTest,
                         ::testing::Values(Damage{"Scenes/WorkSelectScene.scene.json", "the screen's scene file"},
                                           Damage{"UI/WorkSelect/WorkFileButtonCell.template.json", "a template the screen builds"},
                                           Damage{"Master/work.json", "the works' master table"},
                                           Damage{"Master/work_order.json", "the menu's order table"}));

}  // namespace
}  // namespace MyProject::MenuTest
