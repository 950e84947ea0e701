#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkRowTables;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SelectSame {

// A board of choice buttons where one key stands twice and every other once; the child taps both
// buttons of the doubled key. The row's "key" says what the key is: a colour (two different pictures
// of it) or a shape (two different pictures of it). A task draws a pattern of its row, the doubled
// key and the others from the pattern; each button shows its own picture of its key and its name.
// The picture kind's rows have task rows only: the key is a picture of the catalogue, drawn with the
// others from a category other than the one any work drew last, and both copies show it.
class SelectSame1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Every task row and pattern the row's tables hold, as a task would draw them: a task without
    // patterns, a pattern the table lacks, one with fewer keys than the task's buttons less one, a key
    // without a picture, or a board size outside 2 to the template's grid is refused, naming the
    // table, the task and the pattern. The picture kind's tasks are refused when some category could
    // not fill their board (naming the category).
    void CheckTables(WorkRowTables& tables) const;

    // The board's keys (colour or shape values, or pictures by their place in the catalogue) in board
    // order, and the doubled one.
    const std::vector<int>& Keys() const { return m_keys; }
    int DoubledKey() const { return m_doubledKey; }
    const std::vector<ChoiceButtonComponent*>& ChoiceButtons() const { return m_choiceButtons; }

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    float m_layoutSpacing = 1.6f;
    LayoutArea m_maxColumnRowData{4, 2};

private:
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::vector<int> m_keys;
    int m_doubledKey = 0;
    std::vector<ChoiceButtonComponent*> m_choiceButtons;
    // The picture kind's board, in board order.
    std::vector<const CommonSpriteMaster*> m_pictures;
    std::optional<CorrectIndices> m_correctIndices;

public:
    PLATFORM_FIELDS(SelectSame1Controller, m_choiceButtonSource, m_layoutSpacing, m_maxColumnRowData)
};

}  // namespace MyProject::SelectSame
