/*
 * Builds the table of subtraction facts once and draws from it through NoRepeatDraw, remembering
 * facts as pointers into that table. One memory serves every call of the run, so a fact drawn
 * under one filter counts as used under the others.
 */
#include "Work/Scripts/Common/Common/UsedValues/NumberSubtractDatas.h"

#include <algorithm>
#include "Work/Scripts/Common/Common/UsedValues/NoRepeatDraw.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"

namespace MyProject {

namespace {
struct Memory {
    std::vector<const NumberSubtractDatas::Data*> usedDatas;
};
bool Contains(std::span<const int> values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }
}  // namespace

const std::vector<NumberSubtractDatas::Data>& NumberSubtractDatas::Datas() {
    // Built on the first call and unchanged afterwards, so the addresses held in the run's memory
    // stay valid.
    static const std::vector<Data> datas = [] {
        std::vector<Data> out;
        for (int left = 1; left <= 10; ++left) {
            // right stops at left, so no result is negative: left 1 gives 2 facts, left 10 gives
            // 11.
            for (int right = 0; right <= left; ++right) out.push_back(Data{left, right, left - right});
        }
        return out;
    }();
    return datas;
}

const NumberSubtractDatas::Data& NumberSubtractDatas::Get(std::span<const int> resultNumbers, std::span<const int> leftNumbers, const Predicate& predicate) {
    std::vector<const Data*> facts;
    for (const Data& data : Datas()) facts.push_back(&data);
    auto matches = [&](const Data* data) {
        return Contains(resultNumbers, data->ResultNumber) && Contains(leftNumbers, data->LeftNumber) && (!predicate || predicate(*data));
    };
    // The pool is the whole table and the filters are only the qualifying test. When the matching
    // facts are spent, Draw therefore forgets every used fact but the latest, not just the
    // matching ones.
    auto pick = NoRepeatDraw::Draw(PickerMemory::Run<Memory>().usedDatas, facts, matches, NoRepeatDraw::Same<const Data*>);
    if (!pick) {
        NoRepeatDraw::ThrowNoCandidate("NumberSubtractDatas", "no fact with a result in " + NoRepeatDraw::Describe(resultNumbers) + " and a left number in " +
                                                                  NoRepeatDraw::Describe(leftNumbers));
    }
    return **pick;
}

}  // namespace MyProject
