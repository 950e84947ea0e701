#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include "Base/Scenes/WorkAgingScene/Scripts/WorkAgingScene.h"
#include "Base/Scripts/DebugMenu/DebugMenuOpener.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterUtils.h"
#include "Platform/App/Application.h"
#include "Platform/App/CommandLine.h"
#include "Platform/App/StartFailure.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/Device/DataFolderLock.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"

using namespace Platform;

namespace {

// Every scene carries a creator; the first to wake makes the app's global instance, the others remove
// themselves.
SceneBuilder WithGlobalInstanceCreator(SceneBuilder build) {
    return [build = std::move(build)](Scene& scene) {
        Node::Create("GlobalInstanceCreator")->AddComponent<MyProject::GlobalInstanceCreator>();
        build(scene);
    };
}

// Every screen of the app, by scene name: the one place they are registered (Base/Scripts/System/Scene/README.md).
void RegisterScenes(SceneManager& scenes) {
    auto file = [&scenes](const char* name) {
        scenes.Register(name, WithGlobalInstanceCreator(SceneFileBuilder(Resources::Templates(), std::string("Scenes/") + name)));
    };
    file("SplashScene");
    file("TitleScene");
    file("WorkMixScene");
    file("WorkCanvasScene");
    file("WorkOutsourcingScene");
    file("WorkCommonOutsourcingScene");
    file("WorkCommonScene");
    file("SetupScene");
    file("LoginScene");
    file("PasswordChangeScene");
    file("WalkThroughScene");
    file("AccountCreateScene");
    file("AccountSettingScene");
    file("MailAddressChangeScene");
    file("ModeSelectScene");
    file("WorkSelectScene");
    file("WorkSearchScene");
    file("WorkSearchResultScene");
    file("AchievementScene");
    file("SpriteCollectionScene");
    file("MissionSelectScene");
    file("ThemeWorkStageSelectScene");
    file("ThemeWorkSelectScene");
    file("ThemeWorkCertificateScene");
    file("ComprehensionTestWorkScene");
    file("ComprehensionTestResultScene");
    file("ComprehensionTestFolderSelectScene");
    file("ComprehensionTestLevelSelectScene");
    // The parent hub and the child profile.
    file("ParentalScene");
    file("PlayerSettingScene");
    // The child's detail page and its work show setting.
    file("PlayerDetailScene");
    file("WorkShowSettingScene");
    // The seal, background and notebook scenes of a child's detail page.
    file("SealCustomScene");
    file("WorkBackgroundCustomScene");
    file("WorkPlayCountCalendarScene");
    file("WorkHistorySummaryScene");
    file("WorkHistoryDetailScene");
    file("WorkRecordScene");
    // The automatic-play run's hub (--aging).
    file("WorkAgingScene");
}

// --aging: the switch, set once before the first scene; the run's end ends the app with its code.
void StartAging(const AppOptions& options, Application& app, int& failed) {
    using MyProject::WorkAgingSceneType;
    const WorkAgingSceneType type = options.aging == AgingRun::New      ? WorkAgingSceneType::NEW
                                    : options.aging == AgingRun::Update ? WorkAgingSceneType::UPDATE
                                                                        : WorkAgingSceneType::ALL;
    const uint64_t seed = options.agingSeed ? *options.agingSeed : Sorvel::SequenceRandom::FreshSeed() >> 16;
    MyProject::WorkAgingTest::Set({type, seed, options.agingMinutes.value_or(kDefaultAgingMinutes)});
    // Until the run says how it ended, an end of the app (a signal, a closed window) is no pass.
    failed = 1;
    MyProject::WorkAgingScene::OnEnd = [&app, &failed](int code, const std::string&) {
        failed = code;
        app.Quit(code == 0 ? "the automatic-play run reached its time limit" : "the automatic-play run failed");
    };
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    try {
        options = ParseCommandLine(argc, argv);
        // A run must not render for nothing and fail at its end.
        if (!options.help) CheckCommandLinePaths(options);
#ifndef ENABLE_SORVEL_DEBUG_MENU
        if (options.debugMenu) throw ArgumentException("--debug-menu: this app is built without the debug tools; myproject-dev has them (make run DEBUG=1).");
#endif
    } catch (const ArgumentException& e) {
        std::fprintf(stderr, "myproject: %s\n%s", e.what(), CommandLineUsage("myproject").c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLineUsage("myproject").c_str(), stdout);
        return 0;
    }
    // Before anything opens the data folder, and held to the end: a second app on it breaks the first one's saves.
    const DataFolderLock folderLock(AppPaths::ResolveDataDir(AppPaths::Environment::FromProcess()));
    // Unlocked, a second start on the folder would break this one's saves: no start without the lock.
    if (folderLock.GetState() != DataFolderLock::State::Held) {
        // Before any window: a parent who started the app from the desktop reads the reason in a box.
        StartFailure::Tell(folderLock.Reason(), options.headless, [](const char* name) { return static_cast<const char*>(std::getenv(name)); });
        return 1;
    }
    try {
        Application app(options);
        if (app.GetWindow().IsOffscreen()) {
            std::puts("myproject: running offscreen (no display)");
            std::fflush(stdout);
        }
        // A failure no dialog can show ends the run with its text, which names the damaged file.
        int failed = 0;
        MyProject::ErrorHandlingManager::OnNoDialog = [&app, &failed](const std::string& condition) {
            std::fprintf(stderr, "myproject: stopped: %s\n", condition.c_str());
            failed = 1;
            app.Quit("a failure that no dialog can show");
        };
        MyProject::AppStartup::RunBeforeFirstScene();
        // Builds without the debug tools make nothing here.
        MyProject::DebugMenuOpener::Create(options.debugMenu);
#ifdef ENABLE_SORVEL_DEBUG_PANEL
        MyProject::DrawCharacterUtils::IsDevelopmentMachine = true;
#endif
        SceneManager& scenes = app.GetEngine().Scenes();
        RegisterScenes(scenes);
        if (options.aging != AgingRun::Off) {
            StartAging(options, app, failed);
            scenes.LoadScene("WorkAgingScene");
        } else {
            scenes.LoadScene("SplashScene");
        }
        const int code = app.Run();
        return failed ? failed : code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "myproject: ending on an unhandled failure: %s\n", e.what());
        return 1;
    }
}
