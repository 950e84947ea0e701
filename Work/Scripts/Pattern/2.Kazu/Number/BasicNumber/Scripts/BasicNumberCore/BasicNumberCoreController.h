#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {

class IWorkMixScene;
class TouchNumbers;

namespace BasicNumberCore {

// As many pictures of one counting thing as the number; the first touch of each gives it the next
// counting number, shown and read. The last first touch ends the task a second later; nothing is
// wrong. As the kind of a work row, the row's "number" says where the number comes from ("basic":
// UsedBasicNumbers, "task_id": the task id) and the title names the picture ({name}).
class BasicNumberCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int number);

    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    // The column and row limits of the layout draw.
    int m_maxColumn = 5;
    int m_maxRow = 3;
    float m_layoutSpacing = 2.0f;

private:
    void OnTouch(int index, SpriteButtonWithNumberSimple* button);
    Platform::Task<> AnswerAsync(int index);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<TouchNumbers> m_touchNumbers;
    std::optional<CorrectIndices> m_correctIndices;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;

public:
    PLATFORM_FIELDS(BasicNumberCoreController, m_spriteButtonSource, m_maxColumn, m_maxRow, m_layoutSpacing)
};

}  // namespace BasicNumberCore
}  // namespace MyProject
