#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPictureWords.h"

namespace MyProject::Kanji::KanjiCore {
class KanjiConnectRound;
}

namespace MyProject::Kanji::KanjiVerb::KanjiVerb4 {

// The picture of an action word of the task row, the word in kanji on one panel and two readings in
// hiragana on two others: its own and another action word's of the row. The child joins the kanji to
// its reading with a line, judged on the kanji connect round (the picture hops or shakes with it); a
// tap on a panel only reads it, a tap on the picture reads the word.
class KanjiVerb4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // MasterDataException "<table>: task N: ..." for a row whose words lack a kanji_word row or that
    // has no other word reading otherwise beside one it may ask.
    static void CheckRows(const KanjiPictureWords::Table& table, const std::string& name);

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<Particle3::TextPanel> m_leftPanel;
    std::vector<Platform::Ref<Particle3::TextPanel>> m_rightPanels;

    const KanjiPictureWords::Drawn& Drawn() const { return m_drawn; }

private:
    KanjiPictureWords::Drawn m_drawn;
    std::shared_ptr<KanjiCore::KanjiConnectRound> m_round;

public:
    PLATFORM_FIELDS(KanjiVerb4Controller, m_dragConnectComponent, m_spriteButton, m_leftPanel, m_rightPanels)
};

}  // namespace MyProject::Kanji::KanjiVerb::KanjiVerb4
