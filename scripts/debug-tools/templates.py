#!/usr/bin/env python3
"""Writes the developer overlays' templates under Resources/UI/DebugMenu/: the toast, the debug panel (with
its entry button), the debug text, the frame-rate profiler, each in its safe-area fitter, and the debug
menu that puts a panel, a toast and a hidden profiler on a canvas of its own over every screen.
Layouts in reference pixels (1920 x 1080). Written for this project; rerun after changing it."""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from work_rows import ROOT, ref, write_template  # noqa: E402

OUT = ROOT / "Resources/UI/DebugMenu"
# Deep faces under white labels, a dark translucent board: a developer's look, apart from the child's screens.
FACE = [0.15, 0.3, 0.55, 1]
CLOSE_FACE = [0.55, 0.16, 0.2, 1]
BOARD = [0.08, 0.09, 0.12, 0.82]
WHITE = [1, 1, 1, 1]
CAPTION = [0.75, 0.8, 0.88, 1]


def rect(anchor_min=(0, 0), anchor_max=(1, 1), position=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "m_anchorMin": list(anchor_min), "m_anchorMax": list(anchor_max),
            "m_anchoredPosition": list(position), "m_sizeDelta": list(size), "m_pivot": list(pivot)}


def stretch():
    return rect()


def j(base, sub):
    """A node path inside a template: sub under base, base "" being the template's root."""
    return f"{base}/{sub}" if base else sub


def image(colour, raycast=True, sprite="UI/Common/rounded_panel"):
    return {"type": "Image", "m_color": colour, "m_raycastTarget": raycast, "m_sprite": sprite, "m_type": 1}


def text(value, size, colour=WHITE, align="Center", wrap=False):
    return {"type": "Text", "m_text": value, "m_fontSize": size, "m_color": colour, "m_horizontalAlignment": align,
            "m_verticalAlignment": "Middle", "m_enableWordWrapping": wrap, "m_richText": False}


def button(name, path, label, face, at, size, anchor=(0, 1), pivot=(0, 1), extra=(), active=True, label_size=30):
    node = {"name": name, "components": [rect(anchor, anchor, at, size, pivot), image(face),
                                         {"type": "Button", "m_targetGraphic": ref(path, "Image")}, *extra],
            "children": [{"name": "Label", "components": [rect(size=(-16, -8)), text(label, label_size)]}]}
    if not active:
        node["active"] = False
    return node


# Closed, the panel is a small tab at the top edge, in the gap every screen leaves between its Back
# (and a work's Back) and what follows it to the right: over Back it took the screen's way out.
CLOSED_AT = (268, -4)
CLOSED_SIZE = (114, 40)


def panel(name, path):
    """The debug panel: closed, one button that opens it; open, a board with a close button over the
    column of entries. The entry template waits beside the column."""
    root = j(path, "SafeArea/Root")
    column_width = 440
    return {"name": name, "components": [
        stretch(), {"type": "CanvasGroup", "m_alpha": 1, "m_blocksRaycasts": True},
        {"type": "DebugPanel", "m_closeBaseUI": ref(f"{root}/Closed"), "m_openBaseUI": ref(f"{root}/Opened"),
         "m_closeButtonUI": ref(f"{root}/Opened/CloseButton", "Button"), "m_openButtonUI": ref(f"{root}/Closed/OpenButton", "Button"),
         "m_layoutUI": ref(f"{root}/Opened/Column"), "m_buttonUI": ref(f"{root}/Opened/EntrySource", "DebugPanelButton"),
         "m_canvasGroup": ref(path, "CanvasGroup"), "m_root": ref(root), "m_safePanelArea": ref(j(path, "SafeArea"))}],
        "children": [{"name": "SafeArea", "active": False, "components": [stretch(), {"type": "DebugPanelSafeArea", "m_rectTransform": ref(j(path, "SafeArea"), "RectTransform")}],
                      "children": [{"name": "Root", "components": [rect((0, 1), (0, 1), CLOSED_AT, (column_width + 40, 80), (0, 1)),
                                                                   {"type": "UIDebugPanel::Draggable", "m_rectTransform": ref(root, "RectTransform")}],
                                    "children": [
            {"name": "Closed", "components": [stretch()], "children": [
                button("OpenButton", f"{root}/Closed/OpenButton", "デバッグ", FACE, (0, 0), CLOSED_SIZE, label_size=22)]},
            {"name": "Opened", "active": False, "components": [stretch()], "children": [
                {"name": "Board", "components": [rect((0, 1), (0, 1), (0, 0), (column_width + 40, 700), (0, 1)), image(BOARD)]},
                button("CloseButton", f"{root}/Opened/CloseButton", "とじる ▲", CLOSE_FACE, (20, -16), (200, 64)),
                {"name": "Column", "components": [
                    rect((0, 1), (0, 1), (20, -96), (column_width, 640), (0, 1)),
                    {"type": "VerticalLayoutGroup", "m_spacing": 12, "m_childAlignment": "UpperLeft", "m_childForceExpandWidth": False,
                     "m_childForceExpandHeight": False, "m_childControlWidth": False, "m_childControlHeight": False}]},
                button("EntrySource", f"{root}/Opened/EntrySource", "", FACE, (20, -96), (column_width, 86), active=False,
                       extra=({"type": "DebugPanelButton", "m_buttonUI": ref(f"{root}/Opened/EntrySource", "Button"),
                               "m_textUI": ref(f"{root}/Opened/EntrySource/Label", "Text")},)),
            ]}]}]}]}


def debug_text(name, path):
    """The debug text: closed, one button; open, the text on a board that fits it, under a close button."""
    holder = j(path, "SafeArea/Holder")
    return {"name": name, "components": [
        stretch(), {"type": "CanvasGroup", "m_alpha": 1, "m_blocksRaycasts": True},
        {"type": "DebugText", "m_closeBaseUI": ref(f"{holder}/Closed"), "m_openBaseUI": ref(f"{holder}/Opened"),
         "m_closeButtonUI": ref(f"{holder}/Opened/CloseButton", "Button"), "m_openButtonUI": ref(f"{holder}/Closed/OpenButton", "Button"),
         "m_canvasGroup": ref(path, "CanvasGroup"), "m_safePanelArea": ref(j(path, "SafeArea")), "m_root": ref(f"{holder}/Opened/Root"),
         "m_textBaseUI": ref(f"{holder}/Opened/Root/Board", "RectTransform"), "m_textUI": ref(f"{holder}/Opened/Root/Board/Label", "Text"),
         "m_textRectUI": ref(f"{holder}/Opened/Root/Board/Label", "RectTransform"), "m_sizeOffset": [40, 28]}],
        "children": [{"name": "SafeArea", "active": False, "components": [stretch(), {"type": "DebugTextSafeArea", "m_rectTransform": ref(j(path, "SafeArea"), "RectTransform")}],
                      "children": [{"name": "Holder", "components": [rect((1, 1), (1, 1), (-24, -24), (260, 72), (1, 1)),
                                                                     {"type": "UIDebugText::Draggable", "m_rectTransform": ref(holder, "RectTransform")}],
                                    "children": [
            {"name": "Closed", "components": [stretch()], "children": [
                button("OpenButton", f"{holder}/Closed/OpenButton", "テキスト ▼", FACE, (0, 0), (260, 72), anchor=(1, 1), pivot=(1, 1))]},
            {"name": "Opened", "active": False, "components": [stretch()], "children": [
                button("CloseButton", f"{holder}/Opened/CloseButton", "とじる ▲", CLOSE_FACE, (0, 0), (200, 64), anchor=(1, 1), pivot=(1, 1)),
                {"name": "Root", "components": [rect((1, 1), (1, 1), (0, -80), (0, 0), (1, 1))], "children": [
                    {"name": "Board", "components": [rect((1, 1), (1, 1), (0, 0), (200, 60), (1, 1)), image(BOARD)], "children": [
                        {"name": "Label", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (0, 0), (0.5, 0.5)), text("", 28, align="Left"),
                                                         {"type": "ContentSizeFitter", "m_horizontalFit": "PreferredSize", "m_verticalFit": "PreferredSize"}]}]}]},
            ]}]}]}]}


def toast(name, path):
    """The toast: a message on a board sized to it, low on the screen, not in the way of taps."""
    inner = j(path, "SafeArea/Toast")
    return {"name": name, "components": [stretch(), {"type": "DebugToastComponent", "m_toast": ref(inner, "Toast")}],
            "children": [{"name": "SafeArea", "components": [stretch(), {"type": "SafeAreaFitter", "m_rectTransform": ref(j(path, "SafeArea"), "RectTransform")}],
                          "children": [{"name": "Toast", "components": [
                              rect((0.5, 0), (0.5, 0), (0, 120), (0, 0), (0.5, 0)), {"type": "CanvasGroup", "m_alpha": 0, "m_blocksRaycasts": False},
                              {"type": "Toast", "m_canvasGroup": ref(inner, "CanvasGroup"), "m_base": ref(f"{inner}/Board", "RectTransform"),
                               "m_text": ref(f"{inner}/Board/Label", "Text"), "m_paddingX": 72, "m_paddingY": 36, "m_duration": 2.0}],
                              "children": [{"name": "Board", "components": [rect((0.5, 0), (0.5, 0), (0, 0), (200, 80), (0.5, 0)), image(BOARD, raycast=False)],
                                            "children": [{"name": "Label", "components": [rect(), text("", 36)]}]}]}]}]}


# The heap's two figures stand where a managed runtime shows its heap, the process's two where an engine
# shows what it allocated and reserved; "GC" shows a dash (no collector).
PROFILER_ROWS = [("m_fpsTextUI", "Fps", "FPS"), ("m_gcTextUI", "Gc", "GC"), ("m_monoUsedTextUI", "HeapUsed", "ヒープ 使用 MB"),
                 ("m_monoTotalTextUI", "HeapSize", "ヒープ 全体 MB"), ("m_unityUsedTextUI", "Resident", "常駐 MB"),
                 ("m_unityTotalTextUI", "Reserved", "予約 MB")]


def profiler(name, path):
    """The profiler: six rows of a caption and a figure on a board in the lower left; drag it anywhere."""
    frame = j(path, "SafeArea/Frame")
    row_height = 44
    rows = []
    for i, (_field, row, caption) in enumerate(PROFILER_ROWS):
        rows.append({"name": row, "components": [rect((0, 1), (1, 1), (0, -20 - i * row_height), (0, row_height), (0.5, 1))], "children": [
            {"name": "Caption", "components": [rect((0, 0), (0.6, 1), (20, 0), (-20, 0), (0, 0.5)), text(caption, 28, CAPTION, "Left")]},
            {"name": "Value", "components": [rect((0.6, 0), (1, 1), (-20, 0), (-20, 0), (1, 0.5)), text("", 28, WHITE, "Right")]}]})
    labels = {field: ref(f"{frame}/{row}/Value", "Text") for field, row, _caption in PROFILER_ROWS}
    return {"name": name, "components": [stretch()],
            "children": [{"name": "SafeArea", "components": [stretch(), {"type": "SafeAreaFitter", "m_rectTransform": ref(j(path, "SafeArea"), "RectTransform")}],
                          "children": [{"name": "Frame", "components": [
                              rect((0, 0), (0, 0), (24, 24), (380, 40 + row_height * len(PROFILER_ROWS)), (0, 0)), image(BOARD),
                              {"type": "UISimpleProfiler", **labels},
                              {"type": "UISimpleProfiler::Draggable", "m_rectTransform": ref(frame, "RectTransform")}],
                              "children": rows}]}]}


# The menu's entry labels and the toasts that confirm them.
MENU_TEXTS = {
    "completeAll": "さくひんと テーマを\nぜんぶ クリア",
    "completedAll": "さくひんと テーマを ぜんぶ クリアしました",
    "noChild": "こどもが いません",
    "onlyOffline": "オンラインの あいだは クリア できません",
    "cardsEarned": "カード: ぜんぶ もっている",
    "cardsEarnedDone": "カードを ぜんぶ もっている ことに しました",
    "cardsNotEarned": "カード: ぜんぶ もっていない",
    "cardsNotEarnedDone": "カードを ぜんぶ もっていない ことに しました",
    "cardsReal": "カード: ほんとうの じょうたい",
    "cardsRealDone": "カードを ほんとうの じょうたいに もどしました",
    "nearlyComplete": "カード: あと ひとつ きりかえ",
    "nearlyCompleteOn": "あと ひとつで カードが もらえる ことに しました",
    "nearlyCompleteOff": "カードの すすみぐあいを もどしました",
    "profiler": "プロファイラ きりかえ",
    "profilerShown": "プロファイラを だしました",
    "profilerHidden": "プロファイラを しまいました",
}


def menu():
    profiler_node = profiler("UISimpleProfiler", "UISimpleProfiler")
    profiler_node["active"] = False
    return {"name": "DebugMenu", "components": [
        stretch(), {"type": "Canvas", "m_renderMode": "ScreenSpaceOverlay", "m_sortingOrder": 1000},
        {"type": "CanvasScaler", "m_uiScaleMode": "ScaleWithScreenSize", "m_referenceResolution": [1920, 1080], "m_screenMatchMode": "Expand"},
        {"type": "GraphicRaycaster"},
        {"type": "DebugMenu", "m_debugPanel": ref("DebugPanel", "DebugPanel"), "m_profiler": ref("UISimpleProfiler"), "m_texts": MENU_TEXTS}],
        "children": [profiler_node, panel("DebugPanel", "DebugPanel"), toast("DebugToast", "DebugToast")]}


def main():
    head = "// The developer {0}, written for this app by scripts/debug-tools/templates.py (reference 1920 x 1080).\n"
    write_template(OUT / "DebugToast.template.json", head.format("toast: a message on a board low on the screen"), toast("DebugToast", ""))
    write_template(OUT / "DebugPanel.template.json", head.format("debug panel: a column of entry buttons that opens and closes"), panel("DebugPanel", ""))
    write_template(OUT / "DebugText.template.json", head.format("debug text: a text on a board that fits it"), debug_text("DebugText", ""))
    write_template(OUT / "UISimpleProfiler.template.json", head.format("profiler: the frame rate, the collection count and four memory figures"),
                   profiler("UISimpleProfiler", ""))
    write_template(OUT / "DebugMenu.template.json", head.format("debug menu: a panel, a toast and a hidden profiler on a canvas over every screen"),
                   menu())


if __name__ == "__main__":
    main()
