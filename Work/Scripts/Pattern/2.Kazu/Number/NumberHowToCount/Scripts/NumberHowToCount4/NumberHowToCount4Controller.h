/*
 * Keeps the settings and the running state of the counting screen. The layout values come in
 * pairs, one for people and one for the rest, and SetupAsync picks between them by m_kind. The
 * members after them are set in SetupAsync and used by CountAsync on each tap.
 */
#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountRules.h"

namespace MyProject {
class IWorkMixScene;
class TouchNumbers;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberHowToCount::NumberHowToCount4 {

// Ten pictures: every tap counts a picture with the counter and shows the reading; the task ends when
// the tenth different picture is counted. No tap is a miss.
class NumberHowToCount4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Serves as the number of buttons, the size given to TouchNumbers and the count that ends the
    // task, so the three change together.
    static constexpr int PICTURE_COUNT = 10;
    // Uses PICTURE_COUNT, which therefore has to be declared first.
    static constexpr TaskRule TASK_RULE{0, true, PICTURE_COUNT, false};

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // index is the picture's place among the buttons, not the number it's counted as, which
    // m_touchNumbers supplies.
    Platform::Task<> CountAsync(int index, SpriteButtonWithNumberSimple* button);

    Platform::Ref<Platform::TextMesh> m_howToCountText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    // The default and nin values start out equal; people look different only once the serialized
    // fields set them apart.
    float m_defaultSpriteButtonLayoutSpacing = 2.75f;
    float m_ninSpriteButtonLayoutSpacing = 2.75f;
    float m_defaultSpriteButtonScale = 1.0f;
    float m_ninSpriteButtonScale = 1.0f;
    float m_defaultSpriteButtonFontSize = 7.0f;
    float m_ninSpriteButtonFontSize = 7.0f;

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    // Turns a picture's index into its count. It's null until SetupAsync creates it, and
    // CountAsync uses it without a test, so it must exist before the buttons can be tapped.
    std::shared_ptr<TouchNumbers> m_touchNumbers;
    // Counter for the pictures and for looking up the reading of a count; NONE until the task is
    // found.
    HowToCountType m_kind = HowToCountType::NONE;

public:
    PLATFORM_FIELDS(NumberHowToCount4Controller, m_howToCountText, m_spriteButtonSource, m_defaultSpriteButtonLayoutSpacing, m_ninSpriteButtonLayoutSpacing,
                    m_defaultSpriteButtonScale, m_ninSpriteButtonScale, m_defaultSpriteButtonFontSize, m_ninSpriteButtonFontSize)
};

}  // namespace MyProject::NumberHowToCount::NumberHowToCount4
