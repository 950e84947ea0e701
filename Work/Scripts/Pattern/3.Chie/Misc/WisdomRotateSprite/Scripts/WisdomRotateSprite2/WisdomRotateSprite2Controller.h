#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
}

namespace MyProject::WisdomRotateSprite2 {

// A sample picture and buttons showing it turned half a turn or flipped top to bottom; the child taps the
// turned one. A flipped one is a miss; the right tap turns the sample to match.
class WisdomRotateSprite2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    std::vector<Platform::Ref<SpriteButton>> m_spriteButtons;
    PLATFORM_FIELDS(WisdomRotateSprite2Controller, m_spriteRenderer, m_tweenSpriteCorrect, m_spriteButtons)

    int CorrectIndex() const { return m_correctIndex; }
    const CommonSpriteMaster* Picture() const { return m_picture; }

private:
    Platform::Task<> AnswerAsync(bool isCorrect, SpriteButton* button);

    IWorkMixScene* m_scene = nullptr;
    int m_correctIndex = -1;
    const CommonSpriteMaster* m_picture = nullptr;
};

}  // namespace MyProject::WisdomRotateSprite2
