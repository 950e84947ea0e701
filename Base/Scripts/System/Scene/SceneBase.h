#pragma once
#include <memory>
#include "Base/Scripts/System/Scene/IScene.h"
#include "Base/Scripts/System/Scene/SceneBaseCommon.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"

namespace MyProject {

// Root component of a scene: TScene is the scene class itself (named like its scene), TData its
// entry-data record. A scene started without the loader builds a default record on first read.
template <class TScene, class TData>
class SceneBase : public SceneBaseCommon, public ISceneEntry<TData> {
public:
    // Named after TScene, not after the record.
    static void Load(std::shared_ptr<TData> entryData) { SceneBaseLoader::Load<TScene>(std::move(entryData)); }
    static void Load() { Load(std::make_shared<TData>()); }
    static Platform::Task<void> LoadWithFadeAsync(std::shared_ptr<TData> entryData) {
        return SceneBaseLoader::LoadWithFadeAsync<TScene>(std::move(entryData));
    }
    static Platform::Task<void> LoadWithFadeAsync() { return LoadWithFadeAsync(std::make_shared<TData>()); }
    static void LoadWithFade(std::shared_ptr<TData> entryData) { LoadWithFadeAsync(std::move(entryData)).Forget(); }
    static void LoadWithFade() { LoadWithFade(std::make_shared<TData>()); }

protected:
    const std::shared_ptr<TData>& EntryData() {
        if (!m_entryData) m_entryData = std::make_shared<TData>();
        return m_entryData;
    }

private:
    void SetEntryData(std::shared_ptr<TData> entryData) final { m_entryData = std::move(entryData); }
    std::shared_ptr<TData> m_entryData;
};

// Base of the menu scenes; InitializeForDebug is the hook for a development-only start.
template <class TScene, class TData>
class MenuSceneBase : public SceneBase<TScene, TData> {
protected:
    void InitializeForDebug() { DoInitializeForDebug(); }
    virtual void DoInitializeForDebug() {}
};

}  // namespace MyProject
