"""What a blind pupil hears: the program driven by keys alone, with Debian's
screen reader, Orca, speaking Russian.

Run by orca-speech.sh, which gives it a virtual display, a session bus, a locale and
a speech configuration of its own. It starts the accessibility bus,
speech-dispatcher and Orca, then the program for each scenario, presses keys
through the X server (xdotool) and asserts on the words Orca speaks, which its
debug file has a line for each ("SPEECH OUTPUT"). Waits are for the speech
expected, with a deadline, never a fixed time. Every scenario runs without a
window manager and again with openbox.

    orcaspeech.py <at-spi-bus-launcher> <program> <work folder>

PARTA_SCREEN_READER_TRANSCRIPT=1 prints what was spoken in each scenario;
Orca's echo of the keys pressed is marked «key». PARTA_ORCA_SCENARIOS=<words>
runs only the scenarios whose names hold one of the words (comma-separated).
"""

import os
import re
import signal
import subprocess
import sys
import time
import traceback

LAUNCHER, PROGRAM, WORK = sys.argv[1], sys.argv[2], sys.argv[3]
HERE = os.path.dirname(os.path.abspath(__file__))
TIMEOUT = 10  # seconds to wait for speech that must come
QUIET = 0.05  # the pause between looks at Orca's debug file

# Orca's words for the roles, in Russian, as patterns: at-spi2 2.46 (Debian
# 12) and 2.56 (Debian 13) name some roles differently.
BUTTON = "(?:нажимаемая )?кнопка"
TEXT = "текст"
CHECK_BOX = "(?:кнопка-)?флажок"
RADIO_BUTTON = "(?:радио-кнопка|переключатель)"
LABEL = "метка"
DIALOG = "диалог"
FRAME = "рамка"
# What Orca says of a control the focus comes to: its name, its role, and a
# state after the role where it has one.
FOCUS = re.compile(r"(?<![\w-])(%s)(\.|$| не | отмечено| выбрано)" % "|".join(
    (BUTTON, TEXT, CHECK_BOX, RADIO_BUTTON, LABEL)))


class Utterance:
    def __init__(self, text, key):
        self.text = text
        self.key = key  # Orca's echo of a key pressed, not the program's speech

    def __repr__(self):
        return ("key «%s»" if self.key else "«%s»") % self.text.strip()


class Speech:
    """What Orca says, read from its debug file as it is written."""

    RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
    SPOKEN = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*?)'(\s*\{.*\})?\s*$", re.S)
    # Orca 48 (Debian 13) writes this record before each message it speaks,
    # and none before its echo of a key.
    MESSAGE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH: Speak ")

    def __init__(self, path):
        self.path = path
        self.read = 0
        self.pending = ""  # a record whose lines may go on
        self.utterances = []
        self.marks_messages = False  # the debug file marks messages (Orca 48)
        self.message_next = False

    def poll(self):
        try:
            with open(self.path, "rb") as file:
                file.seek(self.read)
                data = file.read()
        except FileNotFoundError:
            return
        # Only whole lines: the last may still be being written.
        end = data.rfind(b"\n") + 1
        self.read += end
        for line in data[:end].decode("utf-8", "replace").splitlines():
            if self.RECORD.match(line):
                self._close()
                self.pending = line
            elif self.pending and line.startswith(" " * 18):
                # A record's later lines are indented by its timestamp's width.
                self.pending += "\n" + line[18:]
            else:
                self._close()
        # A record is complete once the next begins; a whole SPEECH OUTPUT
        # record is taken at once, as a test waiting on it needs it now.
        self._close(only_whole=True)

    def _close(self, only_whole=False):
        if self.pending and self.MESSAGE.match(self.pending):
            self.marks_messages = self.message_next = True
            self.pending = ""
            return
        spoken = self.SPOKEN.match(self.pending) if self.pending else None
        if spoken:
            text = spoken.group(1)
            # Orca 43 (Debian 12) ends its echo of a key with a blank; what the
            # program has it say never does (its names are trimmed).
            key = not self.message_next if self.marks_messages else text.endswith(" ")
            self.utterances.append(Utterance(text, key))
            self.message_next = False
        if spoken or not only_whole:
            self.pending = ""

    def mark(self):
        self.poll()
        return len(self.utterances)

    def since(self, mark):
        """The program's speech from the mark on, without the echo of keys."""
        self.poll()
        return [u.text for u in self.utterances[mark:] if not u.key]

    def wait(self, mark, condition, what, timeout=TIMEOUT):
        """Waits until the speech since the mark satisfies the condition (a
        function of the list of texts); fails naming what was awaited and what
        was heard instead."""
        end = time.monotonic() + timeout
        while True:
            heard = self.since(mark)
            result = condition(heard)
            if result:
                return result
            if time.monotonic() > end:
                raise AssertionError(f"not heard: {what}; heard instead: {heard}")
            time.sleep(QUIET)

    def expect(self, mark, *patterns, timeout=TIMEOUT):
        """Waits for utterances matching the patterns, one after the other;
        gives the one that matches the last."""
        regexes = [re.compile(pattern) for pattern in patterns]

        def found(heard):
            text = None
            for regex in regexes:
                position = next((i for i, text in enumerate(heard) if regex.search(text)), None)
                if position is None:
                    return None
                text, heard = heard[position], heard[position + 1:]
            return text

        return self.wait(mark, found, " then ".join(f"/{pattern}/" for pattern in patterns), timeout)


def run(*command, **kwargs):
    return subprocess.run(command, check=True, **kwargs)


def press(key):
    run("xdotool", "key", "--clearmodifiers", key)


def echoed(speech, mark):
    """Orca's echo of a key since the mark: it has taken the key."""
    speech.poll()
    return any(u.key for u in speech.utterances[mark:])


class Stack:
    """The accessibility bus, speech-dispatcher and Orca, and a window manager
    when a run has one. Everything is started here and ended by its process."""

    def __init__(self):
        self.processes = []
        self.window_manager = None
        self.orca_log = os.path.join(WORK, "orca", "debug.log")
        self.speech = Speech(self.orca_log)
        try:
            self._start_all()
        except BaseException:
            self.end()
            raise

    def _start_all(self):
        self.bus = self._start([LAUNCHER, "--launch-immediately"])
        self._until(self._bus_answers, "the accessibility bus did not start")
        self._start(["speech-dispatcher", "-C", os.path.join(WORK, "speechd"), "-s", "-t", "0"])
        # Never --replace: it ends every Orca of the user, the test's or not.
        output = os.path.join(WORK, "orca", "output.txt")
        with open(output, "wb") as said:
            self._start(["/usr/bin/python3", os.path.join(HERE, "orca-launcher.py"), "-u",
                         os.path.join(WORK, "orca"), "-d", "braille", f"--debug-file={self.orca_log}"],
                        stdout=said, stderr=subprocess.STDOUT)
        try:
            self.speech.expect(0, r".", timeout=30)  # Orca says it has started
        except AssertionError:
            with open(output, encoding="utf-8", errors="replace") as said:
                raise AssertionError(f"Orca did not start (a second Orca of a user refuses to): {said.read()}")

    def _start(self, command, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    @staticmethod
    def _bus_answers():
        return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                               "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0

    @staticmethod
    def _until(condition, failure, timeout=TIMEOUT):
        end = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > end:
                raise AssertionError(failure)
            time.sleep(QUIET)

    def start_window_manager(self):
        self.window_manager = self._start(["openbox"], stderr=subprocess.DEVNULL)
        # A window manager that has taken the screen names itself on the root window.
        self._until(lambda: b"window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True).stdout,
            "openbox did not take the screen")

    def stop_window_manager(self):
        if self.window_manager:
            self.window_manager.terminate()
            self.window_manager.wait()
            self.window_manager = None

    def freeze_bus(self, frozen):
        """Stops or resumes the accessibility bus's launcher, which tells a
        starting program where the bus is: stopped, it answers late."""
        self.bus.send_signal(signal.SIGSTOP if frozen else signal.SIGCONT)

    def end(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGCONT)
                process.terminate()
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


class Program:
    def __init__(self, stack):
        self.stack = stack
        self.speech = stack.speech
        self.process = None

    def start(self, heard=True):
        """Starts the program; unless told otherwise, waits until the main
        window and its focus are heard, as a pupil hears the start."""
        mark = self.speech.mark()
        self.process = subprocess.Popen([PROGRAM], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        if heard:
            self.speech.expect(mark, r"^Главное окно")
            self.speech.expect(mark, rf"^7 класс {BUTTON}")
        return mark

    def end(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
        if self.process:
            self.process.wait()
        self.process = None

    def ended(self):
        return self.process.poll() is not None


class Pupil:
    """A blind pupil at the keyboard: presses a key and listens."""

    def __init__(self, speech):
        self.speech = speech

    def type(self, text):
        """Types the text letter by letter, each letter once Orca has echoed
        the one before: a letter typed while the program still waits to hear
        whether the screen reader takes the one before is lost."""
        for letter in text:
            mark = self.speech.mark()
            run("xdotool", "type", letter)
            self.speech.wait(mark, lambda heard: echoed(self.speech, mark), f"the echo of «{letter}»")

    def key(self, key, pattern=None):
        """Presses a key; with a pattern, waits to hear it and gives the utterance."""
        mark = self.speech.mark()
        press(key)
        return self.speech.expect(mark, pattern) if pattern else mark

    def tab(self, backwards=False):
        """Tab (or Shift+Tab); gives what is heard of the control it reaches,
        after the echo of the key. Silence fails: the pupil would not know
        where they are."""
        mark = self.speech.mark()
        press("shift+Tab" if backwards else "Tab")

        def reached(_):
            after = self.speech.utterances[mark:]
            # Orca 43 echoes the key before it speaks of what the key did, and
            # what it says after the echo is about the control reached; Orca
            # 48 echoes it after.
            if not self.speech.marks_messages:
                echo = next((i for i, u in enumerate(after) if u.key), None)
                if echo is None:
                    return None
                after = after[echo + 1:]
            return next((u.text for u in after if not u.key and FOCUS.search(u.text)), None)

        return self.speech.wait(mark, reached, "the control Tab reaches")

    def tab_to(self, pattern, backwards=False, limit=60):
        """Tabs until the control heard matches the pattern; gives what was heard."""
        regex = re.compile(pattern)
        heard = []
        for _ in range(limit):
            said = self.tab(backwards)
            heard.append(said)
            if regex.search(said):
                return said
        raise AssertionError(f"Tab never reached /{pattern}/; heard: {heard}")


# The scenarios, in the order they run; each gets a fresh program.
scenarios = []


def scenario(function):
    scenarios.append(function)
    return function


@scenario
def every_start_is_heard(stack, program, pupil):
    """The start, ten times over: the main window and its focused «7 класс» are
    heard every time."""
    for _ in range(10):
        program.end()
        program.start()


@scenario
def a_start_is_heard_however_late_the_bus_answers(stack, program, pupil):
    """A program that learns where the accessibility bus is only after its main
    window is up (the bus answers late on a busy machine) is still heard."""
    program.end()
    stack.freeze_bus(True)
    try:
        mark = program.start(heard=False)
        # The main window is up and has the keyboard before the bus answers.
        end = time.monotonic() + TIMEOUT
        while subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True,
                             text=True).stdout.strip() != "Главное окно":
            assert time.monotonic() < end, "the main window did not take the keyboard"
            time.sleep(QUIET)
    finally:
        stack.freeze_bus(False)
    pupil.speech.expect(mark, r"^Главное окно")
    pupil.speech.expect(mark, rf"^7 класс {BUTTON}")



# The exercises, done by a pupil who hears them: the answers are the keys of
# the variants done, written out here.

def go_to_topic(pupil, grade, topic, title):
    """From the main window to a topic's first window through its grade menu."""
    pupil.tab_to(rf"^{grade} {BUTTON}")
    opened(pupil, pupil.key("space"), grade)
    pupil.tab_to(rf"^{re.escape(topic)} {BUTTON}")
    opened(pupil, pupil.key("space"), title)


def opened(pupil, mark, title):
    """Waits to hear a window open: its title, then the control it focuses."""
    return pupil.speech.expect(mark, rf"^{re.escape(title)} ({FRAME}|{DIALOG})", FOCUS.pattern)


def new_task(pupil, variant, window=None):
    """Types the variant into the variant field and presses «Задание»; waits to
    hear the window the variant is in open, or else that it is loaded."""
    pupil.tab_to(r"^Вариант")
    pupil.type(str(variant))
    pupil.tab_to(rf"^Задание {BUTTON}")
    mark = pupil.key("space")
    if window:
        opened(pupil, mark, window)
    else:
        pupil.speech.expect(mark, rf"Загружен вариант {variant}")


def items(pupil, first, count, answer):
    """Tabs to the first item, then answers each of `count` items in Tab order:
    `answer(pupil, i, heard, mark)` is called with item i (from 0) focused,
    what was heard of it first, and the mark from which all it says is heard."""
    mark = pupil.speech.mark()
    heard = pupil.tab_to(first)
    for i in range(count):
        if i:
            mark = pupil.speech.mark()
            heard = pupil.tab()
        answer(pupil, i, heard, mark)


def select(keys):
    """Space on the items of these numbers (from 1), each heard selected."""
    def answer(pupil, i, heard, mark):
        assert re.search(f"{CHECK_BOX}|{RADIO_BUTTON}", heard), f"item {i + 1} is heard as «{heard}»"
        if i + 1 in keys:
            pupil.key("space", r"(?<!не )(отмечено|выбрано)")
    return answer


def commas(places):
    """A comma typed into the boxes of these numbers (from 1) in Tab order."""
    def answer(pupil, i, heard, mark):
        assert re.match(f"Запятая после .* {TEXT}", heard), f"box {i + 1} is heard as «{heard}»"
        if i + 1 in places:
            pupil.type(",")
    return answer


def boxes(pupil, answers, limit=80):
    """Tabs round the window and answers each box heard by a name of
    `answers`: a text is typed into it, a function is called with the pupil
    and what was heard of the box since the Tab."""
    todo = dict(answers)
    for _ in range(limit):
        mark = pupil.speech.mark()
        heard = pupil.tab()
        name = heard.split(f" {TEXT}")[0] if f" {TEXT}" in heard else None
        answer = todo.pop(name, None)
        if isinstance(answer, str):
            pupil.type(answer)
        elif answer:
            answer(pupil, mark)
        if not todo:
            return
    raise AssertionError(f"Tab never reached the boxes {list(todo)}")


def gap_filler(words):
    """Answers a gapped word box by the word heard in it: the letters of the
    sheet's word go into its gap, where the caret stands. A sheet word writes
    its missing letters in brackets: "обещ[а]нный" is heard "обещ нный"."""
    gapped = {re.sub(r"\[.*\]", " ", word): re.search(r"\[(.*)\]", word).group(1) for word in words}
    heard_word = "|".join(re.escape(word) for word in gapped)

    def answer(pupil, mark):
        word = pupil.speech.expect(mark, FOCUS.pattern, rf"^({heard_word})\.?$").rstrip(".")
        pupil.type(gapped[word])
    return answer


def whole_words(words):
    """The words of a sheet as they stand after a faultless check."""
    return [word.replace("[", "").replace("]", "") for word in words]


def dash_after(word, dash):
    """Puts a dash after the word of that number (from 1) of a sentence: the
    caret to the start of the line, word by word to the next word, the blank
    before it deleted, the dash with its blanks typed."""
    def answer(pupil, mark):
        press("Home")
        for _ in range(word):
            press("ctrl+Right")
        press("BackSpace")
        pupil.type(dash)
    return answer


def check_faultless(pupil, title, verdicts):
    """«Проверить»: the praise window comes up and is read whole (the count
    the focus goes to is not said before it: the praise window takes the
    focus at once); Esc closes it and the count, 0, is heard. Then Tab goes
    round the window once, from the counter back to it, and each item marked
    is heard right."""
    pupil.tab_to(rf"^Проверить {BUTTON}", backwards=True)
    mark = pupil.key("Return")
    pupil.speech.expect(mark, rf"^Молодец! {DIALOG} МОЛОДЕЦ! Ни одной ошибки!", rf"^OK {BUTTON}")
    mark = pupil.key("Escape")
    pupil.speech.expect(mark, rf"^{re.escape(title)}", rf"^Ошибки: 0 {LABEL}")
    # Round the window, back to the counter, which Tab reaches.
    mark = pupil.speech.mark()
    pupil.tab_to(rf"^Ошибки: 0 {LABEL}", limit=80)
    heard = pupil.speech.since(mark)
    right = [text for text in heard if re.search(r"(^|\. |: )верно( —|\.|$)", text)]
    wrong = [text for text in heard if re.search(r"(^|\. |: )ошибка( —|\.|$)", text)]
    assert not wrong, f"items heard wrong after a faultless check: {wrong}"
    assert len(right) == verdicts, f"{len(right)} items heard right, not {verdicts}: {heard}"
    return heard


def leave(pupil, button, window):
    """Leaves by the button for the next window, and hears it open; gives the
    mark from which all it says is heard."""
    pupil.tab_to(rf"^{button} {BUTTON}")
    mark = pupil.key("space")
    opened(pupil, mark, window)
    return mark



@scenario
def windows_and_messages_by_ear(stack, program, pupil):
    """The main window and both grade menus, each control heard on Tab; the
    About, help, rule and praise windows read whole when they open, and the
    focus heard again where it was when they close."""
    for control in ("8 класс", "О программе", "Выход", "Справка", "7 класс"):
        pupil.tab_to(rf"^{control} {BUTTON}", limit=1)
    # About: its whole text on opening, then its button.
    pupil.tab_to(rf"^О программе {BUTTON}")
    pupil.speech.expect(pupil.key("space"), rf"^О программе {DIALOG} Это обучающая программа по русскому языку"
                        r" для учащихся 7 и 8 классов\. .* Желаем успехов!$", rf"^OK {BUTTON}")
    pupil.speech.expect(pupil.key("Escape"), rf"^Главное окно {FRAME}", rf"^О программе {BUTTON}")
    # The main window's help, by F1 (Orca 48 puts its focus on «OK» without a word).
    pupil.speech.expect(pupil.key("F1"), rf"^Справка {DIALOG} .{{200}}")
    pupil.speech.expect(pupil.key("Return"), rf"^Главное окно {FRAME}", rf"^О программе {BUTTON}")
    # The grade menus: their topics, in their focus order.
    menus = {
        "7 класс": ["Разделы науки о языке", "Выделение причастного оборота запятыми",
                    "НЕ с причастиями и деепричастиями", "Гласные перед н в страдательных причастиях",
                    "Словарная работа"],
        "8 класс": ["Связь слов в словосочетаниях", "Сказуемое", "Тире между подлежащим и сказуемым",
                    "Односоставные предложения", "Словарная работа"],
    }
    for grade, topics in menus.items():
        pupil.tab_to(rf"^{grade} {BUTTON}")
        opened(pupil, pupil.key("space"), grade)
        for topic in topics:
            pupil.tab_to(rf"^{re.escape(topic)} {BUTTON}", limit=1)
        # The menu's help, by F1, and back.
        pupil.speech.expect(pupil.key("F1"), rf"^Справка {DIALOG} .{{100}}")
        pupil.key("Escape", rf"^{re.escape(topics[-1])} {BUTTON}")
        pupil.tab_to(rf"^Главное окно {BUTTON}")
        opened(pupil, pupil.key("space"), "Главное окно")
    # A rule, from an exercise: its title and text on opening.
    go_to_topic(pupil, "8 класс", "Сказуемое", "Сказуемое")
    pupil.tab_to(rf"^Правило {BUTTON}")
    pupil.speech.expect(pupil.key("space"), rf"^Правило {DIALOG} .*сказуем.{{100}}", rf"^OK {BUTTON}")
    pupil.key("Escape", rf"^Правило {BUTTON}")
    # The exercise's help, by F1.
    pupil.speech.expect(pupil.key("F1"), rf"^Справка {DIALOG} .{{100}}")
    pupil.key("Escape", rf"^Правило {BUTTON}")


def numbered(prefix, answers):
    """The answers of boxes named by a prefix and their number, from 1."""
    return {f"{prefix} {i + 1}": answer for i, answer in enumerate(answers)}


# The vowel window's two sheets, and the vocabulary windows': the words of a
# variant with their missing letters in brackets.
PASSIVE_VOWELS_1 = ("обещ[а]нный уравновеш[е]н закле[е]нный законч[е]н засе[я]нный брош[е]н взвеш[е]нный "
                    "потер[я]нный связ[а]н исправл[е]н сорв[а]нный выращ[е]нный вяз[а]нный посе[я]н "
                    "отрез[а]нный увид[е]нный невид[е]нный обиж[е]н").split()
VOCABULARY_7_1 = ("г[и]рлянда к[а]литка коло[нн]а движ[и]мый свет[о]фор р[е]альный ф[а]нтазия д[и]станция "
                  "пр[е]тензия пр[е]кратить с[и]луэт пр[и]сутствовать г[и]мнастика к[о]нверт кв[и]танция").split()
VOCABULARY_8_2 = ("к[о]нгресс к[а]валерия прив[и]легия с[е]кретарь м[о]нолог ф[е]стиваль ид[е]ал д[е]путат "
                  "б[а]йдарка г[а]раж м[е]ридиан мин[и]атюра ар[о]мат пр[е]мьера пр[и]оритет").split()


def words_heard_whole(heard, words):
    """After a faultless check each word is heard whole, its last letter too."""
    said = {text.rstrip(".") for text in heard}
    missing = [word for word in whole_words(words) if word not in said]
    assert not missing, f"words not heard whole after the check: {missing}; heard: {heard}"


def fill_gaps(pupil, title, variant, words):
    """On to the next window, a window of words with gaps: the variant
    loaded, each word's letters typed into its gap as heard, the check, and
    each word heard whole after it."""
    leave(pupil, "Следующее задание", title)
    new_task(pupil, variant)
    boxes(pupil, {f"Слово {i + 1}": gap_filler(words) for i in range(len(words))})
    words_heard_whole(check_faultless(pupil, title, len(words)), words)


@scenario
def grade_7_by_ear(stack, program, pupil):
    """Every exercise of grade 7, from its variant to the praise and on to the
    next window: Form7, Form8, Form13, Form16, Form21, Form25, and «Выход»."""
    title = "Разделы науки о языке, вариант I"
    go_to_topic(pupil, "7 класс", "Разделы науки о языке", title)
    # Branches of linguistics: a name typed for each definition.
    boxes(pupil, numbered("Определение", ["Фонетика", "словообразование", "Фразеология", "графика",
                                          "Пунктуация"]))
    check_faultless(pupil, title, 5)
    title = "Разделы науки о языке, вариант II"
    new_task(pupil, 2, title)
    boxes(pupil, numbered("Определение", ["Лексикология", "орфография", "Морфология", "синтаксис",
                                          "Фонетика"]))
    check_faultless(pupil, title, 5)

    # Commas around participial phrases: the boxes in Tab order are Text1,
    # Text3 … Text28; commas go into Text5, 7, 9, 10, 12, 17, 18, 24, 27, 28.
    title = "Выделение причастного оборота запятыми"
    leave(pupil, "Следующее задание", title)
    # Only the comma places are marked: an empty box where no comma belongs keeps its colour.
    items(pupil, r"^Запятая после", 27, commas({4, 6, 8, 9, 11, 16, 17, 23, 26, 27}))
    check_faultless(pupil, title, 10)

    # НЕ with participles and gerunds, variant 1: the right member of each
    # pair (right, left, left, right, right, left), and each heard written
    # together or apart.
    title = "НЕ с причастиями и деепричастиями"
    leave(pupil, "Следующее задание", title)
    new_task(pupil, 1)
    spellings = []

    def hear_spelling(pupil, i, heard, mark):
        spellings.append(pupil.speech.expect(mark, FOCUS.pattern, r"^(слитно|раздельно)\.?$").rstrip("."))
        select({2, 3, 5, 8, 10, 11})(pupil, i, heard, mark)

    items(pupil, rf"{CHECK_BOX}", 12, hear_spelling)
    assert spellings == ["слитно", "раздельно"] * 2 + ["раздельно", "слитно"] + ["слитно", "раздельно"] + \
        ["раздельно", "слитно"] * 2, f"how the items write НЕ, as heard: {spellings}"
    check_faultless(pupil, title, 6)

    # Vowels before н and vocabulary, variant 1: the missing letters of each word heard.
    fill_gaps(pupil, "Гласные перед н в страдательных причастиях", 1, PASSIVE_VOWELS_1)
    fill_gaps(pupil, "Словарная работа", 1, VOCABULARY_7_1)
    pupil.tab_to(rf"^Выход {BUTTON}")
    press("space")
    end = time.monotonic() + TIMEOUT
    while not program.ended():
        assert time.monotonic() < end, "«Выход» did not end the program"
        time.sleep(QUIET)


@scenario
def grade_8_by_ear(stack, program, pupil):
    """Every exercise of grade 8, from its variant to the praise and on to the
    next window: Form5, Form9, Form10, Form11, Form14, Form18, Form23, Form26."""
    go_to_topic(pupil, "8 класс", "Связь слов в словосочетаниях", "Связь слов в словосочетаниях")
    # Word connection: the phrases joined by the variant's kind of connection.
    for variant, numeral, keys in ((1, "I", {1, 4, 5, 7, 10, 11, 13, 16}), (2, "II", {1, 2, 5, 7, 10, 11, 15, 16}),
                                   (3, "III", {3, 4, 6, 8, 9, 12, 13, 14})):
        title = f"Связь слов в словосочетаниях, вариант {numeral}"
        new_task(pupil, variant, title)
        items(pupil, rf"{CHECK_BOX}", 16, select(keys))
        check_faultless(pupil, title, 8)

    # Predicate kinds, variant 1: the digit of each sentence's predicate.
    title = "Сказуемое"
    leave(pupil, "Следующее задание", title)
    new_task(pupil, 1)
    boxes(pupil, numbered("Предложение", list("1331231221")))
    check_faultless(pupil, title, 10)

    # One-member sentences, variant 1: options а, г, в, б of questions 1 to 4.
    title = "Односоставные предложения"
    mark = leave(pupil, "Следующее задание", title)
    # The window opens in its variant field, heard with the number it holds.
    pupil.speech.expect(mark, rf"^Вариант {TEXT}", r"^1( выделен)?\.?$")
    new_task(pupil, 1)
    items(pupil, rf"{RADIO_BUTTON}", 16, select({1, 8, 11, 14}))
    check_faultless(pupil, title, 4)

    # The dash, variant 1: after word 1 of sentences 1, 4, 7, 8 and 12, word 2
    # of 5, 9 and 10, in the three spacings; the other sentences stay.
    title = "Тире между подлежащим и сказуемым"
    leave(pupil, "Следующее задание", title)
    new_task(pupil, 1)
    boxes(pupil, {"Предложение 1": dash_after(1, " -"), "Предложение 4": dash_after(1, "- "),
                  "Предложение 5": dash_after(2, " - "), "Предложение 7": dash_after(1, " -"),
                  "Предложение 8": dash_after(1, "- "), "Предложение 9": dash_after(2, " - "),
                  "Предложение 10": dash_after(2, " -"), "Предложение 12": dash_after(1, "- ")})
    check_faultless(pupil, title, 12)

    # Vocabulary, grade 8, variant 2.
    fill_gaps(pupil, "Словарная работа", 2, VOCABULARY_8_2)


def main():
    stack = None
    passed = failed = 0
    transcript = bool(os.environ.get("PARTA_SCREEN_READER_TRANSCRIPT"))
    try:
        stack = Stack()
        pupil = Pupil(stack.speech)
        for with_wm in (False, True):
            if with_wm:
                stack.start_window_manager()
            where = "with openbox" if with_wm else "without a window manager"
            chosen = [word for word in os.environ.get("PARTA_ORCA_SCENARIOS", "").split(",") if word]
            for run_scenario in scenarios:
                if chosen and not any(word in run_scenario.__name__ for word in chosen):
                    continue
                program = Program(stack)
                mark = stack.speech.mark()
                name = f"{run_scenario.__name__} ({where})"
                started = time.monotonic()
                try:
                    program.start()
                    run_scenario(stack, program, pupil)
                    passed += 1
                    print(f"PASS   {name} ({time.monotonic() - started:.1f} s)", flush=True)
                except Exception:
                    failed += 1
                    print(f"FAIL!  {name}: {run_scenario.__doc__.strip().splitlines()[0]}", flush=True)
                    traceback.print_exc(file=sys.stdout)
                finally:
                    program.end()
                if transcript:
                    stack.speech.poll()
                    for utterance in stack.speech.utterances[mark:]:
                        print("    " + ("key: " if utterance.key else "") + utterance.text.strip())
            stack.stop_window_manager()
    finally:
        if stack:
            stack.end()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
