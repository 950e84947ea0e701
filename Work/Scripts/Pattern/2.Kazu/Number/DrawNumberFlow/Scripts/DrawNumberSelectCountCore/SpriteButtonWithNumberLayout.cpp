/*
 * Shows a given number of copies of one picture, numbers them as they are tapped, and later counts
 * them through in sequence. Setup creates the copies and wires their taps to one shared
 * TouchNumbers; PlayCorrectAsync replays the same copies, so it depends on the list Setup left
 * behind.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSelectCountCore/SpriteButtonWithNumberLayout.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject::DrawNumberSelectCountCore {

PLATFORM_REGISTER_COMPONENT(SpriteButtonWithNumberLayout, DrawNumberSelectCountSpriteButtonWithNumberLayout);

void SpriteButtonWithNumberLayout::Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, const CommonLayoutMaster* layout,
                                         float layoutSpacing, IWorkMixScene* scene) {
    // Emptied before the early return, so that after a count of 0 PlayCorrectAsync finds no copies
    // and ends at once.
    m_spriteButtons.clear();
    if (count == 0) {
        // The source is itself a scene object, so a count of 0 has to hide it or one picture would
        // stay on view.
        m_spriteButtonSource->GetNode()->SetActive(false);
        return;
    }
    if (!layout) throw Platform::ArgumentNullException("no layout for " + std::to_string(count) + " pictures");
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, m_parent.Get(),
                                                                                 layout->GetLocalPositions(layoutSpacing));
    m_touchNumbers = std::make_shared<TouchNumbers>(count);
    // Each tap callback holds this shared pointer by value, so the copies draw their numbers from
    // one counter that lives as long as the callbacks do.
    const std::shared_ptr<TouchNumbers> touches = m_touchNumbers;
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, sprite, [scene, touches](int index, SpriteButtonWithNumberSimple* button) {
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
        button->PlayNumber(touches->Get(index));
    });
}

Platform::Task<> SpriteButtonWithNumberLayout::PlayCorrectAsync() {
    if (m_spriteButtons.empty()) co_return;
    const auto items = SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_spriteButtons);
    // The whole list is readied before the sequence starts on it.
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(items);
    Platform::Task<> count = SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(items, this);
    co_await count;
}

}  // namespace MyProject::DrawNumberSelectCountCore
