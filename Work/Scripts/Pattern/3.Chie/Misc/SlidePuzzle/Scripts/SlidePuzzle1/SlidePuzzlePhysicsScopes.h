#pragma once
#include "Platform/Physics/SimulationMode2D.h"

// App-wide physics settings changed for a while: each scope saves the setting, sets its own and gives
// the saved one back once, on its first Dispose (or when it goes).
namespace MyProject::SlidePuzzle::SlidePuzzle1 {

class SetPhysicsSimulationModeScope final {
public:
    explicit SetPhysicsSimulationModeScope(Platform::SimulationMode2D mode);
    ~SetPhysicsSimulationModeScope() { Dispose(); }
    SetPhysicsSimulationModeScope(const SetPhysicsSimulationModeScope&) = delete;
    SetPhysicsSimulationModeScope& operator=(const SetPhysicsSimulationModeScope&) = delete;
    void Dispose();

private:
    Platform::SimulationMode2D m_saved;
    bool m_isDisposed = false;
};

class SetFixedTimeStepScope final {
public:
    explicit SetFixedTimeStepScope(float seconds);
    ~SetFixedTimeStepScope() { Dispose(); }
    SetFixedTimeStepScope(const SetFixedTimeStepScope&) = delete;
    SetFixedTimeStepScope& operator=(const SetFixedTimeStepScope&) = delete;
    void Dispose();

private:
    float m_saved;
    bool m_isDisposed = false;
};

}  // namespace MyProject::SlidePuzzle::SlidePuzzle1
