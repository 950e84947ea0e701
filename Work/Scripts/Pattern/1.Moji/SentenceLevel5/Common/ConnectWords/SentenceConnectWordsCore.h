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
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/Panel/EmptyPanel.h"
#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"

namespace MyProject::SentenceLevel5 {

struct ConnectSentence;

// Two pictures, each with its sentence, and the two words in a shuffled order on the other side. A
// line from a sentence to its word (or back) is right when both ends hold the same word: the line
// stays, its texts turn red (a sentence's blank first takes the word) and the sentence is read with
// them hopping. A wrong line is one miss and the task stays. After the second right line, once its
// reading, its hops and a pause are over, the task is answered. The row's "source" builds the two
// sentences.
class SentenceConnectWordsCore final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The task on screen (empty before the set-up has shown it): the sentences in screen order and
    // the words on the right in screen order.
    const std::vector<ConnectSentence>& Sentences() const;
    const std::vector<std::string>& Words() const;
    // The texts that make sentence i, in reading order; its blank (none without one); word j's text.
    const std::vector<Platform::TextMesh*>& SentenceTexts(int i) const;
    Platform::TextMesh* Blank(int i) const;
    SentenceSquareSpriteRenderer* Square(int i) const { return m_squareSpriteRenderers.at(static_cast<size_t>(i)).Get(); }
    Platform::TextMesh* WordText(int j) const { return m_wordTexts.at(static_cast<size_t>(j)).Get(); }
    Particle3::EmptyPanel* LeftPanel(int i) const { return m_leftPanels.at(static_cast<size_t>(i)).Get(); }
    Particle3::EmptyPanel* RightPanel(int j) const { return m_rightPanels.at(static_cast<size_t>(j)).Get(); }
    Platform::SpriteRenderer* Picture(int i) const { return m_spriteRenderers.at(static_cast<size_t>(i)).Get(); }

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    // Per sentence, the text copied once per piece (its lines centred on its height, lineSpacing
    // apart) and the square behind its blank.
    std::vector<Platform::Ref<Platform::TextMesh>> m_pieceSources;
    std::vector<Platform::Ref<SentenceSquareSpriteRenderer>> m_squareSpriteRenderers;
    std::vector<Platform::Ref<Platform::TextMesh>> m_wordTexts;
    std::vector<Platform::Ref<Particle3::EmptyPanel>> m_leftPanels;
    std::vector<Platform::Ref<Particle3::EmptyPanel>> m_rightPanels;
    // What pops in when the host has played the task in.
    std::vector<Platform::Ref<Platform::Component>> m_panels;
    float m_lineSpacing = 1.1f;

    struct Closure;

private:
    static Platform::Task<> AnswerAsync(std::shared_ptr<Closure> closure, Particle3::IPanel* startPanel, Particle3::IPanel* endPanel,
                                        DragConnectComponentLine* line, bool isCorrect);
    void ShowSentence(Closure& closure, int i, const std::string& sizing, float spacing);

    std::shared_ptr<Closure> m_closure;

public:
    PLATFORM_FIELDS(SentenceConnectWordsCore, m_dragConnectComponent, m_spriteRenderers, m_pieceSources, m_squareSpriteRenderers,
                    m_wordTexts, m_leftPanels, m_rightPanels, m_panels, m_lineSpacing)
};

}  // namespace MyProject::SentenceLevel5
