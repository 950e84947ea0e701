#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectSameHiragana/SelectSameHiragana2/CharacterPanel.h"

namespace MyProject {

class IWorkMixScene;
class WorkCharacterSelectSameHiragana1Master;

namespace SelectSameHiragana2 {

// One or two hiragana on the left, two on the right, each in its own colour; the child draws a line
// from the left one to the right one of the same hiragana. A wrong line is one miss.
class SelectSameHiragana2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkCharacterSelectSameHiragana1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The task table in place of the row's "tasks", checked as the row's is.
    void SetMasterTable(std::shared_ptr<const Table> table);
    // InvalidOperationException naming the table and the first row without left counts or hiragana, a
    // left count other than 1 or 2, or a sample that is not one of the 46 hiragana.
    static void Validate(const Table& table, const std::string& tableName);

    std::vector<Platform::Ref<CharacterPanel>> m_characterPanels;
    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    Platform::Ref<DragTutorial> m_dragTutorial;

private:
    Platform::Task<> AnswerAsync(CharacterPanel* start, CharacterPanel* end, DragConnectComponentLine* line, bool isCorrect);

    std::shared_ptr<const Table> m_table;
    IWorkMixScene* m_scene = nullptr;

public:
    PLATFORM_FIELDS(SelectSameHiragana2Controller, m_characterPanels, m_dragConnectComponent, m_dragTutorial)
};

}  // namespace SelectSameHiragana2

}  // namespace MyProject
