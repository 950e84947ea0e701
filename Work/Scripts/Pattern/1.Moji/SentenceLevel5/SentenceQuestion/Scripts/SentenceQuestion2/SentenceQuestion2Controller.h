#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Scripts/Common/SentenceQuestionProblem.h"

namespace MyProject {
class IWorkMixScene;
class TweenSequenceIn;
}  // namespace MyProject

namespace MyProject::SentenceQuestion::SentenceQuestion2 {

// A picture, a question about one element of its sentence, and the sentence as eight tappable pieces in
// three lines (the time; subject, particle, first target, particle; second target, particle, verb), each
// underlined in its own colour. The child taps the piece that answers; it turns red.
class SentenceQuestion2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr size_t kPieceCount = 8;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const Problem& CurrentProblem() const { return m_problem; }
    const std::vector<std::string>& Choices() const { return m_choices; }
    const std::vector<ClickableCharacterText*>& TextButtons() const { return m_textButtons; }

    // The eight pieces in order; each label is its piece underlined in colour k.
    static std::vector<std::string> Pieces(const Problem& problem);
    static std::string Label(const std::string& piece, const Platform::Color& underline);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_questionText;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    Platform::Ref<Platform::Node> m_firstParent;
    Platform::Ref<Platform::Node> m_secondParent;
    Platform::Ref<Platform::Node> m_thirdParent;
    // The gap after each piece of a line but its last.
    std::vector<float> m_firstTextButtonLayoutSpacings;
    std::vector<float> m_secondTextButtonLayoutSpacings{0.3f, 0.6f, 0.3f};
    std::vector<float> m_thirdTextButtonLayoutSpacings{0.3f, 0.6f};
    glm::vec2 m_textButtonBoxCollider2DSizeOffset{0.2f, 0.4f};
    glm::vec2 m_textButtonTweenCheckmarkLocalPositionOffset{0.0f, 0.0f};
    std::vector<Platform::Color> m_underlineColors;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    Problem m_problem;
    std::vector<std::string> m_choices;
    std::vector<ClickableCharacterText*> m_textButtons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(SentenceQuestion2Controller, m_spriteRenderer, m_questionText, m_textButtonSource, m_firstParent, m_secondParent, m_thirdParent,
                    m_firstTextButtonLayoutSpacings, m_secondTextButtonLayoutSpacings, m_thirdTextButtonLayoutSpacings,
                    m_textButtonBoxCollider2DSizeOffset, m_textButtonTweenCheckmarkLocalPositionOffset, m_underlineColors)
};

}  // namespace MyProject::SentenceQuestion::SentenceQuestion2
