# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program as a person gets it: the installer run silently under
Wine, the program started from its Start-menu entry on a real X server, and
its window set beside the Linux program's window after the same keys, a
walk printed on a printer of the prefix's own, and the walk saved opened
again as a double click opens it.
    window_test.py WINEPREFIX INSTALLER.exe LINUX_BUILD_DIR SCREENSHOT_DIR TEST_PRINTER.exe
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import time

from desktop import CAPTION, Desktop, Picture, Program, overlaps, wait_for

EXIT = (595, 410)
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanta"
# A saved walk's own suffix and the program's type for it.
WALK_SUFFIX = r"HKCR\.orvanta"
WALK_PROGID = "Orvanta.Walk"
TEXT_OPEN_WITH = r"HKCR\.txt\OpenWithProgids"
CLIENT = (632, 452)
# Pictures built into the window: (left, top, width, height).
PANEL = (235, 305, 316, 120)
LEGEND = (5, 305, 218, 120)
# The pictures each screen shows where no list covers them.
PICTURES = {
    "question": [("panel", PANEL), ("legend", LEGEND)],
    "recommendation": [],
    "catalogue": [("illustration", PANEL), ("legend", LEGEND)],
}
# The buttons each screen shows: caption, (left, top, width, height).
SIDE_BUTTONS = [("Инфо", (570, 310, 50, 20)), ("Сброс", (570, 370, 50, 20)), ("Выход", (570, 400, 50, 20))]
BUTTONS = {
    "question": [("Да", (240, 80, 50, 20)), ("Нет", (345, 80, 50, 20))] + SIDE_BUTTONS,
    "recommendation": [],  # the dropped-down list covers them
    "catalogue": SIDE_BUTTONS + [("Рис", (570, 340, 50, 20))],
}
# The first question's line, inside the frame around it.
QUESTION_LINE = (10, 3, 612, 30)
# The catalogue's description pane.
DESCRIPTION = (0, 110, 631, 186)
# The test printer's description, for Wine's PostScript driver.
PRINTER_PPD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "test-printer.ppd")
PRINTER = "Orvanta Test Printer"


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


def windows_path(path):
    """A Linux path as the programs under Wine see it, on drive Z:."""
    return "Z:" + path.replace("/", "\\")


class Window(Program):
    """The program's window started by any command, Wine's too, and found by
    its caption; driven as the test desktop drives the Linux program."""

    def __init__(self, desktop, command, cwd, env):
        self.desktop = desktop
        self.process = subprocess.Popen(command, cwd=cwd, env=env)
        # Wine takes its time to start a program.
        self.window = wait_for("the window captioned " + repr(CAPTION), self._find_window, timeout=60)
        time.sleep(1.5)

    def keys(self, *keys):
        self.desktop.run("xdotool", "windowactivate", "--sync", self.window)
        for key in keys:
            self.desktop.run("xdotool", "key", "--clearmodifiers", key)
            time.sleep(0.4)
        time.sleep(0.6)

    def shot(self, path):
        """The client area as the screen shows it, with a list dropped down over it."""
        x, y, width, height = self.geometry()
        self.desktop.run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage", path)
        print("screenshot:", path)
        return Picture(path)

    def exit_code(self, timeout=30):
        return super().exit_code(timeout)


# The same walk in both windows: the first question, a recommendation
# reached by keys alone (Tab to "Нет", Return twice; back to "Да", Return
# twice), then the catalogue's first entry chosen from its list.
STEPS = [
    ("question", []),
    ("recommendation", ["Tab", "Return", "Return", "shift+Tab", "Return", "Return"]),
    ("catalogue", ["Home", "Return"]),
]


def walk(window, shots, system):
    pictures = {}
    check(window.client_size() == CLIENT, f"{system}: client area {CLIENT[0]} x {CLIENT[1]}")
    for name, keys in STEPS:
        window.keys(*keys)
        pictures[name] = window.shot(os.path.join(shots, f"{system}-{name}.png"))
    return pictures


def compare(linux, windows):
    background = linux["question"].at(630, 300)
    for step in linux:
        a, b = linux[step], windows[step]
        # 16-pixel cells: finer than any control, coarser than the differences
        # between the two systems' text rendering and styles.
        cells_a, cells_b = a.cells(background), b.cells(background)
        same = len(cells_a & cells_b) / len(cells_a | cells_b)
        print(f"{step}: {len(cells_a)} cells hold something on Linux, {len(cells_b)} on Windows, "
              f"{same:.0%} of them the same")
        check(same >= 0.9, f"{step}: the same controls in the same places ({same:.0%} of the cells)")
        for name, box in PICTURES[step]:
            difference = a.mean_difference(b, box)
            check(difference < 4, f"{step}: the {name} picture in the same place ({difference:.1f} mean difference)")
        for caption, (left, top, width, height) in BUTTONS[step]:
            inside = (left + 3, top + 3, width - 6, height - 6)
            extents = [picture.ink_extent(inside, background) for picture in (a, b)]
            check(extents[1] is not None and all(abs(x - y) <= 2 for x, y in zip(*extents)),
                  f"{step}: the button {caption!r} and its caption in the same place {extents}")

    # The same font with the same metrics: the first question, centred,
    # spans the same pixels.
    extents = [pictures["question"].ink_extent(QUESTION_LINE, background) for pictures in (linux, windows)]
    print("the first question spans", extents[0], "on Linux and", extents[1], "on Windows")
    check(extents[1] is not None and all(abs(a - b) <= 2 for a, b in zip(*extents)),
          "the first question is as wide and in the same place")
    # The recommendation's 10 pt line starts at the same place. Its width is
    # shown, not compared: the font's 10 pt letters are wider on Windows
    # than the Linux window draws them.
    extents = [pictures["recommendation"].ink_extent(QUESTION_LINE, background) for pictures in (linux, windows)]
    print("the recommendation spans", extents[0], "on Linux and", extents[1], "on Windows")
    check(extents[1] is not None and abs(extents[0][0] - extents[1][0]) <= 2, "the recommendation starts in the same place")

    catalogue = windows["catalogue"]
    check(catalogue.ink(DESCRIPTION, background) > 0.01, "the chosen entry's description appears")
    question = windows["question"]
    check(catalogue.mean_difference(question, PANEL) > 3, "the chosen entry's picture appears in place of the blank panel")


def name_the_file(window, path, what):
    """Types a file's name into the Windows save dialog and waits for it."""
    # The name field has the focus with the proposed name, not selected;
    # a classic edit field knows no Ctrl+A.
    window.desktop.run("xdotool", "key", "End", "shift+Home")
    window.desktop.run("xdotool", "type", "--delay", "50", windows_path(path))
    time.sleep(0.5)
    window.desktop.run("xdotool", "key", "Return")
    wait_for(f"{what} saved to {path}", lambda: os.path.exists(path), timeout=20)


def beside_the_window(window, shots, folder, add_the_printer, printout):
    """The context menu, a step back, a walk saved as text and printed, on the
    Windows program at the catalogue screen that walk() left it on."""
    window.desktop.run("xdotool", "windowactivate", "--sync", window.window)
    window.desktop.run("xdotool", "mousemove", "--window", window.window, "300", "200", "click", "3")
    time.sleep(1.0)
    window.desktop.screenshot(os.path.join(shots, "windows-menu.png"))
    window.keys("Escape")
    # Back to the question before the last answer: «Да» and «Нет» again.
    window.keys("ctrl+z")
    back = window.shot(os.path.join(shots, "windows-step-back.png"))
    background = back.at(630, 300)
    for caption, (left, top, width, height) in BUTTONS["question"][:2]:
        check(back.ink_extent((left + 3, top + 3, width - 6, height - 6), background) is not None,
              f"step back: the button {caption!r} is shown again")

    saved = os.path.join(folder, "walk.txt")
    if os.path.exists(saved):
        os.remove(saved)
    window.keys("ctrl+s")
    # The first hand-in asks who hands it in, then where to save.
    time.sleep(3.0)
    window.desktop.screenshot(os.path.join(shots, "windows-student.png"))
    window.desktop.run("xdotool", "type", "--delay", "50", "Test Student")
    window.desktop.run("xdotool", "key", "Return")
    time.sleep(3.0)
    window.desktop.screenshot(os.path.join(shots, "windows-save-dialog.png"))
    name_the_file(window, saved, "the walk")
    with open(saved, encoding="utf-8") as text:
        walk = text.read()
    print(walk)
    check(walk.startswith("Ход решения\n") and "Ответ: Нет" in walk, "the walk is saved as UTF-8 text")
    check("\nУченик: Test Student\n" in walk, "the saved walk names the student")
    pdf_without_printer(window, shots, folder, answers(walk))
    add_the_printer()
    print_walk(window, shots, printout, answers(walk))

    # Ctrl+F opens the reference of standards in a window of its own.
    window.keys("ctrl+f")
    reference = wait_for("the reference window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Справочник стандартов"], env=window.desktop.env,
        capture_output=True, text=True).stdout.split(), timeout=30)
    window.desktop.screenshot(os.path.join(shots, "windows-reference.png"))
    check(bool(reference), "Ctrl+F opens the reference of standards")
    window.desktop.run("wmctrl", "-i", "-c", reference[0])
    time.sleep(1.0)
    window.desktop.run("xdotool", "windowactivate", "--sync", window.window)


def answers(text):
    return re.findall(r"Ответ: *(\w+)", text)


def managed_windows(desktop):
    """The windows the window manager shows, the latest opened last."""
    return [int(line.split()[0], 16) for line in desktop.run("wmctrl", "-l").splitlines()]


def printed(printout):
    """The printer's whole file, once Wine has written it to the end."""
    if not os.path.exists(printout):
        return None
    with open(printout, "rb") as file:
        data = file.read()
    return data if data.rstrip().endswith(b"%%EOF") else None


def pdf_without_printer(window, shots, folder, expected):
    """With no printer at all, Windows' print dialog would not open: Ctrl+P
    says so and offers a PDF instead, saved where the user names it."""
    saved = os.path.join(folder, "walk-without-printer.pdf")
    if os.path.exists(saved):
        os.remove(saved)
    before = managed_windows(window.desktop)
    window.keys("ctrl+p")
    opened = wait_for("the note that there is no printer", lambda: [
        found for found in managed_windows(window.desktop) if found not in before], timeout=30)
    time.sleep(1.0)
    window.desktop.screenshot(os.path.join(shots, "windows-no-printer.png"))
    window.desktop.run("xdotool", "windowactivate", "--sync", str(opened[-1]))
    # «Сохранить PDF…» is the default button; the file dialog follows.
    window.desktop.run("xdotool", "key", "Return")
    time.sleep(3.0)
    name_the_file(window, saved, "the PDF")
    text = subprocess.run(["pdftotext", "-enc", "UTF-8", saved, "-"], check=True, capture_output=True,
                          text=True).stdout
    check("Ход решения" in text and answers(text) == expected,
          "without a printer, Ctrl+P saves the walk as a PDF instead")


def print_walk(window, shots, printout, expected):
    """Ctrl+P opens the print dialog with the test printer chosen; Return
    prints the walk, whose text reads back from the printer's file."""
    if os.path.exists(printout):
        os.remove(printout)
    before = managed_windows(window.desktop)
    window.keys("ctrl+p")
    opened = wait_for("the print dialog", lambda: [found for found in managed_windows(window.desktop)
                                                    if found not in before], timeout=30)
    dialog = opened[-1]
    time.sleep(1.0)
    window.desktop.screenshot(os.path.join(shots, "windows-print-dialog.png"))
    window.desktop.run("xdotool", "windowactivate", "--sync", str(dialog))
    window.desktop.run("xdotool", "key", "Return")
    wait_for("the print dialog to close", lambda: dialog not in managed_windows(window.desktop), timeout=30)
    wait_for("the printout in " + printout, lambda: printed(printout), timeout=60)
    check(printed(printout).startswith(b"%!PS"), "Return in the print dialog prints the walk as PostScript")
    # Read back as a reader of the page would: the PostScript made a PDF,
    # and its text taken out.
    pdf = os.path.splitext(printout)[0] + ".pdf"
    subprocess.run(["ps2pdf", printout, pdf], check=True, timeout=60)
    text = subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], check=True, capture_output=True,
                          text=True).stdout
    print(text)
    check("Ход решения" in text, "the printout has the title «Ход решения»")
    check(answers(text) == expected, f"the printout has the answers of the saved walk in order {expected}")


def add_printer(env, helper, printout):
    """The prefix's own printer, the default one, prints into a file."""
    subprocess.run(["wine", helper, windows_path(PRINTER_PPD), printout], env=env, check=True, timeout=120)
    query = subprocess.run(["wine", "reg", "query", r"HKCU\Software\Microsoft\Windows NT\CurrentVersion\Windows",
                            "/v", "Device"], env=env, capture_output=True, text=True)
    check(query.returncode == 0 and PRINTER + "," in query.stdout, "the test printer is the default printer")


def trainer(window, shots, prefix):
    """The first training problem on the Windows program: a right answer, a
    miss, a step back and the end, whose score lands in the user's data
    folder of the Wine prefix."""
    window.keys("ctrl+t")
    found = wait_for("the trainer window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Тренажёр"], env=window.desktop.env,
        capture_output=True, text=True).stdout.split(), timeout=30)
    check(bool(found), "Ctrl+T opens the trainer")
    time.sleep(1.0)
    # Enter starts the first problem, which asks for its model first;
    # Alt+M goes on without it, and the keyboard goes back to «Да».
    window.desktop.run("xdotool", "key", "Return")
    time.sleep(1.5)
    window.desktop.screenshot(os.path.join(shots, "windows-trainer-model.png"))
    window.desktop.run("xdotool", "key", "alt+m")
    time.sleep(1.5)
    window.keys("space")
    window.keys("Tab", "space")
    window.desktop.screenshot(os.path.join(shots, "windows-trainer-miss.png"))
    window.keys("ctrl+z")
    window.keys("shift+Tab", "space")
    time.sleep(1.0)
    window.desktop.screenshot(os.path.join(shots, "windows-trainer-solved.png"))
    kept = wait_for("the trainer's results", lambda: glob.glob(
        os.path.join(prefix, "drive_c", "users", "*", "AppData", "Roaming", "**", "training.ini"), recursive=True),
        timeout=20)
    with open(kept[0], encoding="utf-8") as results:
        text = results.read()
    print(text)
    check("right=1" in text and "steps=2" in text, "the trainer keeps the score: 1 of 2 steps")
    # The trainer stays open: «Выход» ends the program all the same. The
    # catalogue's list, dropped down at the recommendation, is closed first,
    # since a click outside it would only close it.
    window.keys("Escape")


def model_window(window, shots):
    """«Модель задачи» on the Windows program: a line that cannot be read is
    shown in red, and the same line finished draws its model."""
    window.keys("ctrl+m")
    found = wait_for("the model window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Модель задачи"], env=window.desktop.env,
        capture_output=True, text=True).stdout.split(), timeout=30)
    check(bool(found), "Ctrl+M opens the model window")
    model = found[-1]
    time.sleep(1.0)

    def typed(*keys):
        window.desktop.run("xdotool", "windowactivate", "--sync", model)
        for key in keys:
            window.desktop.run("xdotool", "key", "--clearmodifiers", key)
            time.sleep(0.3)
        time.sleep(1.0)
        info = window.desktop.run("xwininfo", "-id", model)
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
        width, height = int(values["Width"]), int(values["Height"])
        path = os.path.join(shots, "windows-model-%d.png" % len(keys))
        window.desktop.run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage", path)
        return Picture(path)

    def red(picture):
        return sum(1 for y in range(0, picture.height, 2) for x in range(0, picture.width, 2)
                   if picture.at(x, y)[0] > 120 and max(picture.at(x, y)[1:]) < 60)

    empty = typed()
    wrong = typed("B", "2", "space", "asciitilde", "greater")
    check(red(wrong) > red(empty), "a model line that cannot be read is said in red")
    right = typed("space", "B", "1")
    check(red(right) == red(empty), "the line read, the red message is gone")
    drawn = right.mean_difference(empty, (0, 0, right.width, right.height))
    check(drawn > 0.5, "the model read is drawn (mean difference %.2f)" % drawn)
    window.desktop.run("wmctrl", "-i", "-c", model)
    time.sleep(1.0)


def registry(env, key, value=None):
    """A value of the prefix's registry (the key's default one unless named),
    or None when there is none."""
    query = subprocess.run(["wine", "reg", "query", key] + (["/v", value] if value else ["/ve"]), env=env,
                           capture_output=True, text=True)
    if query.returncode != 0:
        return None
    # "    (Default)    REG_SZ    Orvanta.Walk": the name may hold blanks in
    # the prefix's language, the fields are four blanks apart.
    for line in query.stdout.splitlines():
        value = re.match(r"^\s+.*?\s{4}REG_[A-Z_]+(?:\s{4}(.*))?$", line)
        if value:
            return value[1] or ""
    return None


def opened_by_double_click(desktop, env, shots, saved):
    """A walk saved as .orvanta opens as a double click in Explorer opens it:
    through the suffix's type and its command, with the program started in
    the walk's folder, away from its content."""
    check(registry(env, WALK_SUFFIX) == WALK_PROGID, f".orvanta files are of the type {WALK_PROGID}")
    command = registry(env, rf"HKCR\{WALK_PROGID}\shell\open\command")
    print("the command that opens a saved walk:", command)
    check(command is not None and command.endswith(r'\orvanta.exe" "%1"'), "a saved walk opens with orvanta.exe")
    check(registry(env, TEXT_OPEN_WITH, WALK_PROGID) is not None,
          "«Открыть с помощью» of a .txt offers Орванта")
    # A name with a blank: the command's quotes must keep it whole.
    document = os.path.join(shots, "Test Student.orvanta")
    shutil.copyfile(saved, document)
    # `start` opens a document as Explorer does, by its association; the
    # program runs in the folder `start` was run in, the walk's.
    window = Window(desktop, ["wine", "start", "/wait", "/unix", document], shots, env)
    try:
        handed = wait_for("the walk window «Ход решения — Test Student»", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Ход решения — Test Student$"], env=desktop.env,
            capture_output=True, text=True).stdout.split(), timeout=60)
        time.sleep(1.0)
        desktop.screenshot(os.path.join(shots, "windows-double-click.png"))
        check(bool(handed), "a double click on a saved walk opens it in a walk window of its own")
        # Its content found all the same: the catalogue's first entry shows
        # its description.
        pictures = walk(window, shots, "windows-double-click")
        background = pictures["question"].at(630, 300)
        check(pictures["catalogue"].ink(DESCRIPTION, background) > 0.01,
              "started by a double click, the program finds its content")
        window.click(*EXIT)
        check(window.exit_code() == 0, "started by a double click: Exit ends the program with code 0")
    finally:
        window.kill()


def class_report(env, folder, shots):
    """`orvanta.exe --class-report` over a small folder, no window: the CSV a
    Russian spreadsheet opens and the PDF, with a file it cannot read."""
    students = os.path.join(shots, "класс")
    os.makedirs(students, exist_ok=True)
    with open(os.path.join(students, "мария.txt"), "w", encoding="utf-8", newline="\r\n") as results:
        results.write("Результаты тренажёра\nФормат: 1\nУченик: Сидорова Мария, гр. 2\nДата: 18 декабря 2026, 09:00\n"
                      "Версия: Орванта 1.0.4\n\nЗадача: Чайник, который выключается сам\n   Файл: 01.txt\n"
                      "   Шаги: 1 из 2\n")
    with open(os.path.join(students, "обрезан.txt"), "w", encoding="utf-8") as cut:
        cut.write("Ход решения\nФормат: 2\nУченик: Кто-то\n")
    pdf = os.path.join(shots, "класс.pdf")
    run = subprocess.run(["wine", os.path.join(folder, "orvanta.exe"), "--class-report", windows_path(students),
                          "--pdf", windows_path(pdf)], cwd=folder, env=env, capture_output=True, timeout=300)
    check(run.returncode == 0, "--class-report ends with code 0 (%d)" % run.returncode)
    with open(os.path.join(students, "class-report.csv"), "rb") as csv:
        table = csv.read()
    check(table.startswith(b"\xef\xbb\xbf"), "the class table is UTF-8 with a byte-order mark")
    text = table[3:].decode("utf-8")
    check('"Сидорова Мария, гр. 2";"Чайник, который выключается сам"' in text, "the trainer's row in the CSV")
    check('"1 из 2 шагов"' in text, "the trainer's score in the CSV")
    check('"Прочитан 1 файл из 2"' in text, "the files read are counted")
    check('"Не прочитан: обрезан.txt";"В файле нет строки «Дата:»' in text, "the file cut short, with its reason")
    printed = subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], check=True, capture_output=True,
                             text=True).stdout
    check("Сидорова Мария" in printed and "обрезан.txt" in printed, "the class table's PDF reads back")
def side_by_side(window, shots):
    """The walk window and the reference open beside the designed window,
    the trainer still open, and none of them covers it."""
    desktop = window.desktop
    window.keys("ctrl+h")
    walk = wait_for("the walk window", lambda: desktop.find_windows("^Ход решения"), timeout=30)
    desktop.run("xdotool", "windowactivate", "--sync", walk[-1])
    desktop.run("xdotool", "key", "--clearmodifiers", "ctrl+f")
    wait_for("the reference window", lambda: desktop.find_windows("^Справочник стандартов"), timeout=30)
    time.sleep(1.5)
    desktop.screenshot(os.path.join(shots, "windows-side-by-side.png"))
    check(window.client_size() == CLIENT, f"beside the others the client area stays {CLIENT[0]} x {CLIENT[1]}")
    main = desktop.frame(int(window.window))
    beside = []
    for title in ("^Ход решения", "^Справочник стандартов", "^Тренажёр"):
        beside += [(title, desktop.frame(int(found))) for found in desktop.find_windows(title)]
    check(len(beside) >= 2, f"two windows beside the designed one {beside}")
    for title, frame in beside:
        check(frame is not None and not overlaps(frame, main),
              f"{title[1:]} at {frame} does not cover the designed window at {main}")
    for title in ("^Ход решения", "^Справочник стандартов"):
        for found in desktop.find_windows(title):
            desktop.run("wmctrl", "-i", "-c", found)
    time.sleep(1.0)


def window_picture(desktop, window, path):
    """What the screen shows of a window, by its X id."""
    info = desktop.run("xwininfo", "-id", str(window))
    values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    box = (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]), int(values["Width"]),
           int(values["Height"]))
    return desktop.grab(path, box)


def scaled(window, shots):
    """«Масштаб» on the Windows program: Ctrl+= twice draws the designed
    window at 150 %, the trainer beside it moved out of its way; Ctrl+0
    draws it as designed again."""
    desktop = window.desktop
    larger = (CLIENT[0] * 3 // 2, CLIENT[1] * 3 // 2)
    window.keys("ctrl+equal", "ctrl+equal")
    wait_for(f"the client area {larger}", lambda: window.client_size() == larger, timeout=15)
    time.sleep(1.5)
    desktop.screenshot(os.path.join(shots, "windows-scale-150.png"))
    check(window.client_size() == larger, f"Ctrl+= twice: the client area is {larger[0]} x {larger[1]}")
    main = desktop.frame(int(window.window))
    trainers = [desktop.frame(int(found)) for found in desktop.find_windows("^Тренажёр")]
    check(len(trainers) == 1, "the trainer is still open beside the designed window")
    check(trainers[0] is not None and not overlaps(trainers[0], main),
          f"at 150 % the trainer at {trainers[0]} does not cover the designed window at {main}")
    window.keys("ctrl+0")
    wait_for(f"the client area {CLIENT}", lambda: window.client_size() == CLIENT, timeout=15)
    check(True, f"Ctrl+0: the client area is {CLIENT[0]} x {CLIENT[1]} again")


def shown_windows(desktop):
    """The windows on the screen, menus too: a menu is a window of the
    screen's own, which no window manager lists and which has no name."""
    shown = set()
    for window in re.findall(r"^\s+(0x[0-9a-fA-F]+) ", desktop.run("xwininfo", "-root", "-children"), re.MULTILINE):
        info = subprocess.run(["xwininfo", "-id", window], env=desktop.env, capture_output=True, text=True).stdout
        if "Map State: IsViewable" in info:
            shown.add(window)
    return shown


def course_books(window, shots, folder):
    """«Материалы курса»: the books are installed in the content folder, and
    the context menu's submenu lists them, three entries."""
    for book in ("rabochaya-tetrad.pdf", "posobie-prepodavatelya.pdf", "kartochki-standartov.pdf"):
        check(os.path.getsize(os.path.join(folder, "KURS", book)) > 10000, "installed: KURS/" + book)
    desktop = window.desktop
    before = shown_windows(desktop)
    window.keys("shift+F10")
    menus = wait_for("the context menu", lambda: shown_windows(desktop) - before)
    menu = window_picture(desktop, sorted(menus)[-1], os.path.join(shots, "windows-context-menu.png"))
    shown = shown_windows(desktop)
    # The last entry is «Масштаб»; «Материалы курса» is the one above it.
    window.desktop.run("xdotool", "key", "Up", "Up", "Right")
    books = wait_for("the course books' submenu", lambda: shown_windows(desktop) - shown)
    time.sleep(1.0)
    desktop.screenshot(os.path.join(shots, "windows-course-books.png"))
    submenu = window_picture(desktop, sorted(books)[-1], os.path.join(shots, "windows-course-books-menu.png"))
    background = submenu.at(2, submenu.height // 2)
    # Three entries against the menu's twelve and a separator; «Масштаб»
    # has six.
    check(3 * submenu.height < menu.height and submenu.ink((0, 0, submenu.width, submenu.height), background) > 0.01,
          f"the submenu of the books, {submenu.width} x {submenu.height}, holds three entries "
          f"(the menu is {menu.width} x {menu.height})")
    desktop.run("xdotool", "key", "Escape", "Escape")
    time.sleep(1.0)


def quiz(window, shots):
    """One answer in the trainer's tab «Какой это стандарт?»: the tab by
    keyboard, a number typed, Enter, and the verdict shown on the page."""
    desktop = window.desktop
    trainer = desktop.find_windows("^Тренажёр")[-1]
    desktop.run("xdotool", "windowactivate", "--sync", trainer)
    for key in ("ctrl+Tab", "ctrl+Tab"):
        desktop.run("xdotool", "key", "--clearmodifiers", key)
        time.sleep(1.0)
    time.sleep(1.0)
    asked = window_picture(desktop, trainer, os.path.join(shots, "windows-quiz-asked.png"))
    for key in ("1", "period", "1", "period", "1"):
        desktop.run("xdotool", "key", "--clearmodifiers", key)
        time.sleep(0.3)
    time.sleep(1.0)
    typed = window_picture(desktop, trainer, os.path.join(shots, "windows-quiz-typed.png"))
    desktop.run("xdotool", "key", "Return")
    time.sleep(1.5)
    answered = window_picture(desktop, trainer, os.path.join(shots, "windows-quiz-answered.png"))
    whole = (0, 0, asked.width, asked.height)
    check(typed.changed(asked, whole) > 0.01, "the number typed narrows the list of standards")
    # The example's page gets the verdict and the score below the example.
    check(answered.changed(typed, whole) > 0.01, "Enter answers: the verdict is shown")


def install(desktop, env, installer, prefix):
    started = time.monotonic()
    subprocess.run(["wine", installer, "/S"], env=env, check=True, timeout=300)
    # The silent installer hands over to a copy of itself; it is done when
    # Wine's server has no program left.
    subprocess.run(["wineserver", "-w"], env=env, check=True, timeout=300)
    print(f"installed in {time.monotonic() - started:.1f} s")
    folder = os.path.join(prefix, "drive_c", "Program Files", "Orvanta")
    for name in ("orvanta.exe", "uninstall.exe", "ms_sans_serif.ttf", "platforms/qwindows.dll",
                 "STANDART/введение.txt", "risunok/0_0_0_0.jpg"):
        check(os.path.isfile(os.path.join(folder, name)), "installed: " + name)
    entry = os.path.join(prefix, "drive_c", "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                         "Орванта.lnk")
    check(os.path.isfile(entry), "a Start-menu entry")
    check(registered(env), "an entry in the list of installed programs")
    return folder, entry


def registered(env):
    query = subprocess.run(["wine", "reg", "query", UNINSTALL_KEY, "/v", "DisplayVersion"], env=env,
                           capture_output=True, text=True)
    return query.returncode == 0 and os.environ["ORVANTA_PRODUCT_VERSION"] in query.stdout


def uninstall(env, folder, prefix):
    subprocess.run(["wine", os.path.join(folder, "uninstall.exe"), "/S"], env=env, check=True, timeout=300)
    subprocess.run(["wineserver", "-w"], env=env, check=True, timeout=300)
    left = [os.path.join(path, name) for path, dirs, files in os.walk(folder) for name in dirs + files]
    check(not os.path.exists(folder), "the uninstaller removes everything it put " + repr(left[:5]))
    entry = os.path.join(prefix, "drive_c", "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                         "Орванта.lnk")
    check(not os.path.exists(entry), "the uninstaller removes the Start-menu entry")
    check(not registered(env), "the uninstaller removes its entry from the list of installed programs")
    check(registry(env, WALK_SUFFIX) is None and registry(env, rf"HKCR\{WALK_PROGID}") is None
          and registry(env, TEXT_OPEN_WITH, WALK_PROGID) is None,
          "the uninstaller removes the saved walk's association")


def main():
    prefix, installer, linux_build, shots, printer_helper = sys.argv[1:6]
    os.makedirs(shots, exist_ok=True)
    desktop = Desktop()
    try:
        # Wine takes the printers CUPS knows into the prefix, the default one
        # too: here it knows no CUPS, so nothing prints on a real printer.
        # The trainer's problems in the files' order: its steps walk the first.
        wine_env = dict(desktop.env, WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                        CUPS_SERVER=os.path.join(prefix, "no-cups"), ORVANTA_TRAINER_ORDER="files")
        folder, entry = install(desktop, wine_env, installer, prefix)
        class_report(wine_env, folder, shots)
        printout = os.path.join(shots, "windows-printout.ps")

        linux = Window(desktop, [os.path.join(linux_build, "src", "orvanta")],
                       os.path.join(linux_build, "share", "orvanta"), desktop.env)
        try:
            linux_pictures = walk(linux, shots, "linux")
            linux.click(*EXIT)
            check(linux.exit_code() == 0, "Linux: Exit ends the program with code 0")
        finally:
            linux.kill()

        # Started as the Start-menu entry starts it: in the folder it names.
        windows = Window(desktop, ["wine", "start", "/wait", "/unix", entry], os.path.expanduser("~"), wine_env)
        try:
            desktop.screenshot(os.path.join(shots, "windows-desktop.png"))
            windows_pictures = walk(windows, shots, "windows")
            beside_the_window(windows, shots, shots, lambda: add_printer(wine_env, printer_helper, printout),
                              printout)
            trainer(windows, shots, prefix)
            model_window(windows, shots)
            side_by_side(windows, shots)
            scaled(windows, shots)
            course_books(windows, shots, folder)
            quiz(windows, shots)
            windows.click(*EXIT)
            check(windows.exit_code() == 0, "Windows: Exit ends the program with code 0")
        finally:
            windows.kill()
        opened_by_double_click(desktop, wine_env, shots, os.path.join(shots, "walk.txt"))
        compare(linux_pictures, windows_pictures)
        uninstall(wine_env, folder, prefix)
    finally:
        desktop.close()
    print("Windows window: all checks passed")


if __name__ == "__main__":
    main()
