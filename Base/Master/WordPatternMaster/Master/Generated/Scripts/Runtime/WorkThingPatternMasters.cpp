/*
 * Collects the colour-tagged multiline sentence of each given row.
 */
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkThingPatternMasters.h"

namespace MyProject {

std::vector<std::string> WorkThingPatternMasterExtensionMethods::GetMultilineSentenceWithColorTag(std::span<const WorkThingPatternMaster* const> rows) {
    std::vector<std::string> out;
    // Copies one text per row in row order; every pointer must be non-null.
    for (const auto* row : rows) out.push_back(row->MultilineSentenceWithColorTag());
    return out;
}

}  // namespace MyProject
