/*
 * Declares the component that asks which of two spoken amounts a set of coins makes. The
 * serialized fields supply the sources to clone, the label, the voice player and the spacings;
 * SetupAsync builds the private state from them, and AnswerAsync reads that state at each tap.
 */
#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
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
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectPair/ListenSelectPair.h"

namespace MyProject {

class IWorkMixScene;

namespace MoneyCoinListenSelect::MoneyCoinListenSelect1 {

// A set of coins and notes, and two amounts to hear: the child taps the answer of the amount they make.
class MoneyCoinListenSelect1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Filled by SetupAsync. Before it has run the vectors are empty and CorrectIndex gives 0,
    // which is also the index of a real choice.
    const ListenSelectPair& Pair() const { return m_pair; }
    int CorrectIndex() const { return m_correctIndex; }
    const std::vector<Platform::SpriteRenderer*>& Coins() const { return m_coins; }

    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<Platform::SpriteRenderer> m_moneyCoinSpriteRendererSource;
    MoneySpriteSetting m_moneySpriteSetting;
    Platform::Ref<ListenButton> m_listenButtonSource;
    Platform::Ref<ButtonEvent> m_answerButtonSource;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    // Spacing of the coin grid. m_layoutSpacing below serves both button columns alike, which
    // keeps listen button i level with answer button i.
    float m_moneyCoinLayoutSpacing = 2.0f;
    float m_layoutSpacing = 6.0f;
    PLATFORM_FIELDS(MoneyCoinListenSelect1Controller, m_nameText, m_moneyCoinSpriteRendererSource, m_moneySpriteSetting, m_listenButtonSource,
                    m_answerButtonSource, m_workVoicePlayer, m_moneyCoinLayoutSpacing, m_layoutSpacing)

private:
    Platform::Task<> AnswerAsync(int index);

    // Set before the answer buttons get their handlers, so it is there when a tap calls Miss or
    // Answer.
    IWorkMixScene* m_scene = nullptr;
    ListenSelectPair m_pair;
    // Entry i holds the voice files of choice i; kept after setup because the right answer is read
    // out from here.
    std::vector<std::vector<std::string>> m_voices;
    std::vector<Platform::SpriteRenderer*> m_coins;
    int m_correctIndex = 0;
};

}  // namespace MoneyCoinListenSelect::MoneyCoinListenSelect1
}  // namespace MyProject
