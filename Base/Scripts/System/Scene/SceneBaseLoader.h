#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include "Base/Scripts/System/Scene/IScene.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Scene;
}  // namespace Platform

namespace MyProject {

// Opens a scene by its entry-data record. Records name themselves with
// `static constexpr const char* TypeName = "TitleSceneData";`. No load waits for the new scene.
class SceneBaseLoader final {
public:
    SceneBaseLoader() = delete;

    // Raised with the loaded scene once its root component holds the record (per engine).
    static Platform::EngineLocal<std::function<void(Platform::Scene*)>> OnLoaded;

    // The record's type name less its last four characters ("TitleSceneData" -> "TitleScene").
    static std::string SceneNameOf(std::string_view recordTypeName);
    // A scene class's type name: its registered component name, else its unqualified C++ name.
    static std::string SceneNameOfType(const std::type_info& sceneType);
    // The log line of a scene whose root component is missing or takes another record.
    static const char* const FailureMessage;

    template <class TData>
    static void Load(std::shared_ptr<TData> entryData) {
        Load(SceneNameOf(TData::TypeName), std::move(entryData));
    }
    // Named after the scene class instead of the record.
    template <class TScene, class TData>
    static void Load(std::shared_ptr<TData> entryData) {
        Load(SceneNameOfType(typeid(TScene)), std::move(entryData));
    }
    template <class TData>
    static void Load(const std::string& sceneName, std::shared_ptr<TData> entryData) {
        StartLoad(sceneName, HandOverOf(std::move(entryData)));
    }

    // Completes once the load has been started, not when the new scene is up. An unregistered scene is
    // logged before the fade, so the screen is never covered for a scene that will not come.
    template <class TData>
    static Platform::Task<void> LoadWithFadeAsync(std::shared_ptr<TData> entryData) {
        return FadeThenLoad(SceneNameOf(TData::TypeName), HandOverOf(std::move(entryData)));
    }
    // Named after the scene class instead of the record.
    template <class TScene, class TData>
    static Platform::Task<void> LoadWithFadeAsync(std::shared_ptr<TData> entryData) {
        return FadeThenLoad(SceneNameOfType(typeid(TScene)), HandOverOf(std::move(entryData)));
    }
    template <class TData>
    static void LoadWithFade(std::shared_ptr<TData> entryData) {
        LoadWithFadeAsync(std::move(entryData)).Forget();
    }

    // Covers the screen and, while the cover comes, builds the scene hidden beside the one on screen and lets
    // it start, so that it is whole when the cover lifts; the old scene goes once the screen is covered.
    // Taps go nowhere meanwhile. A scene that fails to build fails the task after the cover is up, the old
    // scenes gone, as a load after the fade would. Completes once the new scene is shown.
    template <class TData>
    static Platform::Task<void> LoadUnderFadeAsync(const std::string& sceneName, std::shared_ptr<TData> entryData) {
        return BuildUnderFade(sceneName, HandOverOf(std::move(entryData)));
    }
    // Named after the record.
    template <class TData>
    static Platform::Task<void> LoadUnderFadeAsync(std::shared_ptr<TData> entryData) {
        return BuildUnderFade(SceneNameOf(TData::TypeName), HandOverOf(std::move(entryData)));
    }

    // Drops every load asked for and not yet made (one waiting on its fade, or on the end of the frame), so
    // the next load is the one that stands. The fade itself is left as it is.
    static void CancelLoads();

private:
    // Gives the record to the root component; false when it takes another record.
    using HandOver = std::function<bool(Platform::Component*)>;

    template <class TData>
    static HandOver HandOverOf(std::shared_ptr<TData> entryData) {
        return [data = std::move(entryData)](Platform::Component* root) {
            auto* scene = dynamic_cast<ISceneEntry<TData>*>(root);
            if (!scene) return false;
            scene->SetEntryData(data);
            return true;
        };
    }

    // False, with the scene named in the log, when the current engine has no such scene.
    static bool IsLoadable(const std::string& sceneName);
    static void StartLoad(const std::string& sceneName, HandOver handOver);
    static Platform::Task<void> FadeThenLoad(std::string sceneName, HandOver handOver);
    static Platform::Task<void> LoadRoutine(std::string sceneName, HandOver handOver);
    static Platform::Task<void> BuildUnderFade(std::string sceneName, HandOver handOver);
    // The scene's root takes the record; false, logged, when it has none that does.
    static bool HandOverTo(Platform::Scene& scene, const std::string& sceneName, const HandOver& handOver);
};

}  // namespace MyProject
