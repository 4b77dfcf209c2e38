"""A model of an 80 x 25 xterm-256color screen that follows what a program writes, for telling
which cells a step changed, and an estimate of the fewest bytes that make that change.

Only what curses and the programs send to this terminal type is understood: printable UTF-8,
CR, LF, BS and BEL; cursor address, row and column address; erasing in a line and in the display
and erasing characters; repeating, inserting and deleting characters and lines; the colour and
attribute settings; modes, the scrolling region, the character set and window operations are
taken in and change nothing here. Anything else stops the count with an error, so that a figure
never rests on output the model misread.
"""

import re

ROWS, COLUMNS = 25, 80

# A style: (foreground, background, bold, blink, reverse); None is the terminal's own colour.
PLAIN = (None, None, False, False, False)
_CSI = re.compile(rb"\x1b\[([?>]?)([0-9;]*)([ -/]*)([@-~])")


def _visible(cell):
    """What a cell looks like: a blank shows only its background (or foreground, reversed)."""
    ch, (fg, bg, bold, blink, reverse) = cell
    if ch == " ":
        return (" ", fg if reverse else bg, reverse)
    return cell


class ScreenModel:
    def __init__(self):
        self.cells = [[(" ", PLAIN) for _ in range(COLUMNS)] for _ in range(ROWS)]
        self.row = 0
        self.column = 0
        self.style = PLAIN
        self.cursor_visible = True
        self._pending = b""
        self._last = " "

    def copy(self):
        other = ScreenModel()
        other.cells = [list(r) for r in self.cells]
        other.row, other.column = self.row, self.column
        other.style, other.cursor_visible = self.style, self.cursor_visible
        return other

    @staticmethod
    def cleared(background):
        """A screen just cleared on this background, the cursor home."""
        model = ScreenModel()
        model.style = (None, background, False, False, False)
        model.cells = [[model._blank() for _ in range(COLUMNS)] for _ in range(ROWS)]
        return model

    def _blank(self):
        return (" ", (None, self.style[1], False, False, False))

    def _put(self, ch):
        if self.column >= COLUMNS:  # the wrap a character past the last column waits for
            self.column = 0
            self._line_feed()
        self.cells[self.row][self.column] = (ch, self.style)
        self.column += 1
        self._last = ch

    def _line_feed(self):
        if self.row == ROWS - 1:
            self.cells.pop(0)
            self.cells.append([self._blank() for _ in range(COLUMNS)])
        else:
            self.row += 1

    def _sgr(self, params):
        fg, bg, bold, blink, reverse = self.style
        values = [int(p) if p else 0 for p in params.split(";")] if params else [0]
        i = 0
        while i < len(values):
            v = values[i]
            if v == 0:
                fg, bg, bold, blink, reverse = PLAIN
            elif v == 1:
                bold = True
            elif v == 5:
                blink = True
            elif v == 7:
                reverse = True
            elif v in (22, 25, 27):
                bold, blink, reverse = (False if v == 22 else bold, False if v == 25 else blink,
                                        False if v == 27 else reverse)
            elif 30 <= v <= 37:
                fg = v - 30
            elif 90 <= v <= 97:
                fg = v - 90 + 8
            elif 40 <= v <= 47:
                bg = v - 40
            elif 100 <= v <= 107:
                bg = v - 100 + 8
            elif v == 39:
                fg = None
            elif v == 49:
                bg = None
            elif v in (38, 48) and i + 2 < len(values) and values[i + 1] == 5:
                if v == 38:
                    fg = values[i + 2]
                else:
                    bg = values[i + 2]
                i += 2
            else:
                raise ValueError("colour setting %d not understood" % v)
            i += 1
        self.style = (fg, bg, bold, blink, reverse)

    def _csi(self, private, params, final):
        numbers = [int(p) if p else 0 for p in params.split(";")] if params else []
        first = numbers[0] if numbers else 0
        count = max(first, 1)
        if private:
            if final in "hl" and "25" in params.split(";"):
                self.cursor_visible = final == "h"
            return  # other private modes: keypad, alternate screen, meta, blinking cursor
        if final == "H":
            self.row = min(max((numbers[0] if numbers else 1) - 1, 0), ROWS - 1)
            self.column = min(max((numbers[1] if len(numbers) > 1 else 1) - 1, 0), COLUMNS - 1)
        elif final == "d":
            self.row = min(count - 1, ROWS - 1)
        elif final == "G":
            self.column = min(count - 1, COLUMNS - 1)
        elif final == "K":
            start, end = {0: (self.column, COLUMNS), 1: (0, self.column + 1),
                          2: (0, COLUMNS)}[first]
            for c in range(start, min(end, COLUMNS)):
                self.cells[self.row][c] = self._blank()
        elif final == "J":
            if first == 0:
                self._csi("", "0", "K")
                rows = range(self.row + 1, ROWS)
            elif first == 2:
                rows = range(ROWS)
            else:
                raise ValueError("erase %d not understood" % first)
            for r in rows:
                self.cells[r] = [self._blank() for _ in range(COLUMNS)]
        elif final == "X":
            for c in range(self.column, min(self.column + count, COLUMNS)):
                self.cells[self.row][c] = self._blank()
        elif final == "b":
            for _ in range(count):
                self._put(self._last)
        elif final == "@":
            line = self.cells[self.row]
            line[self.column:self.column] = [self._blank() for _ in range(count)]
            del line[COLUMNS:]
        elif final == "P":
            line = self.cells[self.row]
            del line[self.column:self.column + count]
            line.extend(self._blank() for _ in range(COLUMNS - len(line)))
        elif final in "LM":
            for _ in range(count):
                if final == "L":
                    self.cells.insert(self.row, [self._blank() for _ in range(COLUMNS)])
                    del self.cells[ROWS]
                else:
                    del self.cells[self.row]
                    self.cells.append([self._blank() for _ in range(COLUMNS)])
        elif final == "m":
            self._sgr(params)
        elif final in "rlht":
            return  # scrolling region (the whole screen here), modes, window operations
        else:
            raise ValueError("sequence CSI %s%s not understood" % (params, final))

    def feed(self, data):
        data = self._pending + data
        self._pending = b""
        i = 0
        while i < len(data):
            b = data[i]
            if b == 0x1B:
                m = _CSI.match(data, i)
                if m:
                    self._csi(m.group(1).decode(), m.group(2).decode(), m.group(4).decode())
                    i = m.end()
                    continue
                if i + 1 >= len(data) or (data[i + 1] == ord("(") and i + 2 >= len(data)):
                    self._pending = data[i:]
                    return
                if data[i + 1] == ord("("):
                    i += 3  # character set
                elif data[i + 1] in b"=>78":
                    i += 2  # keypad modes; cursor save and restore do not occur here
                elif data[i + 1] == ord("["):
                    self._pending = data[i:]  # a sequence still on its way
                    return
                else:
                    raise ValueError("escape %r not understood" % data[i:i + 4])
            elif b == 0x0D:
                self.column = 0
                i += 1
            elif b == 0x0A:
                self._line_feed()
                i += 1
            elif b == 0x08:
                self.column = max(self.column - 1, 0)
                i += 1
            elif b == 0x07:
                i += 1
            elif b < 0x20:
                raise ValueError("control byte %d not understood" % b)
            else:
                length = 1 if b < 0x80 else (2 if b < 0xE0 else (3 if b < 0xF0 else 4))
                if i + length > len(data):
                    self._pending = data[i:]
                    return
                self._put(data[i:i + length].decode("utf-8"))
                i += length


def _sgr_cost(now, wanted):
    """Bytes of the shortest colour setting from one style to another (one combined setting)."""
    if now == wanted:
        return 0
    fg, bg, bold, blink, reverse = wanted
    turned_off = any(a and not b for a, b in zip(now[2:], wanted[2:]))
    parts = []
    base = PLAIN if turned_off else now
    if turned_off:
        parts.append("0")
    for on, was, code in ((bold, base[2], "1"), (blink, base[3], "5"), (reverse, base[4], "7")):
        if on and not was:
            parts.append(code)
    if fg != base[0]:
        parts.append("39" if fg is None else ("3%d" % fg if fg < 8 else "9%d" % (fg - 8)))
    if bg != base[1]:
        parts.append("49" if bg is None else ("4%d" % bg if bg < 8 else "10%d" % (bg - 8)))
    return 3 + len(";".join(parts))


def _move_cost(row, column, to_row, to_column):
    if (row, column) == (to_row, to_column):
        return 0
    if row == to_row:
        return 1 if to_column == 0 else len("\x1b[%dG" % (to_column + 1))
    return len("\x1b[%d;%dH" % (to_row + 1, to_column + 1))


def _incremental(before, after, last_row=ROWS):
    """Bytes to draw the cells that look different, row by row: between two changed cells the
    shorter of a move and writing the cells in between again; a changed end of a row that is all
    blanks of one colour cleared to the line end where that is shorter. Rows from `last_row` on
    are all blanks of one colour, cleared to the end of the screen at once."""
    total = 0
    row, column, style = before.row, before.column, before.style
    if last_row < ROWS:
        blank_style = after.cells[last_row][0][1]
        total += _move_cost(row, column, last_row, 0) + _sgr_cost(style, blank_style) + 3
        row, column, style = last_row, 0, blank_style
    for r in range(min(last_row, ROWS)):
        new = after.cells[r]
        changed = [c for c in range(COLUMNS) if _visible(before.cells[r][c]) != _visible(new[c])]
        if not changed:
            continue
        tail = COLUMNS
        while tail > 0 and new[tail - 1][0] == " " and _visible(new[tail - 1]) == _visible(new[-1]):
            tail -= 1
        skip_to = 0
        for c in changed:
            if c < skip_to:
                continue
            if c >= tail and sum(1 for k in changed if k >= c) > 3:
                total += _move_cost(row, column, r, c) + _sgr_cost(style, new[-1][1]) + 3
                style = new[-1][1]
                row, column = r, COLUMNS
                break
            run = c
            while run < COLUMNS and new[run][0] == " " and _visible(new[run]) == _visible(new[c]):
                run += 1
            if run - c > 8:  # a long run of blanks of one colour, erased at once
                total += (_move_cost(row, column, r, c) + _sgr_cost(style, new[c][1]) +
                          len("\x1b[%dX" % (run - c)))
                style = new[c][1]
                row, column, skip_to = r, c, run
                continue
            move = _move_cost(row, column, r, c)
            if row == r and column < c:
                fill, fill_style = 0, style
                for ch, cell_style in new[column:c]:
                    if ch != " " or _visible((ch, cell_style)) != _visible((ch, fill_style)):
                        fill += _sgr_cost(fill_style, cell_style)
                        fill_style = cell_style
                    fill += len(ch.encode("utf-8"))
                if fill < move:
                    move, style = fill, fill_style
            total += move
            ch, cell_style = new[c]
            if ch != " " or _visible((ch, cell_style)) != _visible((ch, style)):
                total += _sgr_cost(style, cell_style)
                style = cell_style
            total += len(ch.encode("utf-8"))
            row, column = r, c + 1
    total += _move_cost(row, column, after.row, after.column)
    if after.cursor_visible != before.cursor_visible:
        total += len("\x1b[?25l")
    return total


def _by_colour(before, after):
    """Bytes to draw the cells that look different one colour after another (so that each colour
    is set once), each run of cells reached by a move."""
    changed = [(r, c) for r in range(ROWS) for c in range(COLUMNS)
               if _visible(before.cells[r][c]) != _visible(after.cells[r][c])]
    styles = []
    for r, c in changed:
        if after.cells[r][c][1] not in styles:
            styles.append(after.cells[r][c][1])
    total = 0
    row, column, style = before.row, before.column, before.style
    for wanted in styles:
        for r, c in changed:
            ch, cell_style = after.cells[r][c]
            if cell_style != wanted:
                continue
            total += _move_cost(row, column, r, c) + _sgr_cost(style, cell_style)
            total += len(ch.encode("utf-8"))
            row, column, style = r, c + 1, cell_style
    total += _move_cost(row, column, after.row, after.column)
    if after.cursor_visible != before.cursor_visible:
        total += len("\x1b[?25l")
    return total


def floor_bytes(before, after):
    """The fewest bytes that turn the screen `before` into `after`, estimated: the cells drawn
    row by row, or one colour after another, or the screen cleared and then drawn, whichever is
    shortest."""
    blank_from = ROWS
    look = _visible(after.cells[ROWS - 1][COLUMNS - 1])
    while blank_from > 0 and all(after.cells[blank_from - 1][c][0] == " " and
                                 _visible(after.cells[blank_from - 1][c]) == look
                                 for c in range(COLUMNS)):
        blank_from -= 1
    return min(_incremental(before, after), _incremental(before, after, blank_from),
               _by_colour(before, after), first_screen_floor(after, before))


# Taking a terminal over: the alternate screen and the keypad mode that sends the keys.
TAKE_OVER = len("\x1b[?1049h") + len("\x1b[?1h\x1b=")


def first_screen_floor(after, before=None):
    """The fewest bytes of a screen drawn anew: cleared on the background of its last cell (a
    colour setting and a clear), then what differs from that; a first screen takes the terminal
    over before."""
    background = after.cells[ROWS - 1][COLUMNS - 1][1][1]
    start = ScreenModel.cleared(background)
    if before is not None:
        start.cursor_visible = before.cursor_visible
    return ((0 if before else TAKE_OVER) +
            _sgr_cost(before.style if before else PLAIN, start.style) + len("\x1b[H\x1b[2J") +
            _incremental(start, after))
