#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class HowToCountTypeNumberMaster;
class IWorkMixScene;
class TweenSequenceIn;

namespace HowToCountListen::HowToCountListen1 {

using Sprites = std::vector<std::shared_ptr<Platform::Sprite>>;

// One choice of counted things: the number row's count of pictures in one centred row, picture i on
// place i; people stand closer and larger than other things.
class AnswerButton final : public Sorvel::CacheableBehaviour, public ISetup<Sprites, const HowToCountTypeNumberMaster*> {
public:
    // Fewer pictures than the count: IndexOutOfRangeException.
    void Setup(const Sprites& sprites, const HowToCountTypeNumberMaster* const& howToCountTypeNumberMaster) override;

    const HowToCountTypeNumberMaster* Number() const { return m_number; }
    const std::vector<Platform::SpriteRenderer*>& Pictures() const { return m_pictures; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    float m_defaultLayoutSpacing = 1.76f;
    float m_ninLayoutSpacing = 0.88f;
    float m_defaultLocalScale = 0.3125f;
    float m_ninLocalScale = 0.625f;
    PLATFORM_FIELDS(AnswerButton, m_spriteRendererSource, m_defaultLayoutSpacing, m_ninLayoutSpacing, m_defaultLocalScale, m_ninLocalScale)

private:
    const HowToCountTypeNumberMaster* m_number = nullptr;
    std::vector<Platform::SpriteRenderer*> m_pictures;
};

// Listen to a number with its counter word and tap the one of two groups with that many things; the
// number's text shows after.
class HowToCountListen1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<AnswerButton*>& Buttons() const { return m_buttons; }
    const HowToCountTypeNumberMaster* Asked() const { return m_asked; }

    Platform::Ref<AnswerButton> m_answerButtonSource;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ListenButton> m_listenButton;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    float m_layoutSpacing = 6.0f;
    PLATFORM_FIELDS(HowToCountListen1Controller, m_answerButtonSource, m_sentenceText, m_listenButton, m_workVoicePlayer, m_layoutSpacing)

private:
    Platform::Task<> AnswerAsync(int index);

    IWorkMixScene* m_scene = nullptr;
    const HowToCountTypeNumberMaster* m_asked = nullptr;
    std::vector<AnswerButton*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_listenEntrance;
};

}  // namespace HowToCountListen::HowToCountListen1
}  // namespace MyProject
