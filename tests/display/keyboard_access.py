"""The whole exercise with the keyboard alone, read as a screen reader reads it.

Keys go in with xdotool (Tab, Shift+Tab, Return, space, digits); what has the
focus, its role and name, and which marks show come from the program's
accessibility tree over AT-SPI. Run by keyboard_access.sh inside a session bus; starts the program itself
($KESTRAV, its output in $OUT/kestrav-keyboard.log).
  keyboard_access.py NUMBER AREA FORCE STRESS ELONGATION...
"""
import atexit
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

number, area, force, stress = sys.argv[1:5]
elongations = sys.argv[5:]
WEEKS = "седмица"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("focus: " + describe(focused()), file=sys.stderr)
    sys.exit(1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def type_digits(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Kestrav":
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def nodes():
    app = program()
    return list(walk(app)) if app is not None else []


def has(node, state):
    return node.getState().contains(state)


def focused():
    for node in nodes():
        if has(node, pyatspi.STATE_FOCUSED):
            return node
    return None


def describe(node):
    if node is None:
        return "nothing"
    return f"{node.getRoleName()} '{node.name}'"


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, -1)
    except NotImplementedError:
        return None


# What a screen reader is told appears: (role, name) of every object that
# starts showing, in order.
appeared = []


def on_showing(event):
    if event.detail1 == 1 and event.source is not None:
        appeared.append((event.source.getRoleName(), event.source.name))


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

# The program starts once the listener is registered: Qt's bridge asks which
# events anyone listens to when it starts, and a program started first may
# learn of the listener too late to report the first marks.
kestrav = subprocess.Popen(
    [os.environ["KESTRAV"]],
    env={**os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb"},
    stdout=open(os.path.join(os.environ["OUT"], "kestrav-keyboard.log"), "w"), stderr=subprocess.STDOUT)
atexit.register(kestrav.kill)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, test, timeout):
    deadline = time.time() + timeout
    while time.time() < deadline:
        pump()
        try:
            found = test()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail(f"waited {timeout} s for {what}")


def wait_focus(role, name, timeout=5):
    def test():
        node = focused()
        return node if node is not None and node.getRoleName() == role and node.name == name else None
    return wait_for(f"the focus on {role} '{name}'", test, timeout)


def showing(role, name):
    return [n for n in nodes() if n.getRoleName() == role and n.name == name and has(n, pyatspi.STATE_SHOWING)]


def wait_showing(role, name, timeout=3):
    return wait_for(f"{role} '{name}' to show", lambda: showing(role, name), timeout)[0]


def wait_window(name, timeout):
    return wait_for(f"the window '{name}'", lambda: showing("frame", name), timeout)[0]


# The title screen: the number box has the focus and says what it wants.
wait_for("the program on the accessibility bus", program, 20)
wait_window("Изпитване на пълзене при едноосно опъване: факултетен номер", 10)
wait_focus("text", "Въведете четирите цифри на факултетния си номер:", 10)
type_digits(number)

# The confirmation: two named choices, the first focused; space says yes.
wait_window("Вашият факултетен номер", 5)
wait_focus("radio button", "да")
if not showing("radio button", "не"):
    fail("the no choice is not named")
keys("space")

# The data screen opens in the area box; the given values are read-only.
wait_window("Въвеждане на характеристиките на опита", 5)
area_box = "Въведете площта на напречното сечение в mm²: A ="
wait_focus("text", area_box)
length = wait_for("the specimen's length", lambda: [n for n in showing("text", "l =") if (text_of(n) or "").endswith(" mm")], 3)
if not has(length[0], pyatspi.STATE_READ_ONLY):
    fail("the specimen's length box is not read-only: " + str(length[0].getState().getStates()))
if not showing("label", "Образец") or not showing("image", "Образец: дължина l, ширина b, височина h и напречно сечение A"):
    fail("the specimen's caption and drawing are not named")

# Wrong areas: the wrong mark with its formula shows, the focus is back in
# the emptied box, and a wrong area while the mark already shows is spoken
# again. The program learns of this script's listener over the bus, a moment
# after it starts: the spoken-again check waits for an attempt that begins
# with events already coming through (the first wrong mark brings some).
wrong_area = ("notification", "грешно: A = b·h [mm²]")
spoken_again = False
for attempt in range(1, 6):
    flowing = bool(appeared)
    before = appeared.count(wrong_area)
    type_digits("1")
    time.sleep(0.3)
    keys("Tab")
    wait_focus("push button", "проверка")
    keys("Return")
    wait_showing(*wrong_area)
    box = wait_focus("text", area_box)
    if text_of(box) != "":
        fail("the wrong area stays in its box")
    if attempt >= 2 and flowing:
        wait_for("the wrong mark spoken again", lambda: appeared.count(wrong_area) > before, 3)
        spoken_again = True
        break
if not spoken_again:
    fail("no screen reader event came through in five wrong areas")

steps = [
    (area, "Въведете големината на силата в N: P ="),
    (force, "Пресметнете и въведете напрежението в MPa: σ ="),
    (stress, None),
]
for answer, next_box in steps:
    type_digits(answer)
    time.sleep(0.3)  # the check button shows within 50 ms of a positive answer
    keys("Tab")
    wait_focus("push button", "проверка")
    keys("Return")
    if next_box:
        wait_focus("text", next_box)
wait_focus("push button", "НАЧАЛО НА ИЗПИТВАНЕТО")
if len(showing("notification", "вярно")) != 3:
    fail("the three right marks do not all show")
keys("Return")

# The measurement screen: each row's button, its elongation box, its check.
wait_window("Изпитване на пълзене: отчитане", 5)
heading = [describe(n) for n in nodes() if n.name == "удължение Δl [mm]"]
if heading != ["table column header 'удължение Δl [mm]'"]:
    fail("the table's elongation heading is not a column header: " + str(heading))
ordinals = ["първата", "втората", "третата", "четвъртата", "петата", "шестата", "седмата", "осмата",
            "деветата", "десетата"]
for row, elongation in enumerate(elongations):
    week = f"{WEEKS} {row + 1}"
    wait_focus("push button", f"натиснете тук за {ordinals[row]} седмица", 5)
    keys("Return")
    wait_showing("notification", "ОТЧИТАНЕ", 25)
    wait_focus("text", f"удължение Δl [mm], {week}", 25)
    length = showing("text", f"текуща дължина на образеца l [mm], {week}")
    if not length or not text_of(length[0]).strip():
        fail(f"the length of {week} is not read out")
    type_digits(elongation)
    keys("Tab")
    wait_focus("push button", f"проверка, {week}")
    keys("Return")
    wait_showing("notification", f"вярно, {week}")

# The diagram screen: the results table read cell by cell; Shift+Tab reaches the end.
wait_window("Крива на пълзене", 5)
wait_focus("text", "факултетен номер")
strain = wait_for("the strain of week 10", lambda: [n for n in showing("text", f"относителна деформация ε [%], {WEEKS} 10")
                                                   if (text_of(n) or "").strip()], 3)
keys("shift+Tab")
wait_focus("push button", "натиснете тук за КРАЯ")
keys("Return")
wait_for("the program to end", lambda: program() is None, 5)
print("keyboard-only run done; the strain of week 10 read as" + repr(text_of(strain[0])))
