#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/Common/KanjiNumberChangeProblem.h"

namespace Platform {
class TextMesh;
}

namespace MyProject {
class ClickableCharacterText;
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiNumberChange {

// The two choice works, one the other's mirror: a question (the number in digits, or its kanji word) and
// four buttons of the other form, the task's number drawn from the row's problems; the row gives the
// title. A work says which side is which.
class KanjiNumberChangeChoice : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int CHOICE_COUNT = kWrongChoiceCount + 1;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) final;

    glm::vec2 m_textButtonLayoutSpacing{4.0f, 2.4f};
    int m_textButtonColumn = 2;

protected:
    // What the question shows and the buttons offer for a problem.
    struct Sides {
        std::string question;
        std::string right;
        std::vector<std::string> wrongs;
    };
    virtual Sides SidesOf(const Problem& problem) const = 0;
    virtual Platform::TextMesh* Question() const = 0;
    virtual ClickableCharacterText* ButtonSource() const = 0;
    // Whether a right answer's characters jump on the tapped button (the kanji word there) rather than
    // on the question; the other side hops.
    virtual bool IsKanjiOnButtons() const = 0;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    Problem m_problem;
    std::string m_right;
    std::vector<std::string> m_choices;

public:
    PLATFORM_FIELDS(KanjiNumberChangeChoice, m_textButtonLayoutSpacing, m_textButtonColumn)
};

}  // namespace MyProject::Kanji::KanjiNumberChange
