/*
 * Joins the table, the work's own validator and the template's settings to the shared overlap
 * functions: a row leads to a picture, and both lead to the texts kept in m_overlap.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterOverlap/Common/CharacterOverlapController.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::CharacterOverlap {

void ControllerBase::SetMasterTable(std::shared_ptr<const CharacterOverlapText::Table> table) {
    // Checked before it is kept, so a validator that throws leaves the earlier table in place. The
    // pointer is dereferenced here and must not be null.
    m_validate(*table, KanaTaskTable::kGivenTable);
    m_table = std::move(table);
}

const WorkCharacterOverlap1Master& ControllerBase::FindTaskRow(const WorkMixPatternSetupData& setupData) {
    return KanaTaskTable::FindTaskRow(m_table, setupData, m_validate);
}

const CommonSpriteMaster& ControllerBase::PickPicture(const WorkCharacterOverlap1Master& row, const WorkMixPatternSetupData& setupData) const {
    // The table's name serves the error message alone; the choice depends on the row.
    return CharacterOverlapText::PickPicture(row, KanaTaskTable::TableName(m_table != nullptr, setupData));
}

void ControllerBase::CreateOverlap(const WorkCharacterOverlap1Master& row, const CommonSpriteMaster& picture) {
    m_overlap = CharacterOverlapText::CreateFor(m_characterTextSource.Get(), row, picture, m_colorTypes, m_characterTextLayoutSpacings,
                                                m_characterTextFontSizes);
}

}  // namespace MyProject::CharacterOverlap
