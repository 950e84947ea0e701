/*
 * Picks a colour for a whole trace figure and paints each of its marked parts with it. Apply
 * gathers the parts and asks NextColorType for a single colour, which it passes to every part's
 * marker. The picker's memory belongs to the engine, so all figures of a run draw from the same
 * sequence.
 */
#include "Base/Scripts/System/SplineGroup/Trace/TraceTemplate.h"

#include <algorithm>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/Data/IColorMarker.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TraceTemplate, TraceTemplate);

namespace {
// The run's picker: made with the engine, never reset.
struct UsedTraceColorTypes final : Platform::EngineSystem {
    std::vector<CommonSpriteColorType> used;  // the last one handed out at the back
};
}  // namespace

// After six picks every colour is marked. The seventh call cuts the list to the sixth pick and
// chooses among the other five, which then run out in turn.
CommonSpriteColorType TraceTemplate::NextColorType() {
    auto& used = Platform::Engine::Current().GetSystem<UsedTraceColorTypes>().used;
    auto unused = [&used](CommonSpriteColorType type) { return std::find(used.begin(), used.end(), type) == used.end(); };
    // A run-out starts again with only the last one marked, so it cannot come twice in a row.
    if (std::none_of(COLOR_TYPES.begin(), COLOR_TYPES.end(), unused)) used.erase(used.begin(), used.end() - 1);
    std::vector<CommonSpriteColorType> candidates;
    for (CommonSpriteColorType type : COLOR_TYPES)
        if (unused(type)) candidates.push_back(type);
    // There is always a candidate: a run-out leaves one colour marked out of six, and otherwise at
    // least one was unused.
    const CommonSpriteColorType pick = Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates);
    used.push_back(pick);
    return pick;
}

void TraceTemplate::Apply(const SplineGroup::SplineGroupRenderer& splineGroupRenderer) {
    const std::vector<TraceTemplate*> parts = splineGroupRenderer.GetNode()->GetComponentsInChildren<TraceTemplate>();
    // Returns before drawing, so a figure without parts uses up no colour.
    if (parts.empty()) return;
    // Drawn once, outside the loop, so that all parts match.
    const Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetColor(NextColorType());
    for (TraceTemplate* part : parts) {
        auto* marker = part->GetNode()->GetComponentInChildren<IColorMarker>();
        // Parts earlier in the list are already coloured when this throws.
        if (!marker) throw Platform::NullReferenceException("A colourable trace part has no colour marker: " + part->GetNode()->Name());
        marker->Apply(color);
    }
}

}  // namespace MyProject
