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
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"

namespace MyProject::SentenceLevel5 {

struct ChooseWordSentence;

// A picture and a sentence with one word missing under a square with the aqua "？"; two word buttons,
// the right word and a wrong one. A wrong tap is one miss and the task stays; the right tap fills the
// gap in red, reads the sentence with its pieces hopping, and answers. The row's "source" builds the
// sentence from its pattern table.
class SentenceChooseWordCore final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The task on screen: choices in button order, the right one, the sentence texts and the blank
    // (none before the set-up has shown the sentence).
    const std::vector<std::string>& Choices() const;
    const std::string& Correct() const;
    const std::vector<ClickableCharacterText*>& TextButtons() const;
    const std::vector<Platform::TextMesh*>& Pieces() const;
    Platform::TextMesh* Blank() const;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_pieceSource;
    Platform::Ref<SentenceSquareSpriteRenderer> m_squareSpriteRenderer;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_lineSpacing = 1.5f;

    struct Closure;

private:
    const Closure& Shown() const;
    static Platform::Task<> AnswerAsync(std::shared_ptr<Closure> closure, int index, ClickableCharacterText* textButton);
    void ShowSentence(Closure& closure, const ChooseWordSentence& sentence, const std::string& sizing, float spacing);

    std::shared_ptr<Closure> m_closure;

public:
    PLATFORM_FIELDS(SentenceChooseWordCore, m_spriteRenderer, m_pieceSource, m_squareSpriteRenderer, m_textButtonSource, m_lineSpacing)
};

}  // namespace MyProject::SentenceLevel5
