/*
 * Swaps the app-wide simulation mode and fixed time step for the life of a scope object and puts
 * the saved values back while an engine still exists.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/SlidePuzzle1/SlidePuzzlePhysicsScopes.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Physics2D.h"

namespace MyProject::SlidePuzzle::SlidePuzzle1 {

SetPhysicsSimulationModeScope::SetPhysicsSimulationModeScope(Platform::SimulationMode2D mode) : m_saved(Platform::Physics2D::simulationMode()) {
    Platform::Physics2D::SetSimulationMode(mode);
}

void SetPhysicsSimulationModeScope::Dispose() {
    // An explicit Dispose is followed by the destructor's; without this flag the second would
    // overwrite a setting changed in between.
    if (m_isDisposed) return;
    m_isDisposed = true;
    // An engine that has ended took its physics world with it.
    if (Platform::Engine::CurrentOrNull()) Platform::Physics2D::SetSimulationMode(m_saved);
}

SetFixedTimeStepScope::SetFixedTimeStepScope(float seconds) : m_saved(Platform::Time::fixedDeltaTime()) { Platform::Time::SetFixedDeltaTime(seconds); }

void SetFixedTimeStepScope::Dispose() {
    if (m_isDisposed) return;
    m_isDisposed = true;
    if (Platform::Engine::CurrentOrNull()) Platform::Time::SetFixedDeltaTime(m_saved);
}

}  // namespace MyProject::SlidePuzzle::SlidePuzzle1
