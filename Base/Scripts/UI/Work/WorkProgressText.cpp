/*
 * Formats the progress count against the fixed mission count and picks the text's colour from
 * whether the count is zero.
 */
#include "Base/Scripts/UI/Work/WorkProgressText.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/TextId/TextIdTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkProgressText, WorkProgressText);

void WorkProgressText::Setup(int progress, const Platform::Color& workTypeColor) {
    auto* text = m_textCache.Get(GetNode(), false);
    if (!text) return;
    // The layout comes from the text table, which receives the progress as argument 0 and the
    // mission count as argument 1.
    const std::string& format = TextIdTable::Get(TextIds::COMMON_PROGRESS());
    text->SetText(Sorvel::CompositeFormat::Format(format, {progress, MyProjectConst::MISSION_COUNT}));
    // The colour is set on both branches, so a reused text loses the colour of the record it
    // showed before.
    text->SetColor(progress != 0 ? workTypeColor : MyProjectConst::ProgressTextDefaultColor());
}

}  // namespace MyProject
