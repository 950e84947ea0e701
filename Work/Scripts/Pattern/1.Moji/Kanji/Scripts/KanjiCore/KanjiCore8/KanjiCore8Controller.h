#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableKanjiRubyCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore::KanjiCore8 {

// One word's picture with the word under it, some of its pieces left out as gaps, and a row of kanji
// cards (the missing pieces and any wrong ones the driver adds) in the order given. A card fits a gap
// whose piece it carries, kanji and reading both. Once every gap is filled the word is read, its
// characters hopping from left to right, and the task is answered. The core sets its title.
class KanjiCore8Controller final : public Sorvel::CacheableBehaviour {
public:
    // The row must outlive the task (rows of the kanji word table do). InvalidOperationException, naming
    // the core and the word, for no gap, a gap outside the word or twice, and gaps the cards cannot all
    // fill (the task could never end).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const KanjiWordMaster& kanjiWordMaster,
                                std::vector<KanjiRubyData> choiceKanjiRubyDatas, std::vector<int> hideIndexes);

    const std::vector<Platform::TextMesh*>& Texts() const { return m_texts; }
    const std::vector<DropComponent*>& Drops() const { return m_drops; }
    const std::vector<DraggableKanjiRubyCard*>& Cards() const { return m_cards; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_textSource;
    Platform::Ref<DropComponent> m_dropComponentSource;
    Platform::Ref<DraggableKanjiRubyCard> m_kanjiRubyCardSource;
    RubySettingAsset m_rubySettingAsset;
    float m_iconLayoutSpacing = 1.3f;
    float m_cardLayoutSpacing = 2.2f;

private:
    Platform::Task<> AnswerAsync(int index, DraggableKanjiRubyCard* card);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_word = nullptr;
    std::vector<Platform::TextMesh*> m_texts;
    std::vector<DropComponent*> m_drops;
    std::vector<DraggableKanjiRubyCard*> m_cards;
    std::vector<DraggableKanjiRubyCard*> m_placedCards;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS(KanjiCore8Controller, m_spriteButton, m_textSource, m_dropComponentSource, m_kanjiRubyCardSource, m_rubySettingAsset,
                    m_iconLayoutSpacing, m_cardLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore8
