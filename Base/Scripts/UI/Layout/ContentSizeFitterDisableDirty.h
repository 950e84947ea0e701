#pragma once
#include <string>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/ContentSizeFitter.h"

namespace MyProject {

// Sizes a text's rect to its content on demand only, so a changing text does not re-lay the canvas every frame.
class ContentSizeFitterDisableDirty final : public Platform::Component {
public:
    // Fits now, then stops fitting.
    void Apply();

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::ContentSizeFitter> m_fitterCache;

private:
    std::string m_text;
    float m_fontSize = 0.0f;

public:
    PLATFORM_FIELDS(ContentSizeFitterDisableDirty, m_text, m_fontSize)
};

}  // namespace MyProject
