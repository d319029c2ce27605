# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program in a real X server, used as a person would use it."""

import os
import subprocess
import sys
import time

from desktop import Desktop, Program, overlaps, temporary_directory, wait_for

YES, NO = (265, 90), (370, 90)
INFO, PICTURES, RESET, EXIT = (595, 320), (595, 350), (595, 380), (595, 410)
FIRST_QUESTION = "Относится ли задача к задачам на измерение?"
KETTLE_CONDITION = ("Электрический чайник должен отключаться, как только вода закипит: иначе она выкипит, а "
                    "нагреватель перегреется. Можно поставить в воду датчик температуры и электронный регулятор, "
                    "но чайник должен быть простым и дешевым. Требуется следить за водой, чтобы в момент закипания "
                    "выключить нагреватель.")
# The designed window's controls at the first question, in its client area:
# (left, top, width, height).
DESIGNED_CONTROLS = [
    ("the question", (0, 0, 631, 66)),
    ("«Да»", (240, 80, 50, 20)),
    ("«Нет»", (345, 80, 50, 20)),
    ("the legend", (5, 305, 218, 120)),
    ("the picture panel", (235, 305, 316, 120)),
    ("«Инфо»", (570, 310, 50, 20)),
    ("«Сброс»", (570, 370, 50, 20)),
    ("«Выход»", (570, 400, 50, 20)),
    ("the status line", (0, 433, 632, 19)),
]


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


def starts_without_content(desktop, binary, shots):
    with temporary_directory() as empty:
        program = Program(desktop, binary, empty)
        try:
            check(program.client_size() == (632, 452), "client area 632 x 452")
            desktop.run("xdotool", "windowsize", program.window, "900", "700")
            time.sleep(0.5)
            check(program.client_size() == (632, 452), "a resize leaves 632 x 452")
            program.wait_showing(FIRST_QUESTION)
            program.click(*NO)
            program.wait_showing("Проверьте полноту веполя.")
            check(FIRST_QUESTION not in program.names_showing(),
                  "'Нет' replaces the first question with 'Проверьте полноту веполя.'")
            desktop.screenshot(os.path.join(shots, "1-empty-directory.png"))
            program.close_box()
            check(program.exit_code() == 0, "the close box ends the program with code 0")
        finally:
            program.kill()


def walks_the_catalogue(desktop, binary, content, shots):
    program = Program(desktop, binary, content)
    try:
        for answer in (NO, NO, YES, YES):
            program.click(*answer)
        program.wait_showing("Применить стандарты 1.1.1.+1.1.6. или гр.4.2.")
        desktop.screenshot(os.path.join(shots, "2-recommendation.png"))
        program.key("Home", "Return")
        descriptions = wait_for("the description", lambda: program.text_of(
            "text", lambda t: t.startswith("1.1.1. Синтез веполя")))
        check(len(descriptions) == 1, "1.1.1. shows its description")
        program.wait_showing("Рис.3")
        desktop.screenshot(os.path.join(shots, "3-catalogue-1.1.1-picture-1.png"))
        for caption, picture in (("Рис.1", 3), ("Рис.2", 1), ("Рис.3", 2)):
            program.click(*PICTURES)
            program.wait_showing(caption)
            shown = [name for name in program.names_showing() if name.startswith("Рисунок ")]
            check(len(shown) == 1 and shown[0].startswith(f"Рисунок {picture} из 3 к стандарту 1.1.1."),
                  f"'Рис' brings illustration {picture} of 1.1.1. ({shown})")
            desktop.screenshot(os.path.join(shots, f"4-catalogue-1.1.1-picture-{picture}.png"))

        program.click(*INFO)
        introduction = wait_for("the introduction", lambda: program.text_of(
            "text", lambda t: "Задача 1." in t))
        check(len(introduction) == 1, "Info shows the introduction")
        desktop.screenshot(os.path.join(shots, "5-info.png"))
        program.click(*INFO)
        program.wait_showing(FIRST_QUESTION)
        check("Инфо" in program.names_showing(), "leaving Info gives the first question")

        program.click(*NO)
        program.wait_showing("Проверьте полноту веполя.")
        program.click(*RESET)
        program.wait_showing(FIRST_QUESTION)
        check("Проверьте полноту веполя." not in program.names_showing(), "Reset gives the first question")
        desktop.screenshot(os.path.join(shots, "6-reset.png"))
        program.click(*EXIT)
        check(program.exit_code() == 0, "Exit ends the program with code 0")
    finally:
        program.kill()


def screen_reader_walk(desktop, binary, content, shots):
    """The same walk with nothing but what the accessibility bus offers."""
    program = Program(desktop, binary, content)
    try:
        check(program.find("Сброс").description == "Сброс в исходное состояние", "buttons say their hints")
        legend = program.find(program_legend_name(program))
        check(legend.name.startswith("Обозначения вепольного анализа."), "the legend says what it explains")
        for answer in ("Нет", "Нет", "Да", "Да"):
            program.press(answer)
        program.find("Применить стандарты 1.1.1.+1.1.6. или гр.4.2.", "label")
        print("ok: the recommendation is on the bus as a label")
        program.key("Home", "Return")  # the catalogue's list, with the keyboard
        description = wait_for("the description", lambda: program.text_named("Описание стандарта")
                               .startswith("1.1.1. Синтез веполя"))
        check(description, "the description pane reads 1.1.1.")
        picture_named(program, "Рисунок 1 из 3 к стандарту 1.1.1. 1.1.1. Синтез веполя. До: В1.")
        for caption, shown in (("Рис.3", 3), ("Рис.1", 1), ("Рис.2", 2)):
            program.press(caption)
            picture_named(program, f"Рисунок {shown} из 3 к стандарту 1.1.1.")
        print("ok: the picture pane says which illustration it shows")
        program.press("Инфо")
        intro = wait_for("the introduction", lambda: "Задача 1." in program.text_named(
            "Общая информация и учебные задачи"))
        check(intro, "Info reads out the introduction")
        program.press("Выход")  # the Info button, which reads "Выход" now
        program.find("Относится ли задача к задачам на измерение?", "label")
        desktop.screenshot(os.path.join(shots, "7-screen-reader-back.png"))
        program.press("Выход")
        check(program.exit_code() == 0, "Exit through the accessibility bus ends the program with code 0")
    finally:
        program.kill()


def picture_named(program, start):
    """The picture pane, named by its number and then what it shows."""
    return wait_for(repr(start), lambda: any(name and name.startswith(start)
                                             for name in program.names_showing()))


def program_legend_name(program):
    for _, name, _ in program.showing():
        if name and name.startswith("Обозначения"):
            return name
    raise AssertionError("no legend on the accessibility bus")


def close_box_in_every_mode(desktop, binary, content):
    modes = {
        "question screen": [NO],
        "recommendation screen, list dropped down": [YES, YES],
        "catalogue view": [YES, YES, "choose"],
        "info screen": [INFO],
    }
    for mode, steps in modes.items():
        program = Program(desktop, binary, content)
        try:
            for step in steps:
                if step == "choose":
                    program.key("Home", "Return")
                else:
                    program.click(*step)
            time.sleep(0.5)
            program.close_box()
            check(program.exit_code() == 0, f"the close box ends the program with code 0 ({mode})")
        finally:
            program.kill()


def high_density(desktop, binary, content, shots):
    """Twice the pixel density: twice the size, the same layout."""
    program = Program(desktop, binary, content, QT_SCALE_FACTOR="2")
    try:
        check(program.client_size() == (1264, 904), "at 2x the client area is 1264 x 904")
        for answer in (NO, NO, YES, YES):
            program.click(answer[0] * 2, answer[1] * 2)
        program.wait_showing("Применить стандарты 1.1.1.+1.1.6. или гр.4.2.")
        program.key("Home", "Return")
        picture_named(program, "Рисунок 1 из 3 к стандарту 1.1.1.")
        desktop.screenshot(os.path.join(shots, "8-catalogue-at-2x.png"))
        program.close_box()
        check(program.exit_code() == 0, "the 2x window closes with code 0")
    finally:
        program.kill()


def prints_the_walk(desktop, binary, content, shots):
    """Ctrl+P loads the print module beside the program; the print dialog
    prints the walk, here to the PDF file it proposes in the home folder."""
    with temporary_directory() as home:
        program = Program(desktop, binary, content, HOME=home)
        try:
            program.click(*NO)
            program.wait_showing("Проверьте полноту веполя.")
            desktop.run("xdotool", "windowactivate", "--sync", program.window)
            desktop.run("xdotool", "key", "ctrl+p")
            # The first hand-in asks who hands it in.
            asked = wait_for("the student's name asked for", lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", "^Ученик$"], env=desktop.env,
                capture_output=True, text=True).stdout.split())
            desktop.run("xdotool", "windowactivate", "--sync", asked[0])
            desktop.run("xdotool", "type", "--delay", "50", "Test Student")
            desktop.run("xdotool", "key", "Return")
            dialog = wait_for("the print dialog", lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", "^Печать хода решения$"], env=desktop.env,
                capture_output=True, text=True).stdout.split())
            desktop.screenshot(os.path.join(shots, "11-print-dialog.png"))
            desktop.run("xdotool", "windowactivate", "--sync", dialog[0])
            desktop.run("xdotool", "key", "Return")
            printed = os.path.join(home, "Ход решения.pdf")
            wait_for("the printed walk", lambda: os.path.exists(printed) and os.path.getsize(printed) > 0)
            time.sleep(0.5)
            text = subprocess.run(["pdftotext", "-layout", printed, "-"], check=True, capture_output=True,
                                  text=True).stdout
            check("Ход решения" in text and "Ответ: Нет" in text, "Ctrl+P prints the walk")
            check("Ученик: Test Student" in text, "the printed walk names the student")
            program.close_box()
            check(program.exit_code() == 0, "the program ends after printing")
        finally:
            program.kill()


def trainer_session(desktop, binary, content, shots):
    """A training problem answered in the main window: a miss, a step back,
    the end, and the score read back by the program started again."""
    with temporary_directory() as data:
        # The problems in the files' order: the kettle first.
        program = Program(desktop, binary, content, XDG_DATA_HOME=data, ORVANTA_TRAINER_ORDER="files")
        try:
            desktop.run("xdotool", "windowactivate", "--sync", program.window)
            desktop.run("xdotool", "key", "ctrl+t")
            program.wait_showing("1. Чайник, который выключается сам — не решалась")
            desktop.run("xdotool", "key", "Return")
            # The problem has a key model: the trainer asks for it first.
            program.wait_showing("Задача 1. Чайник, который выключается сам. " + KETTLE_CONDITION
                                 + " Сначала модель «Было»: запишите ее и нажмите Enter. «Без модели» — "
                                 "сразу к вопросам.")
            program.press("Без модели")
            program.wait_showing("Без модели. Отвечайте в главном окне.")
            program.click(*YES)
            program.wait_showing("Вопрос 1: верно.")
            program.click(*NO)
            miss = wait_for("the reasoning at the miss", lambda: [
                name for name in program.names_showing() if name.startswith("Вопрос 2: в задаче ответ «Да».")])
            check("момент закипания нужен не человеку" in miss[0], "the miss shows that step's reasoning")
            check("Продолжить по своему ответу" in program.names_showing(), "the miss offers to go on")
            desktop.screenshot(os.path.join(shots, "9-trainer-miss.png"))
            program.press("Шаг назад")
            # Back at the question missed, its reasoning stays on show.
            wait_for("the reasoning again after the step back", lambda: [
                name for name in program.names_showing() if name.startswith("Вопрос 2 снова: в задаче ответ «Да».")])
            program.click(*YES)
            program.wait_showing("Рекомендация совпала с задачей. Результат: 1 из 2 шагов.")
            check("4.1.1. Вместо обнаружения и измерения - изменение системы" in program.names_showing(),
                  "the standards of the recommendation are listed to open")
            desktop.screenshot(os.path.join(shots, "10-trainer-solved.png"))
            # «Выход» ends the program though the trainer is still open.
            # The catalogue's list is dropped down at a recommendation; a
            # click outside it would only close it.
            desktop.run("xdotool", "windowactivate", "--sync", program.window)
            program.key("Escape")
            program.click(*EXIT)
            check(program.exit_code() == 0, "Exit ends the program with the trainer open")
        finally:
            program.kill()
        program = Program(desktop, binary, content, XDG_DATA_HOME=data, ORVANTA_TRAINER_ORDER="files")
        try:
            desktop.run("xdotool", "windowactivate", "--sync", program.window)
            desktop.run("xdotool", "key", "ctrl+t")
            program.wait_showing("1. Чайник, который выключается сам — 1 из 2 шагов")
            check(True, "the score is kept when the program starts again")
        finally:
            program.kill()


def open_three_windows(desktop):
    """The trainer, the walk window and the reference, in that order, each
    opened by its key from the window opened before it and waited for until
    it is active; by name, in the order opened."""
    opened = {}
    for key, name, title in (("ctrl+t", "trainer", "^Тренажёр"), ("ctrl+h", "walk window", "^Ход решения"),
                             ("ctrl+f", "reference", "^Справочник стандартов")):
        desktop.run("xdotool", "key", key)
        opened[name] = wait_for(f"the {name}", lambda: desktop.find_windows(title))[0]
        wait_for(f"the {name} active", lambda: desktop.active_window() == opened[name])
    return opened


def companions_beside(binary, content, shots):
    """On a laptop's screen of 1366 x 768 the trainer, the walk window and
    the reference open beside the designed window, which moves aside and
    stays wholly in sight; F6 and Shift+F6 go from window to window."""
    desktop = Desktop(1366, 768)
    try:
        with temporary_directory() as config:
            program = Program(desktop, binary, content, XDG_CONFIG_HOME=config)
            try:
                # A second desktop's programs are not on the accessibility
                # bus of the session: the window is waited for by its pixels.
                time.sleep(1.5)
                alone = desktop.grab(os.path.join(shots, "12-designed-window-alone.png"), program.geometry())
                # The trainer from the designed window, the walk window from
                # the trainer: each opens over the windows before it.
                desktop.run("xdotool", "windowactivate", "--sync", program.window)
                trainer, walk, reference = open_three_windows(desktop).values()
                time.sleep(1.0)
                desktop.screenshot(os.path.join(shots, "13-beside-at-1366x768.png"))
                left, top, width, height = program.geometry()
                check((width, height) == (632, 452), "the designed window keeps its size beside the others")
                beside = desktop.grab(os.path.join(shots, "14-designed-window-beside.png"), (left, top, width, height))
                main = int(program.window)
                stacking = desktop.stacking()
                check(stacking.index(int(reference)) > stacking.index(int(walk)) > stacking.index(int(trainer))
                      > stacking.index(main), "the windows beside it stack in the order opened, the designed one lowest")
                others = {window: desktop.frame(window) for window in stacking if window != main}
                background = alone.at(630, 300)
                for name, (x, y, w, h) in DESIGNED_CONTROLS:
                    covering = [hex(window) for window, frame in others.items()
                                if frame and overlaps(frame, (left + x, top + y, w, h))]
                    check(not covering, f"no window covers {name} {covering}")
                    if name == "«Да»":
                        # The keyboard's focus frame goes with the designed
                        # window's activity; the caption stays.
                        inside = (x + 3, y + 3, w - 6, h - 6)
                        extents = [picture.ink_extent(inside, background) for picture in (alone, beside)]
                        check(extents[0] is not None and extents[0] == extents[1],
                              f"{name} shows its caption as it did alone {extents}")
                        continue
                    changed = beside.changed(alone, (x, y, w, h))
                    check(changed < 0.02, f"{name} looks as it did alone ({changed:.1%} of its pixels changed)")
                # F6 from the designed window to the windows beside it in
                # the order they were opened, and around; Shift+F6 back.
                desktop.run("xdotool", "windowactivate", "--sync", program.window)
                for key, expected in (("F6", trainer), ("F6", walk), ("F6", reference), ("F6", program.window),
                                      ("shift+F6", reference)):
                    desktop.run("xdotool", "key", key)
                    wait_for(f"{key} to activate {expected}", lambda: desktop.active_window() == expected)
                print("ok: F6 and Shift+F6 go between the designed window and the three beside it")
                program.close_box()
                check(program.exit_code() == 0, "the program ends with the windows beside it open")
            finally:
                program.kill()
    finally:
        desktop.close()


def companions_under(binary, content, shots):
    """On a screen of 1280 x 1024 the room beside the designed window is
    one column: one of the three windows goes under the designed window
    instead, and none covers another or the designed window."""
    desktop = Desktop(1280, 1024)
    try:
        with temporary_directory() as config:
            program = Program(desktop, binary, content, XDG_CONFIG_HOME=config)
            try:
                time.sleep(1.5)
                desktop.run("xdotool", "windowactivate", "--sync", program.window)
                opened = open_three_windows(desktop)
                time.sleep(1.0)
                desktop.screenshot(os.path.join(shots, "15-three-windows-at-1280x1024.png"))
                main = desktop.frame(int(program.window))
                frames = {name: desktop.frame(int(window)) for name, window in opened.items()}
                print("frames:", main, frames)
                # A frame is planned as thick as the designed window's: the
                # grip the window manager puts under a window that can be
                # resized (a few pixels) is not known before it is shown.
                grip = 8
                check(all(frame[0] >= 0 and frame[1] >= 0 and frame[0] + frame[2] <= 1280
                          and frame[1] + frame[3] <= 1024 + grip for frame in frames.values()),
                      "each window is on the screen, but for the grip under it")
                check(not [name for name, frame in frames.items() if overlaps(frame, main)],
                      "none covers the designed window")
                names = list(frames)
                covering = [(a, b) for i, a in enumerate(names) for b in names[i + 1:] if overlaps(frames[a], frames[b])]
                check(not covering, f"none covers another {covering}")
                under = [name for name, frame in frames.items()
                         if frame[1] >= main[1] + main[3] and frame[0] + frame[2] <= main[0] + main[2]]
                check(len(under) == 1, f"one goes under the designed window {under}")
                program.close_box()
                check(program.exit_code() == 0, "the program ends with the windows around it open")
            finally:
                program.kill()
    finally:
        desktop.close()


def main():
    binary, content, shots = sys.argv[1:4]
    binary = os.path.abspath(binary)
    os.makedirs(shots, exist_ok=True)
    desktop = Desktop()
    try:
        starts_without_content(desktop, binary, shots)
        walks_the_catalogue(desktop, binary, content, shots)
        screen_reader_walk(desktop, binary, content, shots)
        close_box_in_every_mode(desktop, binary, content)
        high_density(desktop, binary, content, shots)
        trainer_session(desktop, binary, content, shots)
        prints_the_walk(desktop, binary, content, shots)
    finally:
        desktop.close()
    companions_beside(binary, content, shots)
    companions_under(binary, content, shots)
    print("real window: all checks passed")


if __name__ == "__main__":
    main()
