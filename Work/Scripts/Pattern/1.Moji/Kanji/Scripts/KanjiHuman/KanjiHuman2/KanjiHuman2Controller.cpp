/*
 * Builds a picture-to-word connect screen: the task row yields words, the words their kanji_word
 * rows, and the shared connect round takes those rows together with the panels. This class adds
 * only the row check, the panels and the step that fills a word panel. The round is stored when
 * its own setup has finished, so Round() may be called only after SetupAsync has completed.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiHuman/KanjiHuman2/KanjiHuman2Controller.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectRound.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiHuman::KanjiHuman2 {

PLATFORM_REGISTER_COMPONENT(KanjiHuman2Controller, KanjiHuman2Controller);

void KanjiHuman2Controller::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All())
        for (const std::string& word : row.Kanjis()) {
            // The null test must stay first, since the picture is asked of the row found. A word
            // without a picture is refused like an unknown one, because the left column shows
            // words by picture alone.
            const KanjiWordMaster* found = KanjiWordMasterTable::FindByKanjiWord(word);
            if (!found || !found->HasSpritePath())
                throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": " + word + " is no kanji_word with a picture");
        }
}

Platform::Task<> KanjiHuman2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &CheckRows);
    std::vector<Particle3::SpritePanel*> pictures;
    // The round takes plain pointers; the refs stay with the controller, and the order of the list
    // is kept.
    for (const auto& panel : m_leftPanels) pictures.push_back(panel.Get());
    m_round = co_await KanjiCore::KanjiConnectRound::PicturesToWordsAsync(
        setupData, this, *m_dragConnectComponent, std::move(pictures), m_rightPanels.size(), KanjiWordMasterTable::FindAllByKanjiWord(row.Kanjis()),
        "KanjiHuman2", "KanjiHuman2",
        [this](size_t i, const KanjiWordMaster& word, WorkVoicePlayer* player, const Particle3::PanelTarget& target) -> const Platform::Component* {
            // The word goes to the right panel of the index given, and that panel is returned to
            // the round as the word's component. The step reaches the panels through this
            // controller, which must therefore live as long as the round may call it.
            m_rightPanels[i]->Setup(&word, word.VoiceFileName(), player, target);
            return m_rightPanels[i].Get();
        });
}

}  // namespace MyProject::Kanji::KanjiHuman::KanjiHuman2
