#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiReverse/Common/KanjiMirror.h"

namespace MyProject::Kanji::KanjiReverse::KanjiReverse2 {

// Half a kanji beside a light-blue line: the child writes the kanji a mirror on the line would show;
// the canvas judges it and answers once the left half has turned over into the mirror image.
class KanjiReverse2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const KanjiMirror& Mirror() const { return m_mirror; }

    Platform::Ref<Platform::SpriteRenderer> m_borderSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_rightSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_leftSpriteRenderer;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    float m_rotateDuration = 1.0f;
    Platform::Ease m_rotateEase = Platform::Ease::OutCubic;

private:
    Platform::Task<> RevealAsync();

    KanjiMirror m_mirror;

public:
    PLATFORM_FIELDS(KanjiReverse2Controller, m_borderSpriteRenderer, m_rightSpriteRenderer, m_leftSpriteRenderer, m_drawCharacterComponent,
                    m_rotateDuration, m_rotateEase)
};

}  // namespace MyProject::Kanji::KanjiReverse::KanjiReverse2
