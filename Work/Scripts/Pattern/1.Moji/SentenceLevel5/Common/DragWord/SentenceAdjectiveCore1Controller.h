#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Utils/SentenceDropComponent.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordSources.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::DragWord {

// How the finished blanks are read: a task of one sentence reads it once, after its last blank; a
// task of two reads each sentence as soon as its blank is filled, the child free to go on meanwhile.
struct Finish {
    bool stopVoice = false;  // the task's voice stops first
    bool cardHop = true;     // the placed card hops
    bool read = true;        // a finished sentence is read aloud with its texts hopping
};

// The drag-the-word screen: the pictures, the sentences with their blanks and one card per blank.
// A card goes only into the blank of its word; a wrong blank is a miss and the card comes back. The
// task comes from the row's sentence source, the title from the row.
class SentenceAdjectiveCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The shown task, for the work player and the tests.
    const Task* ShownTask() const;
    std::vector<DraggableTextCard*> Cards() const;
    std::vector<DropComponent*> Slots() const;
    std::vector<Platform::SpriteRenderer*> Pictures() const;
    // Every text of sentence s in reading order; a blank's text is its placeholder.
    std::vector<Platform::TextMesh*> SentenceTexts(int s) const;

    struct State;

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<Platform::TextMesh> m_textSource;
    Platform::Ref<SentenceDropComponent> m_dropSource;
    Platform::Ref<DraggableTextCard> m_textCardSource;
    // Centre distance of two pictures; a sentence of its own picture stands under it.
    float m_pictureSpacing = 9.0f;
    float m_pairPictureScale = 0.8f;
    // From one line of text to the next.
    float m_lineSpacing = 1.5f;
    // No sentence line reaches further from the middle, so none runs past the work area's side.
    float m_sentenceHalfWidth = 8.5f;
    PLATFORM_FIELDS(SentenceAdjectiveCore1Controller, m_spriteRendererSource, m_textSource, m_dropSource, m_textCardSource, m_pictureSpacing,
                    m_pairPictureScale, m_lineSpacing, m_sentenceHalfWidth)

    std::shared_ptr<State> m_state;
};

}  // namespace MyProject::DragWord
