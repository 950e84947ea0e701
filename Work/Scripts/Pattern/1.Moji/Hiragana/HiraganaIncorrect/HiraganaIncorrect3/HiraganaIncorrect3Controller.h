#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace Platform {
class CancellationTokenSource;
}
namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

// The first of the turned-kana works keeps the namespace of the family's first work.
namespace MyProject::HiraganaIncorrect::HiraganaIncorrect1 {

// A picture and its name as kana buttons, some of them turned; each tap turns a kana a quarter turn on,
// and the task is right once every kana stands upright. A tap that leaves one turned is a miss.
class HiraganaIncorrect3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Katakana that look the same after a half turn: never turned besides the asked kana.
    static const std::vector<std::string>& EXCLUDE_CHARACTERS();

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    void OnDestroy() override;

    // The places that may be turned besides the asked kana: no "ー", no small kana, none of EXCLUDE_CHARACTERS.
    static std::vector<int> EligiblePositions(const std::vector<std::string>& nameCharacters);
    // Up to incorrectCount - 1 eligible places other than target, and target, shuffled.
    static std::vector<int> RotatedPositions(const std::vector<int>& eligible, int target, int incorrectCount);
    // Each kana's turn in quarter turns, 0 for upright.
    const std::vector<int>& CurrentAngles() const { return m_currentAngles; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    float m_layoutSpacing = 2.0f;
    float m_rotateRate = 90.0f;
    float m_rotateDuration = 0.75f;

private:
    Platform::Task<> TapAsync(int index, ClickableCharacterText* button);
    Platform::Task<> PlayCorrectAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const CommonSpriteMaster* m_picture = nullptr;
    std::vector<ClickableCharacterText*> m_buttons;
    std::vector<int> m_currentAngles;
    std::shared_ptr<Platform::CancellationTokenSource> m_cts;
    Platform::Tween m_tween;
    bool m_isAnswered = false;

public:
    PLATFORM_FIELDS(HiraganaIncorrect3Controller, m_spriteRenderer, m_spriteButton, m_characterButtonSource, m_layoutSpacing, m_rotateRate,
                    m_rotateDuration)
};

}  // namespace MyProject::HiraganaIncorrect::HiraganaIncorrect1
