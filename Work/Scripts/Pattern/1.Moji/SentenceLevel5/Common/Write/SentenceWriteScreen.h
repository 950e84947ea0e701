#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"

namespace MyProject::SentenceWrite {

// One layout of the handwriting screen, on its own node: the pictures and the sentence texts. The
// one-picture layout leaves the subject texts, the first adjective and the jump texts empty.
class SentenceWriteScreen final : public Sorvel::CacheableBehaviour {
public:
    // In shown order; the last one hops when the writing is taken.
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    // The full sentence (the word to complete, in the two-picture layout), its pop on its own node.
    Platform::Ref<Platform::TextMesh> m_correctSentenceText;
    Platform::Ref<CharTweenerScale> m_charTweenerScale;
    Platform::Ref<Platform::TextMesh> m_hiddenSentenceText;
    std::vector<Platform::Ref<Platform::TextMesh>> m_subjectParticleTexts;
    Platform::Ref<Platform::TextMesh> m_adjectiveText;
    // The pieces of the asked sentence that hop while it is read; none: the full sentence hops.
    std::vector<Platform::Ref<Platform::TextMesh>> m_jumpTexts;

    PLATFORM_FIELDS(SentenceWriteScreen, m_spriteRenderers, m_correctSentenceText, m_charTweenerScale, m_hiddenSentenceText, m_subjectParticleTexts,
                    m_adjectiveText, m_jumpTexts)
};

}  // namespace MyProject::SentenceWrite
