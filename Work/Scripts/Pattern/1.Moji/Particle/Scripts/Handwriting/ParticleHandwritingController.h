#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"

namespace MyProject::Particle {

// The pictures and their sentence with one character as an aqua circle; the child writes it by hand,
// told apart from one wrong character. The canvas judges and ends the task. The row gives the family
// and the screen ("pictures": one picture whose tap reads the sentence, or a row of one or two).
// Family 1 hides its one-kana particle in a two-line sentence against the row's wrong particle;
// family 2 hides one kana of its particle in a one-line sentence against a wrong particle of one kana.
class ParticleHandwritingController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Tables in place of the row's (tests).
    template <class Task, class Pattern>
    void SetTables(Table<Task> tasks, Table<Pattern> patterns) {
        m_tables.Set(std::move(tasks), std::move(patterns));
    }

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<CharTweenerScale> m_charTweenerScale;
    Platform::Ref<CharTweenerJump> m_charTweenerJump;
    // The one-picture screen: the picture, its hop and its tap.
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    // The picture-row screen: the picture copied per picture.
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    float m_spriteLayoutSpacing = 0.0f;
    Platform::Ref<Platform::TextMesh> m_defaultNameText;
    Platform::Ref<Platform::TextMesh> m_correctNameText;
    Platform::Ref<ButtonEvent> m_nameButton;
    Platform::Ref<Platform::TextMesh> m_sampleText;

private:
    template <class Pattern>
    Platform::Task<> SetupFamilyAsync(WorkMixPatternSetupData setupData);

    FamilyTables m_tables;

public:
    PLATFORM_FIELDS(ParticleHandwritingController, m_drawCharacterComponent, m_charTweenerScale, m_charTweenerJump, m_tweenSpriteCorrect,
                    m_spriteRenderer, m_spriteButton, m_spriteRendererSource, m_spriteLayoutSpacing, m_defaultNameText, m_correctNameText,
                    m_nameButton, m_sampleText)
};

}  // namespace MyProject::Particle
