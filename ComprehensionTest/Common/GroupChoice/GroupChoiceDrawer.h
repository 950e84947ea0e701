#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/Controller/ChoiceAnswerSteps.h"

namespace MyProject {

class CommonLayoutMaster;
class IComprehensionTestWorkScene;
class ILoadableSprite;
}  // namespace MyProject

namespace Platform {
class Component;
}  // namespace Platform

namespace MyProject {

namespace GroupChoice {

// One question of groups of pictures on buttons as a family's drawer draws it: the question keeping the
// family's record for the result, per choice its pictures (one picture stands in every place of its layout),
// its layout, the label it would carry and the voices a tap on it reads; and how the family shows the row's
// title with the asked thing filled in. A family whose group is no pictures on a picture
// button (a pile of blocks) dresses each copy of its template's button itself (dressButton, given the copy and
// its choice's index) and leaves groups and layouts empty; its groups keep their size.
struct Drawn {
    std::shared_ptr<ChoiceAnswerSteps::Question> question;
    int correctIndex = 0;
    std::vector<std::vector<const ILoadableSprite*>> groups;
    std::vector<const CommonLayoutMaster*> layouts;
    std::function<void(Platform::Component& button, size_t index)> dressButton;
    // Shown where the level row sets "pair_labels".
    std::vector<std::string> labels;
    // Played one after the other.
    std::vector<std::vector<std::string>> voices;
    std::function<void(IComprehensionTestWorkScene& scene)> showTitle;
};

// A family's record over its choices: the question keeps it for the result; the drawer adds the groups.
template <class Record, class Choices>
Drawn DrawnOf(const ComprehensionTestWorkPatternSetupData& setupData, const Record& record, const Choices& choices) {
    return ChoiceAnswerSteps::KeptDrawn<Drawn>(setupData, record, choices);
}

// The title case of a kind whose titles go by case: one for two groups, one for more; none otherwise.
std::string_view TitleCase(const ComprehensionTestWorkPatternSetupData& setupData, size_t choiceCount);

// What a family's question drawer on a group level's template gives the screen.
class IDrawer {
public:
    virtual Drawn DrawGroups(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;

protected:
    ~IDrawer() = default;
};

}  // namespace GroupChoice

}  // namespace MyProject
