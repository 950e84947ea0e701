#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {

class CommonSpriteMaster;

// Among pictures of everyday things, tap the clock.
class ClockBasic1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    struct Pictures {
        std::vector<const CommonSpriteMaster*> Shown;  // in screen order, Right among them
        const CommonSpriteMaster* Right = nullptr;
    };
    // clocks: the catalogue's clocks by name (the row's "clocks"), which the task id takes in turn.
    // Three other things for task ids up to 5, five from 6 on: never a clock, nor the right clock's
    // group, nor a picture the thinking works leave out. InvalidOperationException when the catalogue
    // lacks the clock or enough things.
    static Pictures ChoosePictures(int taskId, const std::vector<std::string>& clocks);

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    glm::vec2 m_layoutSpacing{3.6f, 3.6f};
    int m_maxColumn = 3;
    int m_maxRow = 2;

private:
    struct AnswerContext;
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int index, SpriteButtonWithCheckmark* button);

public:
    PLATFORM_FIELDS(ClockBasic1Controller, m_spriteButtonSource, m_layoutSpacing, m_maxColumn, m_maxRow)
};

}  // namespace MyProject
