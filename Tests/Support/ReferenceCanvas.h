#pragma once
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/GraphicRaycaster.h"

namespace TestSupport {

// A screen canvas that scales the app's reference resolution (1920 x 1080) to the screen, and takes taps.
inline Platform::Node* MakeReferenceCanvas(const char* name = "Canvas") {
    Platform::Node* canvas = Platform::Node::Create(name);
    canvas->AddComponent<Platform::RectTransform>();
    canvas->AddComponent<Platform::Canvas>();
    auto* scaler = canvas->AddComponent<Platform::CanvasScaler>();
    scaler->SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    canvas->AddComponent<Platform::GraphicRaycaster>();
    return canvas;
}

}  // namespace TestSupport
