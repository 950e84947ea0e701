#!/usr/bin/env python3
"""The character-writing test: its question rows, catalogue and folder rows, its templates and its level row
(Resources/ComprehensionTest/Rows/character_write.json: one kind, one row with its title).

One level: each question shows a model character (hiragana, katakana, a first-grade kanji or a digit) to copy by hand.
A row names the characters easily written for it instead, which the recogniser weighs against the model;
every character of a row has recognition patterns and stroke data. The rows are checked when the level
loads them (CharacterWrite::CheckRows)."""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import paint_canvas  # noqa: E402
import work_rows  # noqa: E402
import comprehension_templates as ct  # noqa: E402
from work_rows import ref  # noqa: E402
from comprehension_templates import ICONS, label as ui_label  # noqa: E402

ROOT = work_rows.ROOT
MASTER = ROOT / "Resources/Master"
QUESTIONS = "comprehension_test_character_write_1"
HEAD = "// Written by scripts/comprehension-tests/character-write.py; edit the script, not this file.\n"

HIRAGANA, KATAKANA, KANJI, NUMBER = 1, 2, 3, 4
LEVEL = "character_write_1"


@dataclass(frozen=True)
class Question:
    model: str
    # The characters easily written for the model, weighed against it.
    confusables: str
    kind: int


# A question each, in order; no character twice.
QUESTION_ROWS = [
    Question("あ", "おめ", HIRAGANA),
    Question("ね", "れわ", HIRAGANA),
    Question("シ", "ツ", KATAKANA),
    Question("ぬ", "め", HIRAGANA),
    Question("木", "本", KANJI),
    Question("人", "入八", KANJI),
    Question("右", "石", KANJI),
    Question("6", "0", NUMBER),
]
# The model stands for "{word}", read by its own voice between the two halves (work title voices already shipped).
TITLE = {"text": "おてほんを  みながら  「{word}」を  <style=em>かいて</style>みよう",
         "voices": ["work_header/150_work_header.ogg", "{word}", "work_header/152_work_header.ogg"]}
CONTROLLER = "CharacterWriteController1"
CELL = "CharacterWriteResultCell1"
DIALOG = "CharacterWriteResultDialog1"
FOLDER = ("character_write", "もじを  かく\nテスト", "character_write_test.png")
ROWS_FILE = "character_write.json"
KIND = "character_write"


def questions():
    return [{"a": LEVEL, "b": task, "c": q.model, "d": q.confusables, "e": q.kind} for task, q in enumerate(QUESTION_ROWS, start=1)]


def level_kind():
    return {"kind": KIND, "comment": "a model character; copy it by hand on the canvas (the title reads the model as {word})",
            "template": f"ComprehensionTest/Controller/{CONTROLLER}", "cellClass": CELL, "cellTemplate": f"ComprehensionTest/ResultCell/{CELL}",
            "dialogClass": DIALOG, "title": {"values": ["word"]}}


def level_row():
    return {"id": LEVEL, "name": CONTROLLER, "cell": CELL, "questions": len(QUESTION_ROWS), "kind": KIND, "title": TITLE}


# --- templates ---------------------------------------------------------------------------------------------

INK = [0.22, 0.18, 0.27, 1]
DEEP = [0.13, 0.4, 0.7, 1]
FONT = "NotoSansCJK-Bold"


def controller():
    paint = "Canvas/Paint"
    return {"name": CONTROLLER,
            "components": [{"type": CONTROLLER, "m_paintDrawArea": ref(f"{paint}/Area", "PaintDrawArea"),
                            "m_paintCompleteButton": ref("Canvas/Complete", "PaintCompleteButton"),
                            "m_paintCharacterComponent": ref(paint, "PaintCharacterComponent"),
                            "m_paintWarningDialog": ref(paint, "PaintWarningDialog"), "m_paintManager": ref(paint, "PaintManager"),
                            "m_sampleText": ref("Model/Text", "TextMesh"), "m_masterTable": f"Master/{QUESTIONS}"}],
            "children": [
                {"name": "Model", "position": [-4.2, 0.0, 0], "children": [
                    {"name": "Board", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                                      "m_size": [5.6, 5.6], "m_color": [1, 1, 1, 0.9], "m_sortingOrder": 0}]},
                    {"name": "Text", "components": [{"type": "TextMesh", "m_text": "", "m_font": FONT, "m_fontSize": 30, "m_color": INK,
                                                     "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_rectSize": [5.0, 5.0],
                                                     "m_sortingOrder": 5},
                                                    {"type": "TweenSpriteCorrect"}]}]},
                {"name": "Canvas", "position": [3.2, 0.5, 0], "scale": [0.85, 0.85, 1], "children": [
                    paint_canvas.paint_node(paint),
                    {"name": "Complete", "position": [0, -4.35, 0],
                     "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_button", "m_drawMode": "Sliced", "m_size": [3.2, 1.2],
                                     "m_color": DEEP, "m_sortingOrder": 2},
                                    {"type": "BoxCollider2D", "m_size": [3.2, 1.2]}, {"type": "ButtonEvent"}, {"type": "PaintCompleteButton"}],
                     "children": [{"name": "Label", "components": [{"type": "TextMesh", "m_text": "できた", "m_font": FONT, "m_fontSize": 5,
                                                                   "m_color": [1, 1, 1, 1], "m_horizontalAlignment": "Center",
                                                                   "m_verticalAlignment": "Middle", "m_rectSize": [3.2, 1.2], "m_sortingOrder": 3}]}]}]},
                {"name": "Mark", "active": False, "position": [6.6, 3.2, 0], "scale": [1.2, 1.2, 1],
                 "components": [{"type": "SpriteRenderer", "m_sortingOrder": 30}, {"type": "ComprehensionTestAnswerResultIcon", "m_setting": ICONS}]},
                {"name": "Checkmark", "active": False, "position": [6.6, 1.8, 0], "scale": [0.5, 0.5, 1],
                 "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 31},
                                {"type": "TweenCheckmark"}]},
            ]}


def result_cell():
    return {"name": CELL,
            "components": [{"type": "RectTransform", "m_sizeDelta": [330, 220]},
                           {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_raycastTarget": True},
                           {"type": "ButtonEvent"},
                           {"type": CELL, "m_characterText": ref("Character", "Text"), "m_characterImage": ref("Drawing/Picture", "RawImage"),
                            "m_resultDialog": f"ComprehensionTest/ResultDialog/{DIALOG}"}],
            "children": [
                {"name": "Plate", "components": [{"type": "RectTransform", "m_anchoredPosition": [-120, 70], "m_sizeDelta": [64, 64]},
                                                 {"type": "Image", "m_sprite": "UI/Common/circle", "m_color": [0.8, 0.1, 0.1, 1], "m_raycastTarget": False},
                                                 {"type": "TaskNumberText", "m_base": ref("Plate", "Image"), "m_text": ref("Plate/Number")}],
                 "children": [{"name": "Number", "components": [{"type": "RectTransform", "m_sizeDelta": [64, 64]}, ui_label(38, color=[1, 1, 1, 1])]}]},
                {"name": "Mark", "components": [{"type": "RectTransform", "m_anchoredPosition": [120, 70], "m_sizeDelta": [80, 80]},
                                                {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False},
                                                {"type": "ComprehensionTestAnswerResultIcon", "m_setting": ICONS}]},
                {"name": "Character", "components": [{"type": "RectTransform", "m_anchoredPosition": [-75, -25], "m_sizeDelta": [130, 130]},
                                                     ui_label(96)]},
                {"name": "Drawing", "components": [{"type": "RectTransform", "m_anchoredPosition": [75, -25], "m_sizeDelta": [140, 140]},
                                                   {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_color": [0.96, 0.96, 0.92, 1],
                                                    "m_raycastTarget": False}],
                 "children": [{"name": "Picture", "components": [{"type": "RectTransform", "m_sizeDelta": [140, 140]},
                                                                 {"type": "RawImage", "m_raycastTarget": False}]}]},
            ]}


def button(name, label, x, y, color):
    return {"name": name, "components": [{"type": "RectTransform", "m_anchoredPosition": [x, y], "m_sizeDelta": [260, 96]},
                                         {"type": "Image", "m_sprite": "UI/Common/rounded_button", "m_type": 1, "m_color": color, "m_raycastTarget": True},
                                         {"type": "ButtonEvent"}],
            "children": [{"name": "Label", "components": [{"type": "RectTransform", "m_sizeDelta": [260, 96]}, ui_label(40, label, [1, 1, 1, 1])]}]}


def trace_field(path):
    return {"name": "Field", "active": False,
            "components": [{"type": "TraceComponent", "m_splineGroupRenderer": ref(f"{path}/Renderer", "SplineGroupRenderer"),
                            "m_traceLineTaskController": ref(f"{path}/Renderer/Events", "TraceLineTaskController")}],
            "children": [{"name": "Renderer", "scale": [0.9, 0.9, 1],
                          "components": [{"type": "SplineGroupRenderer",
                                          "rendererTemplates": ["Work/Common/TraceCharacterSampleCore/TraceGuideLine",
                                                                "Work/Common/TraceCharacterSampleCore/TraceInkLine"]},
                                         {"type": "SplineGroupTracer", "rendererTemplate": "Work/Common/TraceCharacterSampleCore/TraceInkLine",
                                          "cursorTemplate": "Work/Common/TraceCharacterSampleCore/TraceCursor",
                                          "eventListenerObjects": [ref(f"{path}/Renderer/Events")]}],
                          "children": [{"name": "Events", "components": [{"type": "TraceLineTaskController"}]}]}]}


def result_dialog():
    full = {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]}
    window = "Window"
    return {"name": DIALOG,
            "components": [full,
                           {"type": DIALOG, "m_dialogAnimation": ref("", "DialogAnimation"), "m_dialogFade": ref("Fade", "DialogFade"),
                            "m_closeButton": ref(f"{window}/CloseButton", "CloseButton"),
                            "m_strokeOrderImage": ref(f"{window}/StrokeOrder", "Image"),
                            "m_panels": [ref(f"{window}/Replay", "CharacterWriteReplayPanel"), ref(f"{window}/Trace", "CharacterWriteTracePanel")],
                            "m_changeButton": ref(f"{window}/Change", "ButtonEvent"), "m_retryButton": ref(f"{window}/Retry", "ButtonEvent")},
                           {"type": "DialogAnimation", "m_window": ref(window, "RectTransform"), "m_fade": ref("Fade", "RectTransform")}],
            "children": [
                {"name": "Fade", "components": [dict(full), {"type": "Image", "m_color": [0, 0, 0, 0.5], "m_raycastTarget": True},
                                                {"type": "ButtonEvent"}, {"type": "DialogFade"}]},
                {"name": window, "components": [{"type": "RectTransform", "m_sizeDelta": [1400, 860]},
                                                {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_raycastTarget": True}],
                 "children": [
                     {"name": "StrokeOrder", "components": [{"type": "RectTransform", "m_anchoredPosition": [-340, 40], "m_sizeDelta": [560, 560]},
                                                            {"type": "Image", "m_preserveAspect": True, "m_raycastTarget": False}]},
                     {"name": "Replay", "active": False,
                      "components": [{"type": "RectTransform", "m_anchoredPosition": [330, 40], "m_sizeDelta": [560, 560]},
                                     {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_color": [0.96, 0.96, 0.92, 1],
                                      "m_raycastTarget": False},
                                     {"type": "CharacterWriteReplayPanel", "m_uiLineRendererSource": ref(f"{window}/Replay/Lines/Line", "UILineRenderer"),
                                      "m_uiScale": 704, "m_duration": 0.05, "m_offset": [0.5, 0.5]}],
                      "children": [{"name": "Lines", "scale": [0.78, 0.78, 1], "components": [{"type": "RectTransform", "m_sizeDelta": [0, 0]}],
                                    "children": [{"name": "Line", "active": False,
                                                  "components": [{"type": "RectTransform", "m_sizeDelta": [0, 0]},
                                                                 {"type": "UILineRenderer", "m_color": INK, "m_lineThickness": 30, "m_raycastTarget": False}]}]}]},
                     {"name": "Trace", "active": False,
                      "components": [{"type": "RectTransform", "m_anchoredPosition": [330, 40], "m_sizeDelta": [560, 560]},
                                     {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1, "m_color": [0.96, 0.96, 0.92, 1],
                                      "m_raycastTarget": False},
                                     {"type": "CharacterWriteTracePanel", "m_traceComponentSource": ref(f"{window}/Trace/Stage/Field", "TraceComponent"),
                                      "m_view": ref(f"{window}/Trace/View", "RawImage"), "m_stageCamera": ref(f"{window}/Trace/Stage/Camera", "Camera"),
                                      "m_stage": ref(f"{window}/Trace/Stage"), "m_stagePosition": [-1000, 1000, 0], "m_textureSize": 512}],
                      "children": [{"name": "View", "components": [{"type": "RectTransform", "m_sizeDelta": [560, 560]},
                                                                   {"type": "RawImage", "m_raycastTarget": False}]},
                                   # World units, moved off the canvas by the panel: its camera draws the field into the view.
                                   {"name": "Stage", "active": False, "children": [
                                       {"name": "Camera", "position": [0, 0, -10],
                                        "components": [{"type": "Camera", "m_orthographic": True, "m_orthographicSize": 4.4, "m_near": 1, "m_far": 20,
                                                        "m_background": [0, 0, 0, 0], "m_clearFlags": "SolidColor", "m_depth": -10}]},
                                       trace_field(f"{window}/Trace/Stage/Field")]}]},
                     button("Change", "なぞる／みる", 200, -340, DEEP),
                     button("Retry", "もういちど", 480, -340, [0.7, 0.3, 0.05, 1]),
                     {"name": "CloseButton", "components": [{"type": "RectTransform", "m_anchoredPosition": [640, 370], "m_sizeDelta": [100, 100]},
                                                            {"type": "Image", "m_sprite": "UI/Common/circle", "m_color": [0.75, 0.2, 0.2, 1],
                                                             "m_raycastTarget": True},
                                                            {"type": "ButtonEvent"}, {"type": "CloseButton"}],
                      "children": [{"name": "Cross", "components": [{"type": "RectTransform", "m_sizeDelta": [100, 100]},
                                                                    ui_label(64, "×", [1, 1, 1, 1])]}]}]}]}


def main():
    work_rows.save(MASTER / f"{QUESTIONS}.json", {"source": "written for this project", "m_all": questions()})
    folder_id, folder_name, thumbnail = FOLDER
    folder_voice = work_rows.header_voice(work_rows.plain(folder_name), folder="comprehension_test_folder", ext="")
    level = {"a": LEVEL, "b": "", "c": 0, "d": len(QUESTION_ROWS), "e": "hiragana", "f": "moji", "g": CONTROLLER, "h": CELL, "i": 3, "k": True, "l": True}
    folder = {"a": folder_id, "b": folder_name, "c": 0, "d": thumbnail, "e": 1, "f": [LEVEL], "g": "moji",
              "h": folder_voice.split("/", 1)[1], "i": True}
    files = [(f"Controller/{CONTROLLER}", controller()), (f"ResultCell/{CELL}", result_cell()), (f"ResultDialog/{DIALOG}", result_dialog())]
    ct.write_family(HEAD, [level], [folder], files, [level_kind()], [level_row()], ROWS_FILE, "The character-writing level: its kind and its row.")

if __name__ == "__main__":
    main()
