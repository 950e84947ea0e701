#pragma once
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Canvas.h"

namespace MyProject {

// Moves the work camera so the world origin shows at the centre of the work area.
struct CameraPosition {
    Platform::Ref<Platform::Node> m_cameraTransform;
    Platform::Ref<Platform::RectTransform> m_aspectRectTransform;
    Platform::Ref<Platform::Canvas> m_canvas;

    void Setup();

    PLATFORM_RECORD(CameraPosition, m_cameraTransform, m_aspectRectTransform, m_canvas)
};

}  // namespace MyProject
