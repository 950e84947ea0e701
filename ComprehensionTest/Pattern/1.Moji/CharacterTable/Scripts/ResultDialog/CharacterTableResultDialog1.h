#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"

namespace MyProject {
class WorkRow;
}

namespace MyProject::CharacterTable {

// The whole kana table again, the asked cell in red, under its level row's caption for the table's script
// ("dialogHiragana", "dialogKatakana"); a tapped cell speaks its kana. Runs on its own until the child closes it.
// The level row outlives the dialog (the shipped rows live as long as the app).
class ResultDialog1 final : public Platform::Component {
public:
    void Open(const WorkRow& levelRow, std::vector<std::string> tableCharacters, int tableColumn, int hideIndex, bool isKatakana);
    // The same, awaited until the dialog is gone; a failure while it was built is raised after the close.
    Platform::Task<> OpenAsync(const WorkRow& levelRow, std::vector<std::string> tableCharacters, int tableColumn, int hideIndex, bool isKatakana);

    const std::vector<Platform::Text*>& CharacterTexts() const { return m_characterTexts; }
    Platform::Text* TitleText() const { return m_titleText.Get(); }

private:
    void Build(const WorkRow& levelRow, const std::vector<std::string>& tableCharacters, int tableColumn, int hideIndex, bool isKatakana);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::Text> m_titleText;
    Platform::Ref<Platform::Text> m_characterTextSource;
    glm::vec2 m_characterTextLayoutSpacing{};
    std::vector<Platform::Text*> m_characterTexts;

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_titleText, m_characterTextSource, m_characterTextLayoutSpacing)
};

}  // namespace MyProject::CharacterTable
