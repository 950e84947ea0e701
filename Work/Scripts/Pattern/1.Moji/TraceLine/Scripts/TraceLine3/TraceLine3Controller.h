#pragma once
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/Common/OutlineTraceScreen.h"

namespace Platform {
class Node;
}

namespace MyProject::TraceLine3 {

// A picture with its outline to trace from a random corner in a random direction, the title naming
// it; a pattern drawn from the task's (repeats allowed) places, turns and sizes it, and in portrait
// format the layout turns while the picture stays upright. Traced, the picture hops.
class TraceLine3Controller final : public TraceLine::OutlineTraceScreen {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Platform::Node> m_parent;

private:
    Platform::Task<> AnswerAsync() override;

public:
    PLATFORM_FIELDS_BASE(TraceLine3Controller, TraceLine::OutlineTraceScreen, m_parent)
};

}  // namespace MyProject::TraceLine3
