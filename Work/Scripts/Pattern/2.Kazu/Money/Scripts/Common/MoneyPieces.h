#pragma once
#include <span>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IWorkMixScene;
class MoneyMaster;
class WorkVoicePlayer;

// Where the pieces of a picking screen lie: the spacing and the largest columns and rows of the
// layout, one set for coins only and one for a task with a note (wider pieces).
struct MoneyPieceLayout {
    glm::vec2 m_layoutSpacingWithoutBill{3.2f, 3.6f};
    glm::vec2 m_layoutSpacingWithinBill{5.2f, 3.5f};
    int m_maxColumnWithoutBill = 5;
    int m_maxRowWithoutBill = 2;
    int m_maxColumnWithinBill = 3;
    int m_maxRowWithinBill = 2;

    glm::vec2 Spacing(bool withBill) const { return withBill ? m_layoutSpacingWithinBill : m_layoutSpacingWithoutBill; }
    ColumnRowData Limits(bool withBill) const {
        return withBill ? ColumnRowData(m_maxColumnWithinBill, m_maxRowWithinBill) : ColumnRowData(m_maxColumnWithoutBill, m_maxRowWithoutBill);
    }
    PLATFORM_RECORD(MoneyPieceLayout, m_layoutSpacingWithoutBill, m_layoutSpacingWithinBill, m_maxColumnWithoutBill, m_maxRowWithoutBill,
                    m_maxColumnWithinBill, m_maxRowWithinBill)
};

// Pieces of money laid out on a screen of the money works.
namespace MoneyPieces {

// A task with a note lays out every piece in the note spacing and limits.
bool HasBill(std::span<const int> values);

// The positions of the pieces (a layout for their count within the limits, scaled by the spacing),
// loaded together with the pieces' voice clips. Throws when no stored layout fits.
Platform::Task<std::vector<glm::vec2>> LoadAsync(const Platform::Component* owner, std::vector<const MoneyMaster*> pieces, glm::vec2 spacing,
                                                 ColumnRowData limits);

// The voice clips of every coin and note, for the screens whose pieces may be any money.
Platform::Task<> LoadEveryMoneyVoiceAsync(const Platform::Component* owner);

// The end of a right answer on the money screens: the voice ends, WorkMixConst::DelayCorrectSeconds,
// then the host is told.
Platform::Task<> FinishRightAsync(const Platform::Component* owner, WorkVoicePlayer& voicePlayer, IWorkMixScene& scene);

}  // namespace MoneyPieces
}  // namespace MyProject
