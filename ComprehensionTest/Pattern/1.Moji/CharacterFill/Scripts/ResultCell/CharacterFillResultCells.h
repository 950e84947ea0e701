#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "ComprehensionTest/Common/ResultCell/CharacterFillResultCellCores.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CharacterFill {

// The result cell of every level: the name as the child answered it, the answered kana in red, on the cell
// core (levels 1, 3 and 5: the one picture; 2 and 4: the tapped one of two). The record of the result says
// which level it is of; level 5's results are level 3's record.
class CharacterFillResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override;
    static std::string NameText(const ComprehensionTestResultPtr& data);

private:
    Platform::Ref<CharacterFillResultCellCore> m_core;

public:
    PLATFORM_FIELDS(CharacterFillResultCell, m_core)
};

}  // namespace MyProject::CharacterFill
