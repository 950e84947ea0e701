/*
 * Turns the pictures that a family's registered source gives into a question record holding the
 * right answer. Each Create method first hands back a reviewed question. Otherwise it looks the
 * source up by name and passes either its picture list to a BuildFromList function or its two
 * kinds to a Build function, the list winning when a source has both. Levels 4 and 5 also need
 * layouts, which DrawLayout fetches within the component's largest area. The sources sit in one
 * map shared by the whole program, so a family has to be registered before its first new question
 * is asked.
 */
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentQuestions.h"
#include <algorithm>
#include <map>
#include <utility>
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SameOrDifferent {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator, SameOrDifferentSetupDataCreator);

namespace {

// The map is a local static, so it is built on first use and a source may be registered during
// static initialization, whatever the order of the source files.
std::map<std::string, Source>& Sources() {
    static std::map<std::string, Source> sources;
    return sources;
}

// Holds the source to the count asked for and to non-null pictures, so the builders can index the
// result without checks of their own.
std::vector<Picture> Pictures(const Pair& pair, int kind, int count) {
    std::vector<Picture> out = pair.pictures(kind, count);
    if (static_cast<int>(out.size()) != count) throw Platform::InvalidOperationException("SameOrDifferent: the source gave a wrong number of pictures");
    for (Picture picture : out)
        if (!picture) throw Platform::InvalidOperationException("SameOrDifferent: the source gave no picture");
    return out;
}

// Gives 0 or 1, which the builders use as a kind, as a button's index or as the answer same (0) or
// different (1).
int Coin() { return Sorvel::RandomUtils::Range(2); }

// The same guard for the picks of a list source; what names the pick in the message.
std::vector<Picture> Checked(std::vector<Picture> pictures, size_t count, const char* what) {
    if (pictures.size() != count) throw Platform::InvalidOperationException(std::string("SameOrDifferent: the source gave a wrong number of pictures for ") + what);
    for (Picture picture : pictures)
        if (!picture) throw Platform::InvalidOperationException(std::string("SameOrDifferent: the source gave no picture for ") + what);
    return pictures;
}

// The main picture and the list's first picture that is not it.
std::pair<Picture, Picture> MainAndOther(const PictureList& list) {
    if (!list.main) throw Platform::InvalidOperationException("SameOrDifferent: the source has no main picture");
    // main is called once and its picture kept, since a second call might pick another one.
    // Pictures are told apart by pointer.
    const Picture main = Checked({list.main()}, 1, "the main picture").at(0);
    for (Picture picture : list.pictures)
        if (picture != main) return {main, picture};
    throw Platform::InvalidOperationException("SameOrDifferent: the list has no picture other than the main one");
}

}  // namespace

// The answer is tossed first and the pictures drawn to fit it. For 0 both come from one call, so a
// kind with several pictures can show two different ones that still count as the same; for 1 each
// kind gives one.
SetupData1 Build1(const Pair& pair) {
    const int correctIndex = Coin();
    if (correctIndex == 0) return SetupData1(0, nullptr, Pictures(pair, Coin(), 2), nullptr);
    return SetupData1(1, nullptr, {Pictures(pair, 0, 1).at(0), Pictures(pair, 1, 1).at(0)}, nullptr);
}

// The index of the right button is also its kind: button 0 shows kind 0 and button 1 kind 1. With
// correctIndex 1, two pictures of kind 1 are drawn, the first for button 1 and the second for the
// sample, and button 0 gets the picture of kind 0.
SetupData1 Build2(const Pair& pair) {
    const int correctIndex = Coin();
    // The sample is drawn with its button's picture, so a kind of several pictures shows another one.
    const std::vector<Picture> right = Pictures(pair, correctIndex, 2);
    const Picture other = Pictures(pair, 1 - correctIndex, 1).at(0);
    std::vector<Picture> choices(2);
    choices[static_cast<size_t>(correctIndex)] = right[0];
    choices[static_cast<size_t>(1 - correctIndex)] = other;
    return SetupData1(correctIndex, right[1], std::move(choices), nullptr);
}

// Shuffles kinds rather than pictures, so the place of the odd one is known while the buttons are
// filled. With twice = 1, the kinds {1, 1, 0} may become {1, 0, 1}; the odd picture then lands on
// button 1 and correctIndex is 1.
SetupData1 Build3(const Pair& pair) {
    const int twice = Coin();
    std::vector<int> kinds{twice, twice, 1 - twice};
    Sorvel::EnumerableExtensionMethods::Shuffle(kinds);
    std::vector<Picture> pairOf = Pictures(pair, twice, 2);
    const Picture odd = Pictures(pair, 1 - twice, 1).at(0);
    std::vector<Picture> choices;
    int correctIndex = 0;
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == twice) {
            // Taking from the back uses up both pictures of the pair, one for each of the two
            // places of that kind.
            choices.push_back(pairOf.back());
            pairOf.pop_back();
        } else {
            choices.push_back(odd);
            correctIndex = static_cast<int>(i);
        }
    }
    return SetupData1(correctIndex, nullptr, std::move(choices), nullptr);
}

// Here correctIndex is the answer and not a place, so the shuffle leaves it valid. Same takes four
// pictures of the main kind; different takes three and adds one of the other kind.
SetupData1 Build4(const Pair& pair, const CommonLayoutMaster* layout) {
    if (!layout) throw Platform::InvalidOperationException("SameOrDifferent: no layout of four pictures");
    const int main = Coin();
    const int correctIndex = Coin();
    std::vector<Picture> pictures = Pictures(pair, main, correctIndex == 0 ? 4 : 3);
    if (correctIndex == 1) pictures.push_back(Pictures(pair, 1 - main, 1).at(0));
    Sorvel::EnumerableExtensionMethods::Shuffle(pictures);
    return SetupData1(correctIndex, nullptr, std::move(pictures), layout);
}

// Both groups start as three pictures of the main kind, drawn in separate calls, and one random
// place in mixed is then given to the other kind. correctIndex is the place of the group left
// whole, and layouts[i] belongs to groups[i].
SetupData5 Build5(const Pair& pair, std::vector<const CommonLayoutMaster*> layouts) {
    if (layouts.size() != 2 || !layouts[0] || !layouts[1]) throw Platform::InvalidOperationException("SameOrDifferent: no two layouts of three pictures");
    const int main = Coin();
    std::vector<Picture> one = Pictures(pair, main, 3);
    std::vector<Picture> mixed = Pictures(pair, main, 3);
    mixed[static_cast<size_t>(Sorvel::RandomUtils::Range(3))] = Pictures(pair, 1 - main, 1).at(0);
    const int correctIndex = Coin();
    std::vector<std::vector<Picture>> groups = correctIndex == 0 ? std::vector{one, mixed} : std::vector{mixed, one};
    return SetupData5(correctIndex, std::move(groups), std::move(layouts));
}

// The answer follows from the draws instead of being tossed: two independent picks from the whole
// list are the same when they hit the same picture. A list of a single picture therefore always
// gives 0.
SetupData1 BuildFromList1(const PictureList& list) {
    if (list.pictures.empty()) throw Platform::InvalidOperationException("SameOrDifferent: an empty picture list");
    const Picture first = Sorvel::EnumerableExtensionMethods::ElementAtRandom(list.pictures);
    const Picture second = Sorvel::EnumerableExtensionMethods::ElementAtRandom(list.pictures);
    return SetupData1(first == second ? 0 : 1, nullptr, Checked({first, second}, 2, "level 1"), nullptr);
}

SetupData1 BuildFromList2(const PictureList& list) {
    if (!list.sampleChoices) throw Platform::InvalidOperationException("SameOrDifferent: the source has no sample choices");
    std::vector<Picture> choices = Checked(list.sampleChoices(), 2, "level 2");
    const int correctIndex = Sorvel::RandomUtils::Range(static_cast<int>(choices.size()));
    // The sample is the very picture on the right button, copied out before choices is moved into
    // the record.
    const Picture sample = choices[static_cast<size_t>(correctIndex)];
    return SetupData1(correctIndex, sample, std::move(choices), nullptr);
}

SetupData1 BuildFromList3(const PictureList& list) {
    if (!list.oddOneOut) throw Platform::InvalidOperationException("SameOrDifferent: the source has no odd-one-out pictures");
    std::vector<Picture> shown = Checked(list.oddOneOut(), 2, "level 3");
    // With two equal pictures the third would make all three alike, and no odd one could be found
    // below.
    if (shown[0] == shown[1]) throw Platform::InvalidOperationException("SameOrDifferent: level 3 needs two different pictures");
    // Repeating one of the two makes the other the odd one out: from A and B with A repeated, the
    // shuffle may give B, A, A, where B occurs once and correctIndex becomes 0.
    shown.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(shown));
    Sorvel::EnumerableExtensionMethods::Shuffle(shown);
    int correctIndex = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        if (std::count(shown.begin(), shown.end(), shown[i]) == 1) {
            correctIndex = static_cast<int>(i);
            break;
        }
    return SetupData1(correctIndex, nullptr, std::move(shown), nullptr);
}

// The four places start as main, and a different question overwrites one random place with the
// other picture. The layout stays null here; Create4 sets it afterwards.
SetupData1 BuildFromList4(const PictureList& list) {
    const auto [main, other] = MainAndOther(list);
    std::vector<Picture> pictures(4, main);
    const int correctIndex = Coin();
    if (correctIndex == 1) pictures[static_cast<size_t>(Sorvel::RandomUtils::Range(4))] = other;
    return SetupData1(correctIndex, nullptr, std::move(pictures), nullptr);
}

SetupData5 BuildFromList5(const PictureList& list) {
    const auto [main, other] = MainAndOther(list);
    const std::vector<Picture> one(3, main);
    std::vector<Picture> mixed = one;
    mixed[static_cast<size_t>(Sorvel::RandomUtils::Range(3))] = other;
    std::vector<std::vector<Picture>> groups{one, mixed};
    Sorvel::EnumerableExtensionMethods::Shuffle(groups);
    // The shuffle hides which group is whole, so it is found again by comparing contents. That is
    // unambiguous because other differs from main, so mixed can't equal one.
    const int correctIndex = groups[0] == one ? 0 : 1;
    return SetupData5(correctIndex, std::move(groups), {});
}

const CommonLayoutMaster* DrawLayout(int count, const ColumnRowData& area, const std::string& levelTable, const std::string& levelId) {
    const CommonLayoutMaster* layout = nullptr;
    std::string why;
    // An exception from the loader is kept as text, so that it ends in the same refusal as a null
    // layout, with the table and row named and the cause in brackets.
    try {
        layout = CommonLayoutLoaderStatic::LoadExcludeNames(count, area);
    } catch (const std::exception& e) {
        why = std::string(" (") + e.what() + ")";
    }
    if (!layout)
        ChoiceQuestionFlow::RefuseRow(levelTable, levelId, "no layout of " + std::to_string(count) + " pictures within " + std::to_string(area.Column()) + " x " +
                                                               std::to_string(area.Row()) + why);
    return layout;
}

// Registering a name again replaces the source held under it.
void RegisterSource(const std::string& name, Source source) { Sources()[name] = std::move(source); }

const Source& FindSource(const std::string& name) {
    // Looks up with find because the map's index operator would add an empty source for an unknown
    // name.
    const auto found = Sources().find(name);
    if (found == Sources().end()) throw Platform::InvalidOperationException("SameOrDifferent: no source \"" + name + "\"");
    return found->second;
}

// Ensures that at least one of the two functions is set, so when drawList is empty the callers can
// go on to Draw.
const Source& SetupDataCreator::Found() const {
    const Source& source = FindSource(m_source);
    if (!source.draw && !source.drawList) throw Platform::InvalidOperationException("SameOrDifferent: source \"" + m_source + "\" draws nothing");
    return source;
}

// To be called only when the source has no drawList, as the Create methods do; calling an empty
// std::function throws.
Pair SetupDataCreator::Draw(const ComprehensionTestWorkPatternSetupData& setupData) const {
    return Found().draw(setupData, m_masterTable, m_patternMasterTable);
}

PictureList SetupDataCreator::DrawList(const ComprehensionTestWorkPatternSetupData& setupData) const {
    return Found().drawList(setupData, m_masterTable, m_patternMasterTable);
}

SetupData1 SetupDataCreator::Create1(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // The review comes before the source lookup, so a question shown again draws nothing new and
    // needs no registered source.
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    if (Found().drawList) return BuildFromList1(DrawList(setupData));
    return Build1(Draw(setupData));
}

SetupData1 SetupDataCreator::Create2(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    if (Found().drawList) return BuildFromList2(DrawList(setupData));
    return Build2(Draw(setupData));
}

SetupData1 SetupDataCreator::Create3(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    if (Found().drawList) return BuildFromList3(DrawList(setupData));
    return Build3(Draw(setupData));
}

SetupData1 SetupDataCreator::Create4(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    if (Found().drawList) {
        SetupData1 record = BuildFromList4(DrawList(setupData));
        record.m_commonLayoutMaster = DrawLayout(4, m_maxColumnRowData.Data(), m_masterTable, setupData.ComprehensionTestId());
        return record;
    }
    // The pair is drawn in a statement of its own, so a row the source refuses is reported before
    // any layout is looked for.
    const Pair pair = Draw(setupData);
    return Build4(pair, DrawLayout(4, m_maxColumnRowData.Data(), m_masterTable, setupData.ComprehensionTestId()));
}

SetupData5 SetupDataCreator::Create5(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData5>(setupData)) return *review;
    if (Found().drawList) {
        SetupData5 record = BuildFromList5(DrawList(setupData));
        // One layout for each group, in group order. The two are drawn independently, so both
        // groups may get the same one.
        for (int group = 0; group < 2; ++group)
            record.m_commonLayoutMasters.push_back(DrawLayout(3, m_maxColumnRowData.Data(), m_masterTable, setupData.ComprehensionTestId()));
        return record;
    }
    const Pair pair = Draw(setupData);
    std::vector<const CommonLayoutMaster*> layouts;
    for (int group = 0; group < 2; ++group) layouts.push_back(DrawLayout(3, m_maxColumnRowData.Data(), m_masterTable, setupData.ComprehensionTestId()));
    return Build5(pair, std::move(layouts));
}

}  // namespace MyProject::SameOrDifferent
