/*
 * Fills a result cell from a dot test's result: the result is cast to its dot type, and its view
 * supplies the grid, model lines, turn and colour from which DrawPointResultCells::Setup builds
 * the two drawings.
 */
#include "ComprehensionTest/Common/DrawPoint/DrawPointResultCell.h"
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointResultCell, DrawPointResultCell);

float DrawPointResultCell::Spacing(int width) const {
    // A lone entry serves any width, unchecked. Otherwise entry width - 1 counts: of three
    // entries, width 3 takes the last and width 4 throws.
    if (m_areaLayoutSpacings.size() == 1) return m_areaLayoutSpacings.front();
    const size_t column = static_cast<size_t>(width - 1);
    if (width < 1 || column >= m_areaLayoutSpacings.size())
        throw Platform::ArgumentOutOfRangeException(GetNode()->Name() + ": a dot result cell has no spacing for a grid " + std::to_string(width) + " wide");
    return m_areaLayoutSpacings[column];
}

Platform::Task<> DrawPointResultCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node*) {
    const auto result = CastExtensionMethods::To<DrawPointResultData>(resultData);
    // The view holds pointers into result, so result must stay alive until the drawings are set
    // up.
    const DrawPointResultView view = result->View();
    m_pair = DrawPointResultCells::Setup(this, m_areaSource.Get(), Spacing(view.grid->Width()), *result, *view.grid, view.grid->GetLayoutPositionsByScale(m_scale),
                                         *view.modelLines, result->DrawLineDatas(), view.angle, view.color, m_isMirrored);
    co_return;
}

}  // namespace MyProject
