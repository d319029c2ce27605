# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X desktop for tests: Xvfb, a window manager and the
accessibility bus, and the program under test driven by clicks and keys."""

import os
import re
import subprocess
import tempfile
import time

import pyatspi

CAPTION = " ORVANTA ||||| Стандарты |||||"


def overlaps(a, b):
    """Whether two boxes (left, top, width, height) share a pixel."""
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def wait_for(what, condition, timeout=15.0):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.1)


class Desktop:
    def __init__(self, width=1600, height=1100):
        self.processes = []
        self.logs = tempfile.TemporaryDirectory(prefix="orvanta-desktop-")
        try:
            self._start(width, height)
        except BaseException:
            self.close()
            raise

    def _start(self, width, height):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=[write_end], stderr=self._log("xvfb"))
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start: " + self._read_log("xvfb"))
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE="0")
        self.env.pop("QT_SCALE_FACTOR", None)
        # An X server resets itself whenever its last client leaves, and a
        # client that connects meanwhile is turned away (about one quick
        # reconnection in a hundred here). The accessibility bus launcher
        # connects and leaves at once; a window manager turned away gives up,
        # and then nothing honours the window's size hints. Hence -noreset,
        # and a server that answers before anything else starts.
        wait_for("the X server on " + self.display, self._accepts_clients)
        self._start_window_manager()
        self.processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=self.env,
            stderr=subprocess.DEVNULL))
        time.sleep(1.0)

    def _log(self, name):
        return open(os.path.join(self.logs.name, name + ".log"), "ab")

    def _read_log(self, name):
        with open(os.path.join(self.logs.name, name + ".log"), errors="replace") as log:
            return log.read()

    def _accepts_clients(self):
        return subprocess.run(["xdpyinfo"], env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0

    def _window_manager_running(self):
        """A window manager that manages the screen names itself on the root window."""
        found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                               capture_output=True, text=True).stdout
        return "window id" in found

    def _start_window_manager(self):
        for _ in range(3):
            openbox = subprocess.Popen(["openbox"], env=self.env, stderr=self._log("openbox"))
            self.processes.append(openbox)
            try:
                wait_for("openbox to manage the screen",
                         lambda: openbox.poll() is not None or self._window_manager_running())
            except AssertionError:
                break
            if openbox.poll() is None:
                return
            self.processes.remove(openbox)
            time.sleep(0.5)
        raise AssertionError("openbox does not manage the screen: " + self._read_log("openbox"))

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        self.processes = []
        self.logs.cleanup()

    def run(self, *command):
        return subprocess.run(command, env=self.env, check=True, capture_output=True, text=True).stdout

    def screenshot(self, path):
        self.run("import", "-window", "root", path)
        print("screenshot:", path)

    def grab(self, path, box):
        """What the screen shows in a box (left, top, width, height)."""
        left, top, width, height = box
        self.run("import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "+repage", path)
        print("screenshot:", path)
        return Picture(path)

    def stacking(self):
        """The windows the window manager shows, the lowest first."""
        found = self.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(window, 16) for window in re.findall(r"0x[0-9a-fA-F]+", found)]

    def frame(self, window):
        """(left, top, width, height) of a window with the frame the window manager puts around it, or None
        while it is not on the screen."""
        info = self.run("xwininfo", "-id", str(window))
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        if values.get("Map State", "").strip() != "IsViewable":
            return None
        left, top = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
        width, height = int(values["Width"]), int(values["Height"])
        extents = re.search(r"= (\d+), (\d+), (\d+), (\d+)",
                            self.run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS"))
        west, east, north, south = map(int, extents.groups()) if extents else (0, 0, 0, 0)
        return left - west, top - north, width + west + east, height + north + south

    def find_windows(self, title):
        """The windows shown whose title matches a regular expression."""
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], env=self.env,
                              capture_output=True, text=True).stdout.split()

    def active_window(self):
        return self.run("xdotool", "getactivewindow").strip()


class Picture:
    """A screenshot's pixels, read through ImageMagick's plain PPM."""

    def __init__(self, path):
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", data)
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = data[header.end():]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def mean_difference(self, other, box):
        left, top, width, height = box
        total = 0
        for y in range(top, top + height):
            for x in range(left, left + width):
                total += sum(abs(a - b) for a, b in zip(self.at(x, y), other.at(x, y)))
        return total / (3 * width * height)

    def changed(self, other, box):
        """The share of pixels in a box that differ clearly from the other picture's."""
        left, top, width, height = box
        differ = sum(1 for y in range(top, top + height) for x in range(left, left + width)
                     if sum(abs(a - b) for a, b in zip(self.at(x, y), other.at(x, y))) > 96)
        return differ / (width * height)

    def ink(self, box, background):
        """The share of pixels in a box that differ clearly from the background."""
        left, top, width, height = box
        inked = sum(1 for y in range(top, top + height) for x in range(left, left + width)
                    if sum(abs(a - b) for a, b in zip(self.at(x, y), background)) > 96)
        return inked / (width * height)

    def ink_extent(self, box, background):
        """The left and right edges of what is drawn in a box, e.g. a line of text."""
        left, top, width, height = box
        columns = [x for x in range(left, left + width)
                   if any(sum(abs(a - b) for a, b in zip(self.at(x, y), background)) > 96
                          for y in range(top, top + height))]
        return (columns[0], columns[-1]) if columns else None

    def cells(self, background, size=16):
        """The cells of the window that hold something: a control's edge, text, a picture."""
        found = set()
        for top in range(0, self.height - size + 1, size):
            for left in range(0, self.width - size + 1, size):
                if self.ink((left, top, size, size), background) > 0.02:
                    found.add((left, top))
        return found


class Program:
    """The program under test in its own working directory."""

    def __init__(self, desktop, binary, cwd, **environment):
        self.desktop = desktop
        self.process = subprocess.Popen([binary], cwd=cwd, env=dict(desktop.env, **environment))
        self.window = wait_for("the window", lambda: self._find_window())
        time.sleep(0.5)

    def _find_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^ ORVANTA [|]{5} "], env=self.desktop.env,
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def geometry(self):
        """(left, top, width, height) of the client area on the screen."""
        info = self.desktop.run("xwininfo", "-id", self.window)
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def client_size(self):
        info = self.desktop.run("xwininfo", "-id", self.window)
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return int(values["Width"]), int(values["Height"])

    def click(self, x, y):
        self.desktop.run("xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1")
        time.sleep(0.3)

    def key(self, *keys):
        self.desktop.run("xdotool", "key", "--window", self.window, *keys)
        time.sleep(0.3)

    def close_box(self):
        self.desktop.run("wmctrl", "-i", "-c", self.window)

    def exit_code(self, timeout=10):
        return self.process.wait(timeout)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    # What a screen reader finds.
    def accessible(self):
        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            return None
        return wait_for("the program on the accessibility bus", find)

    def showing(self):
        """(role, name, description) of every control a user can see now."""
        found = []

        def walk(node):
            for child in node:
                if child is None:
                    continue
                states = child.getState()
                if states.contains(pyatspi.STATE_SHOWING):
                    found.append((child.getRoleName(), child.name, child.description))
                walk(child)
        walk(self.accessible())
        return found

    def find(self, name, role=None):
        """A showing control by its accessible name (and role)."""
        def search(node):
            for child in node:
                if child is None:
                    continue
                if (child.name == name and (role is None or child.getRoleName() == role)
                        and child.getState().contains(pyatspi.STATE_SHOWING)):
                    return child
                found = search(child)
                if found is not None:
                    return found
            return None
        return wait_for(repr(name), lambda: search(self.accessible()))

    def press(self, name):
        """Presses a button through the accessibility bus, as a screen reader does."""
        button = self.find(name, "push button")
        action = button.queryAction()
        action.doAction(0)
        time.sleep(0.3)

    def text_named(self, name):
        pane = self.find(name)
        text = pane.queryText()
        return text.getText(0, text.characterCount)

    def names_showing(self):
        return {name for _, name, _ in self.showing()}

    def wait_showing(self, name, timeout=10):
        return wait_for(repr(name), lambda: name in self.names_showing(), timeout)

    def text_of(self, role_name, predicate=lambda text: True):
        """The texts of showing controls with this role, e.g. the text panes."""
        texts = []

        def walk(node):
            for child in node:
                if child is None:
                    continue
                if child.getRoleName() == role_name and child.getState().contains(pyatspi.STATE_SHOWING):
                    text = child.queryText()
                    value = text.getText(0, text.characterCount)
                    if predicate(value):
                        texts.append(value)
                walk(child)
        walk(self.accessible())
        return texts


def temporary_directory():
    return tempfile.TemporaryDirectory(prefix="orvanta-")
