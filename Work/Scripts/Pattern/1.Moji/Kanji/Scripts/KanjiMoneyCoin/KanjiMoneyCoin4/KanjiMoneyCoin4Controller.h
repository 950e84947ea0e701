#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableKanjiRubyCard.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject {
class IWorkMixScene;
class MoneyMaster;
class TweenSequenceIn;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin4 {

// A coin on the coin panel or a note on the note panel, and two name cards: its kanji name and another
// money's from the task row's wrong moneys. The right card goes onto the money wherever it is dropped;
// the other is a miss (the card's), shakes with the picture and goes home.
class KanjiMoneyCoin4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Index 0 the coin panel, 1 the note panel; each picture button on the panel of the same index.
    std::vector<Platform::Ref<Platform::Node>> m_panels;
    std::vector<Platform::Ref<SpriteButton>> m_spriteButtons;
    Platform::Ref<DraggableKanjiRubyCard> m_kanjiRubyCardSource;
    MoneySpriteSetting m_moneySpriteSetting;
    float m_textCardLayoutSpacing = 8.25f;

private:
    Platform::Task<> AnswerAsync(DraggableKanjiRubyCard* card);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const MoneyMaster* m_asked = nullptr;
    SpriteButton* m_picture = nullptr;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiMoneyCoin4Controller, m_panels, m_spriteButtons, m_kanjiRubyCardSource, m_moneySpriteSetting, m_textCardLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin4
