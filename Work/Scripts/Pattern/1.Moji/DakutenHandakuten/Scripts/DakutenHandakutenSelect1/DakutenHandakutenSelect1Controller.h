#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"

namespace MyProject {

class IWorkMixScene;
class WorkRow;

namespace DakutenHandakutenSelect1 {

// Kana buttons showing the marked kana numbered by the task id and its plain kana; the child taps
// every marked one. A plain one is one miss; the last marked one found answers the host. How many
// buttons and how many of them marked are drawn from the row's ranges.
class DakutenHandakutenSelect1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the row when a range is empty, leaves no plain button, or the
    // buttons exceed the layout's limits.
    void Validate(const WorkRow& row) const;
    // The title case of a task: the mark, the script and whether several buttons are right.
    static std::string TitleCase(bool isHandakuten, bool isKatakana, int markedCount);

    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }
    const std::vector<std::string>& Texts() const { return m_texts; }

    Platform::Ref<ClickableCharacterText> m_hiraganaButtonSource;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    float m_layoutSpacingX = 2.2f;
    float m_layoutSpacingY = 2.2f;
    int m_maxColumn = 3;
    int m_maxRow = 2;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::string m_marked;
    std::vector<std::string> m_texts;
    std::vector<ClickableCharacterText*> m_characterButtons;
    CorrectIndices m_toFind = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS(DakutenHandakutenSelect1Controller, m_hiraganaButtonSource, m_correctPlayers, m_layoutSpacingX, m_layoutSpacingY, m_maxColumn,
                    m_maxRow)
};

}  // namespace DakutenHandakutenSelect1

}  // namespace MyProject
