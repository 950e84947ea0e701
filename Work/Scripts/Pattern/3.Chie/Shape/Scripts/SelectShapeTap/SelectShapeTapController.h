#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/ShapeInfoPanel.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShapeTap/AnswerButton.h"

namespace MyProject {
class ShapeSpriteMaster;
class WorkSelectShape1Master;
}  // namespace MyProject

namespace MyProject::SelectShape {

struct RowNeeds;

// Shape works answered by tapping; the row's "rule" says which: the picture of a thing and a button per
// shape, the thing's shape to tap ("name"), or a shape and a grid of pictures, every picture of that
// shape to tap ("all"). A wrong tap is one miss and the task stays open.
class SelectShapeTapController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // What a task shows: the asked shape, and per choice its shape ("name": the buttons; "all": the
    // pictures, with the picture drawn for it).
    struct Draw {
        ShapeType asked = ShapeType::NONE;
        std::vector<ShapeType> choices;
        std::vector<const ShapeSpriteMaster*> pictures;
        int correctCount = 1;
    };
    static Draw DrawTask(const std::string& rule, const WorkSelectShape1Master& row);
    // What the rule's screen needs of a row, the buttons or the grid holding at most maxChoices.
    static RowNeeds Needs(const std::string& rule, int maxChoices);

    // "name"
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButton;
    std::vector<Platform::Ref<AnswerButton>> m_answerButtons;
    // "all"
    Platform::Ref<ButtonEvent> m_shapeInfoButton;
    Platform::Ref<ShapeInfoPanel> m_shapeInfoPanel;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    float m_layoutSpacing = 3.0f;
    LayoutArea m_maxColumnRowData{4, 2};

private:
    struct Screen;
    Platform::Task<> SetUpNameAsync(std::shared_ptr<Screen> screen);
    Platform::Task<> SetUpAllAsync(std::shared_ptr<Screen> screen);
    Platform::Task<> AnswerNameAsync(std::shared_ptr<Screen> screen, AnswerButton* button, ShapeType choice);
    Platform::Task<> AnswerAllAsync(std::shared_ptr<Screen> screen, int index, SpriteButtonWithCheckmark* button);

public:
    PLATFORM_FIELDS(SelectShapeTapController, m_spriteButton, m_answerButtons, m_shapeInfoButton, m_shapeInfoPanel, m_spriteButtonSource, m_layoutSpacing,
                    m_maxColumnRowData)
};

}  // namespace MyProject::SelectShape
