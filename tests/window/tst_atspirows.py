#!/usr/bin/python3
# A result row through a real AT-SPI bus (pyatspi, as a screen reader walks
# it): its first action is "Press" and opens the course, grabFocus puts the
# keys on it. Run inside dbus-run-session under Xvfb by tst_atspirows.sh.
# Usage: tst_atspirows.py APP SERVICE_ADDRESS LOG
import os, subprocess, sys, time
import pyatspi

app, address, log = sys.argv[1:4]
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
           QT_LOGGING_RULES="teesky.*.debug=true")
out = open(log, "w")
proc = subprocess.Popen([app, "--service", address, "--store-dir", os.path.dirname(log) + "/store",
                         "--device", "720x1280@320"], env=env, stdout=out, stderr=subprocess.STDOUT)

def fail(why):
    print("FAIL:", why, file=sys.stderr)
    proc.kill()
    sys.exit(1)

def wait(cond, seconds, why):
    deadline = time.time() + seconds
    while time.time() < deadline:
        r = cond()
        if r:
            return r
        time.sleep(0.2)
    fail(why)

def logged(text):
    with open(log) as f:
        return text in f.read()

def find(node, pred, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if pred(node):
            return node
        for i in range(node.childCount):
            hit = find(node.getChildAtIndex(i), pred, depth + 1)
            if hit:
                return hit
    except Exception:
        return None
    return None

wait(lambda: logged("Page view: Search"), 60, "no search screen")
desktop = pyatspi.Registry.getDesktop(0)
teesky = wait(lambda: find(desktop, lambda n: n.name == "TeeSky" and n.getRole() == pyatspi.ROLE_APPLICATION), 20,
              "TeeSky is not on the bus")
field = wait(lambda: find(teesky, lambda n: n.name == "Search courses"), 10, "no search field")
# The window takes the input (no window manager here: a click gives it);
# then, as a screen reader's user, focus the field and put text in it.
wid = wait(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^TeeSky$"], capture_output=True,
                                  text=True).stdout.split(), 20, "no TeeSky window")[0]
subprocess.run(["xdotool", "mousemove", "--window", wid, "360", "600", "click", "1"], check=True)
field.queryComponent().grabFocus()
wait(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), 5, "the field does not take the focus")
field.queryEditableText().setTextContents("old course")
rows = wait(lambda: find(teesky, lambda n: n.name == "Courses found" and n.childCount > 0), 10, "no courses found")
row = rows.getChildAtIndex(0)
action = row.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
if not names or names[0] != "Press":
    fail("row actions %r" % names)
if not row.queryComponent().grabFocus():
    fail("grabFocus failed")
wait(lambda: row.getState().contains(pyatspi.STATE_FOCUSED), 5, "the row does not report focused")
action.doAction(0)
wait(lambda: logged("Event: LoadCourse / LoadCourse / The Old Course"), 30, "Press opened no course")
print("ok: row actions %r, focus and Press work over AT-SPI" % names)
proc.terminate()
proc.wait(10)
