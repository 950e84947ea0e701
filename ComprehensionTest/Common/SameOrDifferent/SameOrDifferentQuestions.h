#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"

namespace MyProject {
class ColumnRowData;
class CommonLayoutMaster;
}

// The tests that ask whether pictures are the same (a pattern, an object, a shadow): one set of five
// questions over two kinds of picture that a family's source draws for each question.
namespace MyProject::SameOrDifferent {

// A picture row of the family's table; shown pictures are compared by the source, never here.
using Picture = const ILoadableSprite*;

// The two kinds of one question: count pictures of kind 0 or 1 that all count as one kind, drawn in one
// go so that a kind with several pictures gives different ones.
struct Pair {
    std::function<std::vector<Picture>(int kind, int count)> pictures;
};

// The pictures of one question for a family that sets pictures of one list against each other (an
// object's pictures, a shadow pair), with the family's own picks from that list.
struct PictureList {
    std::vector<Picture> pictures;  // in list order
    std::function<std::vector<Picture>()> sampleChoices;  // level 2: the two buttons, in order
    std::function<std::vector<Picture>()> oddOneOut;      // level 3: the two different pictures
    std::function<Picture()> main;                        // levels 4 and 5: the repeated picture
};

// Levels 1 to 4: two pictures (1), a sample and two buttons (2), three buttons (3), four pictures on a
// layout (4). Levels 1 and 4 answer 0 (same) or 1 (different).
struct SetupData1 {
    SetupData1(int correctIndex, Picture sampleSpriteMaster, std::vector<Picture> choiceSpriteMasters, const CommonLayoutMaster* commonLayoutMaster)
        : m_correctIndex(correctIndex),
          m_sampleSpriteMaster(sampleSpriteMaster),
          m_correctSpriteMaster(correctIndex >= 0 && static_cast<size_t>(correctIndex) < choiceSpriteMasters.size()
                                    ? choiceSpriteMasters[static_cast<size_t>(correctIndex)]
                                    : nullptr),
          m_choiceSpriteMasters(std::move(choiceSpriteMasters)),
          m_commonLayoutMaster(commonLayoutMaster) {}
    int m_correctIndex = 0;
    Picture m_sampleSpriteMaster = nullptr;
    Picture m_correctSpriteMaster = nullptr;
    std::vector<Picture> m_choiceSpriteMasters;
    const CommonLayoutMaster* m_commonLayoutMaster = nullptr;
};

// Level 5: two groups of three pictures on their layouts; the right one is of one kind only.
struct SetupData5 {
    SetupData5(int correctIndex, std::vector<std::vector<Picture>> choiceSpriteMastersArray, std::vector<const CommonLayoutMaster*> commonLayoutMasters)
        : m_correctIndex(correctIndex), m_choiceSpriteMastersArray(std::move(choiceSpriteMastersArray)), m_commonLayoutMasters(std::move(commonLayoutMasters)) {}
    int m_correctIndex = 0;
    std::vector<std::vector<Picture>> m_choiceSpriteMastersArray;
    std::vector<const CommonLayoutMaster*> m_commonLayoutMasters;
};

// The questions from a question's pair; layouts are drawn by the caller.
SetupData1 Build1(const Pair& pair);
SetupData1 Build2(const Pair& pair);
SetupData1 Build3(const Pair& pair);
SetupData1 Build4(const Pair& pair, const CommonLayoutMaster* layout);
SetupData5 Build5(const Pair& pair, std::vector<const CommonLayoutMaster*> layouts);

// The questions from a picture list: levels 1 to 3 pick at random and leave main alone; levels 4 and 5
// repeat main's picture and set the list's first other picture against it. Layouts are set by the caller.
SetupData1 BuildFromList1(const PictureList& list);
SetupData1 BuildFromList2(const PictureList& list);
SetupData1 BuildFromList3(const PictureList& list);
SetupData1 BuildFromList4(const PictureList& list);
SetupData5 BuildFromList5(const PictureList& list);

// A layout of count pictures within the area, not one of the excluded names; refused naming the level row
// ("<table> row <row>: no layout of <count> pictures within <columns> x <rows>") when the layout table has none.
const CommonLayoutMaster* DrawLayout(int count, const ColumnRowData& area, const std::string& levelTable, const std::string& levelId);

// A family's rules: the pair of one question from the level row of its test id in the level table at a
// resource path (and the family's pattern table, for a family that has one). The source checks its tables
// on first use and refuses a row it cannot draw from, naming table, row and fault.
// A source gives either two kinds (draw) or one picture list (drawList).
struct Source {
    std::function<Pair(const ComprehensionTestWorkPatternSetupData& setupData, const std::string& masterTable, const std::string& patternMasterTable)> draw;
    std::function<PictureList(const ComprehensionTestWorkPatternSetupData& setupData, const std::string& masterTable, const std::string& patternMasterTable)>
        drawList;
};
void RegisterSource(const std::string& name, Source source);
// InvalidOperationException naming the source when none is registered under the name.
const Source& FindSource(const std::string& name);

// The question drawer in a level's template: its source and level table by name, and the largest layout.
class SetupDataCreator final : public Platform::Component {
public:
    // A reviewed question comes back as it was asked (another record type throws the cast error).
    SetupData1 Create1(const ComprehensionTestWorkPatternSetupData& setupData) const;
    SetupData1 Create2(const ComprehensionTestWorkPatternSetupData& setupData) const;
    SetupData1 Create3(const ComprehensionTestWorkPatternSetupData& setupData) const;
    SetupData1 Create4(const ComprehensionTestWorkPatternSetupData& setupData) const;
    SetupData5 Create5(const ComprehensionTestWorkPatternSetupData& setupData) const;

private:
    const Source& Found() const;
    Pair Draw(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PictureList DrawList(const ComprehensionTestWorkPatternSetupData& setupData) const;

    std::string m_source;
    std::string m_masterTable;
    std::string m_patternMasterTable;
    LayoutArea m_maxColumnRowData{3, 2};

public:
    PLATFORM_FIELDS(SetupDataCreator, m_source, m_masterTable, m_patternMasterTable, m_maxColumnRowData)
};

}  // namespace MyProject::SameOrDifferent
