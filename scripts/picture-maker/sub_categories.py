"""Picture groups ("なかま") of the common catalogue, written for this project.

(group id, name, kind, member picture ids). A picture may sit in several groups; the kind only
chooses the wrong groups: a group's wrong groups are the groups of the other kinds, so a picture of
a wrong group is never of the asked group as long as the lists of different kinds stay apart. The
category test's wrong groups (k) are the same, so a wrong caption never names a picture it stands under.
Pictures of one thing drawn twice (いぬ 1 and 42) are listed once, so a task never shows one thing twice.
"""

LIVING, FOOD, THING = "living", "food", "thing"

GROUPS = [
    (1, "どうぶつ", LIVING, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 24, 25, 26, 27, 28, 29, 30, 37, 38, 40, 41]),
    (2, "とり", LIVING, [19, 20, 21, 22, 23, 34, 35, 36]),
    (3, "むし", LIVING, [44, 45, 46, 47, 48, 49, 50, 53, 54, 55]),
    (4, "うみの いきもの", LIVING, [57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 72]),
    (5, "しょくぶつ", LIVING, [139, 141, 142, 143, 144, 145, 147, 148, 149, 151, 157, 158, 159, 160, 161, 231]),
    (6, "くだもの", FOOD, [101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116]),
    (7, "やさい", FOOD, [118, 119, 120, 121, 122, 123, 124, 125, 126, 128, 131, 132, 150]),
    (8, "おかし", FOOD, [76, 81, 82, 83, 84, 85, 88, 91, 96, 97, 99]),
    (9, "ごはん", FOOD, [73, 74, 75, 77, 78, 86, 87, 89, 90, 92, 93, 95, 98, 100]),
    (10, "のりもの", THING, [130, 134, 135, 136, 137, 138, 140, 146, 152, 153, 154, 155, 156, 162, 163, 164, 165, 167, 168, 170]),
    (11, "みに つける もの", THING, [171, 172, 175, 197, 198, 199, 200, 201, 205, 206, 207, 217]),
    (12, "あそぶ もの", THING, [183, 184, 185, 186, 187, 209, 210, 214]),
    (13, "いえの なかの もの", THING, [174, 180, 181, 188, 189, 190, 191, 192, 193, 203, 204, 208]),
    (14, "ぶんぼうぐ", THING, [177, 178, 179, 196, 229, 230, 215, 211]),
]


def voice_file(group_id, with_group):
    suffix = "_with_group" if with_group else ""
    return f"common_sprite_sub_category/{group_id:03d}_common_sprite_sub_category{suffix}.ogg"


def group_rows():
    rows = []
    for group_id, name, kind, _ in GROUPS:
        wrong = [other for other, _, other_kind, _ in GROUPS if other_kind != kind]
        lines = name.replace(" ", "\n", 1) if len(name) > 5 and " " in name else name
        tag = f"<color=red>{name}</color>"
        rows.append({
            "a": group_id, "b": name, "c": f"{name}の  なかま", "d": f"{tag}の  なかま",
            "e": lines, "f": f"{lines}の  なかま", "g": f"<color=red>{lines}</color>の  なかま",
            "h": voice_file(group_id, False), "i": voice_file(group_id, True),
            "j": wrong, "k": list(wrong),
        })
    return rows


def memberships():
    """Picture id (as text) -> its group ids, in group order."""
    out = {}
    for group_id, _, _, members in GROUPS:
        for picture in members:
            out.setdefault(str(picture), []).append(group_id)
    return out
