#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/Controller/ChoiceAnswerSteps.h"

namespace Platform {
class Component;
}  // namespace Platform

namespace MyProject::ShownChoice {

// One question of a thing shown and a column of answer buttons as a family's drawer draws it: the question
// keeping the family's record for the result, per button its label and the voices a tap on it reads, and how
// the template's shown thing is dressed (a pile of blocks, a handful of coins, one coin); the dressing gives
// what hops or shakes on an answer.
struct Drawn {
    std::shared_ptr<ChoiceAnswerSteps::Question> question;
    int correctIndex = 0;
    std::vector<std::string> labels;
    std::vector<std::vector<std::string>> voices;
    std::function<std::vector<const Platform::Component*>(Platform::Component& shown)> dressShown;
};

// A family's record over its choices: the question keeps it for the result; the drawer adds the rest.
template <class Record, class Choices>
Drawn DrawnOf(const ComprehensionTestWorkPatternSetupData& setupData, const Record& record, const Choices& choices) {
    return ChoiceAnswerSteps::KeptDrawn<Drawn>(setupData, record, choices);
}

// What a family's question drawer on a shown-thing level's template gives the screen.
class IDrawer {
public:
    virtual Drawn DrawShown(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;

protected:
    ~IDrawer() = default;
};

}  // namespace MyProject::ShownChoice
