#include "Base/Scripts/System/AssetLoader/Internal/LoadObjectHandleBase.h"

#include <exception>
#include <utility>
#include "Base/Scripts/System/AssetLoader/InvalidCastException.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/AssetBundle.h"

namespace MyProject {

namespace {
bool IsLive(const std::shared_ptr<Platform::Object>& object) {
    if (Platform::IsNull(object.get())) return false;
    if (auto* bundle = dynamic_cast<const Platform::AssetBundle*>(object.get())) return bundle->IsLoaded();
    return true;
}
}  // namespace

LoadObjectHandleBase::LoadObjectHandleBase(LoadObjectHandleData data, std::type_index type, TypeCheck isType)
    : m_path(std::move(data.Path)),
      m_cancellationToken(std::move(data.CancellationToken)),
      m_referenceList(data.ReferenceList),
      m_logger(std::move(data.Logger)),
      m_withLog(data.WithLog),
      m_type(type),
      m_isType(isType) {}

// Only reached once nobody can dispose the handle any more (no caller, no token that could fire):
// its reference would otherwise never be given back.
LoadObjectHandleBase::~LoadObjectHandleBase() { ReleaseReference(); }

void LoadObjectHandleBase::Start() { Run(shared_from_this()).Forget(); }

void LoadObjectHandleBase::Dispose() {
    if (m_isDisposed) return;
    m_isDisposed = true;
    // Dropping the registration may drop the last owner of this handle.
    std::shared_ptr<LoadObjectHandleBase> keep = weak_from_this().lock();
    m_registration.Dispose();
    ReleaseReference();
    PostDispose();
}

void LoadObjectHandleBase::ReleaseReference() {
    std::shared_ptr<AssetReferenceData> entry = std::exchange(m_heldEntry, nullptr);
    if (!entry) return;
    // Leave the list before the entry unloads: a caller cancelled by the unload may load the path
    // again at once and must not join the entry that is going.
    if (entry->Count() <= 1 && m_referenceList->Get(m_path) == entry) m_referenceList->Remove(m_path);
    entry->OnUnload();
}

void LoadObjectHandleBase::UnloadUntracked(std::shared_ptr<Platform::Object> object) {
    if (!object) return;
    auto orphan = CreateLoadObjectReferenceData(m_path);
    orphan->OnLoad(std::move(object));
    orphan->OnUnload();
}

Platform::Task<> LoadObjectHandleBase::Run(std::shared_ptr<LoadObjectHandleBase> self) {
    std::exception_ptr failure;
    bool canceled = false;
    try {
        Platform::Task<std::shared_ptr<Platform::Object>> run = self->RunCore();
        std::shared_ptr<Platform::Object> object = co_await run;
        self->m_cancellationToken = {};
        self->m_task.TrySetResult(std::move(object));
        co_return;
    } catch (const Platform::OperationCanceledException&) {
        canceled = true;
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    // The token is only needed while loading; keeping it would tie the handle to the token's owner.
    self->m_cancellationToken = {};
    // A failed handle can never deliver: what it still holds (a bundle handle) goes now, not with its owner.
    self->Dispose();
    if (canceled && self->m_logger) self->m_logger->CallOnCancel(self->LogParameter());
    self->m_task.TrySetException(failure);
}

Platform::Task<std::shared_ptr<Platform::Object>> LoadObjectHandleBase::RunCore() {
    if (m_logger) m_logger->CallOnStart(LogParameter());

    std::shared_ptr<Platform::Object> object;
    std::shared_ptr<AssetReferenceData> entry;
    // The look-up and the Add below happen without a suspension between them: one load per path.
    if (m_referenceList->TryGet(m_path, entry)) {
        Platform::Task<std::shared_ptr<Platform::Object>> joined = entry->GetAsync();
        object = co_await joined;
        m_heldEntry = entry;
        // Disposed while waiting: the reference just counted would have no one to give it back.
        if (m_isDisposed) {
            ReleaseReference();
            throw Platform::OperationCanceledException("The load handle was disposed before its asset arrived.");
        }
        if (object && !m_isType(*object)) {
            ReleaseReference();
            throw InvalidCastException("The asset at '" + m_path + "' is loaded as another type.");
        }
    } else {
        entry = CreateLoadObjectReferenceData(m_path);
        m_referenceList->Add(m_path, entry);
        m_heldEntry = entry;
        bool canceled = false;
        std::exception_ptr error;
        try {
            Platform::Task<std::shared_ptr<Platform::Object>> load = LoadAsync(m_path, m_cancellationToken);
            object = co_await load;
        } catch (const Platform::OperationCanceledException&) {
            canceled = true;
        } catch (...) {
            error = std::current_exception();
        }
        if (canceled || error) {
            // Waiters of the path are cancelled with the entry rather than left waiting for good.
            ReleaseReference();
            if (error) std::rethrow_exception(error);
            throw Platform::OperationCanceledException();
        }
        if (m_heldEntry != entry) {
            // Disposed during the load: no entry tracks this object, so it goes now.
            UnloadUntracked(std::move(object));
            throw Platform::OperationCanceledException("The load handle was disposed before its asset arrived.");
        }
        entry->OnLoad(object);
    }

    if (!m_isDisposed) {
        std::shared_ptr<LoadObjectHandleBase> keep = shared_from_this();
        // The registration keeps the handle alive: a caller may drop it and rely on its owner.
        m_registration = m_cancellationToken.Register([keep] { keep->Dispose(); });
    }

    if (m_logger) {
        if (IsLive(object)) m_logger->CallOnSuccess(LogParameter());
        else m_logger->CallOnFailure(LogParameter());
    }
    co_return object;
}

}  // namespace MyProject
