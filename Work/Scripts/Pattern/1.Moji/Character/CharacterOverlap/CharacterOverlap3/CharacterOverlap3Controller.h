#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/Common/CharacterOverlapController.h"

namespace MyProject {

enum class CommonSpriteColorType : int;

namespace CharacterOverlap::CharacterOverlap3 {

// The kana of a picture's name drawn on one another, each in its own colour; the child writes the
// kana of the colour the title names, told apart from the name's other kana. The canvas judges and
// ends the task; the right kana hops while the others shrink away.
class CharacterOverlap3Controller final : public ControllerBase {
public:
    CharacterOverlap3Controller() : ControllerBase(&Validate) {}

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static void Validate(const CharacterOverlapText::Table& table, const std::string& tableName);

    // The kana to write and the first place of it in the name; -1 before a setup.
    const std::string& CorrectCharacter() const { return m_correctCharacter; }
    int CorrectIndex() const { return m_correctIndex; }

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;

private:
    Platform::Task<> PlayCorrectAsync();

    std::string m_correctCharacter;
    int m_correctIndex = -1;

public:
    PLATFORM_FIELDS_BASE(CharacterOverlap3Controller, ControllerBase, m_drawCharacterComponent)
};

}  // namespace CharacterOverlap::CharacterOverlap3

}  // namespace MyProject
