/*
 * Sets up a task of finding the panel that holds the same things as a sample, and judges the tap.
 * SetupAsync takes a category, lets DrawSets make one complete set and several spoiled ones, loads
 * each distinct picture once and hands the sprites out through GetSprites. Each panel's tap passes
 * a pointer to its own set into AnswerAsync, which compares it with the address of the complete
 * set. m_sets must therefore stay unchanged once the panels are built.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSameSprite/Scripts/WisdomSameSprite2/WisdomSameSprite2Controller.h"

#include <algorithm>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/Common/CategoryPictures.h"

namespace MyProject::WisdomSameSprite2 {

PLATFORM_REGISTER_COMPONENT(WisdomSameSprite2Controller, WisdomSameSprite2Controller);

namespace {
// The categories of living things: their title says いる, the others ある.
bool IsLiving(int categoryId) { return categoryId >= 1 && categoryId <= 3; }

// Unlike CategoryPictures::Pool this does not ask IsUseWorkNumber, so a wrong set may get a thing
// that the sample could never show.
Rows WholeCategory(int categoryId) {
    Rows rows;
    for (const CommonSpriteMaster* row : CommonSpriteMasterTable::DistinctAll())
        if (row->SpriteCategoryId() == categoryId) rows.push_back(row);
    return rows;
}

// Compares addresses, not ids. That works because Pool and WholeCategory both take their rows from
// DistinctAll.
Rows Others(int categoryId, const Rows& correct) {
    Rows others;
    for (const CommonSpriteMaster* row : WholeCategory(categoryId))
        if (std::find(correct.begin(), correct.end(), row) == correct.end()) others.push_back(row);
    return others;
}
}  // namespace

// Tests each category, since a task does not choose its own: SetupAsync takes whatever the
// used-category manager finds.
bool WisdomSameSprite2Controller::CanDraw(int count) {
    for (const CommonSpriteCategoryMaster& category : CommonSpriteCategoryMasterTable::All()) {
        const int id = category.CommonSpriteCategoryId();
        if (static_cast<int>(WisdomSelectAlignment1::CategoryPictures::Pool(category).size()) < count) return false;
        // Equality fails too, as one thing must be left over to swap in. For a count of 3 the
        // whole category needs at least 4.
        if (static_cast<int>(WholeCategory(id).size()) <= count) return false;
    }
    return true;
}

WisdomSameSprite2Controller::Sets WisdomSameSprite2Controller::DrawSets(int categoryId, int count, int panelCount) {
    Sets drawn;
    const CommonSpriteCategoryMaster* category = CommonSpriteCategoryMasterTable::FindBy(categoryId);
    // A count of 0 has to stop here, because the loop below erases the first element of a set.
    // Empty sets are the sign of failure that SetupAsync looks for.
    if (!category || count < 1 || panelCount < 1) return drawn;
    drawn.correct = Sorvel::EnumerableExtensionMethods::RandomElements(WisdomSelectAlignment1::CategoryPictures::Pool(*category), count);
    const Rows others = Others(categoryId, drawn.correct);
    if (static_cast<int>(drawn.correct.size()) < count || others.empty()) return {};
    // Starts at 1 because the complete set fills one of the places: 4 panels get 3 wrong sets.
    for (int k = 1; k < panelCount; ++k) {
        Rows wrong = Sorvel::EnumerableExtensionMethods::ShuffleSafe(drawn.correct);
        // After the shuffle the first thing is a random one. From A, B, C shuffled to B, C, A this
        // leaves C, A, and a thing D from outside the sample joins them, so a wrong set keeps its
        // size but never equals the sample.
        wrong.erase(wrong.begin());
        wrong.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(others));
        Sorvel::EnumerableExtensionMethods::Shuffle(wrong);
        drawn.sets.push_back(std::move(wrong));
    }
    // Goes in last, so that its index before the shuffle is sets.size() - 1; the search for
    // correctIndex below depends on it.
    drawn.sets.push_back(drawn.correct);
    // The complete set takes a random place; its index is kept to know it again.
    std::vector<size_t> order;
    for (size_t i = 0; i < drawn.sets.size(); ++i) order.push_back(i);
    Sorvel::EnumerableExtensionMethods::Shuffle(order);
    std::vector<Rows> shuffled;
    // With 4 sets and the order 2, 3, 0, 1 the complete set, number 3, lands in place 1, and
    // correctIndex becomes 1.
    for (size_t i = 0; i < order.size(); ++i) {
        shuffled.push_back(drawn.sets[order[i]]);
        if (order[i] == drawn.sets.size() - 1) drawn.correctIndex = i;
    }
    drawn.sets = std::move(shuffled);
    return drawn;
}

// Finds each row's place in m_distinct and takes the sprite at the same place in m_sprites, so
// both lists must be filled first; a row not found gives a null sprite. The shuffle on each call
// keeps the order of the pictures from giving the answer away.
std::vector<WisdomSelectAlignment1::SpritePtr> WisdomSameSprite2Controller::GetSprites(const Rows& rows) const {
    std::vector<WisdomSelectAlignment1::SpritePtr> sprites;
    for (const CommonSpriteMaster* row : rows) {
        const auto at = std::find(m_distinct.begin(), m_distinct.end(), row);
        sprites.push_back(at == m_distinct.end() ? nullptr : m_sprites[static_cast<size_t>(at - m_distinct.begin())]);
    }
    Sorvel::EnumerableExtensionMethods::Shuffle(sprites);
    return sprites;
}

Platform::Task<> WisdomSameSprite2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const int count = m_spriteCount;
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(count, m_spriteColumn, m_spriteLayoutSpacing);
    const std::vector<glm::vec2> samplePositions = LayoutPositionCalculator::GetPositions(count, m_spriteColumn, m_sampleSpritePanelLayoutSpacing);
    const CommonSpriteCategoryMaster* category = UsedCommonSpriteCategoryMasterManager::Find();
    if (!category) throw Platform::InvalidOperationException("all things: no picture category");
    const int categoryId = category->CommonSpriteCategoryId();
    m_sets = DrawSets(categoryId, count, m_spritePanelCount);
    if (m_sets.sets.empty())
        throw Platform::InvalidOperationException("all things: category " + std::to_string(categoryId) + " has too few things for " +
                                                  std::to_string(count));
    // The sample needs no pass of its own, because its rows are also one of the sets. With 3
    // things and 4 panels the list ends up with 4 to 6 rows: the 3 of the sample and 1 to 3
    // others.
    m_distinct.clear();
    for (const Rows& set : m_sets.sets)
        for (const CommonSpriteMaster* row : set)
            if (std::none_of(m_distinct.begin(), m_distinct.end(), [row](const CommonSpriteMaster* r) { return r->CommonSpriteId() == row->CommonSpriteId(); }))
                m_distinct.push_back(row);
    m_sprites = co_await WisdomSelectAlignment1::CategoryPictures::LoadAsync(this, m_distinct);

    m_sampleSpritePanel->Setup(count, GetSprites(m_sets.correct), samplePositions);
    m_panels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spritePanelSource.Get(), LayoutPositionCalculator::GetPositions(m_spritePanelCount, m_spritePanelColumn, m_spritePanelLayoutSpacing));
    for (size_t k = 0; k < m_panels.size(); ++k) {
        WisdomSelectAlignment2::SpritePanel* panel = m_panels[k];
        // Points into m_sets.sets and is kept by the tap callback, so that vector must not be
        // resized or replaced while the panels can be tapped.
        const Rows* rows = &m_sets.sets[k];
        panel->Setup(count, GetSprites(*rows), positions, k == 0, [this, rows, panel] { AnswerAsync(rows, panel).Forget(); });
    }
    setupData.SetRowTitle(IsLiving(categoryId) ? "living" : "thing", {{"category", category->Name(), category->VoiceFileName()}});
}

// Comparing addresses is enough, as each panel got the pointer to its own set; the shuffled order
// of the sprites plays no part. This is no coroutine itself but returns the task of
// AnswerPanelAsync.
Platform::Task<> WisdomSameSprite2Controller::AnswerAsync(const Rows* rows, WisdomSelectAlignment2::SpritePanel* panel) {
    // The complete set itself: exactly one panel is right.
    return WisdomSelectAlignment2::AnswerPanelAsync(this, *m_scene, m_sampleSpritePanel.Get(), panel, m_panels,
                                                    {.isCorrect = rows == &m_sets.sets[m_sets.correctIndex], .isPlayCorrectLooks = true});
}

}  // namespace MyProject::WisdomSameSprite2
