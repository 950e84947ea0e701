#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"

namespace Platform {
class LineRenderer;
class SpriteRenderer;
class TextMesh;
}  // namespace Platform

namespace MyProject::ConnectTheDots {

// The fade that clears a finished figure's dots, badges and lines away: from opaque to clear over the
// template's duration. Each fade ends with this node.
class TweenClearFade final : public Sorvel::CacheableBehaviour {
public:
    Platform::Tween PlayOut(Platform::SpriteRenderer* spriteRenderer) const;
    Platform::Tween PlayOut(Platform::TextMesh* text) const;
    // Both ends of the line fade together, keeping their colours.
    Platform::Tween PlayOut(Platform::LineRenderer* lineRenderer) const;
    float Duration() const { return m_duration; }

private:
    float m_duration = 0.3f;

public:
    PLATFORM_FIELDS(TweenClearFade, m_duration)
};

}  // namespace MyProject::ConnectTheDots
