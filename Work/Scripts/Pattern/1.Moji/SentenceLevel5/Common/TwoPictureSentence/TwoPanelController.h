#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class IWorkMixScene;
class TweenSequenceIn;
class WorkVoicePlayer;

// The screens of two panels, each a picture with its sentence under one tap target, where the child
// taps the panel whose pairing is right: the panels of the template and their answer. Index i of the
// three lists is panel i. A wrong tap is one miss and the task stays open.
class TwoPanelController : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    std::vector<Platform::Ref<Platform::TextMesh>> m_texts;
    std::vector<Platform::Ref<ButtonEvent>> m_buttons;

protected:
    // The host scene and this screen's voice player, first in every setup.
    void Begin(const WorkMixPatternSetupData& setupData);
    // Picture i, sentence i and the tap of panel i; isRight(i) judges the tap, voiceOf(i) is the voice
    // of panel i's sentence. The tap targets pop in after the host's play-in.
    void ShowPanels(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, const std::vector<std::string>& sentences,
                    std::function<bool(int)> isRight, std::function<std::string(int)> voiceOf);
    // The same for a screen that reads no sentence and lets the voices speak on when tapped.
    void ShowPanelsWithoutReading(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, const std::vector<std::string>& sentences,
                                  std::function<bool(int)> isRight);

private:
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(TwoPanelController, m_spriteRenderers, m_texts, m_buttons)
};

}  // namespace MyProject
