#pragma once
#include <memory>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/RawImage.h"

namespace Platform {
class Texture2D;
}

namespace MyProject::CharacterWrite {

// The model character and the child's drawing as a picture (none for a result without pixels); a tap
// opens a fresh replay dialog each time.
class ResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    const std::shared_ptr<Platform::Texture2D>& Texture() const { return m_texture; }
    Platform::RawImage* CharacterImage() const { return m_characterImage.Get(); }
    Platform::Text* CharacterText() const { return m_characterText.Get(); }

protected:
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Text> m_characterText;
    Platform::Ref<Platform::RawImage> m_characterImage;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;
    std::shared_ptr<Platform::Texture2D> m_texture;

public:
    PLATFORM_FIELDS(ResultCell1, m_characterText, m_characterImage, m_resultDialog)
};

}  // namespace MyProject::CharacterWrite
