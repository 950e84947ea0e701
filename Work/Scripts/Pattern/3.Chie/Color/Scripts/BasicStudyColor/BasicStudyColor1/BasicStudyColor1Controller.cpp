/*
 * Shows one button for each colour of the task's group and leaves the touches to a shared TouchAll
 * object. SetupAsync builds that object from the task id, loads the voices, then clones and
 * colours the buttons. TouchAll holds both the colour rows and the buttons, and the two lists are
 * matched by index.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/BasicStudyColor/BasicStudyColor1/BasicStudyColor1Controller.h"

#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/BasicStudyColor/Common/StudyColorButtons.h"

namespace MyProject::BasicStudyColor1 {

PLATFORM_REGISTER_COMPONENT(BasicStudyColor1Controller, BasicStudyColor1Controller);

using BasicStudyColor::TouchAll;

Platform::Task<> BasicStudyColor1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_touch = std::make_shared<TouchAll>(this, setupData, BasicStudyColor::ColorRows(BasicStudyColor::Study1Colors(setupData.TaskId())));
    Platform::Task<> voices = m_touch->LoadVoicesAsync();
    // The voices are waited for before any button exists, so no touch can come before they are
    // loaded.
    co_await voices;

    // The template's circle is white; each copy takes its colour.
    const auto circle = m_shapeButtonSource->SpriteRenderer()->sprite();
    const std::vector<const CommonSpriteColorMaster*>& colors = m_touch->Colors();
    // One copy for each colour row, so buttons[i] and colors[i] belong together in the loop below.
    m_touch->buttons = CloneExtensionMethods::Clone(m_shapeButtonSource.Get(), static_cast<int>(colors.size()), m_layoutSpacing);
    for (size_t i = 0; i < colors.size(); ++i) {
        SpriteButtonWithCheckmark* button = m_touch->buttons[i];
        std::shared_ptr<TouchAll> touch = m_touch;
        const int index = static_cast<int>(i);
        // The handler outlives the loop, so it holds copies: the index, the button and a shared
        // pointer that keeps TouchAll alive. The index tells TouchAll which colour was touched.
        button->Setup(colors[i]->Name(), circle, [touch, index, button] { touch->TouchAsync(index, button, false).Forget(); });
        SetColorComponentExtensionMethods::SetColor2All(button, colors[i]->Color());
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_touch->buttons);
    // Nothing is filled into the title here: the row's own text needs no values.
    setupData.SetRowTitle({});
}

}  // namespace MyProject::BasicStudyColor1
