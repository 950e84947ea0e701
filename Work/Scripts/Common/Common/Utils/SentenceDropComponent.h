#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"

namespace Platform {
class Text;
class TextBase;
}

namespace MyProject {

// The drop slot over a blank of a sentence: it stands at the blank's x and is as wide as the blank's
// text plus a margin, so a word card lands on the blank whatever its length.
class SentenceDropComponent final : public Sorvel::CacheableBehaviour {
public:
    // A canvas text or a world text; the slot and the text share a parent.
    void Setup(Platform::TextBase* text);
    DropComponent* Drop() const { return m_dropComponent.Get(); }
    float SizeOffset() const { return m_sizeOffset; }

private:
    Platform::Ref<DropComponent> m_dropComponent;
    float m_sizeOffset = 0.75f;
    PLATFORM_FIELDS(SentenceDropComponent, m_dropComponent, m_sizeOffset)
};

namespace SentenceDropComponentExtensionMethods {
// Slot i over text i; the two lists are of one length.
void Setup(const std::vector<SentenceDropComponent*>& dropComponents, const std::vector<Platform::Text*>& texts);
}  // namespace SentenceDropComponentExtensionMethods

}  // namespace MyProject
