#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace Platform {
class Node;
}

namespace MyProject {

class CommonSpriteMaster;
class ColumnRowData;
class IWorkMixScene;
class TouchNumbers;

namespace TraceNumber {

// As many pictures of one thing as the number, which the child may tap to count, beside the numeral
// to trace; traced, the number is read and the pictures hop (or are counted aloud), then the task ends.
// As the kind of a work row, the row says where the number comes from ("number": the task id, or
// "basic" for UsedBasicNumbers), the host's transition and the count, and gives the title.
class TraceNumberCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // onSetTitleText gets the picture once the screen is set up; it must be set.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int number, bool isOnlyFadeOut, bool isPlaySequence,
                                std::function<void(const CommonSpriteMaster&)> onSetTitleText);

    // The layout limits and the scale of the pictures for a number: 10 in 4 by 3 at 0.75, 5 to 9 in
    // 3 by 3 at 1, fewer in 2 by 2 at 1.5.
    static ColumnRowData Grid(int number);
    static float PictureScale(int number);

    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }
    int Number() const { return m_number; }

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<TraceComponent> m_traceComponent;
    Platform::Ref<Platform::Node> m_spriteButtonBase;
    float m_layoutSpacing = 2.0f;

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    int m_number = 0;
    bool m_isOnlyFadeOut = false;
    bool m_isPlaySequence = false;
    bool m_isAnswer = false;
    std::shared_ptr<TouchNumbers> m_touchNumbers;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;

public:
    PLATFORM_FIELDS(TraceNumberCoreController, m_spriteButtonSource, m_traceComponent, m_spriteButtonBase, m_layoutSpacing)
};

}  // namespace TraceNumber
}  // namespace MyProject
