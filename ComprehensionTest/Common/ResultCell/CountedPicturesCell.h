#pragma once
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// A result cell of copies of one picture, one per counted thing, and a text under them; a tap opens the
// family's dialog. A family's cell says in its SetupAsync what it shows; where several levels share the cell,
// m_kind (from the template) says which group and which text.
class CountedPicturesCell : public Platform::Component, public IComprehensionTestResultCell {
public:
    const std::vector<Platform::UI::Image*>& Pictures() const { return m_copies; }

protected:
    int m_kind = 1;
    Platform::Ref<Platform::UI::Image> m_spriteImageSource;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;
    std::vector<Platform::UI::Image*> m_copies;

public:
    PLATFORM_FIELDS(CountedPicturesCell, m_kind, m_spriteImageSource, m_nameText, m_resultDialog)
};

}  // namespace MyProject
