#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {

class IWorkMixScene;
class WorkSpotTheDifferenceCharacterMaster;

namespace SpotTheDifferenceCharacter {

// A grid of one kana repeated with one look-alike among them; the child taps the one that differs.
// A copy of the repeated kana is one miss and the screen stays; the different one answers the host.
class SpotTheDifferenceCharacterController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkSpotTheDifferenceCharacterMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The task table in place of the row's "tasks", checked as the row's is.
    void SetMasterTable(std::shared_ptr<const Table> table);
    // InvalidOperationException naming the table and the first row whose count is below 1 or more than
    // the grid holds, or whose pair is not in its script's look-alike table.
    void Validate(const Table& table, const std::string& tableName) const;

    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }
    const std::vector<std::string>& Hiraganas() const { return m_hiraganas; }
    const std::string& DifferentHiragana() const { return m_differentHiragana; }

    Platform::Ref<ClickableCharacterText> m_hiraganaButtonSource;
    int m_maxColumn = 4;
    int m_maxRow = 3;
    glm::vec2 m_layoutSpacing{2.6f, 2.4f};
    float m_answerDelay = 1.0f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    std::shared_ptr<const Table> m_table;
    IWorkMixScene* m_scene = nullptr;
    std::string m_sameHiragana;
    std::string m_differentHiragana;
    std::vector<std::string> m_hiraganas;
    std::vector<ClickableCharacterText*> m_characterButtons;

public:
    PLATFORM_FIELDS(SpotTheDifferenceCharacterController, m_hiraganaButtonSource, m_maxColumn, m_maxRow, m_layoutSpacing, m_answerDelay)
};

}  // namespace SpotTheDifferenceCharacter

}  // namespace MyProject
