#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/NumberCoordinate3/TablePanel.h"

namespace MyProject::NumberCoordinate::NumberCoordinate3 {

// Two tables side by side, each with one treasure: the child taps the table whose treasure lies at the
// named position; the other's lies in the same row or column. A wrong table is a miss.
class NumberCoordinate3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index);

    Platform::Ref<TablePanel> m_tablePanelSource;
    TreasureSpriteSetting m_spriteSetting;
    float m_layoutSpacing = 8.0f;
    PLATFORM_FIELDS(NumberCoordinate3Controller, m_tablePanelSource, m_spriteSetting, m_layoutSpacing)
};

}  // namespace MyProject::NumberCoordinate::NumberCoordinate3
