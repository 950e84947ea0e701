#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include "Base/Scripts/System/AssetLoader/Internal/LoadObjectHandleData.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

// The common run of every load handle: joins the entry of its path or makes it and loads, holds at
// most one reference on it, and gives that reference back on Dispose (or when its token fires once
// the load is in). Made through Create so that the run can keep the handle alive.
class LoadObjectHandleBase : public std::enable_shared_from_this<LoadObjectHandleBase> {
public:
    using TypeCheck = bool (*)(const Platform::Object&);

    virtual ~LoadObjectHandleBase();
    LoadObjectHandleBase(const LoadObjectHandleBase&) = delete;
    LoadObjectHandleBase& operator=(const LoadObjectHandleBase&) = delete;

    template <class H, class... Args>
    static std::shared_ptr<H> Create(Args&&... args) {
        auto handle = std::make_shared<H>(std::forward<Args>(args)...);
        static_cast<LoadObjectHandleBase&>(*handle).Start();
        return handle;
    }

    // The object (nullptr when the asset does not exist); fails with OperationCanceledException when
    // the load was cancelled, with InvalidCastException when the path holds another type.
    Platform::Task<std::shared_ptr<Platform::Object>> ObjectTask() const { return m_task.GetTask(); }
    bool IsCompleted() const { return m_task.Status() != Platform::TaskStatus::Pending; }

    // Safe to call more than once.
    void Dispose();
    bool IsDisposed() const { return m_isDisposed; }
    bool HoldsReference() const { return m_heldEntry != nullptr; }
    const std::string& Path() const { return m_path; }

protected:
    LoadObjectHandleBase(LoadObjectHandleData data, std::type_index type, TypeCheck isType);

    virtual void PostDispose() {}
    // A fresh entry with the source's unload action.
    virtual std::shared_ptr<AssetReferenceData> CreateLoadObjectReferenceData(const std::string& path) = 0;
    // The source's own load of one path.
    virtual Platform::Task<std::shared_ptr<Platform::Object>> LoadAsync(std::string path, Platform::CancellationToken token) = 0;

    std::type_index RequestedType() const { return m_type; }

private:
    void Start();
    static Platform::Task<> Run(std::shared_ptr<LoadObjectHandleBase> self);
    Platform::Task<std::shared_ptr<Platform::Object>> RunCore();
    void ReleaseReference();
    void UnloadUntracked(std::shared_ptr<Platform::Object> object);
    Sorvel::AssetLoaderLoggerParameter LogParameter() const { return {m_withLog, m_path}; }

    std::string m_path;
    Platform::CancellationToken m_cancellationToken;
    std::shared_ptr<AssetReferenceList> m_referenceList;
    std::shared_ptr<Sorvel::AssetLoaderLogger> m_logger;
    bool m_withLog;
    bool m_isDisposed = false;
    std::type_index m_type;
    TypeCheck m_isType;
    std::shared_ptr<AssetReferenceData> m_heldEntry;
    Platform::CancellationTokenRegistration m_registration;
    Platform::TaskCompletionSource<std::shared_ptr<Platform::Object>> m_task;
};

template <class T>
bool IsObjectOfType(const Platform::Object& object) {
    if constexpr (std::is_base_of_v<T, Platform::Object>) return true;
    else return dynamic_cast<const T*>(&object) != nullptr;
}

}  // namespace MyProject
