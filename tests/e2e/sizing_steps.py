"""What the end-to-end tests of the sizing program share: the programs, the shipped files a
working directory is seeded with, the screen texts they wait for, and the steps from the main
menu into the sizing."""

import csv
import os

from harness import program_path

PLANKA01 = program_path("PLANKA01")
PLANKA02 = program_path("PLANKA02")
PLANKA03 = program_path("PLANKA03")
DATA_FILES = ["SETUP.INT", "MODELDAT.DAT", "MODEL.BIN", "RUNKW.BIN"]
TITLE = "S  I  Z  I  N  G"
CONFIGURATION = "GENERATOR CONFIGURATION"
LOADS_SCREEN = "MOTOR LOADS ENTRY SCREEN"
MENU = "SIZED GENSET OPTIONS MENU"
RANGE_SOURCE = os.path.join(os.path.dirname(__file__), "..", "..", "data", "generator_range.csv")


def enter_sizing(app):
    """From the title screen of PLANKA01 into the configuration screen of PLANKA02."""
    app.wait_for(TITLE, row=3)
    app.press("F1")
    app.wait_for("[End]-> END SIZING SESSION", row=21)


def enter_project(app, project):
    """On the configuration screen: [F9], the project, and the date and time as offered."""
    app.press("F9")
    app.type(project)
    app.press("Enter", "Enter", "Enter")
    app.wait_for(project, row=4)


def enter_three_phase_diesel_job(app, project):
    """On the configuration screen: the project and the required entries, 277/480 V three phase
    (5), a 25 % voltage dip (4) and diesel (1)."""
    enter_project(app, project)
    for key, digit, row in (("F1", "5", 15), ("F2", "4", 16), ("F3", "1", 17)):
        app.press(key)
        app.type(digit)
        app.press("Enter")
        app.wait_for(" " + digit, row=row)


def load_row(step, quantity, horsepower, code, description):
    """A line of the list as the motor loads screen shows it, 80 columns."""
    row = " %3d       %3d         %7.2f         %-2s        %-30s" % (
        step, quantity, horsepower, code, description)
    return row.ljust(80)


def first_diesel_model(voltage, phases):
    """The first row of the shipped range with this voltage and phases that is offered with
    diesel fuel: with no loads and no lighting it is the one option of the sizing."""
    with open(RANGE_SOURCE, newline="") as source:
        for row in csv.DictReader(source):
            if row["voltage"] == voltage and row["phases"] == phases and float(row["kwDiesel"]) > 0:
                return row
    raise AssertionError("no diesel model of " + voltage)


def answer_disk_file(app, name):
    """At the printer, disk file or abort question: D, and the file name asked for on row 21."""
    app.type("D")
    app.press("Enter")
    app.wait_for("ENTER FILE NAME: ", row=21)
    app.type(name)
    app.press("Enter")


def leave_from_options_menu(app):
    """On the options menu: choice 3 back to the configuration screen, [End] to the main menu
    and [End] again, which ends PLANKA01."""
    app.type("3")
    app.press("Enter")
    app.wait_for(CONFIGURATION, row=2)
    app.press("End")
    app.wait_for(TITLE, row=3)
    app.press("End")


def start_retrieving(app, name):
    """On the configuration screen: [Shift+F1] into the file utility, [F2] and the name of the
    configuration file to retrieve, and Enter."""
    app.press("S-F1")
    app.wait_for("FILE UTILITY", row=1)
    app.wait_for("[F6]  RETURN TO CONFIGURATION SCREEN", row=8)
    app.press("F2")
    app.wait_for("FILE NAME TO RETRIEVE: ", row=11)
    app.type(name)
    app.press("Enter")
