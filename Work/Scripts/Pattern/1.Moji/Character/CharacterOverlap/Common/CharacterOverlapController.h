#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/Common/CharacterOverlapText.h"

namespace MyProject {

class CommonSpriteMaster;
enum class CommonSpriteColorType : int;

namespace CharacterOverlap {

// What the overlapped kana works share on their templates: the task table, checked by the work's own
// rules, and the overlapped kana's source, colours and settings by kana count.
class ControllerBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Validator = void (*)(const CharacterOverlapText::Table& table, const std::string& tableName);

    // The task table in place of the row's "tasks"; checked as the row's is.
    void SetMasterTable(std::shared_ptr<const CharacterOverlapText::Table> table);
    const std::vector<Platform::TextMesh*>& CharacterTexts() const { return m_overlap.texts; }

    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    std::vector<CommonSpriteColorType> m_colorTypes;
    std::vector<float> m_characterTextLayoutSpacings;  // by kana count - 2
    std::vector<float> m_characterTextFontSizes;       // by kana count - 2

protected:
    explicit ControllerBase(Validator validate) : m_validate(validate) {}

    // The setup's task row; the row's table is checked once per work scene.
    const WorkCharacterOverlap1Master& FindTaskRow(const WorkMixPatternSetupData& setupData);
    // A picture of the row not shown before in this run while others remain.
    const CommonSpriteMaster& PickPicture(const WorkCharacterOverlap1Master& row, const WorkMixPatternSetupData& setupData) const;
    // The picture's kana laid on one another with the template's settings, kept in m_overlap.
    void CreateOverlap(const WorkCharacterOverlap1Master& row, const CommonSpriteMaster& picture);

    CharacterOverlapText::Overlap m_overlap;

private:
    Validator m_validate;
    std::shared_ptr<const CharacterOverlapText::Table> m_table;

public:
    PLATFORM_FIELDS(ControllerBase, m_characterTextSource, m_colorTypes, m_characterTextLayoutSpacings, m_characterTextFontSizes)
};

}  // namespace CharacterOverlap

}  // namespace MyProject
