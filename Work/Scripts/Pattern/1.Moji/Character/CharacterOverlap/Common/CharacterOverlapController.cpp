#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/Common/CharacterOverlapController.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::CharacterOverlap {

void ControllerBase::SetMasterTable(std::shared_ptr<const CharacterOverlapText::Table> table) {
    m_validate(*table, "the given task table");
    m_table = std::move(table);
}

const WorkCharacterOverlap1Master& ControllerBase::FindTaskRow(const WorkMixPatternSetupData& setupData) {
    return KanaTaskTable::FindTaskRow(m_table, m_masterTable, m_validate, setupData);
}

const CommonSpriteMaster& ControllerBase::PickPicture(const WorkCharacterOverlap1Master& row) const {
    return CharacterOverlapText::PickPicture(row, m_masterTable);
}

void ControllerBase::CreateOverlap(const WorkCharacterOverlap1Master& row, const CommonSpriteMaster& picture) {
    m_overlap = CharacterOverlapText::CreateFor(m_characterTextSource.Get(), row, picture, m_colorTypes, m_characterTextLayoutSpacings,
                                                m_characterTextFontSizes);
}

}  // namespace MyProject::CharacterOverlap
