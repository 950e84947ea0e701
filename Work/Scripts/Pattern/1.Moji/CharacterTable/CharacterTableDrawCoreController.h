#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {

class WorkMixPatternSetupData;

// A kana table as text with the asked kana as an aqua circle; the child writes the kana, told apart
// from two wrong ones shown beside the canvas. The canvas judges and answers; this core fills the
// circle in as the right answer.
class CharacterTableDrawCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // A kana table work's row: its task asks a kana of the row's "table" (basic or voiced).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const std::vector<std::string>& tableCharacterDatas,
                                const std::string& correctCharacter, const std::vector<std::string>& incorrectCharacterSource);

    // The table text with every occurrence of the character as the aqua circle; fillIndex gets the
    // first one's place in characters, line breaks counted (-1 when absent).
    static std::string BlankTable(const std::string& tableText, const std::string& character, int* fillIndex = nullptr);
    int FillIndex() const { return m_fillIndex; }

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<CharTweenerScale> m_charTweenerScale;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<Platform::TextMesh> m_sampleText;

private:
    Platform::Task<> PlayCorrectAsync();

    // Kept for the voice's stop target: the canvas calls back after the setup call.
    std::shared_ptr<WorkMixPatternSetupData> m_setupData;
    std::string m_correctCharacter;
    std::string m_tableText;
    int m_fillIndex = -1;

public:
    PLATFORM_FIELDS(CharacterTableDrawCoreController, m_drawCharacterComponent, m_charTweenerScale, m_nameText, m_sampleText)
};

}  // namespace MyProject
