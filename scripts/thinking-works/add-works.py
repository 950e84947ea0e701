#!/usr/bin/env python3
"""Writes the thinking puzzles: the road maps, the car-turn rows (patterns, tasks, road pictures), the
connected-map work's tasks and template,
the arrow-maze and picture-path maze tasks, the spot-the-change and appearing pictures' rows and tasks, and the works' missions, catalogue rows, menu folder and title voices
(the car-turn and picture works' rows through misc-rows.py, the mazes' through chie_maze_rows.py). Run again after
editing the lists below; rows of these works are replaced, everything else in the tables is kept. Then
run `master_content_build Resources` and `scripts/picture-maker/make-catalogue.py`.

    scripts/thinking-works/add-works.py
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "picture-maker"))
sys.dont_write_bytecode = True
import appearing_pictures  # noqa: E402
import spot_the_change  # noqa: E402
import chie_maze_rows  # noqa: E402
from chie_maze_rows import GRIDS, maze  # noqa: E402
from work_rows import Work, add_voices, header_title_voice, header_voice, MASTER, title, ROOT, save, script_module, task_ids, write_template, write_work_rows  # noqa: E402

ROADS_FOLDER = "thinking_roads"
ROADS_FOLDER_TITLE = "くるまと\nみち"
MAZES_FOLDER = "thinking_mazes"
MAZES_FOLDER_TITLE = "めいろで\nかんがえよう"
PICTURES_FOLDER = "thinking_pictures"
PICTURES_FOLDER_TITLE = "えを  よく\nみよう"
MAP_DIR = ROOT / "Resources/TextAsset/road_puzzle_map"

# Road maps: (columns, rows, start column, start row, moves). A move is one tile R(ight), L(eft),
# U(p) or D(own); the route never crosses itself. Small grids first: the missions draw from the first
# maps early on.
MAPS = [
    (4, 3, 0, 0, "RRDDR"),
    (4, 3, 0, 2, "RUURR"),
    (4, 3, 0, 1, "RRR"),
    (4, 3, 0, 0, "DDRRUUR"),
    (5, 3, 0, 0, "RDRDRR"),
    (5, 3, 0, 2, "URURRDDR"),
    (5, 3, 0, 1, "RURRDDRU"),
    (5, 4, 0, 0, "RRRRDDDL"),
    (5, 4, 0, 3, "UUURRDDRRUU"),
    (5, 4, 0, 1, "RDDRRUUUR"),
    (5, 4, 0, 0, "DRDRDRR"),
    (5, 4, 0, 2, "RUURDDDRRUU"),
]
# Missions 1-3 drive the first four maps, 4-6 the first seven, 7-10 all of them.
MISSION_MAP_COUNTS = [4, 4, 4, 7, 7, 7, 12, 12, 12, 12]

STEPS = {"R": (1, 0), "L": (-1, 0), "U": (0, -1), "D": (0, 1)}
# Road pieces by the two sides they join (x right, y down), as the map files store them.
PIECES = {frozenset({(-1, 0), (1, 0)}): 1, frozenset({(0, -1), (0, 1)}): 2, frozenset({(-1, 0), (0, -1)}): 3,
          frozenset({(-1, 0), (0, 1)}): 4, frozenset({(1, 0), (0, -1)}): 5, frozenset({(1, 0), (0, 1)}): 6}
START, GOAL = 7, 8

# (group, road colour, scenery emoji): four looks of the same maps.
ROAD_GROUPS = [(1, "#7d8590", "\U0001F333"), (2, "#a1785a", "\U0001F337"), (3, "#6f86a6", "\U0001F3E0"), (4, "#b39262", "\U0001F33B")]

SHIP_CAR_TURN = True
# (work id, pattern id, template, title, description, voice number (None: numbered by the library), level)
ROAD_WORKS = [
    Work("car_turn_1", "car_turn_1_1", None, "なんかい\nまがるかな",
     "くるまが  みぎや  ひだりに  なんかい  まがるか  かぞえよう", None, 3),
    Work("road_puzzle_1", "road_puzzle_1_1", None, "つながっている\nみち",
     "ふたつの  みちの  うち  ぜんぶ  つながっている  ほうを  えらぼう", None, 2),
    Work("road_puzzle_2", "road_puzzle_2_1", None, "みちを\nつなげよう",
     "たりない  みちを  ゆびで  うごかして  みちを  つなげよう", None, 3),
    Work("trace_road_1", "trace_road_1_1", None, "はたまで\nはしろう",
     "くるまを  ゆびで  うごかして  みちを  はしらせ  はたまで  つれていこう", None, 1),
]
# The road-puzzle works' header voices, pinned at the numbers their screens name.
ROAD_VOICES = {"work_header_2/221_work_header_2": "みちが  つながっているのは  どちらかな？",
               "work_header_2/222_work_header_2": "「?」に  はいる  パーツを  ゆびで  うごかして  みちを  すべて  つなげよう",
               "work_header_2/223_work_header_2": "くるまが  どうろを  はしるように  ゆびで  うごかして  はたに  つれていこう"}
# The piece work, by mission: (gaps, cards, maps from the start of MAPS a task draws from). Maps
# without as many middle road pieces as gaps are left out of that mission.
ROAD_GAP_MISSIONS = [(1, 2, 5), (1, 3, 5), (1, 4, 7), (2, 3, 7), (2, 4, 7), (2, 4, 12), (2, 5, 12), (3, 4, 12), (3, 5, 12), (3, 6, 12)]
ROAD_GAP_TEMPLATE = ROOT / "Resources/Work/RoadPuzzle2.template.json"
# The card template draws its picture larger than a tile: in a tray at this scale a card covers a gap
# of the map drawn at half size. The scale stands on the tray: the appearance tween brings each card to 1.
TRAY_SCALE = 0.64
# The connected-map work, by mission: how many of the maps a task draws from (five at least, so a
# mission asks none twice).
ROAD_PUZZLE_MISSION_MAPS = [5, 5, 5, 7, 7, 7, 12, 12, 12, 12]
ROAD_PUZZLE_TEMPLATE = ROOT / "Resources/Work/RoadPuzzle1.template.json"
# The trace-road work: its template (its tasks draw their maps as ROAD_PUZZLE_MISSION_MAPS says).
TRACE_ROAD_TEMPLATE = ROOT / "Resources/Work/TraceRoad1.template.json"
# The trace-road map's cell and the share of a tile (2.56 across) its road's edges take on each side:
# the tile's colliders stand there, so the car keeps to the road.
TRACE_SPACING = 1.8
TRACE_EDGE = 0.5
MAZE_WORKS = [
    Work("arrow_maze_1", "arrow_maze_1_1", "ArrowMaze1.template.json", "やじるし\nめいろ",
     "やじるしの  ほうこうに  すすんで  ゴールを  めざそう", None, 2),
    Work("apple_maze_1", "apple_maze_1_1", "AppleMaze1.template.json", "おなじ  えの\nめいろ",
     "いわれた  えを  なぞって  ゴールまで  すすもう", None, 2),
]
# Arrow-maze tasks by mission: the widths and heights a task draws from and the board's scale (the
# grid maze core's scale for that many rows, so the board fits under the header).
ARROW_MISSIONS = [([3], [2], 0.62), ([3, 4], [2], 0.62), ([4], [2], 0.62), ([3, 4], [3], 0.5), ([4, 5], [3], 0.5),
                  ([5], [3], 0.5), ([4, 5], [4], 0.4), ([5, 6], [4], 0.4), ([6], [4], 0.4), ([5, 6], [3, 4], 0.4)]
# Picture-path maze tasks by mission: the stored grid sizes (work_grid_maze_1_pattern) and the
# catalogue pictures of the road and of the other cells; pictures far apart first, look-alikes later.
PICTURE_WORKS = [
    Work("aha_1", "aha_1_1", None, "かわるのは\nどこかな",
     "えの  なかで  すこしずつ  かわる  ところを  みつけて  タッチしよう", None, 2),
    Work("appear_illustration_1", "appear_illustration_1_1", None, "でてくる\nえは  どれ",
     "すこしずつ  はっきりする  えを  みて  どちらの  えか  こたえよう", None, 2),
]
# The appearing picture's header: a title voice of this block, as 358 reads another work's title.
PICTURE_VOICES = header_title_voice(358)
# Appearing-picture tasks by mission: how many of the pairs (appearing_pictures.PAIRS, easy first) a task draws from.
APPEAR_MISSION_PAIRS = [5, 5, 5, 8, 8, 8, 12, 12, 12, 12]
# Spot-the-change tasks by mission: the scenes (spot_the_change.SCENES, from 1) a task draws from.
AHA_MISSIONS = [[1, 2, 3, 4, 5], [1, 2, 3, 4, 5], [2, 3, 4, 5, 6], [3, 4, 5, 6, 7], [4, 5, 6, 7, 8], [4, 5, 6, 7, 8], [1, 3, 4, 7, 8],
                [2, 4, 5, 7, 8], [1, 3, 6, 7, 8], list(range(1, 9))]
APPLE_SIZES = [[(3, 3)], [(3, 3)], [(3, 3), (4, 3)], [(4, 3)], [(4, 3), (4, 4)], [(4, 4)], [(4, 4), (5, 4)], [(5, 4)], [(5, 4), (5, 5)], [(5, 5)]]
APPLE_PAIRS_FAR = [("101", "103"), ("1", "57"), ("103", "104"), ("4", "21"), ("130", "71"), ("102", "3"), ("79", "172")]
APPLE_PAIRS_NEAR = [("101", "109"), ("102", "111"), ("1", "10"), ("105", "101"), ("2", "3"), ("107", "106"), ("34", "21")]


def route_of(columns, rows, x, y, moves):
    route = [(x, y)]
    for move in moves:
        dx, dy = STEPS[move]
        x, y = x + dx, y + dy
        if not (0 <= x < columns and 0 <= y < rows) or (x, y) in route:
            raise ValueError(f"map {columns}x{rows} {moves}: the route leaves the grid or crosses itself at {(x, y)}")
        route.append((x, y))
    return route


def map_json(columns, rows, x, y, moves):
    route = route_of(columns, rows, x, y, moves)
    pieces = {}
    for i, (cx, cy) in enumerate(route):
        sides = set()
        if i > 0:
            sides.add((route[i - 1][0] - cx, route[i - 1][1] - cy))
        if i + 1 < len(route):
            sides.add((route[i + 1][0] - cx, route[i + 1][1] - cy))
        if len(sides) == 1:
            # The ends run on straight, as if the road came from off the map.
            (sx, sy), = sides
            sides.add((-sx, -sy))
        pieces[(cx, cy)] = PIECES[frozenset(sides)]
    cells = []
    for index in range(columns * rows):
        at = (index % columns, index // columns)
        marker = START if at == route[0] else GOAL if at == route[-1] else 0
        cells.append({"a": index, "b": pieces.get(at, 0), "c": marker})
    return {"a": columns, "b": rows, "c": cells, "d": [cx + cy * columns for cx, cy in route]}


def turns(route, right):
    """Right or left turns as the driver sees them; rows grow downward."""
    count = 0
    for (px, py), (qx, qy), (rx, ry) in zip(route, route[1:], route[2:]):
        into, out = (qx - px, qy - py), (rx - qx, ry - qy)
        cross = into[0] * out[1] - into[1] * out[0]
        count += cross > 0 if right else cross < 0
    return count


def car_turn_rows():
    patterns = []
    for number, spec in enumerate(MAPS, start=1):
        route = route_of(*spec)
        for k, (reverse, right) in enumerate([(False, True), (False, False), (True, True), (True, False)]):
            if turns(route[::-1] if reverse else route, right) > 9:
                raise ValueError(f"map {number}: more turns than three buttons can offer")
            patterns.append({"a": (number - 1) * 4 + k + 1, "b": number, "c": reverse, "d": right})
    tasks = []
    for mission, maps in enumerate(MISSION_MAP_COUNTS, start=1):
        ids = [p["a"] for p in patterns if p["b"] <= maps]
        tasks += [{"a": task_id, "b": ids} for task_id in task_ids(mission)]
    return patterns, tasks


def road_sprite_rows():
    # NONE shows the bare ground; the corner picture joins left and top and is turned for the others.
    rows = []
    for group, _, _ in ROAD_GROUPS:
        for road, name, angle in [(0, "ground", 0), (1, f"road_straight_{group}", 0), (2, f"road_straight_{group}", 90),
                                  (3, f"road_corner_{group}", 0), (4, f"road_corner_{group}", 90), (5, f"road_corner_{group}", -90),
                                  (6, f"road_corner_{group}", 180), (7, f"decoration_{group}", 0)]:
            rows.append({"a": group, "b": road, "c": name, "d": angle})
    return rows


def road_puzzle_rows():
    """The connected-map tasks: maps 1 to n (map n is the template's n-th stage file), every look of the roads."""
    groups = [group for group, _, _ in ROAD_GROUPS]
    return [{"a": task_id, "b": list(range(1, maps + 1)), "c": 0, "d": 0, "e": groups}
            for mission, maps in enumerate(ROAD_PUZZLE_MISSION_MAPS, start=1) for task_id in task_ids(mission)]


def road_gap_rows():
    """The piece-work tasks: the maps with room for the mission's gaps, every look of the roads."""
    groups = [group for group, _, _ in ROAD_GROUPS]
    rows = []
    for mission, (gaps, cards, maps) in enumerate(ROAD_GAP_MISSIONS, start=1):
        fit = [n for n, spec in enumerate(MAPS[:maps], start=1) if len(route_of(*spec)) - 2 >= gaps]
        if len(fit) < 5:
            raise SystemExit(f"piece work mission {mission}: only {len(fit)} maps hold {gaps} gaps")
        rows += [{"a": task_id, "b": fit, "c": gaps, "d": cards, "e": groups} for task_id in task_ids(mission)]
    return rows


def road_tile_source(path):
    return {"name": "RoadSource", "active": False, "components": [
        {"type": "RoadPuzzleRoad", "m_spriteRenderer": {"node": f"{path}/RoadSource/Piece", "component": "SpriteRenderer"},
         "m_roadSpriteSetting": {"m_sprites": road_sprites()}}],
        "children": [{"name": "Ground", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/RoadPuzzle/ground", "m_sortingOrder": 1}]},
                     {"name": "Piece", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}]}]}


def road_car(path):
    return {"name": "Car", "components": [
        {"type": "RoadPuzzleCar", "m_spriteRenderer": {"node": f"{path}/Car/Body", "component": "SpriteRenderer"}, "m_distance": 0.001,
         "m_carSpriteSetting": {"m_datas": car_sprites()}},
        {"type": "RoadPuzzleTweenCar", "m_target": {"node": f"{path}/Car/Body"}, "m_moveEndValue": 0.05}],
        "children": [{"name": "Body", "scale": [0.85, 0.85, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}]}]}


def road_gap_template():
    """The map at the left (its tiles, the gaps' panels and the car), the piece cards in two columns at the right."""
    board = "Board"
    scale = 0.5
    files = [f"TextAsset/road_puzzle_map/{n:03d}" for n in range(1, len(MAPS) + 1)]
    return {"name": "RoadPuzzle2", "components": [
        {"type": "RoadPuzzle2Controller", "m_textAssetsSetting": {"m_settings": files},
         "m_roadSource": {"node": f"{board}/RoadSource", "component": "RoadPuzzleRoad"},
         "m_roadCard": {"node": "Tray/CardSource", "component": "DraggableSpriteCard"},
         "m_roadPanelSource": {"node": f"{board}/PanelSource", "component": "DropComponent"},
         "m_car": {"node": f"{board}/Car", "component": "RoadPuzzleCar"},
         "m_tweenCheckmark": {"node": f"{board}/Checkmark", "component": "TweenCheckmark"},
         "m_roadSpriteSetting": {"m_sprites": road_sprites()}, "m_roadLayoutSpacing": 2.56, "m_roadCardLayoutSpacing": [2.5, 2.5],
         "m_tweenCheckmarkOffset": [-0.4, 0.4]}],
        "children": [
            {"name": board, "position": [-2.6, -0.5, 0], "scale": [scale, scale, 1], "children": [
                road_tile_source(board), road_car(board),
                # The gap takes a drop near its middle only: a card laid on one gap must not reach the next.
                {"name": "PanelSource", "active": False, "components": [
                    {"type": "BoxCollider2D", "m_size": [1.2, 1.2]}, {"type": "DropComponent"},
                    {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [2.4, 2.4],
                     "m_color": [1.0, 0.86, 0.45, 1], "m_sortingOrder": 3}],
                 "children": [{"name": "Mark", "components": [
                     {"type": "TextMesh", "m_text": "?", "m_font": "NotoSansCJK-Bold", "m_fontSize": 9, "m_color": [0.2, 0.21, 0.24, 1],
                      "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle", "m_enableWordWrapping": False,
                      "m_rectSize": [2.0, 2.0], "m_sortingOrder": 4}]}]},
                {"name": "Checkmark", "active": False, "scale": [1.4, 1.4, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 20}, {"type": "TweenCheckmark"}]}]},
            {"name": "Tray", "position": [5.7, -0.5, 0], "scale": [TRAY_SCALE, TRAY_SCALE, 1], "children": [
                {"name": "Plate", "components": [{"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced",
                                                  "m_size": [5.6, 8.4], "m_color": [1.0, 0.98, 0.93, 1], "m_sortingOrder": 0}]},
                {"template": "Work/Common/Draggable/DraggableSpriteCard", "name": "CardSource", "active": False}]}]}


def road_sprites():
    return [f"Work/Common/RoadPuzzle/{name}" for name in ["ground"] + [f"{kind}_{group}" for group, _, _ in ROAD_GROUPS
                                                                        for kind in ("road_straight", "road_corner", "decoration")]]


def car_sprites():
    return [{f"m_{side}": f"Work/Common/RoadPuzzle/car_{colour}_{side}" for side in ("left", "right", "down", "up")}
            for colour in ("red", "blue", "pink", "orange")]


def road_puzzle_template():
    """Two maps side by side, each a map button with its tiles' hidden source, its car and its checkmark."""
    source = "Maps/MapSource"
    # The maps' scale stands on their parent: the appearance tween brings each map to scale 1.
    map_button = {"name": "MapSource", "active": False, "components": [
        {"type": "RoadPuzzle1MapButton", "m_roadSource": {"node": f"{source}/RoadSource", "component": "RoadPuzzleRoad"},
         "m_car": {"node": f"{source}/Car", "component": "RoadPuzzleCar"}, "m_buttonEvent": {"node": source, "component": "ButtonEvent"},
         "m_boxCollider2D": {"node": source, "component": "BoxCollider2D"},
         "m_tweenCheckmark": {"node": f"{source}/Checkmark", "component": "TweenCheckmark"}, "m_tweenCheckmarkOffset": [-0.4, 0.4]},
        {"type": "BoxCollider2D", "m_size": [1, 1]}, {"type": "ButtonEvent"},
        {"type": "TweenSpriteCorrect", "m_setting": {"MoveEndValue": 0.4, "MoveDuration": 0.2, "MoveLoops": 2}, "m_isIgnoreTimeScale": False}],
        "children": [
            {"name": "RoadSource", "active": False, "components": [
                {"type": "RoadPuzzleRoad", "m_spriteRenderer": {"node": f"{source}/RoadSource/Piece", "component": "SpriteRenderer"},
                 "m_roadSpriteSetting": {"m_sprites": road_sprites()}}],
             "children": [{"name": "Ground", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/RoadPuzzle/ground", "m_sortingOrder": 1}]},
                          {"name": "Piece", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}]}]},
            {"name": "Car", "components": [
                {"type": "RoadPuzzleCar", "m_spriteRenderer": {"node": f"{source}/Car/Body", "component": "SpriteRenderer"}, "m_distance": 0.001,
                 "m_carSpriteSetting": {"m_datas": car_sprites()}},
                {"type": "RoadPuzzleTweenCar", "m_target": {"node": f"{source}/Car/Body"}, "m_moveEndValue": 0.05}],
             "children": [{"name": "Body", "scale": [0.85, 0.85, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}]}]},
            {"name": "Checkmark", "active": False, "scale": [1.4, 1.4, 1], "components": [
                {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 20}, {"type": "TweenCheckmark"}]}]}
    files = [f"TextAsset/road_puzzle_map/{n:03d}" for n in range(1, len(MAPS) + 1)]
    return {"name": "RoadPuzzle1", "components": [
        {"type": "RoadPuzzle1Controller", "m_textAssetsSetting": {"m_settings": files},
         "m_mapButtonSource": {"node": source, "component": "RoadPuzzle1MapButton"}, "m_roadLayoutSpacing": 2.56, "m_mapLayoutSpacing": 15.4}],
        "children": [{"name": "Maps", "position": [0, -0.5, 0], "scale": [0.54, 0.54, 1], "children": [map_button]}]}


def trace_road_rows():
    """The trace-road tasks: maps 1 to n (map p the stage file named p in three digits), every look of the roads."""
    groups = [group for group, _, _ in ROAD_GROUPS]
    return [{"a": task_id, "b": list(range(1, maps + 1)), "c": groups}
            for mission, maps in enumerate(ROAD_PUZZLE_MISSION_MAPS, start=1) for task_id in task_ids(mission)]


def trace_road_colliders(road):
    """The boxes of one tile (tile units, 2.56 across): the whole tile for bare ground, else the four corners
    and every side the piece does not open."""
    if road == 0:
        return [{"type": "BoxCollider2D", "m_size": [2.56, 2.56], "m_usedByComposite": True}]
    half, edge = 1.28, TRACE_EDGE
    middle = half - edge / 2
    opens = {side for sides, piece in PIECES.items() if piece == road for side in sides}
    boxes = [([sx * middle, sy * middle], [edge, edge]) for sx in (-1, 1) for sy in (-1, 1)]
    for (dx, dy) in [(-1, 0), (1, 0), (0, -1), (0, 1)]:
        if (dx, dy) not in opens:
            # Rows grow downward in the map, upward on screen.
            boxes.append(([dx * middle, -dy * middle], [edge, 2.56] if dx else [2.56, edge]))
    return [{"type": "BoxCollider2D", "m_offset": offset, "m_size": size, "m_usedByComposite": True} for offset, size in boxes]


def trace_road_template():
    """The map at the left in its walls with the car and the flag, the colour buttons in a column at the right."""
    board = "Board"
    scale = TRACE_SPACING / 2.56
    road_sources = []
    for road in range(7):
        name = f"RoadSource{road}"
        road_sources.append({"name": name, "active": False, "scale": [scale, scale, 1], "components": [
            {"type": "RoadPuzzleRoad", "m_spriteRenderer": {"node": f"{board}/Roads/{name}/Piece", "component": "SpriteRenderer"},
             "m_roadSpriteSetting": {"m_sprites": road_sprites()}}] + trace_road_colliders(road),
            "children": [{"name": "Ground", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/RoadPuzzle/ground", "m_sortingOrder": 1}]},
                         {"name": "Piece", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 2}]}]})
    # The largest map is 5 x 4 cells; the top and bottom walls stand just past it.
    wall_y = 2 * TRACE_SPACING + 0.2

    def wall(name, y, size):
        return {"name": name, "position": [0, y, 0], "components": [{"type": "BoxCollider2D", "m_size": size}]}
    files = [f"TextAsset/road_puzzle_map/{n:03d}" for n in range(1, len(MAPS) + 1)]
    return {"name": "TraceRoad1", "components": [
        {"type": "TraceRoad1Controller", "m_root": {"node": board}, "m_textAssetsSetting": {"m_settings": files},
         "m_wallLeft": {"node": f"{board}/WallLeft", "component": "BoxCollider2D"},
         "m_wallRight": {"node": f"{board}/WallRight", "component": "BoxCollider2D"},
         "m_wallTop": {"node": f"{board}/WallTop", "component": "BoxCollider2D"},
         "m_wallBottom": {"node": f"{board}/WallBottom", "component": "BoxCollider2D"},
         "m_compositeCollider2D": {"node": f"{board}/Roads", "component": "CompositeCollider2D"},
         "m_roadSources": [{"node": f"{board}/Roads/RoadSource{road}", "component": "RoadPuzzleRoad"} for road in range(7)],
         "m_draggableCar": {"node": f"{board}/Car", "component": "TraceRoad1DraggableCar"},
         "m_car": {"node": f"{board}/Car", "component": "RoadPuzzleCar"},
         "m_tweenCheckmark": {"node": f"{board}/Checkmark", "component": "TweenCheckmark"},
         "m_flag": {"node": f"{board}/Flag"},
         "m_carButtonSource": {"node": "Buttons/ButtonSource", "component": "TraceRoad1CarButton"},
         "m_roadLayoutSpacing": TRACE_SPACING, "m_carButtonLayoutSpacing": 1.9, "m_tweenCheckmarkOffset": [-0.3, 0.3]}],
        "children": [
            {"name": board, "position": [-1.3, -0.5, 0], "children": [
                {"name": "Roads", "components": [{"type": "CompositeCollider2D"}], "children": road_sources},
                wall("WallLeft", 0, [0.4, 2 * wall_y]), wall("WallRight", 0, [0.4, 2 * wall_y]),
                wall("WallTop", wall_y, [5 * TRACE_SPACING, 0.4]), wall("WallBottom", -wall_y, [5 * TRACE_SPACING, 0.4]),
                {"name": "Flag", "components": [{"type": "SpriteRenderer", "m_sprite": "Work/Common/RoadPuzzle/goal_flag", "m_sortingOrder": 5}],
                 "scale": [0.55, 0.55, 1]},
                {"name": "Car", "components": [
                    {"type": "Rigidbody2D", "m_bodyType": "Dynamic", "m_gravityScale": 0, "m_constraints": 4},
                    # Without friction the car slides along a road edge it meets instead of sticking to it.
                    {"type": "CircleCollider2D", "m_radius": 0.36, "m_friction": 0},
                    {"type": "RoadPuzzleCar", "m_spriteRenderer": {"node": f"{board}/Car/Body/Picture", "component": "SpriteRenderer"}, "m_distance": 0.001,
                     "m_carSpriteSetting": {"m_datas": car_sprites()}},
                    {"type": "TraceRoad1DraggableCar", "m_spriteRenderer": {"node": f"{board}/Car/Body/Picture", "component": "SpriteRenderer"},
                     "m_rigidbody2D": {"node": f"{board}/Car", "component": "Rigidbody2D"}, "m_root": {"node": board}, "m_flag": {"node": f"{board}/Flag"},
                     "m_correctDistance": 0.6, "m_defaultSmoothTime": 0.08, "m_correctSmoothTime": 0.2}],
                 # The picture swells about its own scale of 1; the car's size stands on its parent.
                 "children": [{"name": "Body", "scale": [0.6, 0.6, 1], "children": [
                     {"name": "Picture", "components": [{"type": "SpriteRenderer", "m_sortingOrder": 10}]}]}]},
                {"name": "Checkmark", "active": False, "scale": [1.2, 1.2, 1], "components": [
                    {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 20}, {"type": "TweenCheckmark"}]}]},
            {"name": "Buttons", "position": [6.9, -0.5, 0], "children": [
                {"name": "ButtonSource", "active": False, "components": [
                    {"type": "TraceRoad1CarButton", "m_spriteRenderer": {"node": "Buttons/ButtonSource/Picture", "component": "SpriteRenderer"},
                     "m_button": {"node": "Buttons/ButtonSource", "component": "ButtonEvent"}, "m_carSpriteSetting": {"m_datas": car_sprites()}},
                    {"type": "BoxCollider2D", "m_size": [1.7, 1.7]}, {"type": "ButtonEvent"},
                    {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel", "m_drawMode": "Sliced", "m_size": [1.7, 1.7],
                     "m_color": [1.0, 0.98, 0.93, 1], "m_sortingOrder": 0}],
                 "children": [{"name": "Picture", "scale": [0.55, 0.55, 1], "components": [{"type": "SpriteRenderer", "m_sortingOrder": 1}]},
                              {"name": "Checkmark", "active": False, "position": [0.42, -0.42, 0], "scale": [0.45, 0.45, 1], "components": [
                                  {"type": "SpriteRenderer", "m_sprite": "Work/Common/Checkmark/checkmark", "m_sortingOrder": 3},
                                  {"type": "TweenCheckmark"}]}]}]}]}


def arrow_maze_rows():
    rows = []
    for mission, (columns, heights, scale) in enumerate(ARROW_MISSIONS, start=1):
        rows += [{"a": task_id, "b": columns, "c": heights, "d": scale} for task_id in task_ids(mission)]
    return rows


def apple_maze_rows():
    rows = []
    for mission, sizes in enumerate(APPLE_SIZES, start=1):
        pairs = APPLE_PAIRS_FAR if mission <= 5 else APPLE_PAIRS_NEAR
        for k, task_id in enumerate(task_ids(mission)):
            column, row = sizes[k % len(sizes)]
            road, other = pairs[(task_id - 1) % len(pairs)]
            rows.append({"a": task_id, "b": column, "c": row, "d": road, "e": other})
    return rows


def maze_rows():
    """The two mazes as kinds and rows of chie_mazes.json (chie_maze_rows.py). The arrow maze's core reads
    its own tables; the picture maze's title names the road's picture and speaks its voice."""
    arrow, apple = MAZE_WORKS
    return [maze(arrow, {}, title("<style=em>やじるし</style>の  <style=em>ほうこう</style>に  すすんで  ゴールを  めざそう", header_voice("やじるしの  ほうこうに  すすんで  ゴールを  めざそう"))),
            maze(apple, {"tasks": ("WorkAppleMaze1Master, the size and the road's and the other picture", "Master/work_apple_maze_1"),
                         "grids": GRIDS},
                 title("{picture|em}を  なぞって  <style=em>ゴール</style>まで  すすもう", "{picture}", header_voice("を  なぞって  ゴールまで  すすもう")), values=["picture"])]


def aha_rows():
    patterns = []
    for number in range(1, len(spot_the_change.SCENES) + 1):
        (x, y), (w, h), part = spot_the_change.change_box(number)
        first, second = (spot_the_change.path(number, k).rsplit("/", 1)[1] for k in (False, True))
        patterns.append({"a": number, "b": spot_the_change.DIRECTORY, "c": first, "d": spot_the_change.DIRECTORY, "e": second,
                         "f": round(x, 3), "g": round(y, 3), "h": round(w, 3), "i": round(h, 3), "j": part})
    tasks = [{"a": task_id, "b": scenes} for mission, scenes in enumerate(AHA_MISSIONS, start=1) for task_id in task_ids(mission)]
    return patterns, tasks


def appear_rows():
    patterns = [{"a": number, "b": appearing_pictures.DIRECTORY, "c": appearing_pictures.file_name(number, False),
                 "d": appearing_pictures.file_name(number, True)} for number in range(1, len(appearing_pictures.PAIRS) + 1)]
    tasks = [{"a": task_id, "b": list(range(1, count + 1))} for mission, count in enumerate(APPEAR_MISSION_PAIRS, start=1)
             for task_id in task_ids(mission)]
    return patterns, tasks


def write_maps():
    MAP_DIR.mkdir(parents=True, exist_ok=True)
    names = set()
    for number, spec in enumerate(MAPS, start=1):
        name = f"{number:03d}.json"
        names.add(name)
        with open(MAP_DIR / name, "w", encoding="utf-8") as f:
            json.dump(map_json(*spec), f, separators=(",", ":"))
            f.write("\n")
    for stale in MAP_DIR.glob("*.json"):
        if stale.name not in names:
            stale.unlink()


def write_car_turn_template_maps():
    """The template lists every map file, so a new map needs no hand edit of it."""
    path = ROOT / "Resources/Work/CarTurn1.template.json"
    text = path.read_text(encoding="utf-8")
    start = text.index('"m_settings": [') + len('"m_settings": [')
    end = text.index("]", start)
    files = ", ".join(f'"TextAsset/road_puzzle_map/{n:03d}"' for n in range(1, len(MAPS) + 1))
    path.write_text(text[:start] + files + text[end:], encoding="utf-8")


def main():
    write_maps()
    write_car_turn_template_maps()
    patterns, tasks = car_turn_rows()
    save(MASTER / "work_car_turn_1_pattern.json",
         {"source": "written for this project by scripts/thinking-works/add-works.py: one map driven forwards or backwards, counting right or left turns",
          "m_all": patterns})
    save(MASTER / "work_car_turn_1.json",
         {"source": "written for this project by scripts/thinking-works/add-works.py: the car-turn tasks, small maps in the first missions",
          "m_all": tasks})
    save(MASTER / "work_road_puzzle_sprite.json",
         {"source": "written for this project by scripts/thinking-works/add-works.py: four looks of the road tiles", "m_all": road_sprite_rows()})
    save(MASTER / "work_road_puzzle_1.json",
         {"source": "written for this project by scripts/thinking-works/add-works.py: the connected-map tasks, more maps mission by mission",
          "m_all": road_puzzle_rows()})
    save(MASTER / "work_road_puzzle_2.json",
         {"source": "written for this project by scripts/thinking-works/add-works.py: the piece-work tasks, more gaps and cards mission by mission",
          "m_all": road_gap_rows()})
    write_template(ROAD_GAP_TEMPLATE, "// The piece task in world units: the road map at the left with the gaps' panels and the car, the piece\n"
                   "// cards in two columns at the right. Written by scripts/thinking-works/add-works.py.\n", road_gap_template())
    write_template(ROAD_PUZZLE_TEMPLATE, "// The connected-map task in world units: two copies of one road map side by side, each a map button\n"
                   "// with its tiles copied from the hidden source, its car and its checkmark. Written by scripts/thinking-works/add-works.py.\n",
                   road_puzzle_template())
    save(MASTER / "work_trace_road_1.json",
         {"source": "written for this project by scripts/thinking-works/add-works.py: the trace-road tasks, more maps mission by mission",
          "m_all": trace_road_rows()})
    write_template(TRACE_ROAD_TEMPLATE, "// The trace-road task in world units: the road map in its walls with the car and the flag, the car's\n"
                   "// colour buttons in a column at the right. Written by scripts/thinking-works/add-works.py.\n", trace_road_template())
    save(MASTER / "work_arrow_maze_1.json",
         {"source": "written for this project by scripts/thinking-works/add-works.py: the arrow-maze tasks, larger grids mission by mission",
          "m_all": arrow_maze_rows()})
    save(MASTER / "work_apple_maze_1.json",
         {"source": "written for this project by scripts/thinking-works/add-works.py: the picture-path maze tasks, larger grids and closer pictures mission by mission",
          "m_all": apple_maze_rows()})
    aha_patterns, aha_tasks = aha_rows()
    save(MASTER / "work_spot_the_difference_illustration_1_pattern.json",
         {"source": "written for this project by scripts/thinking-works/add-works.py from scripts/picture-maker/spot_the_change.py: "
                    "each scene and the same scene with one thing more, where that thing lies and the part of the picture the hint names",
          "m_all": aha_patterns})
    save(MASTER / "work_aha_1.json",
         {"source": "written for this project by scripts/thinking-works/add-works.py: the spot-the-change tasks, the scenes each may show",
          "m_all": aha_tasks})
    appear_patterns, appear_tasks = appear_rows()
    save(MASTER / "work_appear_illustration_1_pattern.json",
         {"source": "written for this project by scripts/thinking-works/add-works.py from scripts/picture-maker/appearing_pictures.py: "
                    "two pictures of much the same outline per pattern",
          "m_all": appear_patterns})
    save(MASTER / "work_appear_illustration_1.json",
         {"source": "written for this project by scripts/thinking-works/add-works.py: the appearing-picture tasks, more pairs mission by mission",
          "m_all": appear_tasks})
    write_work_rows(PICTURE_WORKS, "かたち", PICTURES_FOLDER, PICTURES_FOLDER_TITLE, PICTURE_VOICES)
    chie_maze_rows.write()
    write_work_rows(chie_maze_rows.as_rows(MAZE_WORKS, maze_rows()), "かたち", MAZES_FOLDER, MAZES_FOLDER_TITLE)
    add_voices(ROAD_VOICES, replace=False)
    if SHIP_CAR_TURN:
        write_work_rows(ROAD_WORKS, "かたち", ROADS_FOLDER, ROADS_FOLDER_TITLE)
    # The car-turn and picture works' rows: the single thinking works' rows file.
    script_module(ROOT / "scripts/thinking-works/misc-rows.py").main()


if __name__ == "__main__":
    main()
