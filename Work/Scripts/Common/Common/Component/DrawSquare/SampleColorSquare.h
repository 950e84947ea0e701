/*
 * Shows the squares of a sample picture, which take no touch and run no tween. The one-colour
 * version gets a colour and a state, the several-colour version a colour alone; both skip the work
 * when no fill sprite is set.
 */
#pragma once
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject::WisdomDrawSquare1 {

// A square of the sample picture the child copies.
class SampleColorSquare final : public Sorvel::CacheableBehaviour, public ISetup<Platform::Color, bool> {
public:
    // Hides the fill through its node's active flag, not by scale as the painted squares do. The
    // colour is set even on a hidden fill.
    void Setup(const Platform::Color& color, const bool& isOn) override {
        if (auto* fill = m_colorSpriteRenderer.Get()) {
            fill->GetNode()->SetActive(isOn);
            fill->SetColor(color);
        }
    }

private:
    Platform::Ref<Platform::SpriteRenderer> m_colorSpriteRenderer;
    PLATFORM_FIELDS(SampleColorSquare, m_colorSpriteRenderer)
};

}  // namespace MyProject::WisdomDrawSquare1

namespace MyProject::WisdomDrawSquare2 {

// A square of the several-colour sample picture.
class SampleColorSquare final : public Sorvel::CacheableBehaviour, public ISetup<Platform::Color> {
public:
    // Leaves the node's active flag alone, so an empty square also needs a colour passed in.
    void Setup(const Platform::Color& color) override {
        if (auto* fill = m_colorSpriteRenderer.Get()) fill->SetColor(color);
    }

private:
    Platform::Ref<Platform::SpriteRenderer> m_colorSpriteRenderer;
    PLATFORM_FIELDS(SampleColorSquare, m_colorSpriteRenderer)
};

}  // namespace MyProject::WisdomDrawSquare2
