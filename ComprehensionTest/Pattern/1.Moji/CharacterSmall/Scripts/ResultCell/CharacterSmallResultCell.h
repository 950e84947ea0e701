#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CharacterSmall {

// The result cell of every small-kana level: the name as the child answered it, the answered character in
// red, on the template's kana-fill cell core (1, 3: one picture; 2, 4: the tapped one of two). Level 1's
// cell is core 1 with the small kana's position as the dialog's hidden index.
class CharacterSmallResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    // The marked name the cell shows for a result of any level.
    static std::string NameText(const ComprehensionTestResultPtr& resultData);

private:
    Platform::Ref<Platform::Component> m_core;

public:
    PLATFORM_FIELDS(CharacterSmallResultCell, m_core)
};

}  // namespace MyProject::CharacterSmall
