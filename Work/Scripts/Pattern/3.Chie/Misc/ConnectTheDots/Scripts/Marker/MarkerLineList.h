#pragma once
#include <optional>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsStroke.h"

namespace MyProject::ConnectTheDots {

// The lines of the current picture, copied from the hidden template under the marker group so their points
// are in the dots' own space: the fixed lines between reached dots and the one following the finger.
class MarkerLineList final : public Sorvel::CacheableBehaviour {
public:
    using Segment = ConnectTheDotsStroke::Segment;

    // Drops every line of the previous picture.
    void Initialize(int markerCount);
    // Shows the drawing as it stands: one line per fixed segment, and the finger's line or none.
    void Show(const std::vector<Segment>& fixedLines, const std::optional<Segment>& fingerLine);
    // A further line that grows from its end back to its start.
    Platform::Task<> PlayInAsync(const Segment& segment);
    void PlayOut();

    const std::vector<Platform::LineRenderer*>& FixedLines() const { return m_fixed; }
    Platform::LineRenderer* FingerLine() const { return m_finger; }

private:
    Platform::LineRenderer* Create();
    static void Setup(Platform::LineRenderer* line, const Segment& segment);

    Platform::Ref<Platform::LineRenderer> m_markerLineSource;
    Platform::Ref<Platform::Node> m_markerGroup;
    float m_fadeDuration = 0.3f;
    float m_playInDuration = 0.5f;

    int m_sortingOrder = 0;
    std::vector<Platform::LineRenderer*> m_fixed;
    Platform::LineRenderer* m_finger = nullptr;
    std::vector<Platform::LineRenderer*> m_extra;

public:
    PLATFORM_FIELDS(MarkerLineList, m_markerLineSource, m_markerGroup, m_fadeDuration, m_playInDuration)
};

}  // namespace MyProject::ConnectTheDots
