#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableKanjiRubyCard.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject {
class IWorkMixScene;
class MoneyMaster;
class TweenSequenceIn;
class WorkKanjiMoneyCoin1Master;
class WorkVoicePlayer;
template <class Row>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin6 {

// A coin or note and its kanji name with the characters at the task row's places left as gaps (every
// character when none are listed), and one card per gap in another order than the gaps' where one
// exists. A card fits every gap whose piece is its own; a wrong drop is the card's miss. Once the last
// card is in, the whole name hops from left to right while it is read, and the task is answered.
class KanjiMoneyCoin6Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Tests hand their own task rows in place of the work row's (checked as the row's would be).
    void SetTaskTable(std::shared_ptr<const MasterTableObject<WorkKanjiMoneyCoin1Master>> table);

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_tmpTextSource;
    Platform::Ref<DropComponent> m_dropComponentSource;
    Platform::Ref<DraggableKanjiRubyCard> m_kanjiRubyCardSource;
    MoneySpriteSetting m_moneySpriteSetting;
    RubySettingAsset m_rubySettingAsset;
    // Characters and gaps share one spacing, so gap i stands where character i would.
    float m_iconLayoutSpacing = 1.6f;
    float m_cardLayoutSpacing = 2.8f;
    float m_coinScale = 1.0f;
    float m_billScale = 1.0f;

private:
    Platform::Task<> AnswerAsync(int index, DraggableKanjiRubyCard* card);

    std::shared_ptr<const MasterTableObject<WorkKanjiMoneyCoin1Master>> m_taskTable;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const MoneyMaster* m_asked = nullptr;
    std::vector<Platform::TextMesh*> m_shownTexts;
    CorrectIndices m_toPlace = CorrectIndices::Create(0);
    std::vector<DraggableKanjiRubyCard*> m_placed;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiMoneyCoin6Controller, m_spriteButton, m_tmpTextSource, m_dropComponentSource, m_kanjiRubyCardSource, m_moneySpriteSetting,
                    m_rubySettingAsset, m_iconLayoutSpacing, m_cardLayoutSpacing, m_coinScale, m_billScale)
};

}  // namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin6
