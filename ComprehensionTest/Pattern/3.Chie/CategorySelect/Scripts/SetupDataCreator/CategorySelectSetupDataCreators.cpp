/*
 * Builds questions that match groups of pictures with categories, in two forms: pick the group of
 * an asked category, or pick the one button whose caption fits its pictures. Both creators take
 * their tables from LoadTables, which checks them before first use, then draw categories and
 * pictures into a record, or take the record from a review. QuestionOf turns a record into what
 * the screens show, for new questions and for answers read back, so both look alike. Categories,
 * captions and picture lists are matched by index throughout. Records point into table rows that
 * the static cache in LoadTables keeps alive.
 */
#include "ComprehensionTest/Pattern/3.Chie/CategorySelect/Scripts/SetupDataCreator/CategorySelectSetupDataCreators.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::CategorySelect {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, CategorySelectSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, CategorySelectSetupDataCreator5);

namespace {

using ChoiceQuestionFlow::RefuseRow;
// An upper limit, not a demand: the load check asks for only one picture per category, so a small
// category shows fewer.
constexpr int kPicturesPerChoice = 4;

// The wrong ids other than the category's own, each once.
std::vector<int> WrongIds(const CommonSpriteSubCategoryMaster& category) {
    // Keeps the listed order. For category 3 with the wrong ids 5, 3, 5, 7 the result is 5, 7. An
    // empty result means that no wrong caption can be drawn.
    std::vector<int> out;
    for (int id : category.IncorrectPatternIds2())
        if (id != category.PatternId() && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    return out;
}

// Returns the table's own row, not a copy, so the same id gives the same address each time.
// Create1 relies on this when it finds the right category by comparing pointers. The level id
// serves only the error message.
const CommonSpriteSubCategoryMaster& Find(const Tables& tables, int id, const std::string& levelId) {
    for (const auto& row : *tables.categories)
        if (row.PatternId() == id) return row;
    throw Platform::InvalidOperationException("CategorySelect: level " + levelId + " asks category " + std::to_string(id) + ", which has no row");
}

// The returned row belongs to the level table, so it may be used only while that table is held.
const ComprehensionTestLevelChoiceCountMaster& LevelOf(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData) {
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(
        std::span<const ComprehensionTestLevelChoiceCountMaster>(tables.levels->All()), setupData);
    if (!level) throw Platform::InvalidOperationException("CategorySelect: no level row for " + setupData.ComprehensionTestId());
    return *level;
}

// Up to four pictures of distinct groups, not handed out before in the run.
Pictures DrawPictures(const CommonSpriteSubCategoryMaster& category) {
    // The category's pictures are gathered first and the draw is made from them, so the limit of
    // four applies to this category alone.
    const Pictures all = PicturesOf(CommonSpriteMasterTable::DistinctAll(), category);
    return UsedCommonSpriteManager::UnusedElementsAtRandom(all, kPicturesPerChoice);
}

// Gives one list per category in the order received. Callers must pass the categories in their
// final order, since the records pair both by index.
std::vector<Pictures> DrawPictures(const Categories& categories) {
    std::vector<Pictures> out;
    for (const CommonSpriteSubCategoryMaster* category : categories) out.push_back(DrawPictures(*category));
    return out;
}

// Gathers the forms of one category's name, with and without line breaks and colour tags, with its
// voice file. The pictures may be empty, as they are for captions.
PictureChoice::Item ItemOf(const CommonSpriteSubCategoryMaster& category, const Pictures& pictures) {
    PictureChoice::Item item;
    item.pictures.assign(pictures.begin(), pictures.end());
    item.titleName = category.NameWithGroup();
    item.sentence = category.NameWithGroupAndColorTag();
    item.caption = category.NameWithNewLineAndGroup();
    item.cellName = category.NameWithNewLineAndGroupAndColorTag();
    item.voice = category.VoiceFileNameWithGroup();
    return item;
}

}  // namespace

// A picture can carry several sub-category ids and so turn up for more than one category, which is
// why Validate looks for overlaps. The order of the given pictures is kept.
Pictures PicturesOf(std::span<const CommonSpriteMaster* const> pictures, const CommonSpriteSubCategoryMaster& category) {
    Pictures out;
    for (const CommonSpriteMaster* picture : pictures) {
        const auto& ids = picture->SpriteSubCategoryIds();
        if (std::find(ids.begin(), ids.end(), category.PatternId()) != ids.end()) out.push_back(picture);
    }
    return out;
}

// First indexes the categories by id and collects their picture ids, then follows the ids that the
// levels name. A category that no level names is checked only for a repeated id, or as the wrong
// category of one that is named. The first fault ends the check, since RefuseRow throws.
void Validate(const LevelTable& levels, const std::string& levelTableName, const CategoryTable& categories, const std::string& categoryTableName,
              std::span<const CommonSpriteMaster* const> pictures) {
    std::map<int, const CommonSpriteSubCategoryMaster*> byId;
    // emplace keeps the first row and reports the second, so a repeated id is refused here. Find
    // would otherwise quietly use whichever row comes first.
    for (const auto& row : categories)
        if (!byId.emplace(row.PatternId(), &row).second) RefuseRow(categoryTableName, std::to_string(row.PatternId()), "the pattern id is used twice");
    // Holds picture ids as sets, so that the overlap test below is a plain lookup. A category
    // without pictures gets no entry, and reading it with [] then yields an empty set.
    std::map<int, std::set<std::string>> picturesOf;
    for (const auto& [id, row] : byId)
        for (const CommonSpriteMaster* picture : PicturesOf(pictures, *row)) picturesOf[id].insert(picture->CommonSpriteId());
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "ChoiceCount " + std::to_string(level.ChoiceCount()) + " is no choice");
        // Repeated ids must not count twice: the ids 4, 4, 7 are two categories and cannot fill
        // three choices.
        const std::set<int> distinct(level.PatternIds().begin(), level.PatternIds().end());
        // Level 5 shows as many categories as choices, drawn without repeat.
        if (static_cast<int>(distinct.size()) < level.ChoiceCount())
            RefuseRow(levelTableName, name, std::to_string(distinct.size()) + " categories are fewer than the " + std::to_string(level.ChoiceCount()) + " choices");
        // Runs by index because the message quotes the entry's text from PatternIdsString at the
        // same position.
        for (size_t i = 0; i < level.PatternIds().size(); ++i) {
            const int id = level.PatternIds()[i];
            auto it = byId.find(id);
            if (it == byId.end()) RefuseRow(levelTableName, name, "pattern id \"" + level.PatternIdsString()[i] + "\" has no row in " + categoryTableName);
            const CommonSpriteSubCategoryMaster& category = *it->second;
            const std::string row = std::to_string(id);
            if (picturesOf[id].empty()) RefuseRow(categoryTableName, row, category.Name() + " has no picture in the catalogue");
            for (int wrong : category.IncorrectPatternIds2()) {
                // Must come before the overlap test, which would otherwise compare the category
                // with itself and report one of its own pictures as shared.
                if (wrong == id) RefuseRow(categoryTableName, row, category.Name() + " lists itself as wrong");
                auto other = byId.find(wrong);
                // Has to stay ahead of the lines below, which read the wrong category's row
                // through this iterator.
                if (other == byId.end()) RefuseRow(categoryTableName, row, "wrong category " + std::to_string(wrong) + " has no row");
                if (picturesOf[wrong].empty()) RefuseRow(categoryTableName, row, "wrong category " + other->second->Name() + " has no picture in the catalogue");
                // If category 3 lists 5 as wrong and one picture belongs to both, the row is
                // refused: a group drawn for 5 could contain a correct picture for 3.
                for (const std::string& picture : picturesOf[wrong])
                    if (picturesOf[id].count(picture))
                        RefuseRow(categoryTableName, row, "picture " + picture + " is both " + category.Name() + " and its wrong " + other->second->Name());
            }
            // Fewer wrong categories than the level asks show fewer choices; none would leave a question of one choice
            // (and no wrong caption at level 5).
            if (WrongIds(category).empty()) RefuseRow(categoryTableName, row, category.Name() + " lists no wrong category");
        }
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& categoryTableName) {
    // Loaded and checked once: every question of every level reads the same tables.
    static std::mutex mutex;
    // Keyed by both names, because the check covers the pair: the same level table with another
    // category table has to be checked again.
    static std::map<std::pair<std::string, std::string>, Tables> loaded;
    // Held while loading and checking, so a second caller waits for the finished tables instead of
    // loading its own.
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(levelTableName, categoryTableName);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTableName), CommonSpriteSubCategoryMaster::LoadTableObject(categoryTableName)};
    // Either pointer may be null after a failed read, and Validate dereferences both.
    if (!tables.levels || !tables.categories) throw Platform::InvalidOperationException("CategorySelect: cannot read " + levelTableName + " or " + categoryTableName);
    Validate(*tables.levels, levelTableName, *tables.categories, categoryTableName, CommonSpriteMasterTable::DistinctAll());
    // Reached only when Validate has not thrown, so a faulty pair is never cached. The map's copy
    // shares ownership, which keeps the rows in place after a caller drops its Tables.
    loaded.emplace(key, tables);
    return tables;
}

// Works from the record alone, without a draw, so the same record gives the same choices in the
// same order. A picture list missing for a choice makes at() throw.
PictureChoice::Question QuestionOf(const SetupData1& record) {
    std::vector<PictureChoice::Item> items;
    for (size_t i = 0; i < record.m_choicePatternMasters.size(); ++i)
        items.push_back(ItemOf(*record.m_choicePatternMasters[i], record.m_commonSpriteMastersArray.at(i)));
    return PictureChoice::Make(record, record.m_correctIndex, std::move(items));
}

// Builds two lists of equal length: items holds the button's own category with its pictures,
// captions the category named on it. The two agree at the correct index.
PictureChoice::Question QuestionOf(const SetupData5& record) {
    std::vector<PictureChoice::Item> items;
    std::vector<PictureChoice::Item> captions;
    for (size_t i = 0; i < record.m_choicePatternMasters.size(); ++i) {
        items.push_back(ItemOf(*record.m_choicePatternMasters[i], record.m_commonSpriteMastersArray.at(i)));
        // A caption contributes only its names and voice, so it gets no pictures.
        captions.push_back(ItemOf(*record.m_pairPatternMasters.at(i), {}));
    }
    return PictureChoice::Make(record, record.m_correctIndex, std::move(items), std::move(captions));
}

// The asked category comes from the unused ids of the level, while the wrong choices come from
// that category's own list, not from the level's ids.
SetupData1 SetupDataCreator1::Create1(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto& level = LevelOf(tables, setupData);
    const CommonSpriteSubCategoryMaster* right = &Find(tables, UsedPatternIds::GetUnusedPatternId(level), level.ComprehensionTestId());
    Categories candidates;
    for (int id : right->IncorrectPatternIds2()) candidates.push_back(&Find(tables, id, level.ComprehensionTestId()));
    // The right category is passed apart from the candidates because it must be among the choices,
    // whatever else is drawn.
    Categories choices = Sorvel::EnumerableExtensionMethods::RandomElements2(candidates, right, level.ChoiceCount());
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), right) - choices.begin());
    // Drawn after the choices have their final order, so that list i belongs to choice i, and
    // before the choices are moved into the record below.
    std::vector<Pictures> pictures = DrawPictures(choices);
    return SetupData1(correctIndex, std::move(choices), std::move(pictures));
}

PictureChoice::Question SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const { return QuestionOf(Create1(setupData)); }

// The lambda picks the QuestionOf for this record type; the bare name is overloaded and could not
// be deduced as an argument.
PictureChoice::Answered SetupDataCreator1::Read(const ComprehensionTestResultPtr& resultData) const { return PictureChoice::Read<SetupData1>(resultData, [](const SetupData1& record) { return QuestionOf(record); }); }

// Draws the buttons first, then the one that is right, and last the captions, which depend on
// both. With buttons 3, 5, 8 and correct index 1, the captions might be 7, 5, 2, where 7 is listed
// as wrong for 3 and 2 as wrong for 8.
SetupData5 SetupDataCreator5::Create5(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData5>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto& level = LevelOf(tables, setupData);
    Categories buttons;
    // Asks for as many different ids as there are choices, which the load check has made sure the
    // level can supply.
    for (int id : UsedPatternIds::GetUnusedPatternIds(level, level.ChoiceCount())) buttons.push_back(&Find(tables, id, level.ComprehensionTestId()));
    const int correctIndex = Sorvel::RandomUtils::Range(0, static_cast<int>(buttons.size()));
    std::vector<Pictures> pictures = DrawPictures(buttons);
    Categories captions;
    // Each caption is judged only against its own button's pictures, so a wrong caption may name a
    // category shown on another button, and two captions may be the same.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (static_cast<int>(i) == correctIndex) {
            captions.push_back(buttons[i]);
            continue;
        }
        const std::vector<int> wrong = WrongIds(*buttons[i]);
        // The load check already refuses such a category; this keeps the random pick from ever
        // being given an empty list.
        if (wrong.empty()) throw Platform::InvalidOperationException("CategorySelect: category " + std::to_string(buttons[i]->PatternId()) + " lists no wrong category");
        captions.push_back(&Find(tables, Sorvel::EnumerableExtensionMethods::ElementAtRandom(wrong), level.ComprehensionTestId()));
    }
    // Buttons and captions have the same type, so swapping them would compile and exchange the
    // pictured categories with the named ones. The pictures belong to the buttons.
    return SetupData5(correctIndex, std::move(buttons), std::move(captions), std::move(pictures));
}

PictureChoice::Question SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const { return QuestionOf(Create5(setupData)); }

// An answered record goes through the same QuestionOf as a new one, so its captions are the stored
// ones and are not drawn again.
PictureChoice::Answered SetupDataCreator5::Read(const ComprehensionTestResultPtr& resultData) const { return PictureChoice::Read<SetupData5>(resultData, [](const SetupData5& record) { return QuestionOf(record); }); }

}  // namespace MyProject::CategorySelect
