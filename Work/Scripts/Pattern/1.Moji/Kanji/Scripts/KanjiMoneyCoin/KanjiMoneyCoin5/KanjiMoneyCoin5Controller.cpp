/*
 * Builds a connecting round in which pictures of moneys on the left are joined to their kanji
 * names on the right. SetupAsync draws as many moneys as there are panels in a column, shuffles
 * them separately for each side and marks both panels of a pair with the same money as target. The
 * round is created before the panels, which need its voice player, and started after them with the
 * full panel list. Setup data that does not fit throws before the round starts.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin5/KanjiMoneyCoin5Controller.h"

#include <string>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectRound.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/Common/KanjiMoneyTask.h"

namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin5 {

PLATFORM_REGISTER_COMPONENT(KanjiMoneyCoin5Controller, KanjiMoneyCoin5Controller);

Platform::Task<> KanjiMoneyCoin5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMoneyCoin1Master& row = KanjiMoneyTask::TaskRow(setupData);
    // Opens each error text, so a failure names its task: for task id 3 it reads "money kanji work
    // 5: task 3".
    const std::string where = "money kanji work 5: task " + std::to_string(row.TaskId());
    // Each money needs one panel on either side, so columns of unequal length could not be paired
    // off.
    if (m_leftPanels.size() != m_rightPanels.size()) throw Platform::InvalidOperationException(where + ": the columns differ in length");
    // No picker across tasks: the same two moneys may come again.
    std::vector<const MoneyMaster*> moneys = Sorvel::EnumerableExtensionMethods::RandomElements(
        MoneyMasterTable::FindByValues(Sorvel::EnumerableExtensionMethods::ShuffleSafe(row.CorrectValues())), static_cast<int>(m_leftPanels.size()));
    // The loops below index the moneys by panel, so a short draw has to stop here: three panels
    // with two moneys would read past the end.
    if (moneys.size() < m_leftPanels.size()) throw Platform::InvalidOperationException(where + ": fewer moneys than panels");
    m_round = Kanji::KanjiCore::KanjiConnectRound::Create(setupData, this, static_cast<int>(moneys.size()));
    WorkVoicePlayer* player = m_round->VoicePlayer();
    std::vector<const Platform::Component*> panels;

    // Each side shuffles its own copy. With moneys 10, 50, 100 the left may become 50, 10, 100 and
    // the right 100, 50, 10, so partners seldom face each other by rule of position.
    std::vector<const MoneyMaster*> left = moneys;
    Sorvel::EnumerableExtensionMethods::Shuffle(left);
    for (size_t i = 0; i < m_leftPanels.size(); ++i) {
        const MoneyMaster& money = *left[i];
        const KanjiWordMaster* word = money.GetKanjiWordMaster();
        // Checked before use because the panel's text comes from the word row; the message names
        // the money that lacks one.
        if (!word) throw Platform::InvalidOperationException(where + ": " + money.KanjiName() + " has no row in kanji_word");
        m_leftPanels[i]->Setup(word->KanjiWord(), m_moneySpriteSetting.SharedSprite(money.GetMoneyType()), money.KanjiVoiceFileName(), player,
                               Particle3::PanelTarget::Of(&money));
        // The panel pops in to its own scale: the money's scale sits on the node holding it.
        Platform::Node* holder = m_leftPanels[i]->GetNode()->Parent();
        // A missing parent and a parent without the component both end as null, so the one check
        // below covers the two cases.
        auto* scale = holder ? holder->GetComponent<SetLocalScaleComponent>() : nullptr;
        if (!scale) throw Platform::InvalidOperationException(where + ": a picture panel without its scale holder");
        // Set for coins as well as notes, so the holder's earlier scale never matters.
        scale->Apply(money.IsBill() ? m_billScale : m_coinScale);
        panels.push_back(m_leftPanels[i].Get());
    }
    std::vector<const MoneyMaster*> right = moneys;
    Sorvel::EnumerableExtensionMethods::Shuffle(right);
    for (size_t i = 0; i < m_rightPanels.size(); ++i) {
        const MoneyMaster& money = *right[i];
        // The target is the address of the same money row used on the left; that shared address,
        // not the panel's position, marks the pair. The word row was already checked for these
        // moneys in the left loop.
        m_rightPanels[i]->Setup(money.GetKanjiWordMaster(), money.KanjiVoiceFileName(), player, Particle3::PanelTarget::Of(&money));
        panels.push_back(m_rightPanels[i].Get());
    }
    // Comes last, as the list must hold both columns, left panels first, each already set up.
    m_round->Start(setupData, *m_dragConnectComponent, "KanjiMoneyCoin5", panels);
    co_return;
}

}  // namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin5
