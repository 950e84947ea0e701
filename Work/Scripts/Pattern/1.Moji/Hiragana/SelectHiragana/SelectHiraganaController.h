#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {

class IWorkMixScene;
class WorkRow;

namespace SelectHiragana {

// Hiragana buttons on a stored layout; the child taps every one that shows the hiragana the task id
// numbers in the table of the 46 (1 あ, 46 ん). How many buttons and how many of them show it come
// from the row. A wrong tap is one miss and blocks nothing; a found button tapped again only repeats
// its feedback; the last one found answers the host after the correct delay.
class SelectHiraganaController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the row when the range of targets is empty, leaves no other
    // hiragana, or the buttons do not fit the layout's grid.
    void Validate(const WorkRow& row) const;
    // The row's title case for a count of targets.
    static std::string TitleCase(int targetCount) { return targetCount > 1 ? "all" : "one"; }
    // count different hiragana of the 46, none the target, at random.
    static std::vector<std::string> Distractors(const std::string& target, int count);

    const std::string& Target() const { return m_target; }
    const std::vector<std::string>& Texts() const { return m_texts; }
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    const CorrectIndices& ToFind() const { return m_toFind; }

    Platform::Ref<ClickableCharacterText> m_hiraganaButtonSource;
    float m_layoutSpacingX = 2.6f;
    float m_layoutSpacingY = 2.6f;
    int m_maxColumn = 4;
    int m_maxRow = 2;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::string m_target;
    std::vector<std::string> m_texts;
    std::vector<ClickableCharacterText*> m_buttons;
    CorrectIndices m_toFind = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS(SelectHiraganaController, m_hiraganaButtonSource, m_layoutSpacingX, m_layoutSpacingY, m_maxColumn, m_maxRow)
};

}  // namespace SelectHiragana

}  // namespace MyProject
