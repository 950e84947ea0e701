/*
 * Declares the component behind a one-character, two-readings listening task. The scene fills the
 * public references, SetupAsync turns them into a wired pair of choices, and the private answer
 * handler then works on the state that setup left behind. The accessors expose that state and mean
 * something only after setup.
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
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectPair/ListenSelectPair.h"

namespace MyProject {

class IWorkMixScene;

namespace CharacterListenSelect::CharacterListenSelect1 {

// One character shown, and two readings to hear: the child taps the answer of the one that reads it.
class CharacterListenSelect1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const ListenSelectPair& Pair() const { return m_pair; }
    int CorrectIndex() const { return m_correctIndex; }
    const std::vector<std::string>& Characters() const { return m_characters; }

    Platform::Ref<Platform::TextMesh> m_characterText;
    Platform::Ref<ListenButton> m_listenButtonSource;
    Platform::Ref<ButtonEvent> m_answerButtonSource;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    float m_layoutSpacing = 6.0f;
    PLATFORM_FIELDS(CharacterListenSelect1Controller, m_characterText, m_listenButtonSource, m_answerButtonSource, m_workVoicePlayer, m_layoutSpacing)

private:
    Platform::Task<> AnswerAsync(int index);

    // Null until SetupAsync stores the scene; AnswerAsync uses it unchecked, so no answer button
    // may be wired before that.
    IWorkMixScene* m_scene = nullptr;
    ListenSelectPair m_pair;
    // The two characters in shuffled order; entry i goes with listen button i and answer button i
    // of m_pair.
    std::vector<std::string> m_characters;
    // Position of the right character in m_characters, 0 or 1 once setup has run. The initial 0 is
    // no answer yet.
    int m_correctIndex = 0;
};

}  // namespace CharacterListenSelect::CharacterListenSelect1
}  // namespace MyProject
