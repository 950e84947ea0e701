#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyCoinCount.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IWorkMixScene;
class MoneyButton;
class MoneyMaster;
class Text_TextRuby;
class WorkVoicePlayer;

// A group of one panel of the two-panel total works, from its face values in list order.
struct MoneyCoinPanelData {
    explicit MoneyCoinPanelData(const std::vector<int>& values);
    std::vector<const MoneyMaster*> Masters;
    int Count = 0;
    int TotalValue = 0;
};

// What both kinds of panel do with their pieces: counting touches, feedback and the total label.
class MoneyCoinPanelPieces final {
public:
    // pieces[i] hops and shakes for its piece, shown[i] is the money button on it. A touch of piece i
    // hands its running total to onClickMoneyButton, then marks the piece and pops the total on it.
    void Setup(MoneyCoinPanelData data, std::vector<Platform::Component*> pieces, std::vector<MoneyButton*> shown, Text_TextRuby* valueText,
               std::function<void(int)> onClickMoneyButton);

    const MoneyCoinPanelData& Data() const { return m_data; }
    const std::vector<Platform::Component*>& Pieces() const { return m_pieces; }
    void PlayAnswer(bool isCorrect) const;
    // The pieces' label pops jump to their end.
    void StopTweenTextInOut() const;
    void StopValueText() const;
    void PlayValueInOnly() const;
    void PlayValueOutOnly() const;

private:
    MoneyCoinPanelData m_data{{}};
    std::vector<Platform::Component*> m_pieces;
    std::vector<MoneyButton*> m_shown;
    Text_TextRuby* m_valueText = nullptr;
    MoneyCoinCount m_moneyCoinCount;
};

namespace MoneyCoinPanels {

// Two layouts, one per panel, drawn independently for its count within the limits (widened a column
// and a row at a time until one fits, the names left out), loaded together with the clips of every
// kind of money; the positions are scaled by the spacing. Throws when no layout fits at all.
Platform::Task<std::array<std::vector<glm::vec2>, 2>> LoadAsync(const Platform::Component* owner, std::array<int, 2> counts, ColumnRowData limits,
                                                                std::vector<std::string> excludeNames, glm::vec2 spacing);

// The counting touch's part of the screen: every label pop of both panels ends, the total is read.
void OnCount(const std::array<const MoneyCoinPanelPieces*, 2>& panels, int total, WorkVoicePlayer& voicePlayer);

// The end of a right answer on a two-panel screen: the pieces' pops end, each panel's total pops in
// and is read in full with 0.75 s after it, first panel first; the host is told while, 0.75 s later,
// the totals pop out again (cancelled with the owner).
Platform::Task<> RevealAsync(const Platform::Component* owner, std::array<const MoneyCoinPanelPieces*, 2> panels, WorkVoicePlayer& voicePlayer,
                             IWorkMixScene& scene);

}  // namespace MoneyCoinPanels
}  // namespace MyProject
