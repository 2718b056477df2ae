"""What a screen reader hears from the program, as a blind pupil drives it with
the keyboard alone.

Run by screen-reader.sh, which gives it a virtual display, a session bus and
the accessibility bus. Each scenario starts the program afresh, presses keys
through the X server (xdotool), and asserts on what arrives on the AT-SPI bus:
the events a screen reader speaks from, and the names, roles, states and
descriptions it reads. Waits are for the expected event, never a fixed time.

    screenreader.py <at-spi-bus-launcher> <program>
"""

import os
import subprocess
import sys
import time
import traceback

import pyatspi
from gi.repository import GLib

LAUNCHER, PROGRAM = sys.argv[1], sys.argv[2]
TIMEOUT = 10  # seconds to wait for an event that must come
EXERCISE_TITLE = "Разделы науки о языке, вариант I"


# Roles by the names at-spi2 2.46 (Debian 12) gives them; newer at-spi2 renames
# some ("push button" became "button"), so the test goes by the role itself.
ROLE_NAMES = {
    pyatspi.ROLE_PUSH_BUTTON: "push button",
    pyatspi.ROLE_CHECK_BOX: "check box",
    pyatspi.ROLE_RADIO_BUTTON: "radio button",
    pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_TEXT: "text",
    pyatspi.ROLE_FRAME: "frame",
    pyatspi.ROLE_IMAGE: "image",
    pyatspi.ROLE_FILLER: "filler",
}


def role_of(accessible):
    role = accessible.getRole()
    return ROLE_NAMES.get(role, accessible.getRoleName())


def describe(accessible):
    """What a screen reader reads of an object, taken at once: the object may
    be gone by the time the test looks."""
    try:
        states = accessible.getState()
        return {
            "name": accessible.name,
            "role": role_of(accessible),
            "description": accessible.description,
            "focused": states.contains(pyatspi.STATE_FOCUSED),
            "checked": states.contains(pyatspi.STATE_CHECKED),
            "showing": states.contains(pyatspi.STATE_SHOWING),
        }
    except Exception:  # an object already gone from the bus
        return None


class Event:
    def __init__(self, raw):
        self.type = raw.type
        self.detail1 = raw.detail1
        self.data = raw.any_data if isinstance(raw.any_data, (str, int)) else None
        self.source = describe(raw.source)

    @classmethod
    def focus(cls, source):
        """A focus event as a screen reader would make it up from the tree."""
        event = cls.__new__(cls)
        event.type, event.detail1, event.data, event.source = "object:state-changed:focused", 1, None, source
        return event

    def __repr__(self):
        source = self.source or {}
        return f"{self.type}({self.detail1}) {source.get('role')} «{source.get('name')}» {self.data!r}"


class ScreenReader:
    """Listens on the accessibility bus for what a screen reader speaks from."""

    TYPES = (
        "focus:",
        "object:state-changed",
        "object:property-change:accessible-name",
        "object:property-change:accessible-description",
        "object:announcement",
        "window:activate",
    )

    def __init__(self):
        self.events = []
        self.context = GLib.MainContext.default()
        pyatspi.Registry.registerEventListener(self._heard, *self.TYPES)

    def _heard(self, raw):
        self.events.append(Event(raw))

    def pump(self):
        while self.context.iteration(False):
            pass

    def wait(self, condition, timeout=TIMEOUT):
        """Takes the bus's messages until the condition holds; False after the timeout."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.pump()
            if condition():
                return True
            time.sleep(0.01)
        self.pump()
        return condition()

    def mark(self):
        """The events from here on: a position to look after."""
        return len(self.events)

    def since(self, mark, type_prefix=""):
        return [e for e in self.events[mark:] if e.type.startswith(type_prefix)]

    def focused(self):
        """The object a screen reader last announced as focused."""
        for event in reversed(self.events):
            if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
                return event.source
        return None

    def focused_in_tree(self, accessible):
        """The focused object below one, as a screen reader finds it when it
        comes to a window later: by the tree, not by an event."""
        for control in controls(accessible):
            if control.getState().contains(pyatspi.STATE_FOCUSED):
                return describe(control)
        return None

    def focused_name(self):
        focused = self.focused()
        return focused["name"] if focused else None


class Program:
    def __init__(self, reader):
        self.reader = reader
        reader.events.clear()
        self.process = subprocess.Popen([PROGRAM], stdout=subprocess.DEVNULL)
        found = reader.wait(lambda: self.application() is not None)
        assert found, "the program did not appear on the accessibility bus"
        assert reader.wait(lambda: self.active_window() is not None), "no window of the program became active"
        # The first focus may come before the reader knows the program: then
        # it takes the focus from the tree, as a screen reader starting late does.
        assert reader.wait(
            lambda: reader.focused() or reader.focused_in_tree(self.active_window())
        ), "no control of the program has the focus"
        if reader.focused() is None:
            reader.events.append(Event.focus(reader.focused_in_tree(self.active_window())))

    def active_window(self):
        application = self.application()
        for i in range(application.childCount):
            window = application.getChildAtIndex(i)
            if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
                return window
        return None

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == "parta":
                return child
        return None

    def windows(self):
        """The program's windows on screen, by their names without blanks around them."""
        application = self.application()
        result = {}
        for i in range(application.childCount):
            window = application.getChildAtIndex(i)
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                result[window.name.strip()] = window
        return result

    def window(self, title):
        """The window on screen with that title, blanks around it or not."""
        title = title.strip()
        assert self.reader.wait(lambda: title in self.windows()), f"no window «{title}» on screen: {list(self.windows())}"
        return self.windows()[title]

    def end(self):
        self.process.kill()
        self.process.wait()


def press(key):
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)


def tab_to(reader, name, limit=60):
    """Presses Tab until the named control is announced as focused."""
    for _ in range(limit):
        if reader.focused_name() == name:
            return
        mark = reader.mark()
        press("Tab")
        reader.wait(lambda: reader.since(mark, "object:state-changed:focused"))
    raise AssertionError(f"Tab never reached «{name}»; last focused: {reader.focused()}")


def activate(reader, name, key="space"):
    """Moves the focus to the named control and presses it."""
    tab_to(reader, name)
    press(key)


def controls(accessible):
    """Every object below one, depth first."""
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from controls(child)


def named(window, name):
    return [c for c in controls(window) if c.name == name]


# The scenarios, in the order they run.
scenarios = []


def scenario(function):
    scenarios.append(function)
    return function


@scenario
def windows_are_frames_with_trimmed_names(reader, program):
    """Top-level windows have the role of a window; no name starts or ends with blanks."""
    main = program.window("Главное окно")
    assert role_of(main) == "frame", f"the main window's role is {role_of(main)}"
    activate(reader, "7 класс")
    menu = program.window("7 класс")
    assert role_of(menu) == "frame", f"the grade menu's role is {role_of(menu)}"
    # The comma window's title, its "Правило" and its "Справка" have blanks around them on screen.
    activate(reader, "Выделение причастного оборота запятыми")
    exercise = program.window(" Выделение причастного оборота запятыми")
    assert exercise.name == "Выделение причастного оборота запятыми", f"the window is named «{exercise.name}»"
    for window in (main, menu, exercise):
        untrimmed = [c.name for c in controls(window) if c.name != c.name.strip()]
        assert not untrimmed, f"names with blanks around them in «{window.name}»: {untrimmed}"
    assert named(exercise, "Правило"), f"no control is named «Правило»: {[c.name for c in controls(exercise)]}"
    # A caption and the control it names are not read as two things of one name.
    for name in ("Ошибки:", "Вариант"):
        showing = [role_of(c) for c in named(exercise, name) if c.getState().contains(pyatspi.STATE_SHOWING)]
        assert len(showing) <= 1, f"a screen reader finds {showing} named «{name}»"
    # The one task of the comma exercise, checked as it stands: the count is heard.
    activate(reader, "Проверить", key="Return")
    assert reader.wait(lambda: (reader.focused_name() or "").startswith("Ошибки: ")), (
        f"after «Проверить» the focus is on {reader.focused()}"
    )
    assert named(exercise, "Справка"), f"no control is named «Справка»: {[c.name for c in controls(exercise)]}"


@scenario
def the_error_count_reaches_the_reader(reader, program):
    """After «Проверить» the screen reader is told the number of errors, and a
    second Enter does not leave the exercise."""
    activate(reader, "7 класс")
    activate(reader, "Разделы науки о языке")
    program.window(EXERCISE_TITLE)
    tab_to(reader, "Проверить")
    mark = reader.mark()
    press("Return")
    counted = lambda: (reader.focused_name() or "").startswith("Ошибки: ")
    assert reader.wait(counted), f"the focus went to {reader.focused()}, not to the error count; heard: {reader.since(mark)}"
    count = reader.focused_name()[len("Ошибки: "):]
    assert count.isdigit() and int(count) > 0, f"the count is «{count}»"
    # Where Qt has announcements (6.8 on), the count is announced too.
    version = tuple(int(part) for part in program.application().toolkitVersion.split(".")[:2])
    if version >= (6, 8):
        assert reader.wait(lambda: [e for e in reader.since(mark, "object:announcement") if e.data == f"Ошибки: {count}"]), (
            f"Qt {version} did not announce the count: {reader.since(mark)}"
        )
    # The caption beside the counter keeps its own name.
    assert reader.focused()["role"] == "label", f"the counter is a {reader.focused()['role']}"
    press("Return")
    reader.wait(lambda: False, timeout=0.5)
    assert EXERCISE_TITLE in program.windows(), "a second Enter left the exercise"
    # Each box now tells its verdict and still the definition beside it.
    box = find(program.window(EXERCISE_TITLE), "Определение 1", "text")
    assert box.description == "ошибка — раздел  науки о языке, изучающий звуки.", f"the first box says «{box.description}»"


def tab_ring(reader, limit=40):
    """The names Tab gives the focus to, once round the window."""
    names = []
    for _ in range(limit):
        mark = reader.mark()
        press("Tab")
        assert reader.wait(lambda: reader.since(mark, "object:state-changed:focused")), "Tab moved the focus nowhere"
        name = reader.focused_name()
        if names and name == names[0]:
            break
        names.append(name)
    return names


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def choose_variant(reader, digits):
    """Types the variant's number into the variant field, in place of what it holds."""
    tab_to(reader, "Вариант")
    press("ctrl+a")
    type_text(digits)


def exposed(window, roles):
    """The objects of these roles a screen reader finds showing in the window."""
    return [c for c in controls(window) if role_of(c) in roles and c.getState().contains(pyatspi.STATE_SHOWING)]


@scenario
def items_are_there_once_they_have_text(reader, program):
    """Items without text yet take no focus and are not shown; once a variant
    is loaded they are, and the loaded variant's hidden number is not."""
    activate(reader, "7 класс")
    activate(reader, "НЕ с причастиями и деепричастиями")
    window = program.window("НЕ с причастиями и деепричастиями")
    ring = tab_ring(reader)
    assert "" not in ring and None not in ring, f"Tab reaches nameless controls: {ring}"
    boxes = exposed(window, ("check box", "radio button"))
    assert not boxes, f"a screen reader finds {len(boxes)} items without text"
    choose_variant(reader, "1")
    activate(reader, "Задание")
    assert reader.wait(lambda: len(exposed(window, ("check box",))) == 12), (
        f"{len(exposed(window, ('check box',)))} of the 12 items are shown once loaded"
    )
    ring = tab_ring(reader)
    assert sum(1 for name in ring if name and name not in ("Задание", "Вариант")) >= 12, f"Tab ring once loaded: {ring}"
    digits = [c.name for c in controls(window) if role_of(c) == "label" and c.name.strip() == "1"
              and c.getState().contains(pyatspi.STATE_SHOWING)]
    assert not digits, "the hidden label with the loaded variant's number is shown to a screen reader"


def find(window, name, role):
    matches = [c for c in named(window, name) if role_of(c) == role]
    assert matches, f"no {role} «{name}» in «{window.name}»"
    return matches[0]


@scenario
def tab_into_a_gapped_word_keeps_the_word(reader, program):
    """Tab into a word with a gap puts the caret at the gap without selecting the
    word, so the letter typed completes it."""
    activate(reader, "7 класс")
    activate(reader, "Гласные перед н в страдательных причастиях")
    window = program.window("Гласные перед н в страдательных причастиях")
    choose_variant(reader, "1")
    activate(reader, "Задание")
    box = find(window, "Слово 1", "text")
    assert reader.wait(lambda: " " in box.queryText().getText(0, -1)), "the first word has no gap"
    tab_to(reader, "Слово 1")
    text = box.queryText()
    word = text.getText(0, -1)
    assert text.getNSelections() == 0, f"Tab selected «{word}»"
    assert text.caretOffset == word.index(" "), f"the caret is at {text.caretOffset} in «{word}», not at its gap"
    # A letter of every keyboard layout: what matters is where it lands.
    type_text("a")
    assert reader.wait(lambda: box.queryText().getText(0, -1) == word.replace(" ", "a ", 1)), (
        f"typing at the gap made «{box.queryText().getText(0, -1)}» of «{word}»"
    )


@scenario
def toggling_an_item_is_heard(reader, program):
    """Space on an item tells the screen reader that it is now checked, and again
    that it is not."""
    activate(reader, "7 класс")
    activate(reader, "НЕ с причастиями и деепричастиями")
    program.window("НЕ с причастиями и деепричастиями")
    choose_variant(reader, "1")
    activate(reader, "Задание")
    ring = tab_ring(reader)
    item = next(name for name in ring if name not in ("Задание", "Вариант", "Главное окно", "Правило", "Справка",
                                                      "Следующее задание", "Проверить"))
    for checked in (1, 0):
        tab_to(reader, item)
        mark = reader.mark()
        press("space")
        heard = lambda: [e for e in reader.since(mark, "object:state-changed:checked")
                         if e.detail1 == checked and e.source and e.source["name"] == item]
        assert reader.wait(heard), f"Space on «{item}» was not heard as checked={checked}: {reader.since(mark)}"


def active_title(program):
    window = program.active_window()
    return window.name if window is not None else None


def focus_in_active_window(reader, program):
    window = program.active_window()
    return reader.focused_in_tree(window) if window is not None else None


@scenario
def the_focus_stays_after_the_own_variant(reader, program):
    """«Задание» for the variant already on screen hides and shows the window:
    afterwards it is active again and a control of it has the focus."""
    activate(reader, "7 класс")
    activate(reader, "Разделы науки о языке")
    program.window(EXERCISE_TITLE)
    choose_variant(reader, "1")
    activate(reader, "Задание")
    assert reader.wait(lambda: active_title(program) == EXERCISE_TITLE), (
        f"the active window is «{active_title(program)}», not the exercise"
    )
    assert reader.wait(lambda: focus_in_active_window(reader, program)), "no control of the exercise has the focus"
    # Keys go on to act where the pupil hears them.
    mark = reader.mark()
    press("Tab")
    assert reader.wait(lambda: reader.since(mark, "object:state-changed:focused")), "Tab is not heard after «Задание»"


@scenario
def closing_a_pop_up_gives_the_focus_back(reader, program):
    """Closing a pop-up, by Esc or by its button, makes the window beneath
    active again with the focus where it was, without a window manager too."""
    for close in ("Escape", "button"):
        activate(reader, "О программе")
        assert reader.wait(lambda: active_title(program) == "О программе"), (
            f"the About window is not active: «{active_title(program)}»"
        )
        if close == "Escape":
            press("Escape")
        else:
            activate(reader, "OK")
        assert reader.wait(lambda: active_title(program) == "Главное окно"), (
            f"after {close} the active window is «{active_title(program)}»"
        )
        assert reader.wait(lambda: (focus_in_active_window(reader, program) or {}).get("name") == "О программе"), (
            f"after {close} the focus is on {focus_in_active_window(reader, program)}"
        )


@scenario
def pictures_and_documents_can_be_read(reader, program):
    """The heading picture is named by its lettering; the About and help texts
    are readable."""
    main = program.window("Главное окно")
    pictures = [c.name for c in controls(main) if role_of(c) == "image"]
    assert "Обучающая программа по русскому языку для 7 и 8 классов" in pictures, f"the pictures: {pictures}"
    activate(reader, "О программе")
    about = program.window("О программе")
    texts = [c.name for c in controls(about) if role_of(c) == "label" and len(c.name) > 40]
    assert texts, f"nothing in the About window reads as text: {[(role_of(c), c.name) for c in controls(about)]}"
    press("Escape")
    assert reader.wait(lambda: active_title(program) == "Главное окно"), "the About window did not close"
    activate(reader, "Справка")
    help_window = program.window("Справка")
    texts = [c.name for c in controls(help_window) if role_of(c) == "label" and len(c.name) > 40]
    assert texts, f"nothing in the help window reads as text: {[(role_of(c), c.name) for c in controls(help_window)]}"


@scenario
def a_refused_option_points_to_the_answer(reader, program):
    """Space on an option while another option of its question holds the answer
    changes nothing, and the focus goes to the option that holds it."""
    activate(reader, "8 класс")
    activate(reader, "Односоставные предложения")
    window = program.window("Односоставные предложения")
    choose_variant(reader, "1")
    activate(reader, "Задание")
    assert reader.wait(lambda: len(exposed(window, ("radio button",))) >= 2), "no options once loaded"
    first, second = [c.name for c in exposed(window, ("radio button",))][:2]
    activate(reader, first)
    assert reader.wait(lambda: find(window, first, "radio button").getState().contains(pyatspi.STATE_CHECKED))
    activate(reader, second)
    assert reader.wait(lambda: reader.focused_name() == first), (
        f"after Space on «{second}» the focus is on «{reader.focused_name()}», not on the answer «{first}»"
    )
    assert not find(window, second, "radio button").getState().contains(pyatspi.STATE_CHECKED), "the refused option was selected"
    # The check marks the answer's text: the option still shows, and is, selected.
    activate(reader, "Проверить", key="Return")
    assert reader.wait(lambda: (reader.focused_name() or "").startswith("Ошибки: ")), "the check was not made"
    answer = find(window, first, "radio button")
    assert answer.getState().contains(pyatspi.STATE_CHECKED), "the chosen option is no longer checked after the check"
    assert answer.description.split(" — ")[0] in ("верно", "ошибка"), f"the option says «{answer.description}»"


@scenario
def a_faultless_check_is_praised_aloud(reader, program):
    """Through the variant chooser to a selection exercise: the phrases joined by
    government selected by Space, «Проверить» finds no error, and the praise
    window comes up with its lettering readable; its button closes it and the
    exercise has the focus again. The rule window reads as text."""
    activate(reader, "8 класс")
    activate(reader, "Связь слов в словосочетаниях")
    program.window("Связь слов в словосочетаниях")
    choose_variant(reader, "2")
    activate(reader, "Задание")
    window = program.window("Связь слов в словосочетаниях, вариант II")
    assert reader.wait(lambda: active_title(program) == "Связь слов в словосочетаниях, вариант II"), (
        f"the active window is «{active_title(program)}»"
    )
    phrases = [c.name for c in exposed(window, ("check box",))]
    assert len(phrases) == 16, f"{len(phrases)} phrases: {phrases}"
    # The key of variant II: phrases 1, 2, 5, 7, 10, 11, 15 and 16.
    for number in (1, 2, 5, 7, 10, 11, 15, 16):
        activate(reader, phrases[number - 1])
    activate(reader, "Проверить", key="Return")
    assert reader.wait(lambda: "Молодец!" in program.windows()), "no praise window after a faultless check"
    praise = program.window("Молодец!")
    pictures = [c.name for c in controls(praise) if role_of(c) == "image"]
    assert "МОЛОДЕЦ!" in pictures and "Ни одной ошибки!" in pictures, f"the praise window's pictures: {pictures}"
    assert reader.wait(lambda: active_title(program) == "Молодец!"), f"the active window is «{active_title(program)}»"
    activate(reader, "OK")
    assert reader.wait(lambda: active_title(program) == "Связь слов в словосочетаниях, вариант II"), (
        f"after the praise the active window is «{active_title(program)}»"
    )
    assert reader.wait(lambda: (focus_in_active_window(reader, program) or {}).get("name") == "Ошибки: 0"), (
        f"after the praise the focus is on {focus_in_active_window(reader, program)}"
    )
    activate(reader, "Правило")
    rule = program.window("Правило")
    texts = [c.name for c in controls(rule) if role_of(c) == "label" and len(c.name) > 40]
    assert texts, f"nothing in the rule window reads as text: {[(role_of(c), c.name) for c in controls(rule)]}"


def screen_pixels():
    """The screen as the X server shows it, from xwd: a function giving the RGB
    of a pixel."""
    data = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
    field = lambda i: int.from_bytes(data[4 * i:4 * i + 4], "big")
    header_size, width, byte_order, bits_per_pixel, bytes_per_line, colours = (
        field(0), field(4), field(7), field(11), field(12), field(19))
    assert bits_per_pixel in (24, 32), f"the screen has {bits_per_pixel} bits a pixel"
    size = bits_per_pixel // 8
    start = header_size + 12 * colours

    def pixel(x, y):
        offset = start + y * bytes_per_line + size * x
        value = data[offset:offset + size]
        return (value[2], value[1], value[0]) if byte_order == 0 else tuple(value[-3:])

    return pixel


def focus_frame_shown(accessible):
    """Whether the control shows the focus frame, black dashes on white, along
    the inside of its top edge."""
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pixel = screen_pixels()
    row = [pixel(x, y) for y in (extents.y + 1, extents.y + 2) for x in range(extents.x + 3, extents.x + extents.width - 3)]
    return row.count((0, 0, 0)) >= 4 and row.count((255, 255, 255)) >= 4


@scenario
def a_window_opened_by_a_key_shows_the_focus(reader, program):
    """A window opened by a key shows its focus frame at once; one opened by a
    click shows none."""
    activate(reader, "7 класс")
    program.window("7 класс")
    assert reader.wait(lambda: active_title(program) == "7 класс"), f"the active window is «{active_title(program)}»"
    focused = lambda: [c for c in controls(program.active_window()) if c.getState().contains(pyatspi.STATE_FOCUSED)]
    assert reader.wait(lambda: focused()), "no control of the grade menu has the focus"
    assert reader.wait(lambda: focus_frame_shown(focused()[0]), timeout=5), (
        f"«{focused()[0].name}» shows no focus frame in a window opened by Space"
    )
    # Back by a click, and in again by a click: no frame.
    for title, button in (("Главное окно", "Главное окно"), ("7 класс", "7 класс")):
        target = find(program.active_window(), button, "push button").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(target.x + target.width // 2), str(target.y + target.height // 2),
                        "click", "1"], check=True)
        assert reader.wait(lambda: active_title(program) == title), f"the click did not open «{title}»"
    assert reader.wait(lambda: focused()), "no control of the grade menu has the focus"
    reader.wait(lambda: False, timeout=0.5)
    assert not focus_frame_shown(focused()[0]), f"«{focused()[0].name}» shows a focus frame after a click"


def transcript(events):
    """What a screen reader speaks from the events: each focus with its role,
    name, state and description, each change of a checked state, and each
    announcement."""
    lines = []
    for event in events:
        source = event.source or {}
        if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            checked = ", checked" if source.get("checked") else ""
            description = f" — {source['description']}" if source.get("description") else ""
            lines.append(f"    {source.get('role')} «{source.get('name')}»{checked}{description}")
        elif event.type.startswith("object:state-changed:checked"):
            lines.append(f"    «{source.get('name')}» {'checked' if event.detail1 else 'not checked'}")
        elif event.type.startswith("object:announcement"):
            lines.append(f"    announced: «{event.data}»")
    return lines


def main():
    bus = subprocess.Popen([LAUNCHER, "--launch-immediately"])
    passed = failed = 0
    try:
        reader = ScreenReader()
        for run in scenarios:
            program = None
            try:
                program = Program(reader)
                run(reader, program)
                passed += 1
                print(f"PASS   {run.__name__}")
                if os.environ.get("PARTA_SCREEN_READER_TRANSCRIPT"):
                    print("\n".join(transcript(reader.events)))
            except Exception:
                failed += 1
                print(f"FAIL!  {run.__name__}: {run.__doc__.strip().splitlines()[0]}")
                traceback.print_exc(file=sys.stdout)
            finally:
                if program:
                    program.end()
    finally:
        bus.terminate()
        bus.wait()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
