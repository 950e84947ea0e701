/*
 * Builds a group of pictures that number themselves as they are tapped, and counts such a group on
 * from a given number. Each picture's tap handler stops the title speech and then asks the group's
 * shared touch record which number to play.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountPictures.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"

namespace MyProject::NumberSelectTotalCount {

std::vector<SpriteButtonWithNumberSimple*> MakeCountedGroup(SpriteButtonWithNumberSimple* source, int count, Platform::Node* parent, int column,
                                                            glm::vec2 spacing, const std::shared_ptr<Platform::Sprite>& sprite, IWorkMixScene* scene) {
    std::vector<SpriteButtonWithNumberSimple*> pictures =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, count, parent, LayoutPositionCalculator::GetPositions(count, column, spacing));
    // One record serves the whole group, and the handlers share its ownership, so it lives on
    // after this function returns. A record for each picture would start every one of them at the
    // same number.
    auto touches = std::make_shared<TouchNumbers>(count);
    for (size_t i = 0; i < pictures.size(); ++i) {
        SpriteButtonWithNumberSimple* picture = pictures[i];
        picture->Setup(sprite, [picture, touches, scene, i] {
            if (scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
            picture->PlayNumber(touches->Get(static_cast<int>(i)));
        });
    }
    return pictures;
}

Platform::Task<> CountOnAsync(const Platform::Component* owner, const std::vector<SpriteButtonWithNumberSimple*>& pictures, int startNumber) {
    SpriteButtonWithNumberSimpleExtensionMethods::SequenceOptions options;
    // The start is the number already reached: for 3 + 4, a startNumber of 3 counts the four
    // pictures of the second group as 4, 5, 6 and 7.
    options.startNumber = startNumber;
    options.isSkipVoice = true;
    return SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(pictures), owner, options);
}

}  // namespace MyProject::NumberSelectTotalCount
