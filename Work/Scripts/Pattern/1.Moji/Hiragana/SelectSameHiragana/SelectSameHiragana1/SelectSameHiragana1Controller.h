#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class IWorkMixScene;
class WorkCharacterSelectSameHiragana1Master;

namespace SelectSameHiragana1 {

// A sample hiragana at the head of a row of empty slots and a row of cards, each in its own colour;
// the child drags every card of the sample's hiragana into a slot. A wrong card is one miss and shakes
// the sample too; the last right one answers the host.
class SelectSameHiragana1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkCharacterSelectSameHiragana1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The task table in place of the row's "tasks", checked as the row's is.
    void SetMasterTable(std::shared_ptr<const Table> table);
    // InvalidOperationException naming the table and the first row without counts or hiragana, with a
    // match count below 1, a card count below a match count or above what the colours tell apart, or a
    // sample that is not one of the 46 hiragana.
    static void Validate(const Table& table, const std::string& tableName);

    const std::vector<DraggableTextCard*>& Cards() const { return m_cards; }
    const std::vector<DropComponent*>& Slots() const { return m_slots; }
    const std::string& Sample() const { return m_sample; }

    Platform::Ref<Platform::Component> m_sampleCharacterIcon;
    Platform::Ref<ButtonEvent> m_sampleCharacterButton;
    Platform::Ref<Platform::TextMesh> m_sampleCharacterText;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<TweenFadeOutOneShot> m_tweenFadeOutOneShot;
    Platform::Ref<DropComponent> m_characterIconSource;
    Platform::Ref<DraggableTextCard> m_characterCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_iconLayoutSpacing = 2.25f;
    float m_cardLayoutSpacing = 2.0f;

private:
    Platform::Task<> AnswerAsync(DraggableTextCard* card);

    std::shared_ptr<const Table> m_table;
    IWorkMixScene* m_scene = nullptr;
    std::string m_sample;
    int m_correctCount = 0;
    int m_foundCount = 0;
    std::vector<DraggableTextCard*> m_cards;
    std::vector<DropComponent*> m_slots;

public:
    PLATFORM_FIELDS(SelectSameHiragana1Controller, m_sampleCharacterIcon, m_sampleCharacterButton, m_sampleCharacterText, m_tweenSpriteCorrect,
                    m_tweenFadeOutOneShot, m_characterIconSource, m_characterCardSource, m_dragTutorial, m_iconLayoutSpacing, m_cardLayoutSpacing)
};

}  // namespace SelectSameHiragana1

}  // namespace MyProject
