# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca speaks while the real program is worked by keyboard alone."""

import os
import shutil
import subprocess
import sys
import time
import urllib.parse

from orca_session import SpeakingDesktop
import pyatspi
from desktop import Program, wait_for

FIRST_QUESTION = "Относится ли задача к задачам на измерение?"
FOUR_LINE_QUESTION = (
    "Доступна ли замена задачи задачей на изменение или задачей на обнаружение? Если "
    "непосредственный переход затруднен, то перевести сначала в задачу на обнаружение, а потом в "
    "задачу на изменение. Если да, выбрать кнопку \"Да\", нет - \"Нет\".")
QUESTION_6 = "Проверьте полноту веполя. Веполь полный - \"Да\". Веполь неполный - \"Нет\"."
RECOMMENDATION = "Применить стандарты 1.1.1.+1.1.6. или гр.4.2."
MISSING = "STANDART/1_1_2.txt"
# A course book left out of the content, and the one opened.
# The designed window's accessible name.
MAIN_WINDOW = "Орванта. Стандарты"
# How Orca says the step of «Масштаб» checked; of the others it says only
# their names.
CHECKED = "отмечено"
MISSING_BOOK = ("Пособие преподавателя", "KURS/posobie-prepodavatelya.pdf")
OPENED_BOOK = ("Карточки стандартов", "KURS/kartochki-standartov.pdf")
# Keys in the main window during the trainer's first problem; the focus is
# where the step before left it.
KETTLE_RIGHT_ANSWER = ("space",)
KETTLE_WRONG_ANSWER = ("Tab", "space")
KETTLE_RIGHT_AFTER_STEP_BACK = ("shift+Tab", "space")


class Listener:
    """Presses keys as a blind user would and checks what Orca says next."""

    def __init__(self, speaking, program):
        self.speaking = speaking
        self.program = program

    def keys(self, *keys):
        for key in keys:
            self.speaking.desktop.run("xdotool", "key", key)
            time.sleep(0.4)

    def hears(self, what, *keys, then=(), timeout=10.0):
        """After the keys, Orca says every one of `then`. How long it took is
        printed, not checked: on a busy machine speech comes later."""
        self.speaking.mark()
        started = time.monotonic()
        self.keys(*keys)
        said = self.speaking.wait_for_speech(
            lambda said: all(any(part in line for line in said) for part in then),
            what + " " + repr(then), timeout)
        print("ok: %s (%.1f s): %s" % (what, time.monotonic() - started, " | ".join(said)))
        return said


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


def content_without(content, scratch, *missing):
    copy = os.path.join(scratch, "content")
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(content, copy)
    for name in missing:
        os.remove(os.path.join(copy, name))
    return copy


def system_viewer(scratch):
    """A stand-in for xdg-open, first on the program's PATH: it only notes
    what it was asked to open, so no real viewer starts."""
    folder = os.path.join(scratch, "bin")
    os.makedirs(folder, exist_ok=True)
    asked = os.path.join(scratch, "opened.txt")
    if os.path.exists(asked):
        os.remove(asked)
    script = os.path.join(folder, "xdg-open")
    with open(script, "w", encoding="utf-8") as viewer:
        viewer.write('#!/bin/sh\nprintf \'%%s\\n\' "$@" >>"%s"\n' % asked)
    os.chmod(script, 0o755)
    return folder + os.pathsep + os.environ["PATH"], asked


def opened(asked):
    """The files the stand-in viewer was asked to open, as paths."""
    if not os.path.exists(asked):
        return []
    with open(asked, encoding="utf-8") as lines:
        return [urllib.parse.unquote(urllib.parse.urlparse(line.strip()).path) for line in lines if line.strip()]


def start(speaking, binary, content, **environment):
    """The program, once Orca has heard it start. Now and then Qt's bridge
    sends nothing at all from a program started under a fresh Orca; a
    second start is heard."""
    for attempt in range(3):
        speaking.mark()
        # The trainer's problems in the files' order: the kettle first.
        program = Program(speaking.desktop, binary, content, ORVANTA_TRAINER_ORDER="files", **environment)
        # As a desktop does with a program just started.
        for _ in range(10):
            if subprocess.run(["xdotool", "windowactivate", program.window], env=speaking.desktop.env,
                              stderr=subprocess.DEVNULL).returncode == 0:
                break
            time.sleep(0.5)
        try:
            said = speaking.wait_for_speech(lambda said: any(FIRST_QUESTION in line for line in said),
                                            "the first question at start", timeout=10)
            return program, said
        except AssertionError:
            program.kill()
            if attempt == 2:
                raise
            print("note: Orca heard nothing of the program; starting it again")


def typed(text):
    """The keys that type a Russian word, as xdotool names them."""
    return tuple(CYRILLIC_KEYS[letter] for letter in text)


CYRILLIC_KEYS = {"а": "Cyrillic_a", "в": "Cyrillic_ve", "г": "Cyrillic_ghe", "е": "Cyrillic_ie",
                 "ж": "Cyrillic_zhe", "и": "Cyrillic_i", "к": "Cyrillic_ka", "м": "Cyrillic_em",
                 "н": "Cyrillic_en", "о": "Cyrillic_o", "п": "Cyrillic_pe", "с": "Cyrillic_es",
                 "т": "Cyrillic_te", "ф": "Cyrillic_ef", "р": "Cyrillic_er", "ч": "Cyrillic_che",
                 "ц": "Cyrillic_tse", "ы": "Cyrillic_yeru"}


def search(you, word):
    """Ctrl+F and the word typed. A letter xdotool types through a keycode it
    has just remapped is now and then lost on its way, so the field is read
    back and the word typed again."""
    for attempt in range(3):
        you.keys("ctrl+f", *typed(word))
        if you.program.text_named("Поиск по справочнику") == word:
            print("ok: typed %r" % word)
            return
        print("note: the search field did not get %r; typing again" % word)
    raise AssertionError("could not type %r" % word)


def reference(you):
    """The reference of standards by keyboard alone: the tree walked, a
    standard opened and read, a search typed and a result opened."""
    you.hears("Ctrl+F and Tab twice: the tree of standards", "ctrl+f", "Tab", "Tab",
              then=["Стандарты по классам и группам"])
    you.hears("down the tree to standard 1.1.1", "Down", "Right", "Down", "Right", "Down",
              then=["1.1.1. Синтез веполя"])
    you.hears("Enter opens it and reads the description", "Return",
              then=["Описание стандарта 1.1.1", "1.1.1. Синтез веполя"])
    search(you, "ферромагн")
    you.hears("Down: the first result, its standard and line", "Down",
              then=["Найденные строки", "1.2.5. \"Отключение\" магнитных связей …применять. В системе есть "
                    "ферромагнитное вещество"])
    you.hears("Enter opens the result and reads its line", "Return",
              then=["Описание стандарта 1.2.5", "Когда применять. В системе есть ферромагнитное вещество"])


def results_by_arrows(you):
    """The reference opened by Ctrl+F from the main window, a word typed and
    the results gone through by the arrow keys alone: each row reached is
    said, the first with its list."""
    you.hears("Ctrl+F: the reference again", "ctrl+f", then=["Справочник стандартов"], timeout=20.0)
    search(you, "перегрев")
    # Each row as Orca says it: its standard, and the start of its line,
    # which tells rows of one standard apart.
    results = you.program.find("Найденные строки", "list")
    rows = [" ".join(results[i].name.split())[:70] for i in range(3)]
    you.hears("Down: the list and its first row", "Down", then=["Найденные строки", rows[0]])
    you.hears("Down: the second row", "Down", then=[rows[1]])
    you.hears("Down: the third row", "Down", then=[rows[2]])
    you.hears("Up: the second row again", "Up", then=[rows[1]])
    you.hears("closing the reference returns to the main window", "alt+F4", then=["Нет"])


def frame_size(program):
    """The designed window's size as the accessibility bus gives it."""
    for window in program.accessible():
        if window is not None and window.getRoleName() == "frame" and window.name == MAIN_WINDOW:
            extents = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return extents.width, extents.height
    raise AssertionError("the designed window is not on the accessibility bus")


def scale(you):
    """«Масштаб» from the context menu: its steps heard with the one checked,
    125 % chosen by keyboard, and Ctrl+0 back to the designed size."""
    designed = frame_size(you.program)
    you.hears("Shift+F10 opens the menu", "shift+F10", then=["Ход решения"])
    you.hears("Up from the first entry: «Масштаб», the last one", "Up", then=["Масштаб"])
    said = you.hears("Right opens it on 100 %, checked", "Right", then=["100 %"])
    check(any("100 %" in line and CHECKED in line for line in said), "100 % is said to be checked")
    said = you.hears("Down: 125 %, not checked", "Down", then=["125 %"])
    check(not any(CHECKED in line for line in said), "125 % is not said to be checked")
    you.hears("Down: 150 % and 200 %", "Down", "Down", then=["150 %", "200 %"])
    you.hears("Up, Up and Enter chooses 125 %, back on «Сброс»", "Up", "Up", "Return", then=["Сброс"])
    larger = wait_for("the window drawn at 125 %", lambda: frame_size(you.program) != designed and frame_size(
        you.program))
    check(abs(larger[0] - designed[0] * 1.25) <= 2 and abs(larger[1] - designed[1] * 1.25) <= 2,
          "at 125 %% the window is %s, was %s" % (larger, designed))
    said = you.hears("the menu again: 125 % is the step checked", "shift+F10", "Up", "Right", "Down",
                     then=["125 %"])
    check(any("125 %" in line and CHECKED in line for line in said), "125 % is said to be checked now")
    you.keys("Escape", "Escape")
    you.keys("ctrl+0")
    wait_for("the designed size again", lambda: frame_size(you.program) == designed)
    check(True, "Ctrl+0: the window is %s again" % (designed,))


def course_books(you, content, asked):
    """«Материалы курса»: the books' names heard; a book missing is named in
    a message read out, and a book there is handed to the system's viewer."""
    you.hears("Shift+F10, Up twice: «Материалы курса»", "shift+F10", "Up", "Up", then=["Материалы курса"])
    you.hears("Right: the first book", "Right", then=["Рабочая тетрадь (PDF)"])
    you.hears("Down: the teacher's guide", "Down", then=[MISSING_BOOK[0] + " (PDF)"])
    you.hears("Down: the cards", "Down", then=[OPENED_BOOK[0] + " (PDF)"])
    you.hears("the guide, left out of this content, is named in a message", "Up", "Return",
              then=["Не найден файл «%s»" % MISSING_BOOK[0], "OK"])
    you.hears("OK closes the message, back on «Сброс»", "Return", then=["Сброс"])
    check(opened(asked) == [], "nothing is opened for a book that is not there")
    you.keys("shift+F10", "Up", "Up", "Right", "Down", "Down", "Return")
    wanted = os.path.realpath(os.path.join(content, OPENED_BOOK[1]))
    found = wait_for("the viewer asked to open " + wanted, lambda: opened(asked))
    check([os.path.realpath(path) for path in found] == [wanted], "the cards are opened by the system: %r" % found)


def quiz(you):
    """The trainer's tab «Какой это стандарт?»: the example heard, a number
    typed and Enter, and the verdict heard."""
    you.hears("Ctrl+T: the trainer again", "ctrl+t", then=["Тренажёр"], timeout=20.0)
    said = you.hears("Ctrl+Tab twice: the quiz and its example", "ctrl+Tab", "ctrl+Tab", then=["Пример 1 из"],
                     timeout=20.0)
    example = you.program.text_named("Пример")
    # The example's own words: the page's text after its heading.
    words = " ".join(example.split("Какой это стандарт?", 1)[1].split())[:40]
    check(any(words in line for line in said), "the example is read out: %r" % words)
    # The list below the field follows what is typed; its choice is said.
    you.hears("a number typed: the standard it names", "1", "period", "1", "period", "1",
              then=["1.1.1. Синтез веполя"])
    check(you.program.text_named("Стандарт") == "1.1.1", "the number is typed into the field «Стандарт»")
    # In the files' order the first example is one of 1.1.1.
    you.hears("Enter answers, and the verdict is said", "Return",
              then=["Верно: 1.1.1. Синтез веполя. Счет: верно 1 из 1."])


def walk(speaking, binary, content, scratch):
    path, asked = system_viewer(scratch)
    program, said = start(speaking, binary, content, PATH=path)
    try:
        you = Listener(speaking, program)
        check(any("Да" in line and "кнопка" in line for line in said), "start: «Да» has the focus: " + " | ".join(said))
        check(not any("|||" in line for line in said), "start: the title reads without its bars")

        you.hears("Yes: the four-line question", "space", then=["Да", FOUR_LINE_QUESTION])
        you.hears("No: question 6 with its hint lines", "Tab", "space", then=["Нет", QUESTION_6])
        you.hears("No again: question 9", "space", then=["Проверьте наличие вредных связей."])
        you.hears("Yes: question 12", "shift+Tab", "space", then=["Допустимо ли введение веществ и полей?"])
        you.hears("Yes: the recommendation, with the catalogue open", "space",
                  then=[RECOMMENDATION, "Каталог стандартов"])
        said = you.hears("Escape closes the list and stays on the catalogue", "Escape",
                         then=["Каталог стандартов"])
        check(not any("Сброс" in line for line in said), "the focus did not jump to «Сброс»")
        you.hears("the list again, and a standard chosen", "alt+Down", "Home", "Return",
                  then=["1.1.1. Синтез веполя", "Рисунок 1 из 3 к стандарту 1.1.1. 1.1.1. Синтез веполя. До: В1. После:"])
        you.hears("the picture button says what comes next", "Tab", "Tab",
                  then=["Рис.3", "следующий рисунок 3 из 3"])
        you.hears("a picture step", "space", then=["Рисунок 3 из 3", "следующий рисунок 1 из 3"])
        you.hears("Info in", "Tab", "Tab", "space", then=["Выход", "Вернуться к вопросам"])
        you.hears("Info out: the first question again", "space", then=["Инфо", FIRST_QUESTION])
        you.hears("to the answers and No", "shift+Tab", "shift+Tab", "space", then=[QUESTION_6])
        you.hears("Reset: the first question again", "Tab", "space", then=["Сброс", FIRST_QUESTION])

        # The context menu, step back and the walk window, by keyboard alone.
        you.hears("No from the first question", "shift+Tab", "space", then=[QUESTION_6])
        you.hears("Shift+F10 opens the menu", "shift+F10", then=["Ход решения"])
        you.hears("Step back: the first question again", "Down", "Return", then=[FIRST_QUESTION])
        you.hears("No again", "space", then=[QUESTION_6])
        you.hears("Ctrl+H: the walk window, on the answered step", "ctrl+h",
                  then=["Ход решения", FIRST_QUESTION + " — Нет"])
        you.hears("the what-if button says where the other answer leads", "Tab",
                  then=["А если «Да»?", "Если ответить «Да»: вопрос: Доступна ли замена задачи"])
        you.hears("closing the walk window returns to the main window", "alt+F4", then=["Нет"])
        time.sleep(1.0)
        # The reference reads its texts at its first opening; a busy machine
        # may take seconds (about 1 s here).
        you.hears("F1: the reference opens on the question's paragraph", "F1", then=["Справочник стандартов"],
                  timeout=30.0)
        reference(you)
        you.hears("closing the reference returns to the main window", "alt+F4", then=["Нет"])
        time.sleep(1.0)
        results_by_arrows(you)
        time.sleep(1.0)
        you.hears("Reset from the main window", "Tab", "space", then=["Сброс", FIRST_QUESTION])
        scale(you)
        course_books(you, content, asked)

        for answer in ("shift+Tab", "shift+Tab", "space", "Tab", "space", "space", "shift+Tab", "space", "space"):
            you.keys(answer)
        time.sleep(1.0)
        said = you.hears("a standard whose description is missing: one report", "Home", "Down", "Return",
                         then=["Cannot open file " + MISSING, "OK"])
        time.sleep(2.0)
        said = speaking.since_mark()
        reports = [line for line in said if "Cannot open file" in line]
        check(len(reports) == 1, "the report is read once: %r" % reports)
        you.hears("OK closes the report, back on the catalogue", "Return", then=["выпадающий список"])
        time.sleep(2.0)
        check(not any("Cannot open file" in line for line in speaking.since_mark()), "no second report")

        # The trainer: the problem's condition, a mark after a right answer
        # and the reasoning at a miss reach a student who answers in the
        # main window.
        you.hears("Ctrl+T: the trainer, on the first problem", "ctrl+t",
                  then=["Тренажёр", "1. Чайник, который выключается сам"], timeout=20.0)
        you.hears("Enter: the condition, and the model asked first", "Return",
                  then=["Электрический чайник должен отключаться", "Сначала модель «Было»"])
        you.hears("Alt+M: without the model, back to the main window's first question", "alt+m",
                  then=["Без модели. Отвечайте в главном окне"])
        time.sleep(1.0)
        you.hears("a right answer is marked", *KETTLE_RIGHT_ANSWER, then=["Вопрос 1: верно"])
        you.hears("a miss tells why the problem answers otherwise", *KETTLE_WRONG_ANSWER,
                  then=["Вопрос 2: в задаче ответ", "момент закипания нужен не человеку"])
        you.hears("Ctrl+Z steps back to the question missed", "ctrl+z", then=["Доступна ли замена задачи"])
        you.hears("the right answer ends the problem with its score", *KETTLE_RIGHT_AFTER_STEP_BACK,
                  then=["Рекомендация совпала с задачей", "Результат: 1 из 2 шагов"])

        # The model window: a line that cannot be read says where and what
        # was expected; the model read is told in words.
        you.hears("Ctrl+M: the model window, on the «Было» line", "ctrl+m",
                  then=["Модель задачи", "Было: текст"], timeout=20.0)
        you.hears("an arrow with nothing after it", "B", "2", "space", "minus", "greater",
                  then=["после «->» нужно вещество или поле"])
        you.keys("space", "B", "1", "comma", "space", "B", "2", "space", "asciitilde", "greater", "space", "B", "1")
        time.sleep(1.0)
        you.hears("the model in words when the line is reached again", "Tab", "shift+Tab",
                  then=["Было: текст", "В2 действует на В1", "В2 вредно действует на В1"])
        you.hears("closing the model window returns to the main window", "alt+F4", then=[MAIN_WINDOW])
        time.sleep(1.0)
        quiz(you)
    finally:
        program.kill()


def main():
    binary, content, scratch = sys.argv[1:4]
    os.makedirs(scratch, exist_ok=True)
    speaking = SpeakingDesktop(scratch)
    try:
        walk(speaking, os.path.abspath(binary), content_without(content, scratch, MISSING, MISSING_BOOK[1]), scratch)
    finally:
        speaking.close()
    print("screen reader: all checks passed")


if __name__ == "__main__":
    main()
