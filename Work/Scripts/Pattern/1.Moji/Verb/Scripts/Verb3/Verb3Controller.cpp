/*
 * Sets up a game of joining verb pictures to verb words by dragged lines, and counts the correct
 * joins until the task is done. SetupAsync picks two verbs, builds the picture and word data, and
 * records in m_panelTable which datum each panel holds. The drag component's callbacks find panels
 * and data from dots through PanelOf, so the table and the data vectors it points into must stay
 * unchanged after setup. AnswerAsync plays the feedback and calls the scene's Answer once m_count
 * reaches m_total.
 */
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Verb3/Verb3Controller.h"

#include <algorithm>
#include <set>
#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Common/VerbTask.h"

namespace MyProject::Verb {

PLATFORM_REGISTER_COMPONENT(Verb3Controller, Verb3Controller);

namespace {
constexpr int kPairTaskNumber = 5;
}  // namespace

// Any task row may come fifth, and a verb of tasks 1 to 4 needs a wrong verb that names a row.
void Verb3Controller::CheckRow(const WorkVerb2Master& row, const std::string& where) {
    // The set drops repeated ids: a row listing 4, 4 passes the non-empty check but counts as one
    // verb here and throws.
    const std::set<int> ids(row.PatternIds().begin(), row.PatternIds().end());
    if (ids.size() < 2) throw Platform::InvalidOperationException(where + "fewer than two different verbs for the two pairs");
}

void Verb3Controller::CheckVerb(const WorkVerbPatternMaster& verb, const std::string& where) {
    if (verb.IncorrectVerbPatternIds().empty()) throw Platform::InvalidOperationException(where + "no wrong verb");
    for (int id : verb.IncorrectVerbPatternIds()) {
        const WorkVerbPatternMaster& wrong = VerbTask::VerbOf(id, where + "wrong ");
        // The join is judged by text, so a wrong verb that reads the same would be accepted as
        // correct.
        if (wrong.Text() == verb.Text()) throw Platform::InvalidOperationException(where + "a wrong verb that reads the same");
    }
}

Platform::Task<> Verb3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkVerb2Master& row = VerbTask::FindTaskRow(setupData, CheckVerb, CheckRow);
    const bool isPairTask = setupData.TaskNumber() == kPairTaskNumber;
    // The number of correct joins needed, which is also the number of pictures kept below.
    m_total = isPairTask ? 2 : 1;
    m_count = 0;

    const int firstId = UsedPatternIds::GetUnusedPatternId(row);
    const WorkVerbPatternMaster& first = VerbTask::VerbOf(firstId, "");
    int secondId = 0;
    if (isPairTask) {
        // Filters by value, so repeats of the first id go too: from 7, 7, 9 with 7 drawn first,
        // only 9 remains. CheckRow guarantees that at least one id is left.
        std::vector<int> others;
        for (int id : row.PatternIds())
            if (id != firstId) others.push_back(id);
        secondId = UsedPatternIds::Get(others);
    } else {
        const std::vector<int>& wrongs = first.IncorrectVerbPatternIds();
        // CheckVerb has ruled out an empty list, so the range is at least 1 and the index has an
        // element to name.
        secondId = wrongs[static_cast<size_t>(Sorvel::RandomUtils::Range(static_cast<int>(wrongs.size())))];
    }
    const std::vector<const WorkVerbPatternMaster*> verbs = {&first, &VerbTask::VerbOf(secondId, "")};

    auto spriteLoad0 = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*verbs[0], this);
    auto spriteLoad1 = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*verbs[1], this);
    auto voiceLoad = VoicePlayer::LoadAsync(this, std::vector<const IHasVoiceFileName*>(verbs.begin(), verbs.end()));
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    sprites.push_back(co_await std::move(spriteLoad0));
    sprites.push_back(co_await std::move(spriteLoad1));
    co_await std::move(voiceLoad);

    m_spriteData.clear();
    m_textData.clear();
    for (size_t i = 0; i < verbs.size(); ++i) {
        DragConnectCharacterCore::SpritePanelData datum(true, sprites[i], verbs[i]->Text(), verbs[i]->VoiceFileName());
        datum.Scale = ScaleOf(verbs[i]->SizeId());
        m_spriteData.push_back(std::move(datum));
        m_textData.emplace_back(verbs[i]->Text(), verbs[i]->VoiceFileName());
    }
    // With a single picture the order must hold, because the resize below keeps entry 0, the verb
    // to be matched. With two, both stay, so they may be shuffled.
    if (isPairTask) Sorvel::EnumerableExtensionMethods::Shuffle(m_spriteData);
    // On a single-pair task this cuts two entries to one and drops the wrong verb's picture. The
    // fill value is never used, as m_total does not exceed two.
    m_spriteData.resize(static_cast<size_t>(m_total), DragConnectCharacterCore::SpritePanelData(false, nullptr, "", ""));
    // Words are shuffled separately from the pictures, so a word's position does not reveal its
    // picture.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_textData);

    // Built only after the resize and the shuffles: the entries point at vector elements, so
    // reordering would change what they refer to and reallocation would leave them dangling.
    m_panelTable.clear();
    for (size_t i = 0; i < m_spritePanels.size(); ++i)
        m_panelTable.emplace_back(m_spritePanels[i].Get(), i < m_spriteData.size() ? &m_spriteData[i] : nullptr);
    for (size_t i = 0; i < m_textPanels.size(); ++i) m_panelTable.emplace_back(m_textPanels[i].Get(), i < m_textData.size() ? &m_textData[i] : nullptr);

    for (size_t i = 0; i < m_spritePanels.size(); ++i) {
        const DragConnectCharacterCore::SpritePanelData* datum = i < m_spriteData.size() ? &m_spriteData[i] : nullptr;
        // A picture panel without a datum is still set up, with null, and its voice callback then
        // does nothing.
        m_spritePanels[i]->Setup(datum, [this, datum] {
            if (datum) m_workVoicePlayer->Play(*datum);
        });
    }
    for (size_t i = 0; i < m_textPanels.size() && i < m_textData.size(); ++i) {
        const TextPanelData* datum = &m_textData[i];
        m_textPanels[i]->Setup(*datum, [this, datum] { m_workVoicePlayer->Play(*datum); });
    }

    m_dragConnectComponent->Setup(
        m_scene,
        [this](DragConnectDot* startDot) {
            if (const IPanelData* datum = PanelOf(startDot).second) m_workVoicePlayer->Play(*datum);
        },
        [this](DragConnectDot* startDot, DragConnectDot* endDot, DragConnectComponentLine* line, bool isCorrect) {
            AnswerAsync(startDot, endDot, line, isCorrect).Forget();
        },
        [this](DragConnectDot* startDot, DragConnectDot* endDot) {
            // Either end may resolve to null, for a dot outside the table or a panel without a
            // datum; such a join is judged wrong.
            const IPanelData* from = PanelOf(startDot).second;
            const IPanelData* to = PanelOf(endDot).second;
            return from != nullptr && to != nullptr && from->Text() == to->Text();
        });
    setupData.SetRowTitle({});
}

std::pair<Platform::Component*, const IPanelData*> Verb3Controller::PanelOf(const DragConnectDot* dot) const {
    if (dot == nullptr) return {nullptr, nullptr};
    auto* panel = dot->GetNode()->GetComponentInParent<DragConnectCharacterCore::IPanel>(true);
    // The table stores Component pointers while the parent search yields an IPanel, so each entry
    // is cast to IPanel before the addresses are compared.
    for (const auto& entry : m_panelTable)
        if (panel != nullptr && dynamic_cast<DragConnectCharacterCore::IPanel*>(entry.first) == panel) return entry;
    return {nullptr, nullptr};
}

Platform::Task<> Verb3Controller::AnswerAsync(Platform::Ref<DragConnectDot> startDot, Platform::Ref<DragConnectDot> endDot,
                                              Platform::Ref<DragConnectComponentLine> line, bool isCorrect) {
    auto block = TapBlocker::Block("Verb3.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    // Both ends are resolved up front, while the dots are at hand; the pairs are copies and need
    // no dot after the wait.
    const auto [startPanel, startDatum] = PanelOf(startDot.Get());
    const auto [endPanel, endDatum] = PanelOf(endDot.Get());
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    const std::vector<Platform::Component*> ends{startPanel, endPanel};
    for (Platform::Component* panel : ends)
        if (panel) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel, isCorrect);
    // Only the end panel's word is read here, as the start panel's voice was played when the drag
    // began.
    if (endDatum) co_await m_workVoicePlayer->PlayAsync(*endDatum);
    if (!alive) co_return;

    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    for (Platform::Component* panel : ends)
        if (panel) CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(panel);
    // The line is held through a Ref and fetched after the wait, since it may have gone by then.
    if (auto* drawn = line.Get()) drawn->PlayCorrect();
    // With m_total 2, the first correct join raises m_count to 1 and returns so that play goes on;
    // the second reaches 2 and falls through to Answer. A miss returned earlier and is not
    // counted.
    if (++m_count < m_total) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::Verb
