/*
 * Lays out a row of tappable pictures with an arrow over one of them, and plays the counting-off
 * that shows the answer. Setup builds the buttons and must run before PlayCorrectAsync, which
 * reads the same m_spriteButtons. Both number the pictures from the asked side, so a tap and the
 * answer playback show the same number on a picture.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrder/Scripts/NumberSelectOrder1/SpriteButtonWithNumberLayout.h"
#include <algorithm>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::NumberSelectOrder1 {

PLATFORM_REGISTER_COMPONENT(SpriteButtonWithNumberLayout, NumberSelectOrder1SpriteButtonWithNumberLayout);

namespace {
constexpr int kMaxColumn = 9;
constexpr double kPlaceSeconds = 0.325;
}  // namespace

void SpriteButtonWithNumberLayout::Setup(int count, int correctIndex, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, float layoutSpacing,
                                         bool isRight, IWorkMixScene* scene) {
    m_spriteButtons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), count, kMaxColumn, layoutSpacing);
    for (int i = 0; i < count; ++i) {
        SpriteButtonWithNumberSimple* button = m_spriteButtons[static_cast<size_t>(i)];
        const int place = PlaceOf(i, count, isRight);
        // The callback looks the button up at each tap and skips it when the Ref comes back empty.
        const Platform::Ref<SpriteButtonWithNumberSimple> ref(button);
        button->Setup(sprites.at(static_cast<size_t>(i)), [scene, ref, place] {
            if (scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
            if (auto* b = ref.Get()) b->PlayNumber(place);
        });
    }
    if (Platform::Node* arrow = m_arrow.Get()) {
        glm::vec3 position = arrow->LocalPosition();
        // Only x is taken from the asked button; the arrow keeps its own height and depth. The
        // index here is the button's position in m_spriteButtons, whichever side is asked.
        position.x = m_spriteButtons.at(static_cast<size_t>(correctIndex))->GetNode()->LocalPosition().x;
        arrow->SetLocalPosition(position);
    }
}

Platform::Task<> SpriteButtonWithNumberLayout::PlayCorrectAsync(int correctIndex, bool isRight) {
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_spriteButtons));
    std::vector<SpriteButtonWithNumberSimple*> order = m_spriteButtons;
    if (isRight) std::reverse(order.begin(), order.end());
    // correctIndex counts from the asked side here. With five buttons, isRight and correctIndex 1,
    // button 4 plays 1 and button 3 plays 2, as PlaceOf gives. An index past the row plays the
    // whole row.
    order.resize(std::min(order.size(), static_cast<size_t>(correctIndex + 1)));
    const Platform::Ref<SpriteButtonWithNumberLayout> self(this);
    for (size_t k = 0; k < order.size(); ++k) {
        order[k]->PlayNumber(static_cast<int>(k) + 1);
        // No wait follows the last number, and an aging test plays them all without pauses.
        if (k + 1 == order.size() || WorkAgingTest::IsEnable()) continue;
        co_await Platform::DelaySeconds(kPlaceSeconds, false, Platform::PlayerLoopTiming::Update,
                                        Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(this));
        // The layout can be destroyed during the wait, and the buttons in order are raw pointers.
        if (!self.Get()) co_return;
    }
}

}  // namespace MyProject::NumberSelectOrder1
