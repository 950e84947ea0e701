/*
 * Shows the whole kana table in a result dialog and waits for it to be closed. Open starts
 * OpenAsync without waiting for it; OpenAsync opens the shell, has Build fill in the title, the
 * cells and their taps, then awaits the end of the scope. Build runs before that wait, and a
 * failure in it is kept until the dialog has closed.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/ResultDialog/CharacterTableResultDialog1.h"
#include <exception>
#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject::CharacterTable {

PLATFORM_REGISTER_COMPONENT_SCOPED(ResultDialog1, CharacterTableResultDialog1, "CharacterTableResultDialog1");

void ResultDialog1::Open(const WorkRow& levelRow, std::vector<std::string> tableCharacters, int tableColumn, int hideIndex, bool isKatakana) {
    OpenAsync(levelRow, std::move(tableCharacters), tableColumn, hideIndex, isKatakana).Forget();
}

Platform::Task<> ResultDialog1::OpenAsync(const WorkRow& levelRow, std::vector<std::string> tableCharacters, int tableColumn, int hideIndex,
                                          bool isKatakana) {
    const WorkRow* row = &levelRow;
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    // Thrown before the shell is opened, so this path leaves no dialog to close.
    if (!shell) throw Platform::NullReferenceException("CharacterTableResultDialog1 has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    // C++ does not allow co_await inside a catch handler, so the exception is carried out in this
    // pointer and both paths reach the one DisposeAsync below.
    std::exception_ptr failure;
    try {
        Build(*row, tableCharacters, tableColumn, hideIndex, isKatakana);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

void ResultDialog1::Build(const WorkRow& levelRow, const std::vector<std::string>& tableCharacters, int tableColumn, int hideIndex, bool isKatakana) {
    // One text per table entry, blanks included, so that text i is cell i and hideIndex fits the
    // texts unchanged.
    m_characterTexts = CloneExtensionMethods::Clone(m_characterTextSource.Get(), static_cast<int>(tableCharacters.size()), tableColumn, m_characterTextLayoutSpacing);
    if (Platform::Text* title = m_titleText.Get()) title->SetText(levelRow.Title(isKatakana ? "dialogKatakana" : "dialogHiragana").text);
    Platform::Ref<WorkVoicePlayerComponent> player(m_workVoicePlayer.Get());
    for (size_t i = 0; i < m_characterTexts.size(); ++i) {
        Platform::Text* text = m_characterTexts[i];
        const bool isShown = Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(tableCharacters[i]);
        text->GetNode()->SetActive(isShown);
        text->SetText(tableCharacters[i]);
        // A blank cell has no voice (nor a tap: it is not shown).
        if (!isShown) continue;
        // A kana without a voice gives an empty optional; its cell is still shown, but a tap on it
        // plays nothing.
        const std::optional<std::string> voice = VoiceUtils::GetVoiceFileName(tableCharacters[i]);
        ButtonEventExtensionMethods::SetOnClick2(text, [player, voice] {
            if (player && voice) player->Play(*voice, true);
        });
    }
    // An index outside the table, such as -1, leaves the table without a red cell.
    if (hideIndex >= 0 && hideIndex < static_cast<int>(m_characterTexts.size()))
        SetColorComponentExtensionMethods::MarkAsRed2(m_characterTexts[static_cast<size_t>(hideIndex)]);
}

}  // namespace MyProject::CharacterTable
