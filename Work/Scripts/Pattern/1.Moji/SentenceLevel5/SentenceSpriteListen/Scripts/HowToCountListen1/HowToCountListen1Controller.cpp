/*
 * Builds one counting question with two choices and takes the taps on them. Setup checks the
 * table's rows, draws the asked count and a different one, loads enough pictures for the larger of
 * the two, and lets both buttons take from that one list. The number row drawn as the asked one is
 * kept in the controller, and a tap is right when the tapped button holds that same row. Hiding
 * the buttons, the listening step and the reaction to a tap are left to ListenAnswerButtons. The
 * data checks in ListenRows have to come first, because the draws below rely on what they rule
 * out.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/HowToCountListen1/HowToCountListen1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenAnswerButtons/ListenAnswerButtons.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListenRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListeningRowClasses.h"

namespace MyProject::HowToCountListen::HowToCountListen1 {

// The registered name carries the work's prefix because the money work has an AnswerButton class
// too, and each is registered under a name of its own.
PLATFORM_REGISTER_COMPONENT(AnswerButton, HowToCountListen1AnswerButton);
PLATFORM_REGISTER_COMPONENT(HowToCountListen1Controller, HowToCountListen1Controller);

void AnswerButton::Setup(const Sprites& sprites, const HowToCountTypeNumberMaster* const& howToCountTypeNumberMaster) {
    m_number = howToCountTypeNumberMaster;
    const bool isPeople = m_number->GetHowToCountType() == HowToCountType::NIN;
    const float spacing = isPeople ? m_ninLayoutSpacing : m_defaultLayoutSpacing;
    const float scale = isPeople ? m_ninLocalScale : m_defaultLocalScale;
    // Checked before anything is cloned, so a list that is too short leaves no half-filled row. A
    // longer list is normal: with counts 2 and 5 both buttons get five sprites, and the smaller
    // one uses only sprites 0 and 1.
    if (static_cast<int>(sprites.size()) < m_number->Number()) throw Platform::IndexOutOfRangeException();
    // The scale goes on the source before the cloning, so the copies are made from a node that
    // already has it.
    m_spriteRendererSource->GetNode()->SetLocalScale({scale, scale, 1.0f});
    m_pictures = CloneExtensionMethods::Clone(m_spriteRendererSource.Get(), m_number->Number(), spacing);
    for (size_t i = 0; i < m_pictures.size(); ++i) SpriteRendererExtensionMethods::SetSpriteAndScale2(m_pictures[i], sprites[i]);
}

Platform::Task<> HowToCountListen1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy, because this coroutine suspends while the sprites load and still needs the data
    // afterwards for the row title; the caller's object behind the reference may be gone by then.
    const WorkMixPatternSetupData data = setupData;
    const WorkHowToCountListen1Master& row = KanaTaskTable::FindTaskRow<WorkHowToCountListen1Master>(
        data, [&](const MasterTableObject<WorkHowToCountListen1Master>& rows, const std::string& path) {
            // Goes through each row it is handed, not just this task's, so one faulty row stops
            // the setup even when the current task's own row is fine.
            for (const WorkHowToCountListen1Master& r : rows)
                if (const std::string why = ListenRows::HowToCountFault(r); !why.empty())
                    throw MasterDataException(data.Row().Id() + ": " + path + " task " + std::to_string(r.TaskId()) + ": " + why);
        });
    m_scene = data.WorkMixScene();
    const HowToCountType counter = row.HowToCountType();
    const std::vector<int>& counts = row.Counts();
    const int asked = UsedValuesStatic::Get(counts);
    // Drops each copy of the asked count, not just one: counts {2, 3, 3, 5} with 3 asked leave {2,
    // 5}. HowToCountFault has refused rows with fewer than two different counts, so something is
    // left to draw from.
    std::vector<int> others;
    for (int count : counts)
        if (count != asked) others.push_back(count);
    const int other = UsedValuesStatic2::Get(others);
    const int most = std::max(asked, other);

    std::vector<const HowToCountSpriteMaster*> candidates = ListenRows::CountedPictures(counter);
    std::vector<const HowToCountSpriteMaster*> pictures;
    if (counter == HowToCountType::NIN) {
        // Shuffled and cut to the first ones, so no picture row is taken twice. The cut needs at
        // least as many candidates as the larger count, which HowToCountFault ensures by asking
        // for as many as the row's largest count.
        Sorvel::EnumerableExtensionMethods::Shuffle(candidates);
        pictures.assign(candidates.begin(), candidates.begin() + most);
    } else {
        // One drawn picture repeated: counts 2 and 5 give a list of five equal entries.
        pictures.assign(static_cast<size_t>(most), UsedPatternMasters::Get(candidates));
    }
    const auto& numbers = HowToCountTypeNumberMasterTable::All();
    // Both rows come from the same table, and HowToCountFault has made sure that each count has
    // one. The pointers are kept and compared later, so the table must stay in place while the
    // task runs.
    m_asked = HowToCountTypeMasterExtensionMethods::FindBy(numbers, counter, asked);
    const HowToCountTypeNumberMaster* otherRow = HowToCountTypeMasterExtensionMethods::FindBy(numbers, counter, other);
    std::vector<const HowToCountTypeNumberMaster*> choices{m_asked, otherRow};
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);

    m_buttons = CloneExtensionMethods::Clone(m_answerButtonSource.Get(), 2, 1, m_layoutSpacing);
    // Awaited before the buttons are set up, since their Setup needs the finished sprites.
    const Sprites sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(pictures), this);
    m_sentenceText->SetText(m_asked->Text());
    m_sentenceText->SetAlpha(0.0f);
    for (int i = 0; i < 2; ++i) {
        AnswerButton* button = m_buttons[static_cast<size_t>(i)];
        button->Setup(sprites, choices[static_cast<size_t>(i)]);
        // The index is captured by value because the loop variable is gone when the tap comes.
        // Nobody waits for the answer task here, so it is let go with Forget.
        ButtonEventExtensionMethods::SetOnClick2(button, [this, i] { AnswerAsync(i).Forget(); });
    }
    // The entrance is kept in a member so that it lives on after this method has ended.
    m_listenEntrance = ListenAnswerButtons::RevealAfterListen(m_listenButton.Get(), m_scene, {m_asked->VoiceFileName()},
                                                              std::vector<Platform::Component*>(m_buttons.begin(), m_buttons.end()));
    data.SetRowTitle({});
}

Platform::Task<> HowToCountListen1Controller::AnswerAsync(int index) {
    const AnswerButton* button = m_buttons.at(static_cast<size_t>(index));
    // Compares row pointers, not counts, which works because the button and m_asked were both
    // given pointers from the same lookup.
    return ListenAnswerButtons::AnswerAsync({this, m_scene, m_sentenceText.Get(), m_workVoicePlayer.Get()}, button, button->Number() == m_asked,
                                            {button->Number()->VoiceFileName()});
}

}  // namespace MyProject::HowToCountListen::HowToCountListen1
