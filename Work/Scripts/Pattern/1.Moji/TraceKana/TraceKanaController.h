#pragma once
#include <functional>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/TraceCharacterCore/TraceCharacterCoreController.h"

namespace MyProject::TraceKana {

// The kana of the task id (1 is あ or ア, the row's script) traced on the character tracing core beside
// up to three pictures of words that hold it. A katakana without pictures shows its reading button
// instead: tapped, it reads the kana; it hops when the kana is traced.
class TraceKanaController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<TraceCharacterCore::TraceCharacterCoreController> m_coreController;
    Platform::Ref<ButtonEvent> m_hiraganaButton;
    Platform::Ref<Platform::TextMesh> m_hiraganaText;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;

private:
    void ShowReadingButton(std::function<void()> stopCoreVoice);

    IWorkMixScene* m_scene = nullptr;
    std::string m_kana;

public:
    PLATFORM_FIELDS(TraceKanaController, m_coreController, m_hiraganaButton, m_hiraganaText, m_tweenSpriteCorrect)
};

}  // namespace MyProject::TraceKana
