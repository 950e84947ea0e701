#!/usr/bin/env python3
"""Damaged shipped content never leaves the app running behind a blank screen.

For each case the program runs headless from a folder of its own whose content is the build's, with one
shipped file cut in half. The run passes when the app shows its error dialog for a failure naming the
file (the log line "The error dialog shows: ...") or ends with a non-zero status and a message naming it.
A table of one work family is different: the works whose rows name it are left out and the others play, so
that run passes when it goes to its last frame with neither and its log names the file as left out.
An undamaged copy must run to its last frame with neither.
usage: damaged_content.py PROGRAM [--frames 600]
"""
import argparse
import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

# The folders the program reads beside itself.
FOLDERS = ["Resources", "GeneratedResources", "AssetBundles", "AssetPacks", "ThemeWorkData", "docs"]

# The file each case damages, under the program's folder, and what it stands for.
CASES = [
    ("Resources/Scenes/SplashScene.scene.json", "the first scene"),
    ("Resources/Scenes/TitleScene.scene.json", "the title scene"),
    ("Resources/UI/Title/RestEndPanel.template.json", "a template of the title"),
    ("Resources/UI/Dialog/ErrorDialog.template.json", "the error dialog itself"),
    ("Resources/UI/Dialog/YesNoDialog.template.json", "another dialog"),
    ("Resources/Text/text_table.json", "the text table"),
    ("Resources/Voice/voice_table.json", "the voice table"),
    ("Resources/Config/app_settings.json", "the settings record"),
    ("Resources/UI/Common/rounded_panel.png", "a picture the dialogs are drawn with"),
    ("GeneratedResources/title/sun.png", "a picture of the title"),
    ("GeneratedResources/title/sun.png.meta.json", "a picture's settings"),
    ("AssetBundles/Linux/asset_in_asset_bundle_data_list.json", "the list of what the bundles hold"),
]
# The same for files whose damage takes out only the works that need them.
LEFT_OUT = [
    ("Resources/Master/work_slide_puzzle_1.json", "a table of one work family"),
]


def mirror(source, target):
    # The folder's tree with a link per file, so one file can be replaced without copying the rest.
    for folder, _, names in os.walk(source):
        relative = pathlib.Path(folder).relative_to(source)
        (target / relative).mkdir(parents=True, exist_ok=True)
        for name in names:
            os.symlink(pathlib.Path(folder, name).resolve(), target / relative / name)


def app_folder(program, work, damaged):
    # The program finds its content beside its own file: a hard link (or a copy) of it in a folder of
    # links to the build's content.
    build = program.parent
    try:
        os.link(program, work / program.name)
    except OSError:
        shutil.copy2(program, work / program.name)
    top = damaged.split("/")[0] if damaged else None
    for name in FOLDERS:
        if not (build / name).exists():
            continue
        if name == top:
            mirror((build / name).resolve(), work / name)
        else:
            os.symlink((build / name).resolve(), work / name)
    if damaged:
        path = work / damaged
        data = path.read_bytes()
        path.unlink()
        path.write_bytes(data[: len(data) // 2])
    return work / program.name


def run(program, frames, damaged, left_out=False):
    with tempfile.TemporaryDirectory(prefix="damaged-content-") as folder:
        work = pathlib.Path(folder)
        app = app_folder(program, work, damaged)
        data = work / "data"
        data.mkdir()
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", MYPROJECT_DATA_DIR=str(data))
        try:
            proc = subprocess.run([str(app), "--headless", "--frames", str(frames), "--width", "320", "--height", "180"],
                                  env=env, capture_output=True, timeout=120)
        except subprocess.TimeoutExpired:
            return "did not end within 120 s"
        out = proc.stdout.decode(errors="replace") + proc.stderr.decode(errors="replace")
        lines = out.splitlines()
    shown = [line for line in lines if "The error dialog shows:" in line]
    stopped = [line for line in lines if line.startswith("myproject: ") and "running offscreen" not in line]
    if damaged is None or left_out:
        if proc.returncode != 0 or shown or stopped:
            return f"the {'undamaged' if damaged is None else 'damaged'} copy exited {proc.returncode}:\n{out}"
        if left_out and not any(damaged.split("/", 1)[1].removesuffix(".json") in line and "left out" in line for line in lines):
            return f"no line names {damaged} as left out:\n{out}"
        return None
    # The messages name the file by its resource path or its full path: both end with the part below the
    # content folder.
    name = damaged.split("/", 1)[1]
    if proc.returncode == 0 and any(name in line for line in shown):
        return None
    if proc.returncode != 0 and any(name in line for line in stopped):
        return None
    return f"neither the error dialog nor a stop named {name} (exit {proc.returncode}):\n{out}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", type=pathlib.Path)
    parser.add_argument("--frames", type=int, default=600)
    a = parser.parse_args()
    program = a.program.resolve()
    cases = [(None, "nothing damaged", False)] + [(path, what, False) for path, what in CASES] + [(path, what, True) for path, what in LEFT_OUT]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda case: run(program, a.frames, case[0], case[2]), cases))
    failed = 0
    for (damaged, what, _), fault in zip(cases, results):
        print(f"{'FAIL' if fault else 'ok  '} {what}: {damaged or '-'}")
        if fault:
            failed += 1
            print("     " + fault.replace("\n", "\n     "))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
