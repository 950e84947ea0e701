/*
 * Writes a year and a month into two texts and tints the month with a colour looked up by its
 * number.
 */
#include "Base/Scripts/UI/Navigation/YearMonthPanel.h"
#include <array>
#include <string>
#include "Base/Scripts/System/Const/ArgumentOutOfRange.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(YearMonthPanel, YearMonthPanel);

Platform::Color YearMonthPanel::MonthColor(int month) {
    static constexpr std::array<const char*, 12> kColors{"#EB6363", "#FF8787", "#86D491", "#F19EC2", "#ABD442", "#AEA1DF",
                                                         "#72BCE9", "#F3C83C", "#F3983C", "#E8BB6C", "#F1B31D", "#7DC93F"};
    // Checked before the lookup, since the array is indexed by month - 1: 1 reads entry 0 and 12
    // reads entry 11.
    if (month < 1 || month > 12) throw ArgumentOutOfRange("month", month);
    return Sorvel::ColorUtils::FromRGB(kColors[static_cast<size_t>(month - 1)]);
}

void YearMonthPanel::Setup(int year, int month) {
    if (auto* t = m_yearText.Get()) t->SetText(std::to_string(year));
    // Looked up outside the text check, so a bad month throws even when there is no month text.
    const Platform::Color color = MonthColor(month);
    if (auto* t = m_monthText.Get()) {
        t->SetColor(color);
        t->SetText(std::to_string(month));
    }
}

}  // namespace MyProject
