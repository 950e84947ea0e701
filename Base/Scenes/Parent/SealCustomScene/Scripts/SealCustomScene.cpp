/*
 * Runs the screen where a parent fills a child's seal slots from a sorted, filterable, paged
 * palette. DoStart awaits the child, builds the id list and the palette, attaches the handlers,
 * and only then draws and fades in. Drags, buttons and dialogs change the selected ids, the page
 * or the filter, and Setup redraws the slots, palette and buttons from that state. Some changes
 * reach Setup through OnChange, while the silent setters leave the redraw to their caller. Back
 * hands the entry list and the current list to ChangeSealIdsAction, which leads on to OnBackStep.
 */
#include "Base/Scenes/Parent/SealCustomScene/Scripts/SealCustomScene.h"
#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/UI/Button/ButtonSeType.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SealCustom {

PLATFORM_REGISTER_COMPONENT(SealCustomScene, SealCustomScene);

// Defined here because the header only forward-declares MultiTouchOffScope, and unique_ptr needs
// the complete type to destroy it.
SealCustomScene::~SealCustomScene() = default;

const std::string& SealCustomScene::GetFilterTag(CommonSpriteCategoryFilterType filterType) {
    // Indexed by the enum's numeric value, so the order must follow the enum: value 3 gives
    // "water_animal". A new filter needs its tag at the matching position.
    static const std::string tags[] = {"", "animal", "insect", "water_animal", "food", "fruit_vegetable", "plant", "vehicle", "object"};
    const int index = static_cast<int>(filterType);
    if (index < 0 || index >= static_cast<int>(std::size(tags))) throw Platform::ArgumentOutOfRangeException("filterType");
    return tags[index];
}

// The sort order is spelled out here, independent of the enum's own values. DoStart asks for a key
// for every seal row, so a row with a colour not listed here stops the scene from starting.
int SealCustomScene::GetOrderByColorType(CommonSpriteColorType colorType) {
    switch (colorType) {
        case CommonSpriteColorType::YELLOW: return 0;
        case CommonSpriteColorType::ORANGE: return 1;
        case CommonSpriteColorType::YELLOW_GREEN: return 2;
        case CommonSpriteColorType::AQUA: return 3;
        case CommonSpriteColorType::PINK: return 4;
        case CommonSpriteColorType::PURPLE: return 5;
        case CommonSpriteColorType::BLUE: return 6;
        default: throw Platform::ArgumentOutOfRangeException("colorType");
    }
}

// A null or empty stored list falls back to the default ids. With four slots, a stored {4, 9}
// becomes {4, 9, INVALID, INVALID}; with one slot it becomes {4}.
std::vector<int> SealCustomScene::FirstSealIds(const std::vector<int>* storedSealIds, int slotCount) {
    std::vector<int> ids = storedSealIds && !storedSealIds->empty() ? *storedSealIds : MyProjectConst::DefaultSealIds();
    // Every slot has an element behind it, so a drop can never index past the list; padding is empty
    // slots, which block saving until they are filled.
    ids.resize(static_cast<size_t>(std::max(slotCount, 0)), MyProjectConst::INVALID_SEAL_ID);
    return ids;
}

int SealCustomScene::PageCountOf(int sealCount, int perPage) {
    if (perPage <= 0) return 1;
    // Adding perPage - 1 rounds the division up: 25 seals at 12 a page give 36 / 12 = 3, and 24
    // give 35 / 12 = 2. No seals give 0, which is raised to 1 so that the page text reads "1/1".
    return std::max(1, (sealCount + perPage - 1) / perPage);
}

Platform::Task<void> SealCustomScene::DoStart(Platform::CancellationToken) {
    if (!m_backButton || !m_resetButton || !m_recommendButton || !m_filterButton || !m_prevButton || !m_nextButton || !m_changeSealIdsAction ||
        !m_recommendDialog || !m_filterDialog)
        throw Platform::NullReferenceException();
    Platform::Ref<SealCustomScene> self(this);
    const std::shared_ptr<SealCustomSceneData> entry = EntryData();
    Platform::Task<std::shared_ptr<PlayerData>> begin = MenuSceneStart::StartWithFirstChildAsync(this, entry->PlayerData);
    m_currentPlayerData = co_await std::move(begin);
    if (!self) throw Platform::OperationCanceledException();
    m_isCheckRestTime = entry->IsCheckRestTime;
    m_onBack = entry->OnBack;

    const auto& stored = m_currentPlayerData->SealIds();
    const std::vector<int> storedIds = stored ? std::vector<int>(stored->begin(), stored->end()) : std::vector<int>();
    // This copy stays as it was on entry: Reset returns to it, and Back compares against it to see
    // whether anything changed.
    m_firstSealIds = FirstSealIds(&storedIds, static_cast<int>(m_selectedSealIconButtons.size()));
    m_selectedSealIds.SetWithoutCallback(m_firstSealIds);

    m_sealMasters.clear();
    for (const SealMaster& row : SealMasterTable::All()) m_sealMasters.push_back(&row);
    // Keys are worked out once per row before sorting. The stable sort keeps the table's order
    // within a colour, so PINK A, YELLOW B, PINK C becomes B, A, C.
    std::vector<std::pair<int, const SealMaster*>> keyed;
    for (const SealMaster* row : m_sealMasters) keyed.emplace_back(GetOrderByColorType(row->ColorType()), row);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) m_sealMasters[i] = keyed[i].second;

    Wire();
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    // Filter must run before Setup, because it fills the filtered list and the page count that
    // Setup draws from. It does not redraw by itself.
    Filter(m_selectedFilterType.Value());
    Setup();

    Platform::Task<void> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    // The scene may have been destroyed during the fade, so this check comes before its members
    // are used again.
    if (!self) throw Platform::OperationCanceledException();
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->PlayIf(m_isCheckRestTime, m_currentPlayerData, m_restStartDialog.Get());
    AndroidBackKey::Add(this, m_backButton.Get());
    // One finger at a time: two seals dragged at once could land in one slot.
    m_multiTouchOff = std::make_unique<Platform::MultiTouchOffScope>();
    if (auto* hint = m_scrollTutorial.Get()) hint->Play();
}

// The handlers capture a Ref and look the scene up again when they run, so a late call after its
// destruction does nothing.
void SealCustomScene::Wire() {
    Platform::Ref<SealCustomScene> self(this);
    m_backButton->SetOnClick([self] {
        auto* scene = self.Get();
        if (!scene) return;
        scene->m_changeSealIdsAction->Run(scene->m_currentPlayerData, scene->m_firstSealIds, scene->m_selectedSealIds.ToList(), [self] {
            if (auto* s = self.Get()) s->OnBackStep();
        });
    });
    m_resetButton->SetOnClick([self] {
        // Set raises OnChange, which redraws the slots, so no Setup call is needed here.
        if (auto* scene = self.Get()) scene->m_selectedSealIds.Set(scene->m_firstSealIds);
    });
    m_recommendButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickedRecommendButtonAsync().Forget();
    });
    m_filterButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickedFilterButtonAsync().Forget();
    });
    m_prevButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->m_selectedPageIndex.SetValue(std::max(0, scene->m_selectedPageIndex.Value() - 1));
    });
    m_nextButton->SetOnClick([self] {
        // The last index is m_pageCount - 1: with three pages, a press on index 2 gives min(2, 3)
        // = 2 and stays there.
        if (auto* scene = self.Get()) scene->m_selectedPageIndex.SetValue(std::min(scene->m_pageCount - 1, scene->m_selectedPageIndex.Value() + 1));
    });
    auto setup = [self] {
        if (auto* scene = self.Get()) scene->Setup();
    };
    m_selectedPageIndex.OnChange() = setup;
    m_selectedSealIds.OnChange() = setup;
    // The id is kept so that OnDestroy can remove the subscription. The first touch ends the
    // scroll hint.
    if (auto* touch = m_singleTouchEvent.Get()) m_touchSubscription = touch->OnStarted().Subscribe([self](glm::vec2) {
        if (auto* scene = self.Get())
            if (auto* hint = scene->m_scrollTutorial.Get()) hint->Stop();
    });
}

// The rest-time checker is stopped before leaving. A callback from the opener takes precedence;
// without one, the child's detail page is loaded.
void SealCustomScene::OnBackStep() {
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->StopIf(m_isCheckRestTime);
    if (m_onBack) {
        m_onBack();
        return;
    }
    SceneBaseLoader::LoadWithFade(std::make_shared<PlayerDetailSceneData>(nullptr, m_currentPlayerData, std::vector<std::shared_ptr<PlayerData>>{}, nullptr));
}

void SealCustomScene::Filter(CommonSpriteCategoryFilterType filterType) {
    // The old page may not exist in the new category, so paging restarts at the first page. Both
    // setters are silent because the list and page count below are still the old ones; the caller
    // runs Setup afterwards.
    m_selectedPageIndex.SetValueWithoutCallback(0);
    m_selectedFilterType.SetValueWithoutCallback(filterType);
    const std::string& tag = GetFilterTag(filterType);
    m_filterSealMasters.clear();
    for (const SealMaster* row : m_sealMasters)
        if (tag.empty() || row->CategoryTag() == tag) m_filterSealMasters.push_back(row);
    m_pageCount = PageCountOf(static_cast<int>(m_filterSealMasters.size()), m_sealIconButtonCount);
}

// Finds a slot by pointer identity. The position found is also the index into m_selectedSealIds,
// and -1 tells the callers to ignore the drop.
int SealCustomScene::SlotIndexOf(const SelectedSealIconButton* slot) const {
    for (size_t i = 0; i < m_selectedSealIconButtons.size(); ++i)
        if (m_selectedSealIconButtons[i].Get() == slot) return static_cast<int>(i);
    return -1;
}

void SealCustomScene::Setup() {
    Platform::Ref<SealCustomScene> self(this);
    for (size_t i = 0; i < m_selectedSealIconButtons.size(); ++i) {
        auto* slot = m_selectedSealIconButtons[i].Get();
        if (!slot) continue;
        const int index = static_cast<int>(i);
        // A slot beyond the end of the list is drawn as empty instead of reading past it.
        const int sealId = index < m_selectedSealIds.Count() ? m_selectedSealIds[index] : MyProjectConst::INVALID_SEAL_ID;
        Platform::Ref<SelectedSealIconButton> from(slot);
        slot->Setup(SealMasterTable::FindBySealIdCanBeNull(sealId),
                    [self, from](SelectedSealIconButton* target) {
                        if (auto* scene = self.Get()) scene->SwapSlots(from.Get(), target);
                    },
                    [self, from] {
                        if (auto* scene = self.Get()) scene->RemoveSlot(from.Get());
                    });
    }
    const int page = m_selectedPageIndex.Value();
    m_prevButton->SetGrayOut(page == 0);
    // With three pages, index 2 gives 2 + 1 == 3 and greys out Next. With a single page both
    // buttons are grey.
    m_nextButton->SetGrayOut(page + 1 == m_pageCount);
    if (auto* text = m_pageText.Get()) text->SetText(std::to_string(page + 1) + "/" + std::to_string(m_pageCount));
    // Position of the page's first seal in the filtered list: index 2 at 12 a page starts at 24. A
    // negative count is treated as 0.
    const size_t first = static_cast<size_t>(page) * static_cast<size_t>(std::max(m_sealIconButtonCount, 0));
    for (size_t j = 0; j < m_sealIconButtons.size(); ++j) {
        auto* button = m_sealIconButtons[j].Get();
        if (!button) continue;
        const size_t position = first + j;
        // Hides buttons beyond the page size and those past the end of the list: with 30 seals at
        // 12 a page, the last page shows 6.
        const bool isShown = j < static_cast<size_t>(std::max(m_sealIconButtonCount, 0)) && position < m_filterSealMasters.size();
        button->GetNode()->SetActive(isShown);
        if (!isShown) continue;
        const SealMaster* row = m_filterSealMasters[position];
        const int sealId = row->SealId();
        // Contains tells the button whether its seal already sits in a slot, so the palette has to
        // be redrawn after every change to the slots.
        button->Setup(row, m_selectedSealIds.Contains(sealId), [self, sealId](SelectedSealIconButton* target) {
            if (auto* scene = self.Get()) scene->DropOntoSlot(sealId, target);
        });
    }
    const std::vector<int> ids = m_selectedSealIds.ToList();
    // Uses the same two tests as ChangeSealIdsAction, a changed list with no empty slot, so that
    // the OK sound goes with a real save. Keep the two in step.
    const bool willSave = ids != m_firstSealIds && std::find(ids.begin(), ids.end(), MyProjectConst::INVALID_SEAL_ID) == ids.end();
    m_backButton->SetSeType(willSave ? ButtonSeType::OK : ButtonSeType::CANCEL);
}

void SealCustomScene::DropOntoSlot(int sealId, const SelectedSealIconButton* target) {
    const int index = SlotIndexOf(target);
    if (index < 0 || index >= m_selectedSealIds.Count()) return;
    // Replaces whatever the slot held; the redraw comes from OnChange.
    m_selectedSealIds.Set(index, sealId);
}

void SealCustomScene::SwapSlots(const SelectedSealIconButton* from, const SelectedSealIconButton* to) {
    const int a = SlotIndexOf(from), b = SlotIndexOf(to);
    const int count = m_selectedSealIds.Count();
    if (a < 0 || b < 0 || a >= count || b >= count) return;
    const int first = m_selectedSealIds[a];
    // Both writes are silent so that no half-swapped list is drawn, and one Setup follows.
    // Swapping slots 0 and 2 of {7, 8, 9} gives {9, 8, 7}.
    m_selectedSealIds.SetWithoutCallback(a, m_selectedSealIds[b]);
    m_selectedSealIds.SetWithoutCallback(b, first);
    Setup();
}

void SealCustomScene::RemoveSlot(const SelectedSealIconButton* slot) {
    const int index = SlotIndexOf(slot);
    if (index < 0 || index >= m_selectedSealIds.Count()) return;
    // The slot is marked empty rather than erased, which keeps the other seals in their places and
    // the list as long as the slots.
    m_selectedSealIds.SetWithoutCallback(index, MyProjectConst::INVALID_SEAL_ID);
    Setup();
}

// Picks from the full palette by its own category, so the filter and page shown stay as they are.
// The picks replace the whole arrangement, which Reset can still bring back to the entry list.
void SealCustomScene::Recommend(CommonSpriteCategoryFilterType filterType) {
    const std::string& tag = GetFilterTag(filterType);
    std::vector<const SealMaster*> pool;
    for (const SealMaster* row : m_sealMasters)
        if (tag.empty() || row->CategoryTag() == tag) pool.push_back(row);
    std::vector<int> ids;
    for (const SealMaster* row : Sorvel::EnumerableExtensionMethods::RandomElements(pool, static_cast<int>(m_selectedSealIconButtons.size())))
        ids.push_back(row->SealId());
    // A category smaller than the slots leaves empty slots, so the pack cannot be saved half-filled.
    ids.resize(m_selectedSealIconButtons.size(), MyProjectConst::INVALID_SEAL_ID);
    m_selectedSealIds.SetWithoutCallback(ids);
    Setup();
}

Platform::Task<void> SealCustomScene::OnClickedRecommendButtonAsync() {
    Platform::Ref<SealCustomScene> self(this);
    Platform::Task<void> open = m_recommendDialog->OpenAsync([self](CommonSpriteCategoryFilterType type) {
        if (auto* scene = self.Get()) scene->Recommend(type);
    });
    co_await std::move(open);
}

Platform::Task<void> SealCustomScene::OnClickedFilterButtonAsync() {
    Platform::Ref<SealCustomScene> self(this);
    // The current filter is passed in for the dialog to show. After a choice, Filter updates the
    // list silently and Setup draws it.
    Platform::Task<void> open = m_filterDialog->OpenAsync(m_selectedFilterType.Value(), [self](CommonSpriteCategoryFilterType type) {
        if (auto* scene = self.Get()) {
            scene->Filter(type);
            scene->Setup();
        }
    });
    co_await std::move(open);
}

void SealCustomScene::OnDestroy() {
    // Dropping the scope ends the one-finger limit, which would otherwise last until the members
    // are destroyed.
    m_multiTouchOff.reset();
    m_selectedPageIndex.Dispose();
    m_selectedFilterType.Dispose();
    m_selectedSealIds.Dispose();
    if (auto* touch = m_singleTouchEvent.Get()) touch->OnStarted().Unsubscribe(m_touchSubscription);
    MenuSceneBase::OnDestroy();
}

}  // namespace MyProject::SealCustom
