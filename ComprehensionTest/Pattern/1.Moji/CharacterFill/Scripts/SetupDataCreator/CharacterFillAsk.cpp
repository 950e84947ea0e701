/*
 * Runs a question from the drawer's side: AskOnAsync finds out which core the template holds, and
 * DrawOnAsync matches the drawer to it, draws the record, keeps it in m_question and starts the
 * core. The SetupCore overloads hide the cores' different argument lists, so the drawing steps are
 * written once. CorrectIndex reads the kept record back, whichever type it has.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/SetupDataCreator/CharacterFillSetupDataCreators.h"
#include <type_traits>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::CharacterFill {

namespace {

// Each core's own arguments from its record.
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupCore(CharacterFillControllerCore1& core, ComprehensionTestWorkPatternSetupData setupData,
                                                                      const SetupData1& r) {
    return core.SetupAsync(std::move(setupData), r, r.CorrectIndex(), r.ChoiceNames(), r.Picture());
}
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupCore(CharacterFillControllerCore2& core, ComprehensionTestWorkPatternSetupData setupData,
                                                                      const SetupData2& r) {
    return core.SetupAsync(std::move(setupData), r, r.CorrectIndex(), r.Pictures(), r.PairNames());
}
// A template because two cores, 3 and 5, take SetupData3 with the same arguments.
template <class Core>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupCore(Core& core, ComprehensionTestWorkPatternSetupData setupData, const SetupData3& r) {
    return core.SetupAsync(std::move(setupData), r, r.CorrectIndex(), r.Picture(), r.IsKatakana(), r.HideIndex(), r.ChoiceCharacters());
}
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupCore(CharacterFillControllerCore4& core, ComprehensionTestWorkPatternSetupData setupData,
                                                                      const SetupData4& r) {
    return core.SetupAsync(std::move(setupData), r, r.CorrectIndex(), r.CorrectPicture(), r.Pictures(), r.HideNames(), r.HideIndexes(), r.IsKatakana());
}

}  // namespace

// Record, Creator and Core have to fit together; AskOnAsync picks the combinations. Anything that
// throws before the record is assigned leaves the previous question in m_question.
template <class Record, class Creator, class Core>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupDataCreatorBase::DrawOnAsync(Core& core, ComprehensionTestWorkPatternSetupData setupData) {
    // The core's type says nothing about the drawer, so the drawer's own type is tested at run
    // time, before anything is drawn.
    const auto* creator = dynamic_cast<const Creator*>(this);
    if (!creator) throw Platform::InvalidOperationException("CharacterFill: the template's drawer does not draw for its core");
    // Decided at compile time, so the handwriting check exists just for the written level. It runs
    // ahead of Create and therefore also when Create hands back a reviewed record.
    if constexpr (std::is_same_v<Core, CharacterFillControllerCore5>) {
        const Tables tables = creator->GetTables();
        CheckHandwriting(CheckedLevel(tables, setupData.ComprehensionTestId(), 1), tables.patternTable);
    }
    const Record record = creator->Create(setupData);
    // Stored before the core starts, so CorrectIndex() already answers while the core is running.
    m_question = record;
    // Needs setupData intact, so it comes before the move into the core.
    if constexpr (std::is_same_v<Record, SetupData4>) CharacterFillCore::ShowAskedTitle(setupData, record.AskedCharacter());
    co_return co_await SetupCore(core, std::move(setupData), record);
}

// The core is held by reference across the await, so the component must stay alive until the task
// completes.
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupDataCreatorBase::AskOnAsync(Platform::Component& componentCore,
                                                                                           ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Component* core = &componentCore;
    if (auto* one = dynamic_cast<CharacterFillControllerCore1*>(core)) co_return co_await DrawOnAsync<SetupData1, SetupDataCreator1>(*one, std::move(setupData));
    if (auto* two = dynamic_cast<CharacterFillControllerCore2*>(core)) co_return co_await DrawOnAsync<SetupData2, SetupDataCreator2>(*two, std::move(setupData));
    if (auto* three = dynamic_cast<CharacterFillControllerCore3*>(core))
        co_return co_await DrawOnAsync<SetupData3, SetupDataCreator3>(*three, std::move(setupData));
    if (auto* four = dynamic_cast<CharacterFillControllerCore4*>(core)) co_return co_await DrawOnAsync<SetupData4, SetupDataCreator4>(*four, std::move(setupData));
    // Core 5 shares drawer 3 with core 3: the record is the same and the way of answering differs.
    if (auto* five = dynamic_cast<CharacterFillControllerCore5*>(core)) co_return co_await DrawOnAsync<SetupData3, SetupDataCreator3>(*five, std::move(setupData));
    throw Platform::InvalidOperationException("CharacterFill: the template's core is no kana fill core");
}

// An empty variant, before the first question, gives nullopt; each record type supplies its own
// index.
std::optional<int> SetupDataCreatorBase::CorrectIndex() const {
    return std::visit(
        [](const auto& record) -> std::optional<int> {
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::monostate>)
                return std::nullopt;
            else
                return record.CorrectIndex();
        },
        m_question);
}

}  // namespace MyProject::CharacterFill
