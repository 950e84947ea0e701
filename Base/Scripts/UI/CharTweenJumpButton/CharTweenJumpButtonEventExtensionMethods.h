/*
 * Turns button clicks into character jumps with voices. The single-widget overloads reduce their
 * voice argument to a list of names and end in one click handler; the list overloads reduce theirs
 * to one list per widget and pick the entry by the index the handler receives. Handlers hold texts
 * as Ref and look them up on the click, so a text destroyed in the meantime is skipped. The voice
 * player is held as a plain pointer, so it must live as long as the buttons can be clicked.
 */
#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNames.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/CharTweenJump.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Platform/Core/Ref.h"

// A tap on a word, a sentence or a choice reads it aloud while its characters hop: these wire the
// buttons inside widgets to start that jump. Each click starts it anew without waiting for it. Lists
// of texts and voices are indexed by the widget's place at wiring time and must be as long as the
// widget list.
namespace MyProject::CharTweenJumpButtonEventExtensionMethods {

namespace Detail {
// Resolves the text at the moment of the click. If it is gone, the voices are not played either,
// because both start from the same call.
template <class TText>
void Jump(const Platform::Ref<TText>& text, IWorkVoicePlayer* player, std::vector<std::string> voices, bool isIgnoreTimeScale) {
    if (auto* t = text.Get())
        CharTweenJumpExtensionMethods::PlayCharTweenJump(t, player, std::move(voices), std::nullopt, isIgnoreTimeScale);
}
// Keeps order and length, so index i still means the same text. A null or later destroyed entry
// stays in its place and is skipped on the click.
template <class TText>
std::vector<Platform::Ref<TText>> Refs(const std::vector<TText*>& texts) {
    return std::vector<Platform::Ref<TText>>(texts.begin(), texts.end());
}
}  // namespace Detail

// One widget, one text.
template <class TWidget, class TText>
void SetCharTweenJumpOnClick(const TWidget* widget, IWorkVoicePlayer* workVoicePlayer, TText* text, std::vector<std::string> voiceFileNames,
                             bool isIgnoreTimeScale = false) {
    // The handler owns its copy of the names and copies it again on each click, since the jump
    // consumes the list it is given and the same button can be clicked many times.
    ButtonEventExtensionMethods::SetOnClick2(widget, [ref = Platform::Ref<TText>(text), workVoicePlayer, voiceFileNames, isIgnoreTimeScale] {
        Detail::Jump(ref, workVoicePlayer, voiceFileNames, isIgnoreTimeScale);
    });
}
template <class TWidget, class TText>
void SetCharTweenJumpOnClick(const TWidget* widget, IWorkVoicePlayer* workVoicePlayer, TText* text, const std::string& voiceFileName,
                             bool isIgnoreTimeScale = false) {
    // A single name becomes a list of one, so an empty name still gives a list with one entry, not
    // an empty list.
    SetCharTweenJumpOnClick(widget, workVoicePlayer, text, std::vector<std::string>{voiceFileName}, isIgnoreTimeScale);
}
// The holder's file is read now.
template <class TWidget, class TText>
void SetCharTweenJumpOnClick(const TWidget* widget, IWorkVoicePlayer* workVoicePlayer, TText* text, const IHasVoiceFileName& voiceFileName,
                             bool isIgnoreTimeScale = false) {
    // Only the name goes into the handler, so the holder may be gone by the time of a click.
    SetCharTweenJumpOnClick(widget, workVoicePlayer, text, voiceFileName.VoiceFileName(), isIgnoreTimeScale);
}

// Every widget makes the same text jump.
template <class TWidget, class TText>
void SetCharTweenJumpOnClick(const std::vector<TWidget*>& widgets, IWorkVoicePlayer* workVoicePlayer, TText* text,
                             std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale = false) {
    // Each widget gets its own handler with its own copy of the names; an empty widget list wires
    // nothing.
    for (const TWidget* w : widgets) SetCharTweenJumpOnClick(w, workVoicePlayer, text, voiceFileNames, isIgnoreTimeScale);
}
template <class TWidget, class TText>
void SetCharTweenJumpOnClick(const std::vector<TWidget*>& widgets, IWorkVoicePlayer* workVoicePlayer, TText* text,
                             const std::string& voiceFileName, bool isIgnoreTimeScale = false) {
    SetCharTweenJumpOnClick(widgets, workVoicePlayer, text, std::vector<std::string>{voiceFileName}, isIgnoreTimeScale);
}

// Widget i makes texts[i] jump with its own voices.
template <class TWidget, class TText>
void SetCharTweenJumpOnClick(const std::vector<TWidget*>& widgets, IWorkVoicePlayer* workVoicePlayer, const std::vector<TText*>& texts,
                             const std::vector<std::vector<std::string>>& voiceFileNamesArray, bool isIgnoreTimeScale = false) {
    // One vector of references serves all the widgets, and i selects from both lists. The lengths
    // are not compared here: with three widgets and two texts the wiring succeeds, and a click on
    // the third asks for at(2) and throws std::out_of_range.
    auto refs = Detail::Refs(texts);
    ButtonEventExtensionMethods::SetOnClick2(widgets, std::function<void(int)>([refs, workVoicePlayer, voiceFileNamesArray, isIgnoreTimeScale](int i) {
        Detail::Jump(refs.at(static_cast<size_t>(i)), workVoicePlayer, voiceFileNamesArray.at(static_cast<size_t>(i)), isIgnoreTimeScale);
    }));
}
template <class TWidget, class TText>
void SetCharTweenJumpOnClick(const std::vector<TWidget*>& widgets, IWorkVoicePlayer* workVoicePlayer, const std::vector<TText*>& texts,
                             const std::vector<std::string>& voiceFileNames, bool isIgnoreTimeScale) {
    std::vector<std::vector<std::string>> lists;
    // Wraps each name on its own: "a", "b" becomes {"a"}, {"b"}, so widget 1 reads just "b" and
    // not the whole list.
    for (const auto& name : voiceFileNames) lists.push_back({name});
    SetCharTweenJumpOnClick(widgets, workVoicePlayer, texts, lists, isIgnoreTimeScale);
}
// The holders' files are read now.
template <class TWidget, class TText, class THolder>
    requires std::is_base_of_v<IHasVoiceFileName, THolder>
void SetCharTweenJumpOnClick(const std::vector<TWidget*>& widgets, IWorkVoicePlayer* workVoicePlayer, const std::vector<TText*>& texts,
                             const std::vector<const THolder*>& voiceFileNames, bool isIgnoreTimeScale = false) {
    std::vector<std::vector<std::string>> lists;
    // A null holder still adds an entry, a list with one empty name. Skipping it would shift the
    // voices of all later widgets by one.
    for (const THolder* h : voiceFileNames) lists.push_back({h ? h->VoiceFileName() : std::string()});
    SetCharTweenJumpOnClick(widgets, workVoicePlayer, texts, lists, isIgnoreTimeScale);
}
template <class TWidget, class TText, class THolder>
    requires std::is_base_of_v<IHasVoiceFileNames, THolder>
void SetCharTweenJumpOnClick(const std::vector<TWidget*>& widgets, IWorkVoicePlayer* workVoicePlayer, const std::vector<TText*>& texts,
                             const std::vector<const THolder*>& voiceFileNamesArray, bool isIgnoreTimeScale = false) {
    std::vector<std::vector<std::string>> lists;
    // Here a null holder adds an empty list, which again keeps the later entries in place; the
    // text is still asked to jump, with no voices.
    for (const THolder* h : voiceFileNamesArray) lists.push_back(h ? h->VoiceFileNames() : std::vector<std::string>());
    SetCharTweenJumpOnClick(widgets, workVoicePlayer, texts, lists, isIgnoreTimeScale);
}

// Every button anywhere under widget i, inactive ones included, makes texts[i] jump.
template <class TWidget, class TText>
void SetCharTweenJumpOnClickAll(const std::vector<TWidget*>& widgets, IWorkVoicePlayer* workVoicePlayer, const std::vector<TText*>& texts,
                                const std::vector<std::string>& voiceFileNames, bool isIgnoreTimeScale) {
    auto refs = Detail::Refs(texts);
    ButtonEventExtensionMethods::SetOnClick2All(widgets, std::function<void(int)>([refs, workVoicePlayer, voiceFileNames, isIgnoreTimeScale](int i) {
        // Widget i has exactly one voice here, wrapped into a list on the click. Both lookups are
        // checked, so a list shorter than the widgets throws on the click and not while wiring.
        Detail::Jump(refs.at(static_cast<size_t>(i)), workVoicePlayer, {voiceFileNames.at(static_cast<size_t>(i))}, isIgnoreTimeScale);
    }));
}
// Every button anywhere under any widget reads all the voices in turn while every text hops over them.
template <class TWidget, class TText>
void SetCharTweenJumpAllTextsOnClickAll(const std::vector<TWidget*>& widgets, IWorkVoicePlayer* workVoicePlayer, const std::vector<TText*>& texts,
                                        std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale) {
    auto refs = Detail::Refs(texts);
    // The index is ignored, because it makes no difference which widget was clicked. The text and
    // voice lists may therefore differ in length from the widget list and from each other.
    ButtonEventExtensionMethods::SetOnClick2All(widgets, std::function<void(int)>([refs, workVoicePlayer, voiceFileNames, isIgnoreTimeScale](int) {
        // Collected anew on each click, so texts destroyed since the wiring drop out and the
        // remaining ones keep their order.
        std::vector<const Platform::Component*> shown;
        for (const auto& ref : refs)
            if (auto* text = ref.Get()) shown.push_back(text);
        CharTweenJumpExtensionMethods::PlayCharTweenJumpAll(std::move(shown), workVoicePlayer, voiceFileNames, std::nullopt, isIgnoreTimeScale);
    }));
}
// The holder's files are read when the jump starts, so a later change is heard.
template <class TWidget, class TText, class THolder>
    requires std::is_base_of_v<IHasVoiceFileNames, THolder>
void SetCharTweenJumpOnClickAll(const std::vector<TWidget*>& widgets, IWorkVoicePlayer* workVoicePlayer, const std::vector<TText*>& texts,
                                const std::vector<const THolder*>& voiceFileNamesArray, bool isIgnoreTimeScale = false) {
    auto refs = Detail::Refs(texts);
    ButtonEventExtensionMethods::SetOnClick2All(widgets, std::function<void(int)>([refs, workVoicePlayer, voiceFileNamesArray, isIgnoreTimeScale](int i) {
        // The handler keeps the holder pointers and not their files, so the holders must outlive
        // the buttons. A null holder makes the click do nothing, unlike the overload that reads
        // the files while wiring, where the text still jumps.
        const THolder* holder = voiceFileNamesArray.at(static_cast<size_t>(i));
        auto* text = refs.at(static_cast<size_t>(i)).Get();
        if (text && holder)
            CharTweenJumpExtensionMethods::PlayCharTweenJump(text, workVoicePlayer, static_cast<const IHasVoiceFileNames&>(*holder), std::nullopt,
                                                            isIgnoreTimeScale);
    }));
}

}  // namespace MyProject::CharTweenJumpButtonEventExtensionMethods
