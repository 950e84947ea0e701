#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/FillCharacterCore/FillCharacterCoreController.h"

namespace MyProject {

class CommonSpriteMaster;
class WorkCharacterFillHiragana1Master;

namespace FillHiragana {

// A kana of the task row, not asked before in the work scene, a picture whose short name holds it
// and one of the row's button counts of plain hiragana with it; the fill core owns the task from there.
class FillHiraganaController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkCharacterFillHiragana1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }

    // Every picture (not one per group) the work may show: not one character works leave out, no "ー",
    // and a hiragana name of at most maxLength kana that holds the kana.
    static std::vector<const CommonSpriteMaster*> Candidates(const std::string& kana, int maxLength);
    // totalCount - 1 other plain hiragana and the kana, in random order; every plain hiragana once
    // when totalCount is above their number.
    static std::vector<std::string> Choices(const std::string& kana, int totalCount);
    // InvalidOperationException naming the table and the task for a row without button counts or
    // kana, a count outside 1 to maxButtons (what the screen's row holds), a kana other than a plain
    // hiragana, or one no picture's name holds.
    static void Validate(const Table& table, const std::string& tableName, int maxLength, int maxButtons);

    // The kana the circle stands for.
    const std::string& Kana() const { return m_kana; }

    Platform::Ref<FillCharacterCoreController> m_coreController;

private:
    std::shared_ptr<const Table> m_table;
    std::string m_kana;

public:
    PLATFORM_FIELDS(FillHiraganaController, m_coreController)
};

}  // namespace FillHiragana

}  // namespace MyProject
