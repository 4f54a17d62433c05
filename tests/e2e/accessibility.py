# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a screen reader sees it, through the desktop's accessibility bus.

Run inside a D-Bus session of its own (dbus-run-session), on a display of its own. Starts the
game, finds it on the bus, and checks: the field is a table with the rows and columns of a
Beginner field, its cells are named for what they show ("covered" before, a number or "empty"
after a keyboard move opens one), the keyboard cursor's cell is the focused one, and after a mine
is opened the face's button says the game is lost.

usage: accessibility.py GAME WORK   (WORK: the run's folder, where the game writes DEBUG.BIN)
Writes the process ids of the accessibility services it caused to start to WORK/atspi.pids.
"""
import os
import struct
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

GAME, WORK = sys.argv[1], sys.argv[2]
DUMP = os.path.join(WORK, "DEBUG.BIN")
COVERED = "covered"
FACE_LOST = "New game (game lost)"


def fail(message):
    print(f"accessibility: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=10.0):
    """probe() until it gives something true, or fail saying what did not come."""
    end = time.monotonic() + seconds
    while True:
        try:
            value = probe()
        except GLib.Error:
            value = None  # an object going away as it is read
        if value:
            return value
        if time.monotonic() > end:
            fail(f"{what} did not come within {seconds:.0f} s")
        time.sleep(0.05)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=20,
                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)


def keys(*names):
    if names:
        xdotool("key", "--delay", "20", *names)


def bus_pid(bus, name):
    try:
        reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                              GLib.Variant("(s)", (name,)), GLib.VariantType("(u)"),
                              Gio.DBusCallFlags.NONE, 2000, None)
        return reply.unpack()[0]
    except GLib.Error:
        return None


def note_services():
    """The accessibility bus's launcher and what it started (the bus's own daemon, and the
    registry that daemon started), for the cleanup."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    launcher = bus_pid(session, "org.a11y.Bus")
    pids, todo = set(), [launcher] if launcher else []
    while todo:
        pid = todo.pop()
        pids.add(pid)
        todo += [int(p) for p in subprocess.run(["pgrep", "-P", str(pid)], stdout=subprocess.PIPE,
                                                text=True).stdout.split()]
    with open(os.path.join(WORK, "atspi.pids"), "w") as out:
        out.write("".join(f"{p}\n" for p in sorted(pids)))


def find(root, role, name=None, limit=12):
    """The first object under root (depth first) with this role (and name)."""
    if root is None or limit == 0:
        return None
    if root.get_role() == role and (name is None or root.get_name() == name):
        return root
    if role != Atspi.Role.TABLE_CELL and root.get_role() == Atspi.Role.TABLE:
        return None  # no need to walk the cells
    for i in range(root.get_child_count()):
        found = find(root.get_child_at_index(i), role, name, limit - 1)
        if found:
            return found
    return None


def game_app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "Kestrove 2000":
            return app
    return None


def cell(table, row, column):
    return Atspi.Table.get_accessible_at(table, row, column)


def name_of(obj):
    return obj.get_name()


def focused(obj):
    return obj.get_state_set().contains(Atspi.StateType.FOCUSED)


def read_dump():
    """The debug dump's cells in row order: (mine, image) for each."""
    if os.path.exists(DUMP):
        os.remove(DUMP)
    keys("alt+g")
    time.sleep(0.2)
    keys("d")
    wait_for("DEBUG.BIN", lambda: os.path.exists(DUMP) and os.path.getsize(DUMP) == 64 * 24)
    with open(DUMP, "rb") as f:
        data = f.read()
    return [struct.unpack_from("<6i", data, 24 * i)[4:6] for i in range(64)]


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    log = open(os.path.join(WORK, "kestrove.log"), "ab")
    game = subprocess.Popen([GAME], env=env, stdout=log, stderr=log)
    try:
        play(game)
        # Ended as at logout: a clean end (and, in a sanitized build, no leak) with the
        # accessibility bridge in use.
        game.terminate()
        try:
            status = game.wait(20)
        except subprocess.TimeoutExpired:
            fail("the game did not end on SIGTERM")
        if status != 0:
            fail(f"the game ended with status {status}")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


def play(game):
    app = wait_for("the game on the accessibility bus", game_app)
    note_services()
    win = wait_for("the game's window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Player - Kestrove$"],
        stdout=subprocess.PIPE, text=True).stdout.split())[0]
    xdotool("windowfocus", "--sync", win)

    table = wait_for("the field's table", lambda: find(app, Atspi.Role.TABLE, "Field"))
    rows, columns = Atspi.Table.get_n_rows(table), Atspi.Table.get_n_columns(table)
    if (rows, columns) != (8, 8):
        fail(f"the field's table has {rows} rows and {columns} columns, not 8 and 8")
    if table.get_child_count() != 64:
        fail(f"the field's table has {table.get_child_count()} cells, not 64")
    first = cell(table, 0, 0)
    if first.get_role() != Atspi.Role.TABLE_CELL:
        fail(f"cell (0, 0) has the role {first.get_role_name()}")
    if name_of(first) != COVERED:
        fail(f"a fresh field's cell (0, 0) is named {name_of(first)!r}, not {COVERED!r}")
    face = find(app, Atspi.Role.PUSH_BUTTON, "New game")
    if face is None:
        fail('no "New game" button')

    # The first cursor key shows the cursor on (0, 0); the next ones move it.
    keys("Down")
    wait_for("the focus on cell (0, 0)", lambda: focused(cell(table, 0, 0)))
    keys("Right", "Down")
    target = cell(table, 1, 1)
    wait_for("the focus on cell (1, 1)", lambda: focused(target))
    if focused(cell(table, 0, 0)):
        fail("cell (0, 0) kept the focus after the cursor moved on")

    keys("space")  # the first opening: the mines go elsewhere
    opened = wait_for("the opened cell's new name",
                      lambda: (lambda n: n if n != COVERED else None)(name_of(target)))
    if opened not in ["empty"] + [str(n) for n in range(1, 9)]:
        fail(f"the opened cell (1, 1) is named {opened!r}")
    if name_of(face) != "New game":
        fail(f"the face of a game under way is named {name_of(face)!r}")

    # A mine opened from the keyboard loses the game; one the rescue flags instead is passed by.
    at = (1, 1)
    for index, (mine, image) in enumerate(read_dump()):
        if not mine or image != 0:
            continue
        c, r = index % 8, index // 8
        moves = (["Right"] * (c - at[0]) + ["Left"] * (at[0] - c) +
                 ["Down"] * (r - at[1]) + ["Up"] * (at[1] - r))
        keys(*moves, "space")
        at = (c, r)
        wait_for(f"an answer to opening the mine at ({c}, {r})",
                 lambda: name_of(face) == FACE_LOST or name_of(cell(table, r, c)) != COVERED)
        if name_of(face) == FACE_LOST:
            shown = name_of(cell(table, r, c))
            if shown != "exploded mine":
                fail(f"the mine that lost the game is named {shown!r}")
            print(f"accessibility: {rows} x {columns} table, cell opened as {opened!r}, "
                  f"face after the loss {FACE_LOST!r}")
            return
        if game.poll() is not None:
            fail(f"the game ended with status {game.returncode}")
    fail("no mine opened from the keyboard lost the game")


if __name__ == "__main__":
    main()
