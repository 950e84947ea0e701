#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/Internal/ClockSpriteRendererBase.h"

namespace MyProject::NumberClock {

// A cell shows one clock and one time; a tap opens the question's clocks in the dialog. m_kind says which:
// 1 the clock the child tapped under the time that was asked (find the clock), 2 the clock that was shown under
// the time the child tapped (read the clock), 3 the tapped button as it looked, its clock and its label (the
// true clock).
class ResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    Platform::Text* NameText() const { return m_nameText.Get(); }

private:
    int m_kind = 1;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<ClockSpriteRendererBase> m_clockSpriteRenderer;
    Platform::AssetRef<Platform::TemplateAsset> m_resultDialog;

public:
    PLATFORM_FIELDS(ResultCell, m_kind, m_nameText, m_clockSpriteRenderer, m_resultDialog)
};

}  // namespace MyProject::NumberClock
