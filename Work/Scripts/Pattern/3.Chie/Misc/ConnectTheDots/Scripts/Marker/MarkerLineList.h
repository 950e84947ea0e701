#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerLine.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataAsset.h"

namespace MyProject::ConnectTheDots {

// The lines of the current picture, copied from the hidden template under the marker group: the lines
// between reached dots and the current one, which follows the finger. Points are world points.
class MarkerLineList final : public Sorvel::CacheableBehaviour {
public:
    // Drops every line of the previous picture.
    void Initialize(const MarkerDataAsset& markerDataAsset);
    // A new line that becomes the current one.
    MarkerLine* Create(float startX, float startY, float endX, float endY);
    // Re-points the current line; nothing when it is gone.
    void Setup(float startX, float startY, float endX, float endY);
    // Every line still there fades out at once.
    Platform::Sequence PlayOut() const;

    // The current line, null when there is none or it was destroyed.
    MarkerLine* CurrentLine() const { return m_currentLine.Get(); }
    // The lines still there, in the order they were made.
    std::vector<MarkerLine*> Lines() const;

private:
    Platform::Ref<MarkerLine> m_markerLineSource;
    Platform::Ref<Platform::Node> m_markerGroup;

    std::vector<Platform::Ref<MarkerLine>> m_markerLineList;
    MarkerDataAsset m_markerDataAsset;
    Platform::Ref<MarkerLine> m_currentLine;

public:
    PLATFORM_FIELDS(MarkerLineList, m_markerLineSource, m_markerGroup)
};

}  // namespace MyProject::ConnectTheDots
