#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/CircleLineRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
class WorkSentencePart1PatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SentencePart::SentencePart1 {

// One large picture and, on an underline, a sentence or a word; the child taps the part of the
// picture it tells of. A tap elsewhere on the picture is one miss and nothing more; a tap on the
// sentence reads it again from its start.
class SentencePart1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Row = WorkSentencePart1PatternMaster;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The title case of a row's category: "sentence" (1) or "word" (2); ArgumentOutOfRangeException otherwise.
    static const char* TitleCase(int category);
    // Why the row cannot make a task (an empty text when it can); the category is checked when its title is set.
    static std::string Fault(const Row& row);

    const Row* Pattern() const { return m_row; }
    CommonSpriteColorType UnderlineColorType() const { return m_underlineColorType; }

    Platform::Ref<Platform::Node> m_spriteParent;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_correctButton;
    Platform::Ref<Platform::BoxCollider2D> m_correctBoxCollider2D;
    Platform::Ref<ButtonEvent> m_incorrectButton;
    std::vector<Platform::Ref<CircleLineRenderer>> m_circleLineRenderers;
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot2;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<Platform::SpriteRenderer> m_underlineSpriteRenderer;
    Platform::Ref<ButtonEvent> m_sentenceButton;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    float m_circleSizeOffset = 0.25f;
    float m_underlineSizeOffset = 0.5f;
    std::vector<CommonSpriteColorType> m_underlineColorTypes;

private:
    Platform::Task<> AnswerAsync(bool isCorrect);
    void ReadSentence();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const Row* m_row = nullptr;
    CommonSpriteColorType m_underlineColorType = CommonSpriteColorType::NONE;

public:
    PLATFORM_FIELDS(SentencePart1Controller, m_spriteParent, m_spriteRenderer, m_correctButton, m_correctBoxCollider2D, m_incorrectButton,
                    m_circleLineRenderers, m_tweenScaleOneShot2, m_sentenceText, m_underlineSpriteRenderer, m_sentenceButton, m_tweenSpriteCorrect,
                    m_circleSizeOffset, m_underlineSizeOffset, m_underlineColorTypes)
};

}  // namespace MyProject::SentencePart::SentencePart1
