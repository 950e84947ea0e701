/*
 * Turns a level's setup request into a running question: the level's drawer makes a record, and
 * the core gets that record along with the fields it shows. The draw comes before the core call,
 * because the setup data is moved into the core and the other arguments are read from the record.
 * Level 4 also writes the asked kana into the scene's title and voices first. Level 5 uses level
 * 3's kind of record, after a check that its kana can be recognised from handwriting.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/Controller/CharacterFillControllers.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject::CharacterFill {

PLATFORM_REGISTER_COMPONENT(CharacterFillController1, CharacterFillController1);
PLATFORM_REGISTER_COMPONENT(CharacterFillController2, CharacterFillController2);
PLATFORM_REGISTER_COMPONENT(CharacterFillController3, CharacterFillController3);
PLATFORM_REGISTER_COMPONENT(CharacterFillController4, CharacterFillController4);
PLATFORM_REGISTER_COMPONENT(CharacterFillController5, CharacterFillController5);

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterFillController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // The record is a local of the coroutine, so it lives until the awaited core has finished, and
    // references into it hold that long.
    const SetupData1 record = Draw(setupData);
    co_return co_await m_core->SetupAsync(std::move(setupData), record, record.CorrectIndex(), record.ChoiceNames(), record.Picture());
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterFillController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const SetupData2 record = Draw(setupData);
    co_return co_await m_core->SetupAsync(std::move(setupData), record, record.CorrectIndex(), record.Pictures(), record.PairNames());
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterFillController3::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const SetupData3 record = Draw(setupData);
    co_return co_await m_core->SetupAsync(std::move(setupData), record, record.CorrectIndex(), record.Picture(), record.IsKatakana(), record.HideIndex(),
                                          record.ChoiceCharacters());
}

// Puts the kana, wrapped by Em, where the first {kana} stands. It works on a copy, so m_title
// keeps its mark for the next question: "Find {kana}" with ぬ gives "Find " followed by Em("ぬ").
std::string CharacterFillController4::TitleOf(const std::string& kana) const {
    std::string title = m_title;
    const std::string mark = "{kana}";
    const size_t at = title.find(mark);
    if (at == std::string::npos) throw Platform::InvalidOperationException("CharacterFillController4: the title has no {kana}: " + m_title);
    return title.replace(at, mark.size(), StringExtensionMethods::Em(kana));
}

// Keeps the order of m_titleVoices and puts the kana's own voice file in place of every {kana}
// entry.
std::vector<std::string> CharacterFillController4::TitleVoicesOf(const std::string& kana) const {
    std::vector<std::string> voices;
    for (const std::string& voice : m_titleVoices) {
        if (voice != "{kana}") {
            voices.push_back(voice);
            continue;
        }
        const std::optional<std::string> own = VoiceUtils::GetVoiceFileName(kana);
        // Throwing here keeps the title from being read with a gap where the kana belongs.
        if (!own || own->empty()) throw Platform::InvalidOperationException("CharacterFillController4: no voice of " + kana);
        voices.push_back(*own);
    }
    return voices;
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterFillController4::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const SetupData4 record = Draw(setupData);
    // WorkScene() has to be reached before setupData is moved into the core on the next line.
    setupData.WorkScene()->SetTitleText(TitleOf(record.AskedCharacter()), TitleVoicesOf(record.AskedCharacter()));
    co_return co_await m_core->SetupAsync(std::move(setupData), record, record.CorrectIndex(), record.CorrectPicture(), record.Pictures(),
                                          record.HideNames(), record.HideIndexes(), record.IsKatakana());
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterFillController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    if (m_setupDataCreator) {
        // The check covers the level's patterns before one is drawn, so a bad row is refused
        // whichever pattern would have come up. The 1 is the number of patterns a question takes.
        const Tables tables = m_setupDataCreator->GetTables();
        CheckHandwriting(CheckedLevel(tables, setupData.ComprehensionTestId(), 1), tables.patternTable);
    }
    const SetupData3 record = Draw(setupData);
    co_return co_await m_core->SetupAsync(std::move(setupData), record, record.CorrectIndex(), record.Picture(), record.IsKatakana(), record.HideIndex(),
                                          record.ChoiceCharacters());
}

}  // namespace MyProject::CharacterFill
