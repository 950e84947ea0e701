#pragma once
#include <memory>
#include <string>
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/System/Scene/IScene.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneManager.h"

namespace MyProject::WorkPlayerSupport {

// What a stand-in for a scene the host opens has received: its loads and the last record.
template <class TData>
struct SceneRecords {
    int count = 0;
    std::shared_ptr<TData> record;
};

template <class TData>
class CatcherRoot : public Platform::Component, public ISceneEntry<TData> {
public:
    void SetEntryData(std::shared_ptr<TData> data) override {
        ++records->count;
        records->record = std::move(data);
    }
    bool IsInitialized() const override { return true; }
    SceneRecords<TData>* records = nullptr;
};

// Named like the menus, which the loader finds by type name; the menus themselves come later.
class MissionSelectScene final : public CatcherRoot<MissionSelectSceneData> {};
class WorkSelectScene final : public CatcherRoot<WorkSelectSceneData> {};

// Both menus a cleared or left work goes back to, registered on the test's engine.
struct MenuCatchers {
    explicit MenuCatchers(Platform::Engine& engine) {
        Register<MissionSelectScene>(engine, "MissionSelectScene", missionSelect);
        Register<WorkSelectScene>(engine, "WorkSelectScene", workSelect);
    }
    SceneRecords<MissionSelectSceneData> missionSelect;
    SceneRecords<WorkSelectSceneData> workSelect;

private:
    template <class TRoot, class TData>
    static void Register(Platform::Engine& engine, const std::string& sceneName, SceneRecords<TData>& records) {
        engine.Scenes().Register(sceneName, [&records, sceneName](Platform::Scene&) {
            Platform::Node::Create(sceneName)->AddComponent<TRoot>()->records = &records;
        });
    }
};

}  // namespace MyProject::WorkPlayerSupport
