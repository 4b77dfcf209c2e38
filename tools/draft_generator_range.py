#!/usr/bin/env python3
"""Drafts data/generator_range.csv and data/running_kw.csv from the rules of thumb in
data/README.md. The CSV files are the source of the model data; this script only records how
their first version was drawn up, so that the figures can be traced to their rules.
Run: python3 tools/draft_generator_range.py data"""
import math
import sys

# Volts/phase groups in table order, each with its spark-ignited and diesel sizes (nominal kW).
GAS_AIR_1PH = [("12XMKA", 12), ("15XMKA", 15), ("17XMKA", 17), ("20XMKA", 20), ("25XMKA", 25),
               ("25XMA", 25)]
GROUPS = [
    ("120/240", 1, [27.5, 30, 35, 40, 45, 50, 60, 70, 80],
     [15, 20, 30, 40, 50, 60, 80, 100]),
    ("120/240", 3, [27.5, 35, 45, 60, 80, 100],
     [20, 30, 50, 80, 100, 125, 150, 200, 250, 300, 400, 500, 600, 750, 800, 1000]),
    ("120/208", 3, [27.5, 30, 35, 40, 45, 50, 60, 70, 80, 100, 125, 150],
     [20, 30, 40, 50, 60, 80, 100, 125, 150, 175, 200, 250, 300, 350, 400, 500, 600, 750, 800,
      1000, 1250]),
    ("139/240", 3, [27.5, 35, 45, 60, 80, 100],
     [30, 50, 80, 100, 150, 200, 250, 300, 400, 500, 600, 750, 1000]),
    ("277/480", 3, [27.5, 30, 35, 40, 45, 50, 60, 70, 80, 100, 125, 150],
     [20, 30, 40, 50, 60, 80, 100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500, 600, 750,
      800, 900, 1000, 1250, 1500, 1750, 2000]),
    ("347/600", 3, [35, 45, 60, 80, 100, 125, 150],
     [30, 40, 50, 60, 80, 100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500, 600, 750, 800,
      900, 1000, 1250, 1500, 1750, 2000]),
]

COLUMNS = ["frame", "setModel", "voltage", "phases", "kwDiesel", "kwGasoline", "kwLpGas",
           "kwNaturalGas", "altitudeDerateRate", "altitudeThresholdFt", "temperatureDerateRate",
           "temperatureThresholdF", "startKvaAt35", "displacementCuIn", "engineHp",
           "starterVolts", "cylinders"]


def half(x):
    return math.floor(x * 2 + 0.5) / 2


def text(x):
    s = f"{x:.4f}".rstrip("0").rstrip(".")
    return s if s else "0"


def frame(kind, phases, kva):
    sizes = [(15, 132), (31, 160), (63, 180), (100, 200), (160, 225), (250, 250), (400, 280),
             (630, 315), (1000, 355), (1600, 400), (2500, 450)]
    size = next((s for limit, s in sizes if kva <= limit), 500)
    prefix = "A" if kind == "air" else ("S" if phases == 1 else "T")
    return f"{prefix}{size}"


def air_row(model, kw, voltage, phases):
    gaseous_only = model == "25XMA"
    gasoline = 0 if gaseous_only else kw
    lp = kw if gaseous_only else half(kw * 0.9)
    ng = half(kw * 0.9) if gaseous_only else half(kw * 0.8)
    displacement = 76 if gaseous_only else {12: 40, 15: 48, 17: 55, 20: 61, 25: 68}[kw]
    return dict(frame=frame("air", phases, kw), setModel=model, voltage=voltage, phases=phases,
                kwDiesel=0, kwGasoline=gasoline, kwLpGas=lp, kwNaturalGas=ng,
                altitudeDerateRate=3.5, altitudeThresholdFt=1000, temperatureDerateRate=2,
                temperatureThresholdF=77, startKvaAt35=round(kw * 2.2 * (0.9 if phases == 1 else 1)),
                displacementCuIn=displacement, engineHp=round(kw * 1.75), starterVolts=12,
                cylinders=2)


def gas_row(kw, voltage, phases):
    hp = round(kw * 1.6)
    specific = 0.30 + 0.04 * math.log2(kw / 27.5)
    cylinders = 4 if kw <= 35 else (6 if kw <= 80 else 8)
    kva = kw if phases == 1 else kw / 0.8
    return dict(frame=frame("gas", phases, kva), setModel=f"{text(kw)}XKA", voltage=voltage,
                phases=phases, kwDiesel=0, kwGasoline=kw, kwLpGas=half(kw * 0.93),
                kwNaturalGas=half(kw * 0.87), altitudeDerateRate=3, altitudeThresholdFt=1000,
                temperatureDerateRate=1.8, temperatureThresholdF=85,
                startKvaAt35=round(kw * 2.6 * (0.9 if phases == 1 else 1)),
                displacementCuIn=round(hp / specific), engineHp=hp, starterVolts=12,
                cylinders=cylinders)


def diesel_row(kw, voltage, phases):
    hp = round(kw * 1.55)
    specific = 0.25 + 0.4 * math.log(kw / 15) / math.log(2000 / 15)
    if kw <= 40:
        derate = (3, 1500, 2, 85)      # naturally aspirated
    elif kw <= 400:
        derate = (2.5, 3000, 1.5, 95)  # turbocharged
    elif kw <= 900:
        derate = (2, 4000, 1.2, 104)   # turbocharged and aftercooled
    else:
        derate = (1.5, 5000, 1, 104)
    cylinders = 3 if kw <= 20 else 4 if kw <= 60 else 6 if kw <= 500 else 12 if kw <= 1000 else 16
    ratio = 2.8 + 0.15 * math.log2(kw / 20) if kw > 20 else 2.8
    kva = kw if phases == 1 else kw / 0.8
    return dict(frame=frame("diesel", phases, kva), setModel=f"{text(kw)}DKA", voltage=voltage,
                phases=phases, kwDiesel=kw, kwGasoline=0, kwLpGas=0, kwNaturalGas=0,
                altitudeDerateRate=derate[0], altitudeThresholdFt=derate[1],
                temperatureDerateRate=derate[2], temperatureThresholdF=derate[3],
                startKvaAt35=round(kw * ratio * (0.9 if phases == 1 else 1)),
                displacementCuIn=round(hp / specific), engineHp=hp,
                starterVolts=12 if kw <= 150 else 24, cylinders=cylinders)


def range_rows():
    rows = []
    for voltage, phases, gas_sizes, diesel_sizes in GROUPS:
        group = []
        if phases == 1:
            group += [(kw, 0, i, air_row(m, kw, voltage, phases)) for i, (m, kw) in enumerate(GAS_AIR_1PH)]
        group += [(kw, 1, 0, gas_row(kw, voltage, phases)) for kw in gas_sizes]
        group += [(kw, 2, 0, diesel_row(kw, voltage, phases)) for kw in diesel_sizes]
        rows += [r for *_, r in sorted(group, key=lambda g: g[:3])]
    assert len(rows) == 167, len(rows)
    return rows


# Motor sizes of the running kW table, with the typical full-load efficiency (percent) of each.
# Fractional and sub-fractional motors (shaded-pole and split-phase up to permanent-split and
# capacitor motors): low efficiencies that climb steeply with size.
FRACTIONAL = [(0.01, 20), (0.0167, 23), (0.02, 25), (0.025, 28), (0.0333, 32), (0.04, 35),
              (0.05, 38), (0.0667, 42), (0.0833, 45), (0.1, 48), (0.125, 52), (0.1667, 56),
              (0.2, 58), (0.25, 62), (0.3333, 66), (0.5, 72), (0.75, 78)]
# Every standard integral size up to 300 hp, at the level of the premium efficiency tables.
STANDARD = [(1, 85.5), (1.5, 86.5), (2, 86.5), (3, 89.5), (5, 89.5), (7.5, 91.7), (10, 91.7),
            (15, 92.4), (20, 93), (25, 93.6), (30, 93.6), (40, 94.1), (50, 94.5), (60, 95),
            (75, 95.4), (100, 95.4), (125, 95.4), (150, 95.8), (200, 96.2), (250, 96.2),
            (300, 96.2)]
# Sizes between the standard ones, so that the straight-line lookup between two rows stays close
# to the efficiency curve over the whole range the motor entry accepts (up to 300 hp).
INTERMEDIATE = ([1.25, 1.75, 2.25, 2.5, 2.75]
                + [3.5, 4, 4.5, 5.5, 6, 6.5, 7, 8, 8.5, 9, 9.5]
                + [12.5, 17.5, 22.5, 27.5]
                + [35, 45, 55, 65, 70, 80, 85, 90, 95]
                + [hp for hp in range(110, 300, 10) if hp not in (150, 200, 250)])
# The standard large-motor sizes above 300 hp, up to what the largest sets of the range can run.
LARGE = [(350, 96.2), (400, 96.2), (450, 96.2), (500, 96.2), (600, 96.5), (700, 96.5),
         (800, 96.5), (900, 96.5), (1000, 96.5), (1250, 97), (1500, 97), (1750, 97), (2000, 97),
         (2250, 97), (2500, 97), (3000, 97)]


def significant(x, digits=4):
    decimals = max(0, digits - 1 - math.floor(math.log10(x)))
    return text(round(x, decimals)) if decimals <= 4 else f"{x:.{decimals}f}".rstrip("0")


def intermediate_efficiency(hp):
    """Efficiency of a size between two standard ones: straight line in log(hp), to 0.1 %."""
    below = max((s for s in STANDARD if s[0] < hp), key=lambda s: s[0])
    above = min((s for s in STANDARD if s[0] > hp), key=lambda s: s[0])
    t = math.log(hp / below[0]) / math.log(above[0] / below[0])
    return round(below[1] + t * (above[1] - below[1]), 1)


def running_kw_rows():
    sizes = FRACTIONAL + STANDARD + [(hp, intermediate_efficiency(hp)) for hp in INTERMEDIATE]
    sizes += LARGE
    sizes.sort()
    rows = [("0", "0")]
    for hp, eff in sizes:
        rows.append((text(hp), significant(hp * 0.746 / (eff / 100), 5 if hp >= 1000 else 4)))
    assert len(rows) == 100, len(rows)
    assert all(float(a[0]) < float(b[0]) for a, b in zip(rows, rows[1:]))
    return rows


def main(directory):
    with open(f"{directory}/generator_range.csv", "w", newline="\n") as out:
        out.write(",".join(COLUMNS) + "\n")
        for row in range_rows():
            out.write(",".join(text(row[c]) if not isinstance(row[c], str) else row[c]
                               for c in COLUMNS) + "\n")
    with open(f"{directory}/running_kw.csv", "w", newline="\n") as out:
        out.write("hp,kwPerMotor\n")
        for hp, kw in running_kw_rows():
            out.write(f"{hp},{kw}\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data")
