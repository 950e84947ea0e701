#pragma once
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveDraw.h"

namespace MyProject::SameMove {

// Copies of one picture, each set moving, tapped on a board; the works differ only in what they draw
// besides the target motion. Tables "tasks", "motions" and "pictures" (the same-motion tables).
class TapController : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

protected:
    virtual Contrast Draws() const = 0;

private:
    TapBoard m_board;

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    float m_layoutSpacing = 2.6f;
    LayoutArea m_maxColumnRowData{4, 2};

public:
    PLATFORM_FIELDS(TapController, m_spriteButtonSource, m_layoutSpacing, m_maxColumnRowData)
};

}  // namespace MyProject::SameMove
