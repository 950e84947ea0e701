#pragma once
#include <memory>
#include <string>
#include <vector>
// The referenced components are complete here, as their serialised fields need.
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {
class WorkKanjiCategory1Master;
class WorkKanjiCategory1PatternMaster;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {
class KanjiFindRound;
}

namespace MyProject::Kanji::KanjiCategory::KanjiCategory1 {

// Kanji buttons, some of one category; the child taps every kanji of the category the title names.
// Each tap speaks its kanji; a wrong one is a miss, and the task is answered once every right one
// has been found.
class KanjiCategory1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkKanjiCategory1Master>;
    using PatternTable = MasterTableObject<WorkKanjiCategory1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // MasterDataException "<table>: task N: ..." at the first task whose category is missing, that has
    // no right count from 1 up to a category's kanji count, whose choices a category's other kanji
    // cannot fill, or that shows a kanji without a voice row.
    static void Check(const Table& tasks, const std::string& name, const PatternTable& patterns);

    // The buttons in order, whether each is right, and the right ones not found yet: for the work player.
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    const std::vector<bool>& Rights() const { return m_rights; }
    const std::vector<int>& Remaining() const;

    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    float m_layoutSpacing = 1.5f;

private:
    // The largest grid the buttons may take.
    ColumnRowData m_maxColumnRowData{4, 2};

    std::vector<ClickableCharacterText*> m_buttons;
    std::vector<bool> m_rights;
    std::shared_ptr<KanjiCore::KanjiFindRound> m_round;

public:
    PLATFORM_FIELDS(KanjiCategory1Controller, m_kanjiButtonSource, m_layoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiCategory::KanjiCategory1
