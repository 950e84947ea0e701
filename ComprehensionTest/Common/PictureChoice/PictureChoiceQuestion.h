#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <optional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Exceptions.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject {

class ILoadableSprite;

// The picture-choice tests (levels 1, 2 and 5 of several families) on one set of screens, cells and a
// dialog. A family supplies only its records and a source that draws a question and reads a result back.
namespace PictureChoice {

// One choice as the screens, the cell and the dialog show it.
struct Item {
    std::vector<const ILoadableSprite*> pictures;
    std::string titleName;  // the word the level-1 title names
    std::string statement;  // a level-1 sentence shown above the row, where the template has a place for it
    std::string sentence;   // a level-2 sentence button
    std::string caption;    // a level-5 caption
    std::string cellName;   // the name under a cell's pictures and in the dialog
    std::string voice;      // the item read aloud
    std::string pictureVoice;  // the picture's own name, where a level speaks the tapped picture
    bool hasBackground = false;  // the picture brings its own background: no plate behind it
    std::optional<Platform::Color> color;  // the item's own colour, where a level paints its button so
};

// A question in screen order: the items whose pictures each button shows and, at level 5, the item each
// caption names (elsewhere the same list).
struct Question {
    int correctIndex = 0;
    std::vector<Item> choices;
    std::vector<Item> captions;
    // The family's record of this question, as the result and the forced results hold it.
    std::function<ComprehensionTestResultPtr(const ComprehensionTestWorkPatternStatus& status, bool isCorrect, int index)> makeResult;
    std::function<ComprehensionTestWorkPatternSetupReturnData(const ComprehensionTestWorkPatternStatus&)> makeForced;

    const Item& CaptionAt(size_t index) const { return captions.empty() ? choices.at(index) : captions.at(index); }
};

// A stored answer read back: the question as it was asked and the tapped index.
struct Answered {
    Question question;
    int choiceIndex = -1;
};

// A family's drawer of questions: a component on the level's template (and on its cells' templates).
class IPictureChoiceSource {
public:
    virtual ~IPictureChoiceSource() = default;
    virtual Question Create(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;
    // The result of another family's record throws.
    virtual Answered Read(const ComprehensionTestResultPtr& resultData) const = 0;
};

// A question over a family's record type T; the items come from the record.
template <class T>
Question Make(const T& record, int correctIndex, std::vector<Item> choices, std::vector<Item> captions = {}) {
    Question question;
    question.correctIndex = correctIndex;
    question.choices = std::move(choices);
    question.captions = std::move(captions);
    const int count = static_cast<int>(question.choices.size());
    question.makeResult = [record](const ComprehensionTestWorkPatternStatus& status, bool isCorrect, int index) -> ComprehensionTestResultPtr {
        return ChoiceIndexResultDataCreator::Create(status, isCorrect, record, index);
    };
    question.makeForced = [record, correctIndex, count](const ComprehensionTestWorkPatternStatus& status) {
        return ChoiceIndexResultDataCreator::Create(status, record, correctIndex, count);
    };
    return question;
}

// A question of one row a choice whose record labels each choice with a row (m_pairPatternMasters): the
// screens show the choices' items and, as captions, the labels'.
template <class T, class ItemOf>
Question MakeLabelled(const T& record, ItemOf itemOf) {
    std::vector<Item> items;
    std::vector<Item> labels;
    for (size_t i = 0; i < record.m_choicePatternMasters.size(); ++i) {
        items.push_back(itemOf(*record.m_choicePatternMasters[i]));
        labels.push_back(itemOf(*record.m_pairPatternMasters.at(i)));
    }
    return Make(record, record.m_correctIndex, std::move(items), std::move(labels));
}

// A stored answer over the family's record type T, read back through questionOf; another type throws.
template <class T, class QuestionOf>
Answered Read(const ComprehensionTestResultPtr& resultData, QuestionOf questionOf) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<T>>(resultData);
    return {questionOf(data->SetupData()), data->ChoiceIndex()};
}

// A family's table by resource name, loaded and checked once for the run of the app: every question of
// every level reads the same rows.
template <class Table, class Load, class Check>
std::shared_ptr<const Table> LoadChecked(const std::string& name, Load load, Check check) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Table>> loaded;
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    std::shared_ptr<const Table> table = load(name);
    if (!table) throw Platform::InvalidOperationException("cannot read " + name);
    check(*table, name);
    loaded.emplace(name, table);
    return table;
}

// One random row of each kind (a shape, a colour): the first of each in a shuffled copy of the rows.
template <class Row, class KindOf>
std::vector<const Row*> OneAtRandomPerKind(const std::vector<Row>& rows, KindOf kindOf) {
    std::vector<const Row*> all;
    for (const Row& row : rows) all.push_back(&row);
    Sorvel::EnumerableExtensionMethods::Shuffle(all);
    std::vector<const Row*> out;
    std::set<decltype(kindOf(*all.front()))> seen;
    for (const Row* row : all)
        if (seen.insert(kindOf(*row)).second) out.push_back(row);
    return out;
}

}  // namespace PictureChoice

}  // namespace MyProject
