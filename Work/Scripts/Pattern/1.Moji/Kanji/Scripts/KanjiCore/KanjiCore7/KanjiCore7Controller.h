#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableKanjiRubyCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/IKanjiReadReview1Controller.h"

namespace MyProject {
class IWorkMixScene;
class KanjiRubyData;
class KanjiWordMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore::KanjiCore7 {

// Two to four word pictures, each with its word under it and one kanji of the word left out; the child
// drags each kanji card into the gap of its word. A card fits only a word it was made from, even when
// every card shows the same kanji. Once every gap is filled the words are read in turn, their
// characters hopping, and the task is answered. The core sets its title (its kind's, by m_isRead).
//
// As a work row of its own kind it reads its task row from the row's "tasks" and the number of words
// from the parameter "choices".
class KanjiCore7Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase, public IKanjiReadReview1Controller {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Word i is completed with kanjis[i], its first occurrence in the word left out; the first
    // choiceCount of each list are used, on the template's first choiceCount slots, laid out in a
    // centred row. InvalidOperationException, naming the core, for a choice count the template has no
    // slots for, fewer kanji or words than that, a word without a kanji_word row or one without its kanji.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<std::string> kanjis, std::vector<std::string> kanjiWords,
                                int choiceCount) override;

    // Slot i's word: its character copies in order, the gap's copy inactive.
    const std::vector<std::vector<Platform::TextMesh*>>& WordTexts() const { return m_wordTexts; }
    // The word row on slot i, in picture order.
    const KanjiWordMaster& WordOf(int slot) const { return *m_datas.at(static_cast<size_t>(slot)).word; }
    // The slot whose word card j was made from.
    int SlotOfCard(int card) const { return m_cardSlots.at(static_cast<size_t>(card)); }

    // The node of each word slot (its picture, word and drop place below it): the used ones are laid out
    // in a centred row, the others switched off.
    std::vector<Platform::Ref<Platform::Node>> m_slots;
    std::vector<Platform::Ref<SpriteButton>> m_spriteButtons;
    std::vector<Platform::Ref<Platform::TextMesh>> m_textSources;
    std::vector<Platform::Ref<DraggableKanjiRubyCard>> m_draggableKanjiRubyCards;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    RubySettingAsset m_rubySettingAsset;
    float m_textLayoutSpacing = 1.0f;
    float m_scaleRate = 1.0f;
    // Centre to centre of the word slots and of the cards in their rows.
    float m_slotLayoutSpacing = 4.6f;
    float m_cardLayoutSpacing = 2.4f;
    // The reading variant: only the title differs.
    bool m_isRead = false;

private:
    struct KanjiData {
        std::string kanji;
        const KanjiWordMaster* word = nullptr;
        int hideIndex = -1;
    };
    const KanjiRubyData& PieceOf(const KanjiData& data) const;
    bool Fits(int slot, int dropIndex) const;
    Platform::Task<> AnswerAsync(int index, DraggableKanjiRubyCard* card);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::vector<KanjiData> m_datas;
    std::vector<int> m_cardSlots;
    std::vector<std::vector<Platform::TextMesh*>> m_wordTexts;
    std::vector<DraggableKanjiRubyCard*> m_correctCards;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
    int m_choiceCount = 0;

public:
    PLATFORM_FIELDS(KanjiCore7Controller, m_slots, m_spriteButtons, m_textSources, m_draggableKanjiRubyCards, m_dropComponents, m_rubySettingAsset,
                    m_textLayoutSpacing, m_scaleRate, m_slotLayoutSpacing, m_cardLayoutSpacing, m_isRead)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore7
