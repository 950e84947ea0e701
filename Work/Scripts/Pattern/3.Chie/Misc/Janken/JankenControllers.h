#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/Janken/JankenHands.h"
#include "Work/Scripts/Common/Core/Janken/JankenSpriteSetting.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace Platform {
class TextMesh;
}

namespace MyProject {

class JankenTypeMaster;
class WorkJanken1Master;
template <class Row>
class MasterTableObject;

// The rock-paper-scissors works. Hands come from the row's hand table, task rows of works 3 to 5 from
// its task table; the asked hand of works 2 to 5 is drawn without repeats for the
// whole run (`SelectColor::UsedJankenTypes`).
namespace Janken {

// A loaded hand table: its rows live as long as the object.
struct HandTable {
    std::shared_ptr<const MasterTableObject<JankenTypeMaster>> object;
    std::vector<const JankenTypeMaster*> rows;
};
// The shipped hand table, checked.
HandTable LoadHands(const std::string& table);
// Not empty, and only LOSE, WIN and DRAW: InvalidOperationException naming `where` otherwise.
void CheckResults(const std::string& where, const std::vector<JankenResultType>& results);
// A task's row, checked against what the work reads: InvalidOperationException naming the table and
// task when it is missing or (`needsResults`) holds no result or one that is not LOSE, WIN or DRAW.
WorkJanken1Master LoadTask(const std::string& table, int taskId, bool needsResults);

// The hand `row` meets to have `result` (WIN: the hand it beats; LOSE: the hand that beats it; DRAW: itself).
const JankenTypeMaster& Opponent(const std::vector<const JankenTypeMaster*>& hands, const JankenTypeMaster& row, JankenResultType result);

}  // namespace Janken

// Base of the five: the fields they share. Each work is the kind of its own row, which names the hand
// table ("hands") and, for works 3 to 5, the task table ("tasks").
class JankenControllerBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    JankenSpriteSetting m_jankenSpriteSetting;
    float m_layoutSpacing = 3.6f;
};

// Touch every hand and hear its name; every touch is right.
class Janken1Controller final : public JankenControllerBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    PLATFORM_FIELDS(Janken1Controller, m_spriteButtonSource, m_jankenSpriteSetting, m_layoutSpacing)

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, SpriteButtonWithCheckmark* button);
};

// Find the hand the title names.
class Janken2Controller final : public JankenControllerBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    PLATFORM_FIELDS(Janken2Controller, m_spriteButtonSource, m_jankenSpriteSetting, m_layoutSpacing)
};

// Of two hands, the one that wins (or loses).
class Janken3Controller final : public JankenControllerBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    PLATFORM_FIELDS(Janken3Controller, m_spriteButtonSource, m_jankenSpriteSetting, m_layoutSpacing)
};

// Against the opponent's hand, the one of three that wins, loses or draws.
class Janken4Controller final : public JankenControllerBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SpriteButtonWithCheckmark> m_opponentSpriteButton;
    int m_maxColumn = 3;
    int m_maxRow = 1;

    PLATFORM_FIELDS(Janken4Controller, m_spriteButtonSource, m_opponentSpriteButton, m_jankenSpriteSetting, m_layoutSpacing, m_maxColumn, m_maxRow)
};

// Two hands: choose the first hand's result word.
class Janken5Controller final : public JankenControllerBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    Platform::Ref<Platform::TextMesh> m_questionText;
    Platform::Ref<Platform::TextMesh> m_resultText;
    std::vector<Platform::Ref<Platform::TextMesh>> m_winLoseTexts;
    std::vector<Platform::Ref<Platform::TextMesh>> m_drawTexts;

    PLATFORM_FIELDS(Janken5Controller, m_spriteButtons, m_textButtonSource, m_questionText, m_resultText, m_winLoseTexts, m_drawTexts,
                    m_jankenSpriteSetting, m_layoutSpacing)

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index);
};

}  // namespace MyProject
