#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Color.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;

// One-character buttons, hiragana and katakana mixed, on a stored layout; the child taps every
// katakana. A tap is judged by its script: any katakana is right, even one found before, which then
// takes the next colour without counting again. The last katakana still to find answers the host.
class SelectAnyKatakana1CoreController final : public Sorvel::CacheableBehaviour {
public:
    // The kind whose default titles ("one", "all") the core shows.
    static constexpr const char* kKind = "SelectAnyKatakana1Core";
    // Layouts kept for the other works of ten buttons while another fits.
    static const std::vector<std::string>& ExcludedLayouts();

    // correctCharacters: the katakana among characters; colors: at least one, the last repeating.
    // InvalidOperationException when characters is empty, colors is, or no stored layout holds them.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<std::string> correctCharacters, std::vector<std::string> characters,
                                float layoutSpacing, ColumnRowData maxColumnRowData, std::vector<Platform::Color> colors);

    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }
    const std::vector<std::string>& Characters() const { return m_characters; }
    const std::string& LayoutName() const { return m_layoutName; }

    Platform::Ref<ClickableCharacterText> m_characterButtonSource;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::vector<std::string> m_characters;
    std::vector<Platform::Color> m_colors;
    std::vector<ClickableCharacterText*> m_characterButtons;
    CorrectIndices m_toFind = CorrectIndices::Create(0);
    size_t m_colorIndex = 0;
    std::string m_layoutName;

public:
    PLATFORM_FIELDS(SelectAnyKatakana1CoreController, m_characterButtonSource)
};

}  // namespace MyProject
