/*
 * Makes a question with one right picture among several, each button labelled with a name that
 * fits only on the right one. Create1 does the picking: it returns the record under review or
 * loads the checked level table, builds the pool of pictures and draws the right one, the wrong
 * ones and the labels. QuestionOf turns such a record into the common question form, and both
 * Create and Read go through it, so a result is shown from the same record as the question.
 */
#include "ComprehensionTest/Pattern/3.Chie/FruitSelect/Scripts/SetupDataCreator/FruitSelectSetupDataCreator.h"
#include <algorithm>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"

namespace MyProject::FruitSelect {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, FruitSelectSetupDataCreator1);

namespace {

using ChoiceQuestionFlow::RefuseRow;

// The limit itself is already too long: with a limit of 6, a name of 5 characters fits and one of
// 6 does not. The count is of the pieces the split gives, not of the string's bytes.
bool NameFits(const CommonSpriteMaster& item) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(item.Name()).size() < kNameLimit; }

// The item keeps the address of the row, not a copy, so the row has to outlive it. One name serves
// for all the texts and one voice file for both voices.
PictureChoice::Item ItemOf(const CommonSpriteMaster& row) {
    PictureChoice::Item item;
    item.pictures = {&row};
    item.titleName = item.sentence = item.caption = item.cellName = row.Name();
    item.voice = item.pictureVoice = row.VoiceFileName();
    item.hasBackground = row.HasBackground();
    item.color = row.Color();
    return item;
}

}  // namespace

// Collects the level's pictures in the order listed. Pictures with names too long for a label are
// left out without an error, so the pool can be shorter than the list, while an id without a row
// throws.
Items PoolOf(const ComprehensionTestLevelChoiceCountMaster& level) {
    Items pool;
    for (const std::string& id : level.PatternIdsString()) {
        const CommonSpriteMaster* item = CommonSpriteMasterTable::FindByCommonSpriteId(id);
        if (!item) throw Platform::InvalidOperationException("FruitSelect: level " + level.ComprehensionTestId() + " lists picture " + id + ", which has no row");
        if (NameFits(*item)) pool.push_back(item);
    }
    return pool;
}

// Goes through every row of the table, not just the level being asked, so a fault in one level
// refuses the table for the others too.
void Validate(const LevelTable& levels, const std::string& levelTableName) {
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        // Create1 asks for ChoiceCount - 1 wrong pictures, so a count of 0 would ask for -1.
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "ChoiceCount " + std::to_string(level.ChoiceCount()) + " is no choice");
        std::set<std::string> groups;
        for (const std::string& id : level.PatternIdsString()) {
            const CommonSpriteMaster* item = CommonSpriteMasterTable::FindByCommonSpriteId(id);
            // The lines below use the item directly, so this refusal must not return.
            if (!item) RefuseRow(levelTableName, name, "picture " + id + " is not in Master/common_sprite");
            if (item->VoiceFileName().empty()) RefuseRow(levelTableName, name, "picture " + id + " (" + item->Name() + ") has no voice");
            // Groups are counted rather than pictures, because wrong choices come only from groups
            // other than the right one's. Two pictures of one group and one of another count as 2
            // and pass; the first two alone count as 1 and are refused.
            if (NameFits(*item)) groups.insert(item->CommonSpriteGroupId());
        }
        // A pool smaller than the choice count shows fewer choices; one thing alone would leave no wrong choice.
        if (groups.size() < 2) RefuseRow(levelTableName, name, std::to_string(groups.size()) + " things with names that fit leave no wrong choice");
    }
}

std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName) {
    return PictureChoice::LoadChecked<LevelTable>(levelTableName, [](const std::string& name) { return ComprehensionTestLevelChoiceCountMaster::LoadTableObject(name); },
                                                  [](const LevelTable& levels, const std::string& name) { Validate(levels, name); });
}

PictureChoice::Question QuestionOf(const SetupData1& record) { return PictureChoice::MakeLabelled(record, ItemOf); }

SetupData1 SetupDataCreator1::Create1(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A review keeps its choices, their order and their labels, and no unused picture is drawn for
    // it.
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const std::shared_ptr<const LevelTable> levels = LoadLevels(m_masterTable);
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelChoiceCountMaster>(levels->All()),
                                                                                            setupData);
    if (!level) throw Platform::InvalidOperationException("FruitSelect: no level row for " + setupData.ComprehensionTestId());
    const Items pool = PoolOf(*level);
    // The right picture is drawn first and from the whole pool, since the wrong ones depend on its
    // group. A null result means there was nothing to draw.
    const CommonSpriteMaster* right = UsedCommonSpriteManager::UnusedElementAtRandom(pool);
    if (!right) throw Platform::InvalidOperationException("FruitSelect: level " + level->ComprehensionTestId() + " has nothing to ask");
    Items others;
    // Leaves out the right picture and all others of its group, so that no wrong button shows the
    // same thing as the right one.
    for (const CommonSpriteMaster* item : pool)
        if (item->CommonSpriteGroupId() != right->CommonSpriteGroupId()) others.push_back(item);
    // With a ChoiceCount of 4 and only two pictures in `others`, the question has at most three
    // buttons.
    Items choices = UsedCommonSpriteManager::UnusedElementsAtRandom(others, level->ChoiceCount() - 1);
    choices.push_back(right);
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    // The place is looked up after the shuffle. The search always finds it, as the right picture
    // was added just before, and it finds the only one, as `others` holds none of its group.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), right) - choices.begin());
    // A wrong button's label is any other item of the pool: it may name another button.
    Items labels;
    // Labels are drawn from the whole pool, leaving out only the button's own picture. With pear,
    // apple and plum where apple is right, they may read apple, apple, pear. Validate's demand for
    // two groups means that another picture is there to draw.
    for (size_t i = 0; i < choices.size(); ++i)
        labels.push_back(static_cast<int>(i) == correctIndex ? choices[i] : Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(pool, choices[i]));
    // Choices and labels are matched by index, so neither list may be reordered on its own after
    // this.
    return SetupData1(correctIndex, std::move(choices), std::move(labels));
}

PictureChoice::Question SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const { return QuestionOf(Create1(setupData)); }

PictureChoice::Answered SetupDataCreator1::Read(const ComprehensionTestResultPtr& resultData) const {
    return PictureChoice::Read<SetupData1>(resultData, [](const SetupData1& record) { return QuestionOf(record); });
}

}  // namespace MyProject::FruitSelect
