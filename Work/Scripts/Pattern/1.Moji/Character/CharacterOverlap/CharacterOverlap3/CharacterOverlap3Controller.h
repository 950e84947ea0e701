#pragma once
#include <memory>
#include <string>
#include <vector>
// The referenced components are complete here, as their serialised fields need.
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/Common/CharacterOverlapText.h"

namespace MyProject {

class IWorkMixScene;
enum class CommonSpriteColorType : int;

namespace CharacterOverlap::CharacterOverlap3 {

// The kana of a picture's name drawn on one another, each in its own colour; the child writes the
// kana of the colour the title names, told apart from the name's other kana. The canvas judges and
// ends the task; the right kana hops while the others shrink away.
class CharacterOverlap3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the one m_masterTable names; checked as a loaded one is.
    void SetMasterTable(std::shared_ptr<const CharacterOverlapText::Table> table);
    static void Validate(const CharacterOverlapText::Table& table, const std::string& tableName);

    const std::vector<Platform::TextMesh*>& CharacterTexts() const { return m_overlap.texts; }
    // The kana to write and the first place of it in the name; -1 before a setup.
    const std::string& CorrectCharacter() const { return m_correctCharacter; }
    int CorrectIndex() const { return m_correctIndex; }

    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    std::string m_masterTable;  // resource path of the task table
    std::vector<CommonSpriteColorType> m_colorTypes;
    std::vector<float> m_characterTextLayoutSpacings;  // by kana count - 2
    std::vector<float> m_characterTextFontSizes;       // by kana count - 2

private:
    Platform::Task<> PlayCorrectAsync();

    std::shared_ptr<const CharacterOverlapText::Table> m_table;
    IWorkMixScene* m_scene = nullptr;
    CharacterOverlapText::Overlap m_overlap;
    std::string m_correctCharacter;
    int m_correctIndex = -1;

public:
    PLATFORM_FIELDS(CharacterOverlap3Controller, m_characterTextSource, m_drawCharacterComponent, m_masterTable, m_colorTypes,
                    m_characterTextLayoutSpacings, m_characterTextFontSizes)
};

}  // namespace CharacterOverlap::CharacterOverlap3

}  // namespace MyProject
