#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"

// Where the pickers keep what they handed out. Both kinds live in the running engine, so each engine
// (each test) starts with none; M is a memory type of the picker's own.
namespace MyProject::PickerMemory {

// For the whole run.
template <class M>
M& Run() {
    struct Slot final : Platform::EngineSystem {
        M value;
    };
    return Platform::Engine::Current().GetSystem<Slot>().value;
}

// For one work scene: a new, empty one on every InitializeWorkSceneSignal.
template <class M>
M& Scene() {
    struct Slot final : Platform::EngineSystem {
        // The broker is the process's: a scene started in an engine made inside this one is not ours.
        Slot()
            : engine(&Platform::Engine::Current()), renewal(Sorvel::MessageBroker::Add<InitializeWorkSceneSignal>([this](const InitializeWorkSceneSignal&) {
                  if (&Platform::Engine::Current() == engine) value = M{};
              })) {}
        ~Slot() override { renewal->Dispose(); }
        M value;
        Platform::Engine* engine;
        std::shared_ptr<Sorvel::IDisposable> renewal;
    };
    return Platform::Engine::Current().GetSystem<Slot>().value;
}

}  // namespace MyProject::PickerMemory
