/*
 * Draws shape questions: one picture per choice, one of them of the asked shape, and a labelling
 * picture for each. Create1 takes the level's row from the checked table and makes a SetupData1,
 * which holds pointers to picture rows and the right index. QuestionOf turns such a record into
 * the question shown. Create and Read both go through it, so a fresh record and one read back from
 * a result are presented alike.
 */
#include "ComprehensionTest/Pattern/3.Chie/ShapeSelect/Scripts/SetupDataCreator/ShapeSelectSetupDataCreator.h"
#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedShapeTypes.h"

namespace MyProject::ShapeSelect {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, ShapeSelectSetupDataCreator1);

namespace {

using ChoiceQuestionFlow::RefuseRow;

// One shape name fills the title, sentence, caption and cell name, and one voice file both voices.
// The item points to the row instead of copying it, so the row must outlive the item.
PictureChoice::Item ItemOf(const ShapeSpriteMaster& row) {
    PictureChoice::Item item;
    item.pictures = {&row};
    item.titleName = item.sentence = item.caption = item.cellName = row.ShapeName();
    item.voice = item.pictureVoice = row.VoiceFileName();
    item.hasBackground = row.HasBackground();
    item.color = row.Color();
    return item;
}

}  // namespace

void Validate(const LevelTable& levels, const std::string& levelTableName, std::span<const ShapeSpriteMaster> pictures) {
    std::map<ShapeType, const ShapeSpriteMaster*> pictureOf;
    // emplace keeps the first row of a shape and ignores later ones, so the name and voice check
    // below looks at that first row.
    for (const ShapeSpriteMaster& row : pictures) pictureOf.emplace(row.GetShapeType(), &row);
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        // Fewer listed shapes than choices give one choice a shape, down to the asked shape alone.
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "ChoiceCount " + std::to_string(level.ChoiceCount()) + " is no choice");
        // A set, so a shape listed twice is checked once.
        const std::set<ShapeType> shapes(level.ShapeTypes().begin(), level.ShapeTypes().end());
        if (shapes.empty()) RefuseRow(levelTableName, name, "no shapes");
        for (ShapeType shape : shapes) {
            const std::string shown = std::to_string(static_cast<int>(shape));
            if (shape == ShapeType::NONE) RefuseRow(levelTableName, name, "shape 0 is no shape");
            auto it = pictureOf.find(shape);
            // Must come before the next line, which reads it->second; both rely on RefuseRow not
            // returning.
            if (it == pictureOf.end()) RefuseRow(levelTableName, name, "shape " + shown + " has no picture in Master/shape_sprite");
            if (it->second->ShapeName().empty() || it->second->VoiceFileName().empty()) RefuseRow(levelTableName, name, "shape " + shown + " has no name or voice");
        }
    }
    // A wrong button is labelled with a picture of another shape, so at least two shapes need
    // pictures. This counts the whole picture table, not one level's shapes: a level listing a
    // single shape can still pass.
    if (pictureOf.size() < 2) RefuseRow("Master/shape_sprite", "all", "fewer than two shapes have pictures");
}

// Hands LoadChecked the two steps, loading by name and checking; the second lambda adds the
// picture table that Validate needs besides the levels.
std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName) {
    return PictureChoice::LoadChecked<LevelTable>(levelTableName, [](const std::string& name) { return ComprehensionTestShapeSelect1Master::LoadTableObject(name); },
                                                  [](const LevelTable& levels, const std::string& name) { Validate(levels, name, ShapeSpriteMasterTable::All()); });
}

PictureChoice::Question QuestionOf(const SetupData1& record) { return PictureChoice::MakeLabelled(record, ItemOf); }

SetupData1 SetupDataCreator1::Create1(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A record to review is returned as it stands, before a table is loaded or a picker asked, so
    // looking at an old question draws nothing new.
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const std::shared_ptr<const LevelTable> levels = LoadLevels(m_masterTable);
    const auto* level =
        IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestShapeSelect1Master>(levels->All()), setupData);
    if (!level) throw Platform::InvalidOperationException("ShapeSelect: no level row for " + setupData.ComprehensionTestId());
    const ShapeType asked = UsedShapeTypes::UnusedElementAtRandom(level->ShapeTypes());
    // Leaves out every occurrence of the asked shape, so it cannot come up again as a wrong
    // choice.
    std::vector<ShapeType> others;
    for (ShapeType shape : level->ShapeTypes())
        if (shape != asked) others.push_back(shape);
    const std::vector<ShapeType> shapes = Sorvel::EnumerableExtensionMethods::RandomElements2(others, asked, level->ChoiceCount());
    // The asked shape's place after the draw is the right index: for shapes A, B, C with B asked
    // it is 1. Were it absent, the index would equal the size and SetupData1's at() would throw.
    const int correctIndex = static_cast<int>(std::find(shapes.begin(), shapes.end(), asked) - shapes.begin());
    // Reduces the picture table to one picture per shape. Choices and labels must both come from
    // this list, as the labels below depend on it.
    const std::vector<const ShapeSpriteMaster*> candidates =
        PictureChoice::OneAtRandomPerKind(ShapeSpriteMasterTable::All(), [](const ShapeSpriteMaster& row) { return row.GetShapeType(); });
    Shapes choices;
    // Follows the order of shapes, so choices[correctIndex] is the picture of the asked shape.
    for (ShapeType shape : shapes) {
        std::vector<const ShapeSpriteMaster*> ofShape;
        for (const ShapeSpriteMaster* row : candidates)
            if (row->GetShapeType() == shape) ofShape.push_back(row);
        choices.push_back(UsedPatternMasters::Get(ofShape));
    }
    // A wrong button's label is a picture of any other shape of the table.
    Shapes labels;
    // Leaving out the button's own picture leaves out its whole shape, because candidates has one
    // picture per shape. With the full table, a second picture of that shape could give a wrong
    // button its true name. For choices A, B, C and right index 1 the labels are not A, B, not C.
    for (size_t i = 0; i < choices.size(); ++i)
        labels.push_back(static_cast<int>(i) == correctIndex ? choices[i] : Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(candidates, choices[i]));
    return SetupData1(correctIndex, std::move(choices), std::move(labels));
}

PictureChoice::Question SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const { return QuestionOf(Create1(setupData)); }

// Rebuilds the question from the record kept in the result, with no new draw, so the choices and
// the right index are those of the answered question.
PictureChoice::Answered SetupDataCreator1::Read(const ComprehensionTestResultPtr& resultData) const {
    return PictureChoice::Read<SetupData1>(resultData, [](const SetupData1& record) { return QuestionOf(record); });
}

}  // namespace MyProject::ShapeSelect
