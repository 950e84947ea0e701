#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

// How many of a set have been found, as filled circles followed by empty ones in one text; the
// circles that change pop.
class CircleCountText final : public Sorvel::CacheableBehaviour {
public:
    static constexpr const char* FILLED = "\u25CF";
    static constexpr const char* EMPTY = "\u25CB";

    // The first call shows the start state without a pop, whatever withTween says.
    void Setup(int currentCount, int totalCount, bool withTween);

private:
    Platform::Ref<Platform::TextMesh> m_text;
    int m_currentCount = -1;
    PLATFORM_FIELDS(CircleCountText, m_text)
};

}  // namespace MyProject
