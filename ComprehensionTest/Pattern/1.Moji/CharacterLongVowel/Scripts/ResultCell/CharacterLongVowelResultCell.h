#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CharacterLongVowel {

// The result cell of every long-vowel level: the name as the child answered, the answered kana in red, on
// the template's kana-fill cell core (1 and 3: the one picture, 2 and 4: the tapped one of the two). Which
// record the result carries says which name is built; levels 3 and 5 share theirs.
class CharacterLongVowelResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;

private:
    Platform::Ref<Platform::Component> m_core;

public:
    PLATFORM_FIELDS(CharacterLongVowelResultCell, m_core)
};

}  // namespace MyProject::CharacterLongVowel
