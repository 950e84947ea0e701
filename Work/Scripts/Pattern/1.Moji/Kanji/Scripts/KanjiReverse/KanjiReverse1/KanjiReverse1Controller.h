#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiReverse/Common/KanjiMirror.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::Kanji::KanjiReverse::KanjiReverse1 {

// Half a kanji beside a light-blue line: which kanji shows with a mirror on the line? The child taps it
// among up to five kanji; the right one turns the left half over into the mirror image.
class KanjiReverse1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::string& Answer() const;
    const std::vector<std::string>& Offered() const { return m_offered; }
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }

    Platform::Ref<Platform::SpriteRenderer> m_borderSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_rightSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_leftSpriteRenderer;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    float m_layoutSpacing = 3.375f;
    float m_rotateDuration = 1.0f;
    Platform::Ease m_rotateEase = Platform::Ease::OutCubic;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    KanjiMirror m_mirror;
    std::vector<std::string> m_offered;
    std::vector<ClickableCharacterText*> m_buttons;

public:
    PLATFORM_FIELDS(KanjiReverse1Controller, m_borderSpriteRenderer, m_rightSpriteRenderer, m_leftSpriteRenderer, m_characterButtonSource,
                    m_layoutSpacing, m_rotateDuration, m_rotateEase)
};

}  // namespace MyProject::Kanji::KanjiReverse::KanjiReverse1
