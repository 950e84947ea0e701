#pragma once
#include <vector>
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject {

class SealMaster;

// One position of the menu page in the seal dialog.
struct NumberIconData {
    int Number = 0;
    const SealMaster* Seal = nullptr;
    bool IsSelected = false;
};

// The position's number picture, or the seal stuck on it; ringed while it is being decided.
class NumberIcon final : public Sorvel::CacheableBehaviour, public Sorvel::ICloneableComponent<NumberIconData>, public Sorvel::IDisposable {
public:
    void Setup(const NumberIconData& data) override;
    void Dispose() override;
    bool ShowsNumber() const;
    bool ShowsSeal() const;
    bool IsRinged() const;
    Platform::UI::Image* BaseImage() const { return m_baseImage.Get(); }

private:
    Platform::Ref<Platform::UI::Image> m_baseImage;
    Platform::Ref<SealIcon> m_sealIcon;
    Platform::Ref<Platform::UI::Image> m_circleIcon;
    std::vector<Platform::AssetRef<Platform::Sprite>> m_baseSprites;
    // Optional: the number as text, for templates whose number pictures carry no digits.
    Platform::Ref<Platform::Text> m_numberText;
    PLATFORM_FIELDS(NumberIcon, m_baseImage, m_sealIcon, m_circleIcon, m_baseSprites, m_numberText)
};

class NumberIcons final : public Sorvel::CloneableComponentLayoutBase<NumberIcon, NumberIconData>, public Sorvel::IDisposable {
public:
    void Dispose() override;
};

}  // namespace MyProject
