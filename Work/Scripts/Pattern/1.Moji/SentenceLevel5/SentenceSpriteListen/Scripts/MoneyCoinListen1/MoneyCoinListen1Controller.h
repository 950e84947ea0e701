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
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"

namespace MyProject {

class IWorkMixScene;
class TweenSequenceIn;

namespace MoneyCoinListen::MoneyCoinListen1 {

// One choice of coins and notes: a picture per value, at most three to a row, rows from the top.
class AnswerButton final : public Sorvel::CacheableBehaviour, public ISetup<std::vector<int>> {
public:
    // IndexOutOfRange or InvalidOperation for a value that is no coin or note.
    void Setup(const std::vector<int>& values) override;

    const std::vector<int>& Values() const { return m_values; }
    const std::vector<Platform::SpriteRenderer*>& Pictures() const { return m_pictures; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    MoneySpriteSetting m_moneySpriteSetting;
    float m_layoutSpacing = 1.5f;
    PLATFORM_FIELDS(AnswerButton, m_spriteRendererSource, m_moneySpriteSetting, m_layoutSpacing)

private:
    std::vector<int> m_values;
    std::vector<Platform::SpriteRenderer*> m_pictures;
};

// Listen to an amount and tap the one of two coin sets that makes it; the amount's label shows after.
class MoneyCoinListen1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<AnswerButton*>& Buttons() const { return m_buttons; }
    int CorrectIndex() const { return m_correctIndex; }

    Platform::Ref<AnswerButton> m_answerButtonSource;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ListenButton> m_listenButton;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    float m_layoutSpacing = 6.0f;
    PLATFORM_FIELDS(MoneyCoinListen1Controller, m_answerButtonSource, m_sentenceText, m_listenButton, m_workVoicePlayer, m_layoutSpacing)

private:
    Platform::Task<> AnswerAsync(int index);

    IWorkMixScene* m_scene = nullptr;
    std::vector<int> m_correctValues;
    std::vector<AnswerButton*> m_buttons;
    std::vector<std::vector<std::string>> m_voices;
    int m_correctIndex = 0;
    std::shared_ptr<TweenSequenceIn> m_listenEntrance;
};

}  // namespace MoneyCoinListen::MoneyCoinListen1
}  // namespace MyProject
