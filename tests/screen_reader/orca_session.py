# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop with Orca speaking Russian through speech-dispatcher and
espeak-ng, for checking what a blind user hears.

Everything lives under one scratch folder: HOME, the runtime folder, the
compiled ru_RU.UTF-8 locale and Orca's debug log, so the machine's own
configuration is left as it was. Orca's log holds every "SPEECH OUTPUT:"
line; Orca itself buffers that file, so a copy of its launcher opens it
line-buffered."""

import os
import shutil
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "real_window"))
from desktop import Desktop  # noqa: E402

SPEECH_DISPATCHER_CONF = """\
LogLevel 2
LogDir "{logs}"
AudioOutputMethod "alsa"
DefaultModule espeak-ng
DefaultLanguage "ru"
DefaultRate 0
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
"""


def compile_locale(locpath):
    """ru_RU.UTF-8 in a private folder, for Orca's Russian messages."""
    target = os.path.join(locpath, "ru_RU.UTF-8")
    if os.path.isfile(os.path.join(target, "LC_CTYPE")):
        return
    os.makedirs(locpath, exist_ok=True)
    subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8", target], check=True,
                   stdout=subprocess.DEVNULL)


def orca_launcher(path):
    """A copy of /usr/bin/orca that writes its log line by line and keeps to
    itself: it neither looks for nor ends other Orca instances of this user,
    and is named apart so that theirs leave it alone."""
    with open("/usr/bin/orca", encoding="utf-8") as original:
        source = original.read()
    changes = [
        ("debug.debugFile = open(args.debug_file, 'w')",
         "debug.debugFile = open(args.debug_file, 'w', buffering=1)"),
        ("setProcessName('orca')", "setProcessName('orca-under-test')"),
        ("def otherOrcas():", "def otherOrcas():\n    return []\n\ndef _otherOrcas():"),
    ]
    for old, new in changes:
        if old not in source:
            raise RuntimeError("this Orca's launcher differs from the one the test knows: " + old)
        source = source.replace(old, new, 1)
    with open(path, "w", encoding="utf-8") as copy:
        copy.write(source)
    os.chmod(path, 0o755)


def wait_until(condition, what, timeout=15.0):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.1)


class SpeakingDesktop:
    def __init__(self, scratch):
        self.scratch = os.path.abspath(scratch)
        home = os.path.join(self.scratch, "home")
        runtime = os.path.join(self.scratch, "runtime")
        for folder in (home, runtime, os.path.join(home, ".config", "speech-dispatcher")):
            os.makedirs(folder, exist_ok=True)
        os.chmod(runtime, 0o700)
        with open(os.path.join(home, ".asoundrc"), "w") as asoundrc:
            asoundrc.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write(SPEECH_DISPATCHER_CONF.format(logs=os.path.join(self.scratch, "speechd-log")))
        os.makedirs(os.path.join(self.scratch, "speechd-log"), exist_ok=True)
        locpath = os.path.join(self.scratch, "locale")
        compile_locale(locpath)
        self.launcher = os.path.join(self.scratch, "orca")
        orca_launcher(self.launcher)
        self.log_path = os.path.join(self.scratch, "orca-debug.log")

        os.environ.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                          XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                          XDG_CACHE_HOME=os.path.join(home, ".cache"),
                          LOCPATH=locpath, LANG="ru_RU.UTF-8", LANGUAGE="ru", GTK_A11Y="atspi")
        os.environ.pop("LC_ALL", None)
        # The trainer's results of an earlier run would change what is said.
        shutil.rmtree(os.path.join(home, ".local", "share", "orvanta"), ignore_errors=True)
        self.read = 0
        self.speech = self.orca = None
        self.desktop = Desktop()
        try:
            # Started here rather than spawned by Orca, so that it is ours to end.
            self.speech = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0"],
                                           env=self.desktop.env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
            socket = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
            wait_until(lambda: os.path.exists(socket), "speech-dispatcher's socket")
            self.orca = subprocess.Popen(["/usr/bin/python3", self.launcher, "--debug-file=" + self.log_path],
                                         env=self.desktop.env, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
            self.wait_for_speech(lambda said: said, "its first words", timeout=30)
            # Orca speaks before it has settled; a program started at once
            # is at times never heard of.
            time.sleep(2.0)
        except BaseException:
            self.close()
            raise

    def close(self):
        for process in (self.orca, self.speech):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.desktop.close()

    def spoken(self):
        """Every utterance Orca has sent to speech so far."""
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        # A line reads: TIME - SPEECH OUTPUT: 'words'{voice}. Words of more
        # than one line (a list's row of two lines) go on over the next
        # lines, indented. Runs of blanks are one pause to a listener.
        said = []
        lines = text.split("\n")
        for at, line in enumerate(lines):
            start = line.find("SPEECH OUTPUT: '")
            if start < 0:
                continue
            words = line[start + len("SPEECH OUTPUT: '"):]
            follows = at + 1
            while (not re.search(r"'(?:\{[^{}]*\})?$", words) and follows < len(lines)
                   and lines[follows].startswith(" " * 10)):
                words += "\n" + lines[follows]
                follows += 1
            whole = re.fullmatch(r"(.*?)'(?:\{[^{}]*\})?", words, re.DOTALL)
            if whole:
                said.append(" ".join(whole.group(1).split()))
        return said

    def mark(self):
        """Forget what was said so far: later checks see only what follows."""
        self.read = len(self.spoken())

    def since_mark(self):
        return self.spoken()[self.read:]

    def wait_for_speech(self, condition, what, timeout=5.0):
        deadline = time.monotonic() + timeout
        while True:
            said = self.since_mark()
            if condition(said):
                return said
            if time.monotonic() > deadline:
                raise AssertionError("Orca did not say %s; it said: %r" % (what, said))
            time.sleep(0.1)
