/*
 * Declares a dialog that clones one numeral text and one reading text for each number it is given.
 * Both Open overloads lead to OpenAsync, which runs Build between opening and disposing of the
 * shell.
 */
#pragma once
#include <vector>
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"

namespace MyProject::NumberRead {

// Each number with its true reading under it; a tap on a numeral reads it while its reading jumps.
class ResultDialog1 final : public Platform::Component {
public:
    void Open(std::vector<int> numbers);
    // Wraps the number in a list, so a single number takes the same path as many.
    void Open(int number) { Open(std::vector<int>{number}); }
    // Empty until Build has run; position i matches position i of NameTexts.
    const std::vector<Platform::Text*>& NumberTexts() const { return m_numberTexts; }
    const std::vector<Platform::Text*>& NameTexts() const { return m_nameTexts; }

private:
    Platform::Task<> OpenAsync(std::vector<int> numbers);
    void Build(const std::vector<int>& numbers);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::Text> m_numberTextSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    float m_layoutSpacing = 0.0f;
    std::vector<Platform::Text*> m_numberTexts;
    std::vector<Platform::Text*> m_nameTexts;

public:
    // The two lists of cloned texts are left out because Build fills them at run time.
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_numberTextSource, m_nameTextSource, m_layoutSpacing)
};

}  // namespace MyProject::NumberRead
