#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/Panel/PanelTarget.h"

namespace Platform {
class Component;
}

namespace MyProject {
class DragConnectComponent;
class DragConnectComponentLine;
class IWorkMixScene;
class KanjiWordMaster;
class TweenSequenceIn;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
namespace Particle3 {
class IPanel;
class SpritePanel;
}  // namespace Particle3
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {

// The round of a kanji connect screen once its panels are filled. Each line that reaches an end dot is
// judged under one tap block: the verdict's sound, both panels hop or shake and the panel where the line
// ended speaks; a wrong line is one miss and changes nothing else, a right one keeps its line and colours
// both panels. Once every pair is joined the task is answered after the correct delay.
class KanjiConnectRound final : public std::enable_shared_from_this<KanjiConnectRound> {
public:
    // The task's voice player (owner the core, stopping the scene's voice) is ready for the panels' taps.
    // pairCount: the right lines that finish the task.
    static std::shared_ptr<KanjiConnectRound> Create(const WorkMixPatternSetupData& setupData, Platform::Component* core, int pairCount);
    // Once the panels are filled: wires the gesture to the round, shows the title of the core's kind (of
    // titleCase where it has cases) and pops the panels in, the order given.
    void Start(const WorkMixPatternSetupData& setupData, DragConnectComponent& connect, const std::string& coreKind,
               const std::vector<const Platform::Component*>& panels, const std::string& titleCase = {});

    // The words a connect core shows: the first `count` of a shuffled copy. InvalidOperationException,
    // naming the core, for fewer words than panels, a missing row or two words that would read or look
    // the same (a right-looking line would count as a miss).
    static std::vector<const KanjiWordMaster*> PickWords(const std::vector<const KanjiWordMaster*>& words, size_t count,
                                                         const std::string& coreName);

    // What a connect core fills its columns with: the round, each column's order of the picked words and
    // one target per word (a panel matches the other column's panel of the very same target).
    struct Deal {
        std::shared_ptr<KanjiConnectRound> round;
        std::vector<const KanjiWordMaster*> left;
        std::vector<const KanjiWordMaster*> right;
        std::map<const KanjiWordMaster*, Particle3::PanelTarget> targets;
    };
    // Both columns show the same words, so that every panel has its partner; the task ends when every
    // pair is joined. InvalidOperationException, naming the core, for columns of different lengths and
    // for what PickWords refuses.
    static Deal DealWords(const WorkMixPatternSetupData& setupData, Platform::Component* core, size_t leftCount, size_t rightCount,
                          const std::vector<const KanjiWordMaster*>& words, const std::string& coreName);

    // A screen of word pictures in one column and the same words in the other: deals the words
    // (DealWords), loads the pictures, fills each picture panel and, through fillWord (place in the
    // column, word, voice player, target; gives the panel), each word panel, then starts the round under
    // the title of coreKind (and titleCase). The set-up data must outlive the task, as the host keeps it.
    using FillWordPanel =
        std::function<const Platform::Component*(size_t, const KanjiWordMaster&, WorkVoicePlayer*, const Particle3::PanelTarget&)>;
    static Platform::Task<std::shared_ptr<KanjiConnectRound>> PicturesToWordsAsync(const WorkMixPatternSetupData& setupData, Platform::Component* core,
                                                                                    DragConnectComponent& connect,
                                                                                    std::vector<Particle3::SpritePanel*> pictures, size_t wordPanels,
                                                                                    std::vector<const KanjiWordMaster*> words, std::string coreName,
                                                                                    std::string coreKind, FillWordPanel fillWord,
                                                                                    std::string titleCase = {});

    // What the last right line runs before the task's closing delay and answer (a core that reads its
    // words once all are joined); none by default.
    void SetFinale(std::function<Platform::Task<>()> finale) { m_finale = std::move(finale); }

    // A picture beside the panels that hops or shakes with every line (none by default).
    void SetPicture(Platform::Component* picture) { m_picture = picture; }

    WorkVoicePlayer* VoicePlayer() const { return m_voicePlayer.get(); }
    const std::shared_ptr<WorkVoicePlayer>& SharedVoicePlayer() const { return m_voicePlayer; }
    int CorrectCount() const { return m_correctCount; }

    KanjiConnectRound(Platform::Component* core, IWorkMixScene* scene, int pairCount);

private:
    // The round is held through the routine: the screen may go while it waits.
    static Platform::Task<> AnswerAsync(std::shared_ptr<KanjiConnectRound> round, Particle3::IPanel* startPanel, Particle3::IPanel* endPanel,
                                        DragConnectComponentLine* line, bool isCorrect);

    Platform::Component* m_core;
    IWorkMixScene* m_scene;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;
    std::function<Platform::Task<>()> m_finale;
    Platform::Component* m_picture = nullptr;
    int m_pairCount;
    int m_correctCount = 0;
};

}  // namespace MyProject::Kanji::KanjiCore
