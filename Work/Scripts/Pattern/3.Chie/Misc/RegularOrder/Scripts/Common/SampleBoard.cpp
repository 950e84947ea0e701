/*
 * Turns a split stage string into a coloured board: the digits are kept and checked against the
 * colour list, then border and fill copies are laid out with the same count, width and spacing, so
 * that each fill lies in its border.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/RegularOrder/Scripts/Common/SampleBoard.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::RegularOrder {

PLATFORM_REGISTER_COMPONENT(SampleBoard, RegularOrderSampleBoard);

void SampleBoard::Setup(const StringSplitResult& stage, const std::vector<Platform::Color>& squareColors) {
    m_values = stage.Array();
    // Every digit is an index into squareColors, so with two colours only 0 and 1 pass.
    for (int v : m_values)
        if (v < 0 || static_cast<size_t>(v) >= squareColors.size()) throw Platform::ArgumentOutOfRangeException("squareColors");
    CloneExtensionMethods::Clone(m_borderSource.Get(), stage.Count(), GetNode(), stage.Width(), m_layoutSpacing);
    m_fills = CloneExtensionMethods::Clone(m_squareSource.Get(), stage.Count(), GetNode(), stage.Width(), m_layoutSpacing);
    for (size_t i = 0; i < m_fills.size(); ++i) m_fills[i]->SetColor(squareColors[static_cast<size_t>(m_values[i])]);
}

}  // namespace MyProject::RegularOrder
