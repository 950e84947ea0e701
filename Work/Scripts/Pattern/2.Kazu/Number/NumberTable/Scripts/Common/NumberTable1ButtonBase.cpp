/*
 * Clones the answer buttons from their template into m_buttons, which has to be filled before
 * SetupButtons gives each its value and tap.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTable1ButtonBase.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::NumberTable {

void NumberTable1ButtonBase::CloneButtons(int count, int column) {
    m_buttons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), count, column, m_textButtonLayoutSpacing);
}

}  // namespace MyProject::NumberTable
