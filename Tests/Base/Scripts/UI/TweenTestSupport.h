#pragma once
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"

namespace MyProject::TweenTest {

// Tween tests run on the engine's fixed frame clock; the engine outlives the fixture's own members.
class FrameClockTest : public ::testing::Test {
protected:
    Platform::Engine engine;

    // Seconds on the fixed frame clock, rounded to whole frames.
    void StepSeconds(double s) { engine.Step(static_cast<int>(s * 60.0 + 0.5)); }
};

}  // namespace MyProject::TweenTest
