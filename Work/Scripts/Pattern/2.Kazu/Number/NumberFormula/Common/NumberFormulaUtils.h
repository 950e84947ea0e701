#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"

namespace Platform {
class Component;
}

namespace MyProject {

class DraggableTextCard;
class DropComponent;
class IWorkMixScene;
class WorkId;
class WorkMixPatternSetupData;

// What the five formula screens share: which of a row's two formula tables a work draws from, the
// formula draws, the symbol voice and the symbol cards of the fill-in screens.
namespace NumberFormulaUtils {

using Formula = const WorkNumberFormula1FormulaMaster*;
using Formulas = std::vector<Formula>;

// The work that draws from the first table; every other work draws from the second.
inline constexpr std::string_view FIRST_TABLE_WORK_ID = "number_formula_1";

bool IsFirstTable(const WorkId& workId);
// formulaMasters1 for the first table's work, else formulaMasters2.
const std::vector<WorkNumberFormula1FormulaMaster>& GetPatternMasters(const WorkMixPatternSetupData& setupData,
                                                                      const std::vector<WorkNumberFormula1FormulaMaster>& formulaMasters1,
                                                                      const std::vector<WorkNumberFormula1FormulaMaster>& formulaMasters2);
// The same choice between the row's tables "formulas_1" and "formulas_2", as pointers into the rows
// the host holds for the scene.
Formulas GetPatternMasters(const WorkMixPatternSetupData& setupData);

// The plus voice for "+", the minus voice for any other text; not awaited.
void PlaySymbolVoice(const Platform::Component* component, const std::string& symbolText);

// first symbol second, worked out.
int Evaluate(int first, const std::string& symbol, int second);
// The symbol makes the row's formula come out at its result (4 + 0 and 4 - 0 both give 4).
bool Fits(const WorkNumberFormula1FormulaMaster& formula, const std::string& symbol);

// count distinct rows in random order (shared random source).
Formulas RandomFormulas(const Formulas& all, int count);
// count rows of pairwise different results, in random order; every result has the same chance
// however many rows carry it.
Formulas RandomFormulasOfDistinctResults(const Formulas& all, int count);
// A random row of all with x's result and other numbers (the symbol may be the same); none when
// the table has no such row.
Formula PartnerOf(const Formulas& all, const WorkNumberFormula1FormulaMaster& x);

// Load checks, naming the table and the row at fault: every row has a partner; at least
// minResults different results.
void CheckPartners(const Formulas& all, const std::string& table);
void CheckResults(const Formulas& all, int minResults, const std::string& table);
void CheckCount(const Formulas& all, int minRows, const std::string& table);
// The resource path of the table the work draws from, for messages.
const std::string& TablePath(const WorkMixPatternSetupData& setupData);

// The fill-in screens' symbol cards: card i shows symbols[i] and is right on gap j when it makes
// formula j come out at its result. A pick-up brings the card to the front and reads its symbol; a
// right drop starts onCorrect(card, gap index) without awaiting it.
void SetupSymbolCards(const Platform::Component* owner, const std::vector<DraggableTextCard*>& cards, const std::vector<DropComponent*>& gaps,
                      const Formulas& formulas, const std::vector<std::string>& symbols,
                      std::function<Platform::Task<>(DraggableTextCard*, int)> onCorrect);

// The rest of a fill-in screen once its panels stand: the symbol cards cloned in a grid of column
// columns, wired to the gaps (a right drop answers through AnswerSymbolAsync under blockName) and
// brought in, then the row's title.
void DealSymbolCards(const Platform::Component* owner, const WorkMixPatternSetupData& setupData, DraggableTextCard* cardSource,
                     const std::vector<std::string>& symbols, int column, glm::vec2 spacing, const std::vector<DropComponent*>& gaps,
                     const Formulas& formulas, std::shared_ptr<CorrectIndices> open, const char* blockName);

// A right symbol on its gap: the card's feedback, and once no gap is left open the task is solved.
// open holds the gaps still to fill; gap is removed from it.
Platform::Task<> AnswerSymbolAsync(const Platform::Component* owner, IWorkMixScene* scene, std::shared_ptr<CorrectIndices> open, DraggableTextCard* card,
                                   int gap, const char* blockName);

}  // namespace NumberFormulaUtils

}  // namespace MyProject
