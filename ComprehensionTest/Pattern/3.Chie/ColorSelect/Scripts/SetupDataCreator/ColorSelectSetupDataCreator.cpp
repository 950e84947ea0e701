/*
 * Turns two master tables and the colour pictures into one colour question. Create1 hands back a
 * record under review if there is one; otherwise it loads the checked tables, draws the asked
 * colour and its rivals, picks one picture for each colour and labels them. QuestionOf converts
 * such a record into what the screens show, and both Create and Read go through it, so a question
 * and its later result are built alike. Validate runs while the tables load and refuses rows that
 * the drawing steps could not work with.
 */
#include "ComprehensionTest/Pattern/3.Chie/ColorSelect/Scripts/SetupDataCreator/ColorSelectSetupDataCreator.h"
#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject::ColorSelect {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, ColorSelectSetupDataCreator1);

namespace {

using ChoiceQuestionFlow::RefuseRow;
using ColorTypes = std::vector<CommonSpriteColorType>;

// Refusals and exceptions name a colour by its enum number, the form in which the pattern checks
// also name their rows.
std::string Shown(CommonSpriteColorType color) { return std::to_string(static_cast<int>(color)); }

PictureChoice::Item ItemOf(const ColorSpriteMaster& row) {
    PictureChoice::Item item;
    // The item receives the address of the row, not a copy, so the row has to outlive it.
    item.pictures = {&row};
    // The title names the colour in its own colour.
    item.titleName = ColorTagExtensionMethods::WithColorTag(row.Text(), row.StrongColor());
    item.sentence = item.caption = item.cellName = row.Text();
    item.voice = item.pictureVoice = row.VoiceFileName();
    item.hasBackground = row.HasBackground();
    item.color = row.StrongColor();
    return item;
}

// Linear search in table order: the first row of a colour wins and a missing one gives null. The
// result points into the given table and is valid only as long as that table is.
const ComprehensionTestColorSelect1PatternMaster* PatternOf(const PatternTable& patterns, CommonSpriteColorType color) {
    for (const auto& row : patterns)
        if (row.ColorType() == color) return &row;
    return nullptr;
}

// The confused colours of a pattern row other than its own, in the row's order.
ColorTypes Confused(const ComprehensionTestColorSelect1PatternMaster& row) {
    // Duplicates are dropped too, so that each colour counts once when choices are counted or
    // drawn. A row of colour 3 listing 5, 3, 5, 7 gives 5, 7.
    ColorTypes out;
    for (CommonSpriteColorType color : row.IncorrectColorTypes())
        if (color != row.ColorType() && std::find(out.begin(), out.end(), color) == out.end()) out.push_back(color);
    return out;
}

}  // namespace

// Works outward from the levels: a pattern row is looked at when a level lists its colour, and the
// first fault ends the check.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
              std::span<const ColorSpriteMaster> pictures) {
    std::map<CommonSpriteColorType, const ColorSpriteMaster*> pictureOf;
    for (const ColorSpriteMaster& row : pictures) pictureOf.emplace(row.ColorType(), &row);
    // RefuseRow has to throw here, since the line after the search dereferences the iterator. The
    // table and row passed in are those that mention the colour, so the message points at the
    // entry to correct.
    auto needPicture = [&](const std::string& table, const std::string& row, CommonSpriteColorType color) {
        auto it = pictureOf.find(color);
        if (it == pictureOf.end()) RefuseRow(table, row, "colour " + Shown(color) + " has no picture in Master/color_sprite");
        if (it->second->Text().empty() || it->second->VoiceFileName().empty()) RefuseRow(table, row, "colour " + Shown(color) + " has no name or voice");
    };
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "ChoiceCount " + std::to_string(level.ChoiceCount()) + " is no choice");
        if (level.ColorTypes().empty()) RefuseRow(levelTableName, name, "the colour list is empty");
        // As a set, a colour that the level lists twice is checked once and counts once as a
        // possible rival.
        const std::set<CommonSpriteColorType> listed(level.ColorTypes().begin(), level.ColorTypes().end());
        for (CommonSpriteColorType color : listed) {
            if (color == CommonSpriteColorType::NONE) RefuseRow(levelTableName, name, "colour 0 is no colour");
            needPicture(levelTableName, name, color);
            const auto* pattern = PatternOf(patterns, color);
            if (!pattern) RefuseRow(levelTableName, name, "colour " + Shown(color) + " has no row in " + patternTableName);
            const ColorTypes confused = Confused(*pattern);
            // Needed even when ChoiceCount is 1 and the count further down would be content with
            // 0.
            if (confused.empty()) RefuseRow(patternTableName, Shown(color), "no colour is listed as easily taken for it");
            int ofLevel = 0;
            // Goes through the raw list, because Confused has already removed the row's own colour
            // and would hide that fault. Colours outside the level need a picture as well: a wrong
            // picture's label is drawn from the whole confused list.
            for (CommonSpriteColorType other : pattern->IncorrectColorTypes()) {
                if (other == color) RefuseRow(patternTableName, Shown(color), "the colour is listed as taken for itself");
                if (other == CommonSpriteColorType::NONE) RefuseRow(patternTableName, Shown(color), "colour 0 is no colour");
                needPicture(patternTableName, Shown(color), other);
            }
            // The asked colour fills one choice, so ChoiceCount - 1 rivals must come from the
            // level itself. With level colours 1, 2, 3, 4 and confused colours 2, 3, 9 for colour
            // 1, ofLevel is 2: enough for three choices, refused for four.
            for (CommonSpriteColorType other : confused) ofLevel += listed.count(other) ? 1 : 0;
            if (ofLevel < level.ChoiceCount() - 1)
                RefuseRow(patternTableName, Shown(color),
                          std::to_string(ofLevel) + " confused colours of " + name + " are fewer than the " + std::to_string(level.ChoiceCount() - 1) + " its choices need");
        }
    }
}

// The patterns must be loaded first, as the level check dereferences them. Their own check is
// empty because what a pattern row needs depends on the levels that use it.
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName) {
    Tables tables;
    tables.patterns = PictureChoice::LoadChecked<PatternTable>(
        patternTableName, [](const std::string& name) { return ComprehensionTestColorSelect1PatternMaster::LoadTableObject(name); },
        [](const PatternTable&, const std::string&) {});
    tables.levels = PictureChoice::LoadChecked<LevelTable>(
        levelTableName, [](const std::string& name) { return ComprehensionTestColorSelect1Master::LoadTableObject(name); },
        [&](const LevelTable& levels, const std::string& name) { Validate(levels, name, *tables.patterns, patternTableName, ColorSpriteMasterTable::All()); });
    return tables;
}

// The single conversion from record to screen content; a change here affects both the question and
// its result.
PictureChoice::Question QuestionOf(const SetupData1& record) { return PictureChoice::MakeLabelled(record, ItemOf); }

SetupData1 SetupDataCreator1::Create1(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A record under review is returned as it is, before any table is loaded or colour drawn, so
    // the same question appears again.
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    // Keeps both tables alive for the whole method; level and pattern below point into them.
    const Tables tables = LoadTables(m_masterTable, m_patternMasterTable);
    const auto* level =
        IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestColorSelect1Master>(tables.levels->All()), setupData);
    if (!level) throw Platform::InvalidOperationException("ColorSelect: no level row for " + setupData.ComprehensionTestId());
    const CommonSpriteColorType asked = UsedColorTypes::UnusedElementAtRandom(level->ColorTypes());
    const auto* pattern = PatternOf(*tables.patterns, asked);
    if (!pattern) throw Platform::InvalidOperationException("ColorSelect: colour " + Shown(asked) + " has no pattern row");
    // Rivals are limited to the level's own colours. With level colours 1, 2, 3, 4, asked colour 1
    // and confused colours 2, 3, 9, the pool is 2, 3.
    ColorTypes pool;
    for (CommonSpriteColorType color : Confused(*pattern))
        if (std::find(level->ColorTypes().begin(), level->ColorTypes().end(), color) != level->ColorTypes().end()) pool.push_back(color);
    // The drawn list must contain the asked colour: without it the search below would give the
    // list's size as index, and the SetupData1 constructor would throw on it.
    const ColorTypes colors = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, asked, level->ChoiceCount());
    const int correctIndex = static_cast<int>(std::find(colors.begin(), colors.end(), asked) - colors.begin());
    // One picture is settled for each colour here and serves both as choice and as label source,
    // so a label naming a colour on screen comes from the same row as that picture.
    std::map<CommonSpriteColorType, const ColorSpriteMaster*> candidate;
    for (const ColorSpriteMaster* row : PictureChoice::OneAtRandomPerKind(ColorSpriteMasterTable::All(), [](const ColorSpriteMaster& r) { return r.ColorType(); }))
        candidate.emplace(row->ColorType(), row);
    Colors choices;
    for (CommonSpriteColorType color : colors) choices.push_back(UsedPatternMasters::Get(std::vector<const ColorSpriteMaster*>{candidate.at(color)}));
    // A wrong picture is named after a colour easily taken for its own.
    Colors labels;
    // Labels stay in step with choices, index by index. With colours 2, 1, 3 and 1 asked, picture
    // 1 keeps its own name, while picture 0 takes one from the confused list of colour 2, which
    // may be colour 1 itself.
    for (size_t i = 0; i < choices.size(); ++i) {
        if (static_cast<int>(i) == correctIndex) {
            labels.push_back(choices[i]);
            continue;
        }
        const auto* own = PatternOf(*tables.patterns, colors[i]);
        // A missing pattern row is treated like an empty list, so both end in the exception below
        // instead of a draw from nothing.
        const ColorTypes confused = own ? Confused(*own) : ColorTypes{};
        if (confused.empty()) throw Platform::InvalidOperationException("ColorSelect: colour " + Shown(colors[i]) + " lists no confused colour");
        labels.push_back(candidate.at(Sorvel::EnumerableExtensionMethods::ElementAtRandom(confused)));
    }
    return SetupData1(correctIndex, std::move(choices), std::move(labels));
}

PictureChoice::Question SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const { return QuestionOf(Create1(setupData)); }

// Works from the record kept in the result; no table is loaded and nothing is drawn anew.
PictureChoice::Answered SetupDataCreator1::Read(const ComprehensionTestResultPtr& resultData) const {
    return PictureChoice::Read<SetupData1>(resultData, [](const SetupData1& record) { return QuestionOf(record); });
}

}  // namespace MyProject::ColorSelect
