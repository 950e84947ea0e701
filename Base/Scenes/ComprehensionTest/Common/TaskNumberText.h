#pragma once
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {
class Graphic;
class Text;
}  // namespace Platform

namespace MyProject {

// The question's number on a plate of its category's colour.
class TaskNumberText final : public UIResultCellItemBase {
public:
    // MOJI red, KAZU aqua, CHIE green; ArgumentOutOfRangeException for any other value.
    static CommonSpriteColorType PlateColorType(WorkType workType);

protected:
    void DoSetup(const IComprehensionTestWorkPatternResultData& data) override;

private:
    Platform::Ref<Platform::Graphic> m_base;
    Platform::Ref<Platform::Text> m_text;
    PLATFORM_FIELDS(TaskNumberText, m_base, m_text)
};

}  // namespace MyProject
