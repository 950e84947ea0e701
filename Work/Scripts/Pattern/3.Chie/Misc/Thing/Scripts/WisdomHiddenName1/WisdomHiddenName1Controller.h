#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomHiddenName1/WisdomHiddenNameMasterTable.h"

namespace MyProject {

class IWorkMixScene;
class WorkVoicePlayer;

namespace WisdomHiddenName1 {

// A picture whose name hides the name of another thing; the child drags the card of that thing onto it
// and the hidden name stands out in the shown one.
class WisdomHiddenName1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int kFirstTaskId = 1;
    static constexpr int kLastTaskId = 50;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The row ids a task id draws from (five by five, then all twenty), in katakana after task id 25.
    // InvalidOperationException for a task id outside 1 to 50.
    static std::vector<int> RowIds(int taskId);
    static bool IsKatakana(int taskId) { return taskId > 25; }
    // The other card beside a pair: a thing of the hidden one's category and another group, as long as
    // the hidden name if the category has one, else shorter than the shown name, else not longer.
    static const CommonSpriteMaster* OtherCard(const WisdomHiddenNameMaster& pair);

    const WisdomHiddenNameMaster& Pair() const { return m_pair; }
    // The cards' pictures in card order.
    const std::vector<const CommonSpriteMaster*>& CardPictures() const { return m_cardPictures; }
    // The size of the shown and the hidden name by the shown name's length (entry length - 1).
    // InvalidOperationException for a length the table lacks.
    float FontSize(size_t shownLength) const;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<ButtonEvent> m_nameButton;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<Platform::TextMesh> m_answerText;
    // Pops the hidden name in once the right card is dropped.
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot2;
    std::vector<Platform::Ref<DraggableSpriteCard>> m_commonSpriteCards;
    // The hand hint, shown on the first task id only, from the right card to the drop area.
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<DropComponent> m_dropComponent;
    std::vector<float> m_fontSizes;
    PLATFORM_FIELDS(WisdomHiddenName1Controller, m_spriteRenderer, m_spriteButton, m_nameButton, m_nameText, m_answerText, m_tweenScaleOneShot2,
                    m_commonSpriteCards, m_dragTutorial, m_dropComponent, m_fontSizes)

private:
    Platform::Task<> AnswerAsync(DraggableSpriteCard* card);

    WisdomHiddenNameMaster m_pair;
    std::vector<const CommonSpriteMaster*> m_cardPictures;
    std::vector<DraggableSpriteCard*> m_cards;
    std::string m_correctName;
    bool m_isAnswer = false;
    bool m_isKatakana = false;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
};

}  // namespace WisdomHiddenName1

}  // namespace MyProject
