#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// A result cell of one picture over a name, a tap opening the family's dialog. A family names its cells
// by a tag of its own and the level, and says what each level shows in its SetupAsync (a specialisation
// defined in namespace MyProject).
template <class Family, int Level>
class PictureNameResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(PictureNameResultCell, m_spriteImage, m_nameText, m_resultDialog)
};

}  // namespace MyProject
