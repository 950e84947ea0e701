#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableCharacterIcon.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableData.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;

// A kana table with the asked kana's cell blank; the child drags the right one of three kana cards
// into it. The core owns the title, the judging (a card is right by its kana, wherever it lands: the
// blank is the only drop target) and the host's Answer() after the right card has taken the cell's
// look. A wrong card is a miss through the card's own signal.
class CharacterTableSelectCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // A kana table work's row: its task asks a kana of the row's "table" (basic or voiced).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The asked kana picks the script of the whole table; two wrong cards come from the pool.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const std::vector<CharacterTableData::TableCharacterData>& tableCharacterDatas,
                                const std::string& correctCharacter, const std::vector<std::string>& incorrectCharacterSource);

    const std::vector<CharacterTableCharacterIcon*>& Icons() const { return m_icons; }
    const std::vector<DraggableTextCard*>& Cards() const { return m_cards; }

    Platform::Ref<CharacterTableCharacterIcon> m_characterIconSource;
    Platform::Ref<DraggableTextCard> m_characterCardSource;
    float m_iconLayoutSpacing = 1.5625f;
    float m_cardLayoutSpacing = 2.0f;

private:
    Platform::Task<> AnswerAsync(DraggableTextCard* card);

    IWorkMixScene* m_scene = nullptr;
    std::vector<CharacterTableCharacterIcon*> m_icons;
    std::vector<DraggableTextCard*> m_cards;

public:
    PLATFORM_FIELDS(CharacterTableSelectCoreController, m_characterIconSource, m_characterCardSource, m_iconLayoutSpacing, m_cardLayoutSpacing)
};

}  // namespace MyProject
