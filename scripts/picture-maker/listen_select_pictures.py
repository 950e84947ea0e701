"""The pictures of the listen-select works (scripts/listen-works/c.py): the answer button that stands
beside each listen button."""


def pictures():
    return [{"path": "Work/SentenceLevel5/ListenSelect/answer_button", "shape": "badge", "color": "#ff8a3d", "label": "これ",
             "width": 288, "height": 128}]
