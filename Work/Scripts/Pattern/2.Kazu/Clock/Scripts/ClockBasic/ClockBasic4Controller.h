#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockHands.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockNumbers.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"

namespace MyProject {

namespace ClockBasic4 {

// One numeral of the dial, or the circle mark in its place while it is hidden.
class ClockNumber final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int number, bool isHide);
    // The numeral pops back in red.
    void PlayCorrect();
    int Number() const { return m_number; }
    bool IsHidden() const;

    Platform::Ref<Platform::SpriteRenderer> m_numberSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_circleText;
    ClockNumberSpriteSetting m_clockNumberSpriteSetting;
    ClockNumberSpriteSetting m_clockNumberRedSpriteSetting;
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot2;

private:
    int m_number = 0;

public:
    PLATFORM_FIELDS(ClockNumber, m_numberSpriteRenderer, m_circleText, m_clockNumberSpriteSetting, m_clockNumberRedSpriteSetting,
                    m_tweenScaleOneShot2)
};

// The clock of the hidden-numeral work: a face, two hands and twelve numerals made from one copy.
class ClockSpriteRenderer final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, int hour, int minute, int hideNumber);
    void PlayCorrect();
    const std::vector<ClockNumber*>& Numbers() const { return m_numbers; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClockLongHand> m_longHand;
    Platform::Ref<ClockShortHand> m_shortHand;
    Platform::Ref<ClockNumber> m_clockNumberSource;
    float m_distance = 1.75f;

private:
    std::vector<ClockNumber*> m_numbers;
    ClockNumber* m_hideClockNumber = nullptr;

public:
    PLATFORM_FIELDS(ClockSpriteRenderer, m_spriteRenderer, m_longHand, m_shortHand, m_clockNumberSource, m_distance)
};

}  // namespace ClockBasic4

// One numeral of a dial is hidden under a circle; tap the one of three numbers that belongs there.
class ClockBasic4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The numerals a task number may hide; ArgumentOutOfRangeException outside 1 to 5.
    static std::vector<int> HideableNumbers(int taskNumber);

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockBasic4::ClockSpriteRenderer> m_clockSpriteRenderer;
    std::vector<Platform::Ref<NumberButton>> m_numberButtons;

private:
    struct AnswerContext;
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int index, NumberButton* button);

public:
    PLATFORM_FIELDS(ClockBasic4Controller, m_clockSpriteRenderer, m_numberButtons)
};

}  // namespace MyProject
