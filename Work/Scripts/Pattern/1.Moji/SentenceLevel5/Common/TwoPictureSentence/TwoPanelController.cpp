/*
 * Binds a screen's pictures, sentences and buttons to the shared panel functions and sends each
 * tap to an answer that reads the sentence aloud or to one that does not. Begin has to run first,
 * because the tap handlers dereference the scene, and for reading also the voice player, that it
 * stores.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPanelController.h"

#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentencePanels.h"

namespace MyProject {

void TwoPanelController::Begin(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
}

void TwoPanelController::ShowPanels(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, const std::vector<std::string>& sentences,
                                    std::function<bool(int)> isRight, std::function<std::string(int)> voiceOf) {
    const TwoPictureSentence::PanelRefs refs{m_spriteRenderers, m_texts, m_buttons};
    // The handler owns copies of refs and both callbacks, since it runs long after this call has
    // returned.
    m_sequenceIn = TwoPictureSentence::Show(refs, sprites, sentences, [this, refs, isRight, voiceOf](int index) {
        // Both callbacks are asked at tap time, voiceOf on a wrong tap too, so each must accept
        // every panel index.
        return TwoPictureSentence::AnswerAsync(this, *m_scene, *m_voicePlayer, refs, index, isRight(index), voiceOf(index));
    });
}

void TwoPanelController::ShowPanelsWithoutReading(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
                                                  const std::vector<std::string>& sentences, std::function<bool(int)> isRight) {
    const TwoPictureSentence::PanelRefs refs{m_spriteRenderers, m_texts, m_buttons};
    m_sequenceIn = TwoPictureSentence::Show(refs, sprites, sentences, [this, refs, isRight](int index) {
        return TwoPictureSentence::AnswerWithoutReadingAsync(this, *m_scene, refs, index, isRight(index));
    });
}

}  // namespace MyProject
