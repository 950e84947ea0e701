/*
 * Draws two groups of opposite words, lays them out on left and right panels, and judges the lines
 * drawn between them. SetupAsync fills the rows and the panel words once, and the three drag
 * callbacks then work from those: one speaks the word a line starts from, one judges the line, one
 * passes the result to AnswerAsync. A dot is traced to its panel, the panel to its word and the
 * word to its master row, whose kind decides. The answer is reported once the count of right lines
 * reaches the task's total.
 */
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/CompareSelect/CompareSelectController.h"

#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCompareMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/Common/CompareTasks.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/Common/UsedCompareSpriteGroupIdManager.h"

namespace MyProject::CompareSelect {

PLATFORM_REGISTER_COMPONENT(CompareSelectController, CompareSelectController);

namespace {
// SetupAsync reads sides 0 and 1 without a check, so a smaller group is refused here. The shuffle
// decides which word of the pair goes to the left.
std::vector<const CompareSpriteMaster*> ShuffledSides(int groupId) {
    std::vector<const CompareSpriteMaster*> sides = CompareTasks::SidesOf(groupId);
    if (sides.size() < 2) throw Platform::InvalidOperationException("CompareSelect: group " + std::to_string(groupId) + " has fewer than two sides");
    return Sorvel::EnumerableExtensionMethods::Shuffle(sides);
}

TextPanelData WordOf(const CompareSpriteMaster* row) { return TextPanelData(row->Name(), row->VoiceFileName()); }
}  // namespace

// setupData is read again after the awaits, so the caller must keep it alive until the whole task
// has finished.
Platform::Task<> CompareSelectController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkCompareSelectMaster& row = CompareTasks::FindTaskRow(setupData, CompareTasks::Need::Connect);

    const bool isMultiple = setupData.TaskNumber() == 5;
    m_totalCount = isMultiple ? 2 : 1;
    const int groupA = UsedCompareSpriteGroupIdManager::Get(row.CompareSpriteGroupIds());
    const std::vector<const CompareSpriteMaster*> rowsA = ShuffledSides(groupA);
    int groupB = 0;
    if (isMultiple) {
        // The filter keeps the first group from being drawn a second time for the same task.
        groupB = UsedCompareSpriteGroupIdManager::Get(row.CompareSpriteGroupIds(), [groupA](int id) { return id != groupA; });
    } else {
        // Any pair of another kind, whatever the row lists; this draw is not remembered.
        std::vector<int> others;
        // A group enters the list once per side, so a group with more sides is more likely to be
        // drawn.
        for (const CompareSpriteMaster& sprite : CompareSpriteMasterTable::All())
            if (sprite.CompareSpriteTypeId() != rowsA[0]->CompareSpriteTypeId()) others.push_back(sprite.CompareSpriteGroupId());
        groupB = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(others, groupA);
        // Zero is read as nothing drawn, so it cannot serve as a real group id here.
        if (groupB == 0) throw Platform::InvalidOperationException("CompareSelect: no pair of another kind than group " + std::to_string(groupA));
    }
    const std::vector<const CompareSpriteMaster*> rowsB = ShuffledSides(groupB);
    m_rows = rowsA;
    m_rows.insert(m_rows.end(), rowsB.begin(), rowsB.end());
    m_correctCount = 0;

    std::vector<const IHasVoiceFileName*> voices(m_rows.begin(), m_rows.end());
    // Both loads are created before either is awaited, so neither has to wait for the other to
    // finish. Only the first group's pictures are loaded, while the voices cover both groups.
    auto spritesTask = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(rowsA), this);
    auto voicesTask = VoicePlayer::LoadAsync(this, voices);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(spritesTask);
    co_await std::move(voicesTask);

    m_spriteBase->SetActive(!isMultiple);
    // Sprites follow the order of rowsA, so with one pair picture 0 belongs to the word on the
    // left. The shorter of the two lists ends the loop.
    for (size_t i = 0; i < m_compareSpriteRenderers.size() && i < sprites.size(); ++i)
        SpriteRendererExtensionMethods::SetSpriteAndScale(m_compareSpriteRenderers[i].Get(), sprites[i]);

    std::vector<TextPanelData> left{WordOf(rowsA[0]), WordOf(rowsB[0])};
    // With one pair the order must stay as it is: the erase below keeps only the first entry,
    // which has to be the word of the pictured group. With two pairs the erase removes nothing.
    Sorvel::EnumerableExtensionMethods::ShuffleIf(left, isMultiple);
    left.erase(left.begin() + m_totalCount, left.end());
    // Two words in either case. With one pair, the one from rowsB is the decoy, since its partner
    // was erased from the left.
    std::vector<TextPanelData> right{WordOf(rowsA[1]), WordOf(rowsB[1])};
    Sorvel::EnumerableExtensionMethods::Shuffle(right);

    m_panels.clear();
    m_panelData.clear();
    // m_panels and m_panelData grow together and share an index. With two panels a side and one
    // pair, the words are left 0, "", right 0, right 1; the empty text marks a panel to hide.
    for (size_t i = 0; i < m_leftTextPanels.size(); ++i) {
        m_panels.push_back(m_leftTextPanels[i].Get());
        m_panelData.push_back(i < left.size() ? left[i] : TextPanelData(""));
    }
    for (size_t i = 0; i < m_rightTextPanels.size(); ++i) {
        m_panels.push_back(m_rightTextPanels[i].Get());
        m_panelData.push_back(i < right.size() ? right[i] : TextPanelData(""));
    }
    for (size_t i = 0; i < m_panels.size(); ++i) {
        // Pointers into m_panelData are taken only now that it is full, because a push_back could
        // move its elements. The tap callbacks keep these pointers, so the vector must not change
        // while the panels are in use.
        const TextPanelData* datum = &m_panelData[i];
        const bool isShown = !datum->Text().empty();
        m_panels[i]->GetNode()->SetActive(isShown);
        if (isShown) m_panels[i]->Setup(*datum, [this, datum] { m_workVoicePlayer->Play(*datum); });
    }

    m_dragConnectComponent->Setup(
        m_scene,
        [this](DragConnectDot* startDot) {
            if (const TextPanelData* datum = DatumOf(startDot)) m_workVoicePlayer->Play(*datum);
        },
        [this](DragConnectDot* startDot, DragConnectDot* endDot, DragConnectComponentLine* line, bool isCorrect) {
            // The callback cannot wait, so the task is left to run by itself.
            AnswerAsync(startDot, endDot, line, isCorrect).Forget();
        },
        [this](DragConnectDot* startDot, DragConnectDot* endDot) {
            const TextPanelData* from = DatumOf(startDot);
            const TextPanelData* to = DatumOf(endDot);
            const CompareSpriteMaster* fromRow = from ? RowNamed(from->Text()) : nullptr;
            const CompareSpriteMaster* toRow = to ? RowNamed(to->Text()) : nullptr;
            // Compares kinds, not groups or positions. With one pair the decoy comes from another
            // kind and so fails; a dot without a word or row fails too.
            return fromRow && toRow && fromRow->CompareSpriteTypeId() == toRow->CompareSpriteTypeId();
        });

    setupData.SetRowTitle({});
}

// Gives null for a dot outside the panels of this work, which callers take as nothing to play or
// mark.
DragConnectCharacterCore::TextPanel* CompareSelectController::PanelOf(const DragConnectDot* dot) const {
    if (dot == nullptr) return nullptr;
    auto* panel = dot->GetNode()->GetComponentInParent<DragConnectCharacterCore::TextPanel>(true);
    return std::find(m_panels.begin(), m_panels.end(), panel) != m_panels.end() ? panel : nullptr;
}

// A null panel is not found in m_panels, so an unknown dot ends up as null here as well.
const TextPanelData* CompareSelectController::DatumOf(const DragConnectDot* dot) const {
    const auto at = std::find(m_panels.begin(), m_panels.end(), PanelOf(dot));
    return at == m_panels.end() ? nullptr : &m_panelData[static_cast<size_t>(at - m_panels.begin())];
}

// The first row with the name wins, so two rows of one name would both be judged by the first
// one's kind.
const CompareSpriteMaster* CompareSelectController::RowNamed(const std::string& name) const {
    for (const CompareSpriteMaster* row : m_rows)
        if (row->Name() == name) return row;
    return nullptr;
}

// Takes Refs instead of the raw pointers of the callback, because the objects behind them may be
// gone when the voice has ended.
Platform::Task<> CompareSelectController::AnswerAsync(Platform::Ref<DragConnectDot> startDot, Platform::Ref<DragConnectDot> endDot,
                                                      Platform::Ref<DragConnectComponentLine> line, bool isCorrect) {
    auto block = TapBlocker::Block("CompareSelect.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    DragConnectCharacterCore::TextPanel* startPanel = PanelOf(startDot.Get());
    DragConnectCharacterCore::TextPanel* endPanel = PanelOf(endDot.Get());
    const TextPanelData* endWord = DatumOf(endDot.Get());
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    for (DragConnectCharacterCore::TextPanel* panel : {startPanel, endPanel})
        if (panel) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel, isCorrect);
    // Only the end word is spoken here; the start word was spoken when the line was begun.
    if (endWord) co_await m_workVoicePlayer->PlayAsync(*endWord);
    if (!alive) co_return;

    // Leaves m_correctCount alone, so a pair already joined still counts after a miss.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    for (DragConnectCharacterCore::TextPanel* panel : {startPanel, endPanel})
        if (panel) CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(panel);
    // Asked for again after the wait, as the line may no longer exist.
    if (auto* drawn = line.Get()) drawn->PlayCorrect();
    // With two pairs the first right line gives 1 < 2 and stops here, and the second gives 2 and
    // goes on. With one pair the first line already goes on.
    if (++m_correctCount < m_totalCount) co_return;

    m_tweenSpriteCorrect->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::CompareSelect
