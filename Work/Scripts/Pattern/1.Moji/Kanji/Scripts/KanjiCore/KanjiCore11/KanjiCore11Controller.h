#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {
class TweenSequenceIn;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {
class KanjiFindRound;
}

namespace MyProject::Kanji::KanjiCore::KanjiCore11 {

// A grid of kanji buttons showing one kanji everywhere but in a few random cells, which show a second,
// similar kanji; the title asks for that many different kanji in its counter word, and the child taps
// each of them. The driver gives the two kanji and the count; the core sets its title.
class KanjiCore11Controller final : public Sorvel::CacheableBehaviour {
public:
    // A count the grid cannot show: under 1 no cell is right and the task could never end, over the
    // cells there are not enough. InvalidOperationException naming `where` and the count.
    static void CheckCount(int count, int cellCount, const std::string& where);

    // Refuses, naming the core, what CheckCount refuses and a count the counter table cannot read.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string defaultKanji, std::string correctKanji, int count);

    int CellCount() const { return m_column * m_row; }
    // The cells in grid order.
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    // The cells that show the kanji to find.
    const std::vector<int>& CorrectCells() const { return m_correctCells; }
    const KanjiFindRound& Round() const { return *m_round; }

    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    int m_column = 4;
    int m_row = 3;
    glm::vec2 m_layoutSpacing{2.0f, 2.0f};

private:
    std::vector<int> m_correctCells;
    std::shared_ptr<KanjiFindRound> m_round;
    std::vector<ClickableCharacterText*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiCore11Controller, m_kanjiButtonSource, m_column, m_row, m_layoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore11
