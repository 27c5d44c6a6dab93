"""The web page, played as a person plays it: each answer typed into its
terminal, each screen compared with the Linux build's in an 80x24 tmux
pane at the same point, and what the page's program wrote compared with
what the Linux build writes for the same input. The tests of the engine
fixture play in Chromium, WebKit and Firefox; the others use what
Chromium alone lets a test do (its DevTools protocol: a phone, zoom,
forced colours, the clipboard, the heap) and play in it."""

import shlex
import shutil
import time

import pytest
from selenium.webdriver.common.keys import Keys

from conftest import (AXE, CTRL_D, LINUX, PAGE, PASTE, Page, Server,
                      address, linux_run, same_bytes, same_screen)


class Edit:
    """A step typed with keys that mend it: the keys for the page, and the
    line that the Linux build is given."""

    def __init__(self, keys, line):
        self.keys, self.line = keys, line


def typed_bytes(steps):
    typed = b''
    for step in steps:
        if step is CTRL_D:
            break
        typed += (step.line if isinstance(step, Edit) else step).encode() + b'\n'
    return typed


def play(driver, base, tmux, args, steps):
    """Plays a session in the page and in tmux, screen by screen."""
    page = Page(driver, address(base, shlex.join(args)))
    pane = tmux(args)
    want, got = same_screen(page, pane)
    assert want == got, 'the first screens differ'
    for step in steps:
        if isinstance(step, Edit):
            page.answer(step.keys)
            pane.type(step.line)
        else:
            page.answer(step)
            pane.type(step)
        want, got = same_screen(page, pane)
        assert want == got, f'the screens differ after {step!r}'
        # The prompt, or the end, is in sight.
        assert page.call('atBottom')
    same_bytes(page, args, typed_bytes(steps))
    assert page.console_errors() == []
    return page


SESSIONS = {
    'two computers on the default board': ([], ['*Un', '*Deux']),
    'two people with a refused move': (
        ['-r', '2'], ['Rouge', 'Bleu', '2', '5', '2', '1', '1', '1']),
    'a person against the computer': (
        ['-c', '1', '2', '3'], ['*Ordi', 'Moi', '3', '2', '1', '1']),
    'a refused command line': (['-x'], []),
    'a refused -r': (['-r'], []),
    'an accented name': (['-c', '1'], ['Rosé', 'Éloïse', '1', '1']),
    'a board taller than the screen, left with Ctrl-D': (
        ['-r', '30'], ['A', 'B', CTRL_D]),
    # Up and F1 type nothing; the arrows, Home, End, Delete and Backspace
    # mend the line where the cursor stands.
    'the cursor keys and Delete mend a name': (['-c', '1'], [
        Edit(('Rxouge', Keys.UP, Keys.F1, Keys.LEFT * 4, Keys.BACKSPACE),
             'Rouge'),
        Edit(('BBlu', Keys.HOME, Keys.DELETE, Keys.END, Keys.LEFT, 'e',
              Keys.RIGHT, 'e'), 'Bleue'),
        '1', '1']),
    # Backspace rubs out what a reader sees as one character.
    'Backspace by character, wide or accented': (['-c', '1'], [
        Edit(('日本', Keys.BACKSPACE, 'x'), '日x'),
        Edit(('e\u0301', Keys.BACKSPACE, 'Z'), 'Z'),
        '1', '1']),
    # 39 wide characters fill the prompt's row to its last column; the
    # 40th starts the next.
    'a line of wide characters across the row end, mended': (['-c', '1'], [
        Edit(('日' * 45, Keys.BACKSPACE * 6, 'ab', Keys.LEFT * 3, 'c',
              Keys.HOME, '本'), '本' + '日' * 38 + 'c日ab'),
        'B', '1', '1']),
    'typing after the end is not taken': (['-c', '1'], ['*a', '*b']),
    # The page's system has manual pages, as Linux has.
    'the help': (['--help'], []),
}


@pytest.mark.parametrize('name', SESSIONS)
def test_session(engine, server, tmux, name):
    args, steps = SESSIONS[name]
    page = play(engine, server.url, tmux, args, steps)
    if page.call('exitStatus') is not None:
        before = page.screen()
        page.press('abc')
        time.sleep(0.2)
        assert page.screen() == before


def test_the_end_of_a_game_is_told(engine, server):
    page = Page(engine, address(server.url, '-c 1'))
    page.answer('*a')
    page.answer('*b')
    assert page.status() == 'Partie terminée'
    page = Page(engine, address(server.url, '-x'))
    assert page.status() == 'Partie terminée sur une erreur (statut 1)'


def test_a_paste_of_two_lines_gives_two_answers(engine, server, tmux):
    page = Page(engine, address(server.url, '-c 1'))
    pane = tmux(['-c', '1'])
    page.paste('Rouge\nBleu\n')
    # Both names taken: the first player is asked for a move.
    page.until(lambda: 'Rouge' in page.screen(), 'two names')
    page.settle()
    pane.type('Rouge')
    pane.type('Bleu')
    want, got = same_screen(page, pane)
    assert want == got


def test_a_paste_of_a_megabyte(engine, server):
    name = 'x' * (1 << 20)
    page = Page(engine, address(server.url, '-c 1'))
    page.paste(name + '\n')
    page.until(lambda: page.screen()[:1] == ['Donnez le nom du joueur 2'],
               'the second name asked', wait=60)
    page.settle()
    page.answer('B')
    page.answer('1')
    page.answer('1')
    same_bytes(page, ['-c', '1'], (name + '\nB\n1\n1\n').encode())


def test_tab_leaves_the_terminal_and_every_control_is_reached(engine, server):
    page = Page(engine, address(server.url, '-c 1'))
    active = lambda: engine.switch_to.active_element
    assert active() == page.keys()
    page.press('Ro')
    reached = []
    for _ in range(12):
        active().send_keys(Keys.TAB)
        reached.append(active())
        if reached[-1] == page.keys():
            break
    names = [e.get_attribute('id') or e.get_attribute('name') or e.text
             or e.get_attribute('class') for e in reached]
    assert reached[-1] == page.keys(), names
    for control in ('end-of-input', 'Licence', 'licence du terminal', 'option',
                    'numbers', 'Jouer', 'again'):
        assert control in names
    active().send_keys(Keys.SHIFT, Keys.TAB)
    assert active().get_attribute('id') == 'again'
    active().send_keys(Keys.TAB)
    page.answer('uge')
    page.answer('*b')
    assert 'Rouge' in page.screen()


def test_ctrl_c_stops_a_long_game_and_a_new_one_starts(engine, server):
    page = Page(engine, address(server.url, '-r 999998'))
    page.answer('*a')
    page.press('*b' + Keys.ENTER)
    time.sleep(1)
    page.ctrl('c')
    page.until(lambda: page.state() == 'interrupted', 'interrupted')
    assert page.status() == 'Partie interrompue (Ctrl-C)'
    written = page.call('output')['length']
    time.sleep(0.5)
    assert page.call('output')['length'] == written
    assert page.screen()[-1].endswith('^C')
    engine.find_element('id', 'again').click()
    page.settle()
    assert page.screen()[0] == 'Donnez le nom du joueur 1'
    assert page.status() == 'Partie en cours'


def test_ctrl_c_at_a_prompt(engine, server):
    page = Page(engine, address(server.url, ''))
    page.press('ab')
    page.ctrl('c')
    page.until(lambda: page.state() == 'interrupted', 'interrupted')
    assert page.screen()[-1] == '# ab^C'
    assert page.call('exitStatus') is None


def axe_violations(page):
    page.driver.execute_script(AXE.read_text())
    found = page.driver.execute_async_script(
        'const done = arguments[arguments.length - 1];'
        'axe.run(document).then((r) => done(r.violations.map('
        '(v) => v.id + ": " + v.nodes.map((n) => n.html).join(" | "))));')
    return found


def test_axe_finds_nothing_at_load_at_a_prompt_and_at_the_end(desktop, server):
    page = Page(desktop, address(server.url, '-c 1'))
    assert axe_violations(page) == []
    page.answer('Rouge')
    assert axe_violations(page) == []
    page.answer('*b')
    page.answer('1')
    page.answer('1')
    assert page.call('exitStatus') == 0
    assert axe_violations(page) == []


def test_a_screen_reader_hears_each_question_once_and_the_end(desktop,
                                                             server):
    """What the live region holds at each question: the board once, without
    its bars, and no lone prompt; at the second question of a move, whose
    board has not changed, the question alone."""
    page = Page(desktop, address(server.url, '-c 2'))
    spoken = lambda: page.element('#spoken').get_attribute('textContent')

    def heard(text):
        page.until(lambda: spoken() == text, f'{text!r} heard, not {spoken()!r}')
    heard("Donnez le nom du joueur 1\n"
          "(Tappez '*' avant le nom pour que le joueur soit un ordi)")
    page.answer('Rouge')
    page.answer('Bleu')
    heard('ligne 01 :     2 allum.\n\nRouge\nTu veux retirer dans quelle '
          'ligne ?')
    page.answer('1')
    heard('Rouge\nRetirer combien sur la ligne 1 ?')
    page.answer('2')
    heard('Bleu a gagne\nPar consequent Rouge a perdu')
    assert page.element('#status').get_attribute('role') == 'status'
    assert page.keys().get_attribute('aria-label') == 'Réponse au jeu'


def test_a_whole_game_on_a_phone(phone, server, tmux):
    page = Page(phone, address(server.url, '-r 3'))
    width = phone.execute_script('return document.documentElement.clientWidth')
    assert width == 390
    # A tap on the terminal brings the keyboard: its input has the focus.
    phone.execute_script('document.activeElement.blur()')
    page.element('#terminal .xterm-screen').click()
    assert phone.switch_to.active_element == page.keys()
    pane = tmux(['-r', '3'])
    for name in ('Rouge', 'Bleu'):
        page.answer(name)
        pane.type(name)
    phone.find_element('id', 'end-of-input').click()
    page.settle()
    pane.type(CTRL_D)
    want, got = same_screen(page, pane)
    assert want == got
    same_bytes(page, ['-r', '3'], b'Rouge\nBleu\n')
    assert phone.execute_script(
        'return document.documentElement.scrollWidth') <= width
    assert phone.switch_to.active_element == page.keys()


def test_offline_after_one_visit(fresh_browser, tmp_path):
    host = Server(PAGE)
    page = Page(fresh_browser, host.url + 'index.html')
    page.until(lambda: fresh_browser.execute_script(
        'return !!navigator.serviceWorker.controller;'), 'kept for offline')
    host.stop()
    page = Page(fresh_browser, host.url + 'index.html')
    page.answer('*a')
    page.answer('*b')
    assert page.call('exitStatus') == 0
    fresh_browser.find_element('id', 'again').click()
    page.settle()
    assert page.screen()[0] == 'Donnez le nom du joueur 1'
    page = Page(fresh_browser, address(host.url, '-r 3'))
    assert page.element('#command').text == 'matches -r 3'


def test_a_page_that_cannot_start_says_so(desktop, tmp_path):
    page = Page(desktop, (PAGE / 'index.html').as_uri(), settle=False)
    page.until(lambda: page.state() == 'failed', 'failed from a file')
    assert 'Ouverte depuis un fichier' in page.problem()
    assert page.status() == "Partie terminée : le jeu n'a pas pu démarrer"
    # The page without its program.
    shutil.copytree(PAGE, tmp_path / 'page',
                    ignore=shutil.ignore_patterns('matches.wasm'))
    host = Server(tmp_path / 'page')
    try:
        page = Page(desktop, host.url + 'index.html')
        assert 'matches.wasm : HTTP 404' in page.problem()
        assert page.state() == 'failed'
    finally:
        host.stop()


def test_memory_stays_flat_over_a_long_game(desktop, server):
    page = Page(desktop, address(server.url, '-r 999998'))
    page.answer('*a')
    page.press('*b' + Keys.ENTER)

    def heap():
        """The heap's live size: the least of five readings, each after a
        full collection, since one reading moves by megabytes with what the
        terminal holds undrawn at that moment."""
        readings = []
        for _ in range(5):
            readings.append(desktop.execute_script(
                'gc(); return performance.memory.usedJSHeapSize;'))
            time.sleep(0.2)
        return min(readings)
    time.sleep(5)
    start = heap()
    time.sleep(55)
    grown = heap() - start
    print(f'-- the heap: {start / 2**20:.1f} MB after 5 s, '
          f'{grown / 2**20:+.1f} MB over the next 55 s')
    assert page.state() == 'playing'
    # The program writes over a gigabyte in that time: a page that kept any
    # share of it would grow by far more than the readings move, a few MB.
    assert grown < 16 * 2**20


def test_the_form_shows_the_board_played_and_plays_the_one_chosen(desktop,
                                                                   server,
                                                                   tmux):
    page = Page(desktop, address(server.url, '-c 3 0 5 1'))
    form = lambda: desktop.execute_script(
        'const f = document.getElementById("board").elements;'
        'return [f.option.value, f.numbers.value];')
    assert form() == ['-c', '3 0 5 1']
    labels = [e.text for e in desktop.find_elements('css selector',
                                                    '#board label')]
    assert labels[:3] == ['12 lignes', 'N lignes, de 1 à N allumettes',
                          'les lignes données']
    desktop.find_element('css selector', 'input[value="-r"]').click()
    numbers = desktop.find_element('name', 'numbers')
    numbers.clear()
    numbers.send_keys('3' + Keys.ENTER)
    page.settle()
    assert desktop.current_url.endswith('index.html?args=-r%203')
    assert form() == ['-r', '3']
    page.answer('*a')
    page.answer('*b')
    same_bytes(page, ['-r', '3'], b'*a\n*b\n')
    desktop.back()
    page.settle()
    assert form() == ['-c', '3 0 5 1']


@pytest.mark.parametrize('line, args, shown', [
    ('-c "3 5"', ['-c', '3 5'], "matches -c '3 5'"),
    ("-c '3' '5'", ['-c', '3', '5'], 'matches -c 3 5'),
    ('-c 3\\ 5', ['-c', '3 5'], "matches -c '3 5'"),
    ('  -r   "3"  ', ['-r', '3'], 'matches -r 3'),
    ('-c "" 1', ['-c', '', '1'], "matches -c '' 1"),
    ("-c 1 \"it's\"", ['-c', '1', "it's"], "matches -c 1 'it'\\''s'"),
])
def test_the_address_is_split_as_a_shell_splits_it(engine, server, line,
                                                   args, shown):
    page = Page(engine, address(server.url, line))
    page.answer('*a')
    page.answer('*b')
    assert page.element('#command').text == shown
    same_bytes(page, args, b'*a\n*b\n')


def test_an_unmatched_quote_is_refused(engine, server):
    page = Page(engine, address(server.url, '-c "3 5'))
    assert 'guillemet' in page.problem()
    assert page.status() == 'Partie non commencée'
    assert page.call('output') is None
    assert page.screen() == []


def test_a_long_game_while_the_page_answers(engine, server, tmux):
    """Two computers on 300 rows, while the page is asked again and again
    whether it answers."""
    page = Page(engine, address(server.url, '-r 300'))
    page.answer('*a')
    page.press('*b' + Keys.ENTER)
    began = time.monotonic()
    slowest = 0.0
    while page.call('exitStatus') is None:
        asked = time.monotonic()
        page.call('waiting')
        slowest = max(slowest, time.monotonic() - asked)
        assert time.monotonic() - began < 300, 'not over after 300 s'
        time.sleep(0.05)
    print(f'-- -r 300: {time.monotonic() - began:.1f} s, the page answered '
          f'within {slowest * 1000:.0f} ms at the slowest')
    assert slowest < 1.0
    pane = tmux(['-r', '300'])
    pane.type('*a')
    pane.type('*b')
    want, got = same_screen(page, pane)
    assert want == got
    assert page.call('atBottom')
    same_bytes(page, ['-r', '300'], b'*a\n*b\n')


def test_ctrl_z_in_the_middle_of_an_answer_ends_that_answer(engine, server,
                                                           tmux):
    """As at a console: the answer ends at Ctrl-Z, and the game reads on,
    the rest of the line its next answer."""
    page = Page(engine, address(server.url, '-c 1'))
    pane = tmux(['-c', '1'])
    page.press('Rouge')
    page.ctrl('z')
    page.answer('cd')
    # Ctrl-V makes the terminal pass Ctrl-Z on, as the page's editor does.
    pane.tmux('type', 'Rouge')
    pane.tmux('keys', 'C-v', 'C-z')
    pane.type('cd')
    want, got = same_screen(page, pane)
    assert want == got
    assert page.state() == 'playing'
    assert want[-3:] == ['Rouge', 'Tu veux retirer dans quelle ligne ?', '#']


def test_an_end_of_input_typed_before_the_program_asks(engine, server):
    """A line and Ctrl-D typed at once: the program takes the line, asks
    again, and finds the end of input already there."""
    page = Page(engine, address(server.url, '-c 1'))
    engine.execute_script(
        PASTE + 'const keys = arguments[0];'
        'keys.dispatchEvent(paste("Rouge\\n"));'
        'keys.dispatchEvent(new KeyboardEvent("keydown",'
        ' {key: "d", code: "KeyD", keyCode: 68, ctrlKey: true, bubbles: true,'
        '  cancelable: true}));', page.keys())
    page.until(lambda: page.state() == 'ended', 'ended at the end of input')
    same_bytes(page, ['-c', '1'], b'Rouge\n')


def test_wide_characters_take_the_columns_of_a_linux_terminal(engine,
                                                             server, tmux):
    """Emoji and CJK, pasted as names: the page's screen is tmux's, each
    wide character in two cells, and what was sent is what the Linux build
    reads."""
    # Forty-five emoji wrap at the 40th where each takes two columns.
    names = ['x' + '\U0001f600' * 45 + ' Ros\u00e9 \u65e5\u672c \U0001fae0', 'B\U0001f3b2\uff21']
    page = Page(engine, address(server.url, '-c 1'))
    pane = tmux(['-c', '1'])
    for name in names:
        page.paste(name + '\n')
        page.settle()
        pane.type(name)
    want, got = same_screen(page, pane)
    assert want == got
    same_bytes_prefix = ''.join(n + '\n' for n in names).encode()
    page.answer('1')
    page.answer('1')
    pane.type('1')
    pane.type('1')
    want, got = same_screen(page, pane)
    assert want == got
    same_bytes(page, ['-c', '1'], same_bytes_prefix + b'1\n1\n')


def test_the_engines_paste_keys_paste_at_the_prompt(desktop, server):
    page = Page(desktop, address(server.url, '-c 1'))
    origin = server.url.rstrip('/')
    desktop.execute_cdp_cmd('Browser.grantPermissions', {
        'origin': origin,
        'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
    assert desktop.execute_async_script(
        'const done = arguments[0];'
        'navigator.clipboard.writeText("Rouge").then(() => done(true),'
        ' () => done(false));')
    page.ctrl('v')
    page.until(lambda: page.screen()[-1] == '# Rouge', 'the paste shown')
    page.answer('')
    assert page.screen()[0] == 'Donnez le nom du joueur 2'


def test_the_answer_being_typed_is_in_the_terminals_input(engine, server):
    """A screen reader reviews the text box that has the focus: it holds the
    answer as typed, the caret where the cursor is."""
    page = Page(engine, address(server.url, '-c 1'))
    page.press('Rouge', Keys.LEFT, Keys.LEFT)
    keys = page.keys()
    assert keys.get_property('value') == 'Rouge'
    assert keys.get_property('selectionStart') == 3
    page.answer('')
    assert page.keys().get_property('value') == ''


def test_the_form_refuses_what_is_no_number_beside_it(engine, server):
    page = Page(engine, address(server.url, '-c 2'))
    refusal = lambda: page.element('#form-problem')
    engine.find_element('css selector', 'input[value="-r"]').click()
    numbers = engine.find_element('name', 'numbers')
    for field, said in [('', 'Donnez au moins un nombre.'),
                        ('3 x', '« x » n\'est pas un nombre.')]:
        numbers.clear()
        numbers.send_keys(field + Keys.ENTER)
        page.until(lambda: refusal().is_displayed(), 'the refusal shown')
        assert refusal().text == said
        # No game started: the one of the address goes on.
        assert engine.current_url.endswith('?args=-c%202')
        assert page.state() == 'playing'
    engine.find_element('css selector', 'input[value="-c"]').click()
    numbers.clear()
    numbers.send_keys('3,0,5,1' + Keys.ENTER)
    page.settle()
    assert not refusal().is_displayed()
    assert engine.current_url.endswith('?args=-c%203%200%205%201')
    page.answer('*a')
    page.answer('*b')
    same_bytes(page, ['-c', '3', '0', '5', '1'], b'*a\n*b\n')


def test_back_and_forward_show_the_board_played(engine, server):
    form = lambda: engine.execute_script(
        'const f = document.getElementById("board").elements;'
        'return [f.option.value, f.numbers.value];')
    page = Page(engine, address(server.url, ''))
    assert form() == ['', '']
    engine.find_element('css selector', 'input[value="-r"]').click()
    numbers = engine.find_element('name', 'numbers')
    numbers.send_keys('3' + Keys.ENTER)
    page.settle()
    assert form() == ['-r', '3']
    engine.back()
    page.until(lambda: form() == ['', ''], 'the default board in the form')
    page.settle()
    assert page.element('#command').text == 'matches'
    engine.forward()
    page.until(lambda: form() == ['-r', '3'], '-r 3 in the form again')
    # Across documents too: away to the licence, and back.
    engine.get(server.url + 'LICENSE.txt')
    engine.back()
    page.until(lambda: page.ready() and form() == ['-r', '3'], '-r 3 after a page')


def test_the_prompt_stays_in_view_at_any_zoom(desktop, server):
    """At 200 %, a window of 1280 by 900 is 640 by 450 of the page's pixels:
    the prompt of a tall board is below the fold until the page asks, or
    the player types."""
    cursor_in_view = lambda: desktop.execute_script(
        'const r = document.querySelector("#terminal .xterm-screen")'
        '.getBoundingClientRect();'
        'const row = matchesPage.cursorRow();'
        'const bottom = r.top + (row + 1) * r.height / 24;'
        'return bottom <= innerHeight && bottom - r.height / 24 >= 0;')
    desktop.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': 640, 'height': 450, 'deviceScaleFactor': 2, 'mobile': False})
    try:
        page = Page(desktop, address(server.url, '-r 20'))
        page.answer('A')
        page.answer('B')
        assert cursor_in_view()
        desktop.execute_script('window.scrollTo(0, 0);')
        assert not cursor_in_view()
        page.press('1')
        assert cursor_in_view()
    finally:
        desktop.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})


def test_the_cursor_shows_under_forced_colours(desktop, server):
    page = Page(desktop, address(server.url, '-c 1'))
    desktop.execute_cdp_cmd('Emulation.setEmulatedMedia', {
        'features': [{'name': 'forced-colors', 'value': 'active'}]})
    try:
        assert desktop.execute_script(
            'return matchMedia("(forced-colors: active)").matches;')
        cursor = desktop.execute_script(
            'const cursor = document.querySelector("#terminal .xterm-cursor");'
            'const style = cursor && getComputedStyle(cursor);'
            'return style && [style.forcedColorAdjust, style.backgroundColor];')
        assert cursor == ['none', 'rgb(255, 255, 255)']
    finally:
        desktop.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': []})
