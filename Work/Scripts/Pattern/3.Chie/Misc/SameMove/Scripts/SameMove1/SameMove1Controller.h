#pragma once
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveBoard.h"

namespace MyProject::SameMove::SameMove1 {

// Copies of one picture, all moving one way but one; the child taps the one that moves differently.
// Tables "tasks", "motions" and "pictures" (the same-motion tables). A wrong tap is a miss.
class SameMove1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

private:
    TapBoard m_board;

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    float m_layoutSpacing = 2.6f;
    LayoutArea m_maxColumnRowData{4, 2};

public:
    PLATFORM_FIELDS(SameMove1Controller, m_spriteButtonSource, m_layoutSpacing, m_maxColumnRowData)
};

}  // namespace MyProject::SameMove::SameMove1
