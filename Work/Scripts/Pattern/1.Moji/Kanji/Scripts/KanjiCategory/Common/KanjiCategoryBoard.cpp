/*
 * Checks the task rows of the category works, draws a category and builds the kanji buttons. Draw
 * passes Check, with the work's own demand bound in, to the row lookup and then picks one of the
 * task's categories. From the kanji a work chooses, Deal makes answer buttons with a round to
 * judge them, while Speaking wires buttons that merely speak. Kanji, voices, rights and buttons
 * are matched by index throughout, and no state is kept between calls.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/Common/KanjiCategoryBoard.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1Master.h"
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1PatternMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiFind/KanjiFindRound.h"

namespace MyProject::Kanji::KanjiCategory::KanjiCategoryBoard {

namespace {

using Category = WorkKanjiCategory1PatternMaster;

// Never returns, which is why Check can dereference a category right after testing it for null.
[[noreturn]] void Fail(const std::string& name, const WorkKanjiCategory1Master& task, const std::string& fault) {
    throw MasterDataException(name + ": task " + std::to_string(task.TaskId()) + ": " + fault);
}

const Category* CategoryOf(const PatternTable& patterns, int id) {
    return IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
}

}  // namespace

void Check(const Table& tasks, const std::string& name, const PatternTable& patterns, const Demand& demand) {
    for (const WorkKanjiCategory1Master& task : tasks.All()) {
        if (task.PatternIds().empty()) Fail(name, task, "no category");
        for (int id : task.PatternIds()) {
            const Category* category = CategoryOf(patterns, id);
            const std::string about = "category " + std::to_string(id);
            // Has to come before the demand, which takes the category by reference.
            if (!category) Fail(name, task, about + " is missing");
            // An empty string means the demand is met. For task 12 and category 3, the fault "has
            // no other kanji" ends up as "<table>: task 12: category 3 has no other kanji".
            if (const std::string fault = demand(task, *category); !fault.empty()) Fail(name, task, about + " " + fault);
            // All kanji of both lists need a voice, even if a task shows a few of them, because
            // the draw is random and any of them may come up.
            for (const auto* kanjis : {&category->Kanjis(), &category->IncorrectKanjis()})
                for (const std::string& kanji : *kanjis)
                    if (!KanjiVoiceMasterTable::FindByKanji(kanji)) Fail(name, task, about + ": no voice for " + kanji);
        }
    }
}

Drawn Draw(const WorkMixPatternSetupData& setupData, const Demand& demand) {
    const PatternTable& patterns = setupData.Tables().Get<Category>("patterns");
    // The check captures patterns and demand by reference, so it is valid only while this call
    // runs.
    const WorkKanjiCategory1Master& task = KanaTaskTable::FindTaskRow<WorkKanjiCategory1Master>(
        setupData, [&](const Table& tasks, const std::string& name) { Check(tasks, name, patterns, demand); });
    // The category is not tested for null here: Check refuses a table in which a task names an id
    // that patterns lacks.
    return {&task, CategoryOf(patterns, UsedPatternIds::GetUnusedPatternId(task))};
}

std::vector<ClickableCharacterText*> LayOut(ClickableCharacterText* source, const ColumnRowData& grid, float spacing, size_t count) {
    const int buttons = static_cast<int>(count);
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(buttons, grid);
    // Thrown before the first copy is made, so a missing layout leaves no half-built board behind.
    if (!layout) throw Platform::InvalidOperationException("kanji category: no layout for " + std::to_string(buttons) + " buttons");
    return CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, buttons, layout->GetLocalPositions(spacing));
}

void Speaking(const std::vector<ClickableCharacterText*>& buttons, const std::vector<std::string>& kanjis,
              const std::shared_ptr<WorkVoicePlayer>& player) {
    // There must be at least as many kanji as buttons: at() throws on the first button without
    // one, after which the plain index is within range.
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Looked up once here and not at each tap. The callback holds its own share of the player,
        // which keeps it alive as long as the button can be tapped; a kanji without a voice makes
        // a silent button.
        const KanjiVoiceMaster* voice = KanjiVoiceMasterTable::FindByKanji(kanjis.at(i));
        buttons[i]->Setup(kanjis[i], [player, voice] {
            if (voice) player->Play(*voice, true);
        });
    }
}

Dealt Deal(const WorkMixPatternSetupData& setupData, Platform::Component* owner, ClickableCharacterText* source, const ColumnRowData& grid,
           float spacing, const std::vector<std::string>& kanjis, const std::vector<std::string>& rightKanjis) {
    Dealt dealt;
    KanjiCore::KanjiFindRound::Look look;
    for (const std::string& kanji : kanjis) {
        // Rightness goes by the text of the kanji: A, B, C with B right gives false, true, false.
        // A kanji listed twice would be right, or wrong, in both places.
        dealt.rights.push_back(std::find(rightKanjis.begin(), rightKanjis.end(), kanji) != rightKanjis.end());
        look.voices.push_back(KanjiVoiceMasterTable::FindByKanji(kanji));
    }
    // The round is made from the rights and voices alone, before any button exists; Wire joins the
    // two afterwards, so the buttons must come in the order of kanjis.
    dealt.round = KanjiCore::KanjiFindRound::Create(setupData, owner, dealt.rights, look);
    dealt.buttons = LayOut(source, grid, spacing, kanjis.size());
    dealt.round->Wire(dealt.buttons, kanjis);
    return dealt;
}

}  // namespace MyProject::Kanji::KanjiCategory::KanjiCategoryBoard
