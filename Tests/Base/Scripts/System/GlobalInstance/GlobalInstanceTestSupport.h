#pragma once
#include <string>
#include <type_traits>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/BackgroundChecker/ApplicationBackgroundChecker.h"
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeech.h"
#include "Base/Scripts/System/GlobalInstance/Neighbours/TweenClearEffectHooks.h"
#include "Base/Scripts/System/Scene/SceneBaseCommon.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/TaggedDebugLogger.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetComponentWithLogExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Packages/Sorvel.ResourcesWithLog/Runtime/ResourcesWithLog.h"
#include "Tests/Base/Scripts/System/AssetLoader/AssetLoaderLoggers.h"

namespace MyProject::ShellTest {

// The process-wide hooks a wake-up installs, put back afterwards so later suites in the same
// process see what they expect.
struct HookSnapshot {
    decltype(AssetLoader::OnGetAssetBundlePathFromAssetPath) bundlePath = AssetLoader::OnGetAssetBundlePathFromAssetPath;
    decltype(AssetLoader::OnIsUseAssetBundleInEditor) useBundle = AssetLoader::OnIsUseAssetBundleInEditor;
    decltype(AssetLoader::OnGetAssetInAssetBundleBasePath) basePath = AssetLoader::OnGetAssetInAssetBundleBasePath;
    decltype(AssetLoader::OnIsUseAssetPack) usePack = AssetLoader::OnIsUseAssetPack;
    ::AssetLoaderTest::LoaderLoggers loggers;
    decltype(Sorvel::ResourcesWithLog::OnFailureLoad) failureLoad = Sorvel::ResourcesWithLog::OnFailureLoad;
    std::string loggerFormat = Sorvel::TaggedDebugLogger::DefaultFormat();
    std::remove_reference_t<decltype(Sorvel::GetComponentWithLogExtensionMethods::OnFailureGetComponent())> failureGet =
        Sorvel::GetComponentWithLogExtensionMethods::OnFailureGetComponent();
    std::remove_reference_t<decltype(Sorvel::GetComponentWithLogExtensionMethods::OnFailureFind())> failureFind =
        Sorvel::GetComponentWithLogExtensionMethods::OnFailureFind();
    Sorvel::TextId::Resolver textResolver = Sorvel::TextId::OnFind();

    ~HookSnapshot() {
        AssetLoader::OnGetAssetBundlePathFromAssetPath = bundlePath;
        AssetLoader::OnIsUseAssetBundleInEditor = useBundle;
        AssetLoader::OnGetAssetInAssetBundleBasePath = basePath;
        AssetLoader::OnIsUseAssetPack = usePack;
        loggers.Restore();
        Sorvel::ResourcesWithLog::OnFailureLoad = failureLoad;
        Sorvel::TaggedDebugLogger::SetDefaultFormat(loggerFormat);
        Sorvel::GetComponentWithLogExtensionMethods::OnFailureGetComponent() = failureGet;
        Sorvel::GetComponentWithLogExtensionMethods::OnFailureFind() = failureFind;
        Sorvel::TextId::SetOnFind(textResolver);
        SceneBaseLoader::OnLoaded = nullptr;
        ApplicationBackgroundChecker::OnChanged = nullptr;
        SceneBaseCommon::OnFadeOutAsync = nullptr;
        TweenClearEffectHooks::OnPlayVoice = nullptr;
        TweenClearEffectHooks::OnIsAgingTest = nullptr;
        TextToSpeech::SetOnGetVolume(nullptr);
    }
};

}  // namespace MyProject::ShellTest
