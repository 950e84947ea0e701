/*
 * Sets up a task with one picture button per colour. The task id gives the colours, each colour
 * gets a random picture, and pictures and voices are loaded before a button is cloned. From then
 * on the shared TouchAll runs the task: each button's handler only passes its index on, and
 * TouchAll decides when the task is answered. Colours, pictures, sprites and buttons are parallel
 * lists, so index i must mean the same colour in all of them.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/BasicStudyColor/BasicStudyColor4/BasicStudyColor4Controller.h"

#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/BasicStudyColor/Common/StudyColorButtons.h"

namespace MyProject::BasicStudyColor4 {

PLATFORM_REGISTER_COMPONENT(BasicStudyColor4Controller, BasicStudyColor4Controller);

using BasicStudyColor::TouchAll;

// setupData is a reference used again after the awaits, so the caller has to keep it alive until
// this task has finished.
Platform::Task<> BasicStudyColor4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A task id without colours, or a colour without a row, throws here, before any loading
    // begins.
    m_touch = std::make_shared<TouchAll>(this, setupData, BasicStudyColor::ColorRows(BasicStudyColor::Study4Colors(setupData.TaskId())));
    // A reference into the object m_touch holds, so m_touch must not be replaced while this
    // coroutine is suspended.
    const std::vector<const CommonSpriteColorMaster*>& colors = m_touch->Colors();
    // Any picture of each colour, drawn again for every task.
    std::vector<const ColorSpriteMaster*> pictures;
    for (const CommonSpriteColorMaster* color : colors) {
        std::vector<const ColorSpriteMaster*> ofColor;
        for (const ColorSpriteMaster& picture : ColorSpriteMasterTable::All())
            if (picture.ColorType() == color->ColorType()) ofColor.push_back(&picture);
        // Stops setup with the colour's name, as there would be nothing for the random pick below
        // to choose from.
        if (ofColor.empty()) throw Platform::InvalidOperationException("colour study 4: no picture of " + color->Name());
        pictures.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(ofColor));
    }
    // Both load tasks are created before either is awaited, so the voices need not wait for the
    // sprites.
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> spriteLoad =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(pictures), this);
    Platform::Task<> voices = m_touch->LoadVoicesAsync();
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await spriteLoad;
    co_await voices;

    // TouchAsync hands this whole list to the label tween, so it is filled before any button gets
    // its handler.
    m_touch->buttons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), static_cast<int>(colors.size()), m_layoutSpacing);
    for (size_t i = 0; i < colors.size(); ++i) {
        SpriteButtonWithCheckmark* button = m_touch->buttons[i];
        // The handler holds its own shared_ptr, which keeps TouchAll alive for as long as the
        // button can call it.
        std::shared_ptr<TouchAll> touch = m_touch;
        const int index = static_cast<int>(i);
        button->Setup(colors[i]->Name(), sprites[i], colors[i]->Color(), [touch, index, button] { touch->TouchAsync(index, button, true).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_touch->buttons);
    setupData.SetRowTitle({});
}

}  // namespace MyProject::BasicStudyColor4
