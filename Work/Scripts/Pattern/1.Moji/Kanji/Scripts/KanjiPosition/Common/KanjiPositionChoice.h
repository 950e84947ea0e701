#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class KanjiRubyButton;
class KanjiWordMaster;
class SpriteButton;
class TweenSequenceIn;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiPosition {

// The position choice screen: one animal per place, the title naming the animal at the asked place,
// and one button per place word with its readings. A tap on a word speaks it under one tap block; the
// right one hops its animal, gets its checkmark and answers once the word has been read and 1 s more
// has passed; a wrong one shakes every animal and is one miss, the screen left as it was.
class KanjiPositionChoice final : public std::enable_shared_from_this<KanjiPositionChoice> {
public:
    struct Layout {
        // Inactive scene button the choices are cloned from, centred on its parent.
        KanjiRubyButton* source = nullptr;
        int column = 1;
        float spacing = 0;
    };
    // words: the places, in the animals' order, each a kanji_word row; askedIndex: the asked place.
    static Platform::Task<std::shared_ptr<KanjiPositionChoice>> SetupAsync(Platform::Component* owner, WorkMixPatternSetupData setupData,
                                                                        std::vector<SpriteButton*> animalButtons,
                                                                        std::vector<std::string> words, int askedIndex, Layout layout);

    const std::vector<KanjiRubyButton*>& Choices() const { return m_choices; }
    const std::vector<const CommonSpriteMaster*>& Animals() const { return m_animals; }
    int AskedIndex() const { return m_askedIndex; }

private:
    static Platform::Task<> AnswerAsync(std::shared_ptr<KanjiPositionChoice> self, size_t index);

    Platform::Component* m_owner = nullptr;
    // Gone with the task's template: an answer routine whose voice ends after that stops there.
    Platform::Ref<Platform::Component> m_alive;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::vector<SpriteButton*> m_animalButtons;
    std::vector<const KanjiWordMaster*> m_words;
    std::vector<const CommonSpriteMaster*> m_animals;
    std::vector<KanjiRubyButton*> m_choices;
    int m_askedIndex = 0;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;
};

}  // namespace MyProject::Kanji::KanjiPosition
