/*
 * Builds questions that pair the sentence of a use with a picture of its thing, in a plain form
 * and in a form whose wrong buttons carry foreign captions. Load reads the three tables and passes
 * them through Validate, so the drawing code can count on complete rows. A creator first looks for
 * a record to review; without one it loads the tables, finds the level row, draws uses with
 * pictures and picks the right index. The record points into the table rows, and QuestionOf turns
 * it into screen items, both for a new question and for an answered one read back.
 */
#include "ComprehensionTest/Pattern/3.Chie/UseThingSelect/Scripts/SetupDataCreator/UseThingSelectSetupDataCreators.h"
#include <algorithm>
#include <set>
#include <span>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::UseThingSelect {

// SetupDataCreator1 is also a class name in MyProject::ShapeSelect, so the second argument carries
// the pattern's name to keep the two apart.
PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, UseThingSelectSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, UseThingSelectSetupDataCreator5);

namespace {

using ChoiceQuestionFlow::RefuseRow;

const WorkThingPatternMaster* UseOf(const Tables& tables, int patternId) {
    return IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.uses->All(), patternId);
}

// One of the thing's pictures at random; a thing without one is refused at load.
const CommonSpriteMaster* PictureOf(const Tables& tables, const WorkThingPatternMaster& use) {
    std::vector<const WorkThingCommonSpriteMaster*> links;
    // Collects pointers to the rows, not copies, so the table must stay alive until the pick below
    // is done. A thing with three links gives three candidates.
    for (const auto& link : *tables.pictures)
        if (link.ThingPatternId() == use.ThingPatternId()) links.push_back(&link);
    if (links.empty()) throw Platform::InvalidOperationException("UseThingSelect: use " + std::to_string(use.PatternId()) + " has no picture");
    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(Sorvel::EnumerableExtensionMethods::ElementAtRandom(links)->CommonSpriteId());
    if (!picture) throw Platform::InvalidOperationException("UseThingSelect: a picture of use " + std::to_string(use.PatternId()) + " is not in the catalogue");
    return picture;
}

// The result refers into tables.levels, so the caller has to keep its Tables for as long as it
// uses the row.
const ComprehensionTestLevelChoiceCountMaster& LevelOf(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData) {
    const auto* level =
        IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelChoiceCountMaster>(tables.levels->All()), setupData);
    if (!level) throw Platform::InvalidOperationException("UseThingSelect: no level row for " + setupData.ComprehensionTestId());
    return *level;
}

// ChoiceCount uses not drawn before in the run, in draw order, with their pictures.
std::pair<Uses, Pictures> Draw(const Tables& tables, const ComprehensionTestLevelChoiceCountMaster& level) {
    Uses uses;
    Pictures pictures;
    // Both lists grow in the same step, so entry i of pictures always belongs to entry i of uses.
    // The records and both QuestionOf functions pair them by index alone.
    for (int id : UsedPatternIds::GetUnusedPatternIds(level, level.ChoiceCount())) {
        const WorkThingPatternMaster* use = UseOf(tables, id);
        if (!use) throw Platform::InvalidOperationException("UseThingSelect: level " + level.ComprehensionTestId() + " lists use " + std::to_string(id) + ", which has no row");
        uses.push_back(use);
        pictures.push_back(PictureOf(tables, *use));
    }
    return {std::move(uses), std::move(pictures)};
}

// Statement takes the one-line sentence, while sentence, caption and cellName share the multiline
// one. The item keeps the address of the picture, so the picture has to outlive it. The two voices
// differ in source: voice speaks the use, pictureVoice the picture.
PictureChoice::Item ItemOf(const WorkThingPatternMaster& use, const CommonSpriteMaster& picture) {
    PictureChoice::Item item;
    item.pictures = {&picture};
    item.statement = use.SentenceWithColorTag();
    item.sentence = item.caption = item.cellName = use.MultilineSentenceWithColorTag();
    item.voice = use.VoiceFileName();
    item.pictureVoice = picture.VoiceFileName();
    item.hasBackground = picture.HasBackground();
    return item;
}

}  // namespace

// Checks links first, then uses, then levels, and stops at the first fault. RefuseRow must not
// return: the lines after a null check dereference the pointer that was just tested.
void Validate(const Tables& tables, const std::string& levelTable, const std::string& useTable, const std::string& pictureTable) {
    for (const auto& link : *tables.pictures) {
        const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(link.CommonSpriteId());
        const std::string name = std::to_string(link.ThingCommonSpriteId());
        if (!picture) RefuseRow(pictureTable, name, "picture " + link.CommonSpriteId() + " is not in Master/common_sprite");
        if (picture->VoiceFileName().empty()) RefuseRow(pictureTable, name, "picture " + link.CommonSpriteId() + " has no voice");
    }
    for (const auto& use : *tables.uses) {
        const std::string name = std::to_string(use.PatternId());
        if (use.VoiceFileName().empty()) RefuseRow(useTable, name, "has no voice");
        if (use.SentenceWithColorTag().empty() || use.MultilineSentenceWithColorTag().empty()) RefuseRow(useTable, name, "has no sentence");
        // This is the condition PictureOf needs for its random pick. The match goes by thing and
        // not by use, so uses of the same thing share its pictures.
        const bool pictured = std::any_of(tables.pictures->begin(), tables.pictures->end(), [&](const auto& link) { return link.ThingPatternId() == use.ThingPatternId(); });
        if (!pictured) RefuseRow(useTable, name, "thing " + std::to_string(use.ThingPatternId()) + " has no picture");
    }
    for (const auto& level : *tables.levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTable, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) RefuseRow(levelTable, name, "ChoiceCount " + std::to_string(level.ChoiceCount()) + " is no choice");
        // Level 5 captions its wrong buttons with uses not on the screen.
        if (static_cast<int>(std::set<int>(level.PatternIds().begin(), level.PatternIds().end()).size()) <= level.ChoiceCount())
            RefuseRow(levelTable, name,
                      std::to_string(level.PatternIds().size()) + " uses are not more than the " + std::to_string(level.ChoiceCount()) + " choices");
        // Starts empty for each level, so different levels may use the same thing. An id listed
        // twice in one level is refused as well, because its thing is inserted a second time.
        std::set<int> levelThings;
        for (int id : level.PatternIds()) {
            const WorkThingPatternMaster* use = UseOf(tables, id);
            if (!use) RefuseRow(levelTable, name, "use " + std::to_string(id) + " is not in " + useTable);
            // Two uses of one thing would put two right pictures on a screen.
            if (!levelThings.insert(use->ThingPatternId()).second)
                RefuseRow(levelTable, name, "two uses of thing " + std::to_string(use->ThingPatternId()));
        }
    }
}

Tables Load(const std::string& levelTable, const std::string& useTable, const std::string& pictureTable) {
    // The key joins all three names, so sets of tables that differ in just one name get different
    // keys. Both lambdas ignore the string they are handed and use the captured names.
    const auto tables = PictureChoice::LoadChecked<Tables>(
        levelTable + "|" + useTable + "|" + pictureTable,
        [&](const std::string&) {
            return std::make_shared<const Tables>(Tables{ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTable),
                                                         WorkThingPatternMaster::LoadTableObject(useTable), WorkThingCommonSpriteMaster::LoadTableObject(pictureTable)});
        },
        [&](const Tables& loaded, const std::string&) {
            // Has to come before Validate, which dereferences all three pointers without a test.
            if (!loaded.levels || !loaded.uses || !loaded.pictures) throw Platform::InvalidOperationException("cannot read " + levelTable + ", " + useTable + " or " + pictureTable);
            Validate(loaded, levelTable, useTable, pictureTable);
        });
    // Copies three shared pointers, not the rows, so the caller shares ownership of the tables.
    return *tables;
}

PictureChoice::Question QuestionOf(const SetupData1& record) {
    std::vector<PictureChoice::Item> items;
    // The picture list must be at least as long as the use list; a shorter one makes at() throw
    // std::out_of_range.
    for (size_t i = 0; i < record.m_choicePatternMasters.size(); ++i) items.push_back(ItemOf(*record.m_choicePatternMasters[i], *record.m_choiceCommonSpriteMasters.at(i)));
    return PictureChoice::Make(record, record.m_correctIndex, std::move(items));
}

PictureChoice::Question QuestionOf(const SetupData5& record) {
    std::vector<PictureChoice::Item> items;
    std::vector<PictureChoice::Item> captions;
    for (size_t i = 0; i < record.m_patternMasters.size(); ++i) {
        items.push_back(ItemOf(*record.m_patternMasters[i], *record.m_commonSpriteMasters.at(i)));
        // The copy keeps the button's own picture, statement, sentence and voices; just caption
        // and cellName are replaced. With three buttons and correctIndex 1, caption 1 repeats its
        // own sentence, while captions 0 and 2 show sentences of other uses. The entry in items
        // stays unchanged.
        PictureChoice::Item caption = items.back();
        caption.caption = caption.cellName = record.m_choiceSentences.at(i);
        captions.push_back(std::move(caption));
    }
    return PictureChoice::Make(record, record.m_correctIndex, std::move(items), std::move(captions));
}

SetupData1 SetupDataCreator1::Create1(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A record under review is returned as it is, before any table is loaded or any random choice
    // is made, so the question keeps its choices and their order.
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const Tables tables = Load(m_masterTable, m_patternMasterTable, m_commonSpriteMasterTable);
    auto [uses, pictures] = Draw(tables, LevelOf(tables, setupData));
    // Taken before uses is moved from, since the size is needed here. The index must lie between 0
    // and size - 1, because the SetupData1 constructor reads both lists with at(). The record
    // stores raw row pointers, so the tables must outlive it.
    const int correctIndex = Sorvel::RandomUtils::Range(static_cast<int>(uses.size()));
    return SetupData1(correctIndex, std::move(uses), std::move(pictures));
}

PictureChoice::Question SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const { return QuestionOf(Create1(setupData)); }

PictureChoice::Answered SetupDataCreator1::Read(const ComprehensionTestResultPtr& resultData) const {
    // QuestionOf is overloaded, so its bare name would be ambiguous here; the lambda selects the
    // overload for this record type.
    return PictureChoice::Read<SetupData1>(resultData, [](const SetupData1& record) { return QuestionOf(record); });
}

SetupData5 SetupDataCreator5::Create5(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData5>(setupData)) return *review;
    const Tables tables = Load(m_masterTable, m_patternMasterTable, m_commonSpriteMasterTable);
    const ComprehensionTestLevelChoiceCountMaster& level = LevelOf(tables, setupData);
    auto [uses, pictures] = Draw(tables, level);
    const int correctIndex = Sorvel::RandomUtils::Range(static_cast<int>(uses.size()));
    // Ids of the level that are not on the screen. Validate demands more distinct ids than choices
    // and refuses two uses of one thing, so a caption taken from here also belongs to a different
    // thing than every picture shown.
    std::vector<int> others;
    for (int id : level.PatternIds())
        if (std::none_of(uses.begin(), uses.end(), [id](const WorkThingPatternMaster* use) { return use->PatternId() == id; })) others.push_back(id);
    std::vector<std::string> sentences;
    // Adds exactly one sentence per button, in button order, since QuestionOf reads the sentences
    // by the same index as the uses. This has to finish before uses is moved into the record.
    for (size_t i = 0; i < uses.size(); ++i) {
        if (static_cast<int>(i) == correctIndex) {
            sentences.push_back(uses[i]->MultilineSentenceWithColorTag());
            continue;
        }
        const WorkThingPatternMaster* other = UseOf(tables, UsedValuesStatic::Get(others));
        if (!other) throw Platform::InvalidOperationException("UseThingSelect: level " + level.ComprehensionTestId() + " has no use left for a wrong caption");
        sentences.push_back(other->MultilineSentenceWithColorTag());
    }
    return SetupData5(correctIndex, std::move(sentences), std::move(uses), std::move(pictures));
}

PictureChoice::Question SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const { return QuestionOf(Create5(setupData)); }

PictureChoice::Answered SetupDataCreator5::Read(const ComprehensionTestResultPtr& resultData) const {
    return PictureChoice::Read<SetupData5>(resultData, [](const SetupData5& record) { return QuestionOf(record); });
}

}  // namespace MyProject::UseThingSelect
