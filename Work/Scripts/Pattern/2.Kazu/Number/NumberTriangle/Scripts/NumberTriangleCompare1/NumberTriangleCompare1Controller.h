/*
 * Sets out the round that asks which of two shapes has more triangles: SetupAsync readies it and
 * AnswerAsync takes a button with its index. Configured references and the round's own values sit
 * in separate groups of members, and only the first group is handed to the serializer.
 */
#pragma once
#include <array>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/Board.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberTriangle::NumberTriangleCompare1 {

// Two triangle-tile shapes of different counts, each with its button: which has more triangles. The row's
// tables "tasks" (the counts a task compares) and "patterns" (each stage's count).
class NumberTriangleCompare1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<Platform::Ref<Board>>& Boards() const { return m_boards; }
    int Larger() const { return m_larger; }

private:
    Platform::Task<> AnswerAsync(int index, ButtonEvent* button);

    std::vector<Platform::Ref<Board>> m_boards;
    std::vector<Platform::Ref<ButtonEvent>> m_buttons;
    TextAssetsSetting m_textAssetsSetting;
    std::vector<CommonSpriteColorType> m_colorTypes;

    IWorkMixScene* m_scene = nullptr;
    std::array<int, 2> m_counts{};
    int m_larger = 0;

public:
    // Names the four configured members only; m_scene, m_counts and m_larger stay out and start
    // from the defaults above. A new configured member has to be added here too, or serialization
    // will not know it.
    PLATFORM_FIELDS(NumberTriangleCompare1Controller, m_boards, m_buttons, m_textAssetsSetting, m_colorTypes)
};

}  // namespace MyProject::NumberTriangle::NumberTriangleCompare1
