#pragma once
#include <gtest/gtest.h>
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"

namespace TweenTests {

// A coloured thing for colour tweens; counts writes so tests can tell it was left alone.
class Swatch final : public Platform::Component, public Platform::IColorTarget {
public:
    Platform::Color GetColor() const override { return color; }
    void SetColor(const Platform::Color& c) override {
        color = c;
        ++writes;
    }
    Platform::Color color = Platform::Color::White();
    int writes = 0;
};

// A fresh engine on the fixed 1/60 s clock and a node at the origin.
class TweenTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Target");

    float X() { return node->LocalPosition().x; }
    // Steps until the given frame number (frames count from 1).
    void StepTo(int frame) {
        while (Platform::Time::frameCount() < frame) engine.Step();
    }
};

}  // namespace TweenTests
