#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {
class KanjiWordMaster;
class WorkKanjiMissionMaster;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiSelect::KanjiSelect1 {

// A kanji word of the task row, not asked before in the work scene, and up to four pictures in one
// row: its own and those of other words of the row. A tap pops the picture's name and reads it; a wrong
// one shakes with the word and is one miss, the right one hops with its checkmark, the word turns red
// and the task is answered once it has been read and 1 s has passed. A tap on the word reads it.
class KanjiSelect1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // MasterDataException "<table>: task N: ..." for a row without words or with a word that has no
    // kanji_word row.
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    Platform::Ref<ButtonEvent> m_kanjiWordButton;
    Platform::Ref<Platform::TextMesh> m_kanjiWordText;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    float m_layoutSpacing = 3.6f;

    // The asked word, the choices in button order and their buttons.
    const KanjiWordMaster* Asked() const { return m_asked; }
    const std::vector<const KanjiWordMaster*>& Choices() const { return m_choices; }
    const std::vector<SpriteButtonWithCheckmark*>& Buttons() const { return m_buttons; }

private:
    const KanjiWordMaster* m_asked = nullptr;
    std::vector<const KanjiWordMaster*> m_choices;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;

public:
    PLATFORM_FIELDS(KanjiSelect1Controller, m_kanjiWordButton, m_kanjiWordText, m_spriteButtonSource, m_layoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiSelect::KanjiSelect1
