// The game in a real Windows console, as a player sees it: the answers are
// typed as key events, and the screen is read back through the console's
// API after each. Under wine the console is a window, which needs a
// display (xvfb-run gives one); without it these tests are skipped.
#include "support/cases.hpp"
#include "support/processes/run_matches.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace {

// The console's screen, a string per row, trailing blanks dropped.
std::vector<std::wstring> screen(HANDLE out) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(out, &info))
        return {};
    std::vector<std::wstring> rows;
    std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
    for (SHORT y = 0; y < info.dwSize.Y; ++y) {
        DWORD got = 0;
        ReadConsoleOutputCharacterW(out, row.data(), info.dwSize.X, {0, y},
                                    &got);
        rows.push_back(row.substr(0, row.find_last_not_of(L' ') + 1));
    }
    return rows;
}

// The rows up to the last that is not blank.
std::wstring shown(const std::vector<std::wstring> &rows) {
    std::size_t end = rows.size();
    while (end > 0 && rows[end - 1].empty())
        --end;
    std::wstring text;
    for (std::size_t k = 0; k < end; ++k)
        text += rows[k] + L"\n";
    return text;
}

// Waits, as a person would, until the console shows exactly what is
// expected; gives what it shows then.
std::wstring await(HANDLE out, const std::wstring &expected) {
    std::wstring now;
    for (int k = 0; k < 500; ++k) {
        now = shown(screen(out));
        if (now == expected)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return now;
}

// Types text and Enter at the console, key by key.
void type(HANDLE in, const std::wstring &text) {
    std::vector<INPUT_RECORD> keys;
    for (const wchar_t c : text + L"\r") {
        INPUT_RECORD key{};
        key.EventType = KEY_EVENT;
        key.Event.KeyEvent.wRepeatCount = 1;
        key.Event.KeyEvent.uChar.UnicodeChar = c;
        key.Event.KeyEvent.wVirtualKeyCode = c == L'\r' ? VK_RETURN : 0;
        key.Event.KeyEvent.bKeyDown = TRUE;
        keys.push_back(key);
        key.Event.KeyEvent.bKeyDown = FALSE;
        keys.push_back(key);
    }
    DWORD written = 0;
    WriteConsoleInputW(in, keys.data(), static_cast<DWORD>(keys.size()),
                       &written);
}

HANDLE open_console(const wchar_t *name, bool inherited) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, inherited};
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       OPEN_EXISTING, 0, nullptr);
}

// A console that works: wine's console without a display has no screen.
bool has_screen(HANDLE out) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    return GetConsoleScreenBufferInfo(out, &info) && info.dwSize.X > 0;
}

PROCESS_INFORMATION start(const std::string &args, DWORD flags,
                          STARTUPINFOA *startup) {
    std::string line = "matches " + args;
    PROCESS_INFORMATION process{};
    CreateProcessA(program(), line.data(), nullptr, nullptr,
                   (startup->dwFlags & STARTF_USESTDHANDLES) != 0, flags,
                   nullptr, nullptr, startup, &process);
    return process;
}

// A console of the test's own, which the game it starts there shares, its
// standard input and output both.
struct Shared {
    HANDLE in;
    HANDLE out;
};

Shared share_console() {
    FreeConsole();
    AllocConsole();
    return {open_console(L"CONIN$", true), open_console(L"CONOUT$", true)};
}

PROCESS_INFORMATION start_in(const Shared &console, const std::string &args) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = console.in;
    startup.hStdOutput = console.out;
    startup.hStdError = console.out;
    return start(args, 0, &startup);
}

// The game started, ended with the test: a test that fails half-way does
// not leave it waiting for what will not be typed.
struct Game {
    PROCESS_INFORMATION process;
    ~Game() {
        TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    DWORD exit_code() const {
        DWORD code = STILL_ACTIVE;
        if (WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0)
            GetExitCodeProcess(process.hProcess, &code);
        return code;
    }
};

const std::wstring BOARD = L"ligne 01 : |||    3 allum.\n";
const std::wstring LAST = L"ligne 01 : |    1 allum.\n";
const std::wstring MULLER = L"M\u00fcller \u00fc";
const std::wstring ELOISE = L"\u00c9lo\u00efse \u00e9";
// None of whose letters but the Latin ones are in code page 437.
const std::wstring LUKASZ = L"\u0141ukasz \u6771\u4eac \u20ac";

std::wstring name_prompt(int player) {
    return L"Donnez le nom du joueur " + std::to_wstring(player) +
           L"\n(Tappez '*' avant le nom pour que le joueur soit un ordi)\n\n"
           L"#\n";
}

std::wstring question(const std::wstring &board, const std::wstring &name,
                      const std::wstring &asked) {
    return board + L"\n" + name + L"\n" + asked + L"\n#\n";
}

// Two people on one row of 3, in a console that the test shares with the
// game: every screen stands alone at the top, names as typed, in the
// console's code page or out of it.
struct Names {
    UINT code_page;
    std::wstring first;
    std::wstring second;
};

void PrintTo(const Names &names, std::ostream *os) {
    *os << "code page " << names.code_page;
}

class Console : public testing::TestWithParam<Names> {};

TEST_P(Console, ClearsBeforeEachQuestionAndShowsNamesAsTyped) {
    const Names &names = GetParam();
    const auto [in, out] = share_console();
    if (!has_screen(out))
        GTEST_SKIP() << "the console has no screen: wine needs a display";
    SetConsoleCP(names.code_page);
    SetConsoleOutputCP(names.code_page);
    const Game game{start_in({in, out}, "-c 3")};
    ASSERT_NE(game.process.hProcess, nullptr);

    // What is typed stays on the screen, after the prompt, until it clears.
    ASSERT_EQ(await(out, name_prompt(1)), name_prompt(1));
    type(in, names.first);
    ASSERT_EQ(await(out, name_prompt(2)), name_prompt(2));
    type(in, names.second);
    const std::wstring row = L"Tu veux retirer dans quelle ligne ?";
    ASSERT_EQ(await(out, question(BOARD, names.first, row)),
              question(BOARD, names.first, row));
    type(in, L"1");
    const std::wstring count = L"Retirer combien sur la ligne 1 ?";
    ASSERT_EQ(await(out, question(BOARD, names.first, count)),
              question(BOARD, names.first, count));
    type(in, L"2");
    ASSERT_EQ(await(out, question(LAST, names.second, row)),
              question(LAST, names.second, row));
    type(in, L"1");
    type(in, L"1");
    const std::wstring end = L"\n" + names.first +
                             L" a gagne\nPar consequent " + names.second +
                             L" a perdu\n";
    ASSERT_EQ(await(out, end), end);
    EXPECT_EQ(game.exit_code(), 0u);
    // Nothing of a clearing sequence was shown, in any row.
    for (const std::wstring &r : screen(out))
        EXPECT_EQ(r.find_first_of(L"\x1b\u2190["), std::wstring::npos)
            << r.c_str();
    FreeConsole();
}

INSTANTIATE_TEST_SUITE_P(
    System, Console,
    testing::Values(Names{.code_page = 850, .first = MULLER, .second = ELOISE},
                    Names{.code_page = 437, .first = LUKASZ, .second = MULLER}),
    [](const testing::TestParamInfo<Names> &info) {
        return "CodePage" + std::to_string(info.param.code_page);
    });

// Ctrl-Z, then Enter, at the console ends the input, whatever was read
// before it: the game leaves at once, with status 0.
TEST(System, CtrlZThenEnterEndsTheInput) {
    const auto [in, out] = share_console();
    if (!has_screen(out))
        GTEST_SKIP() << "the console has no screen: wine needs a display";
    const Game game{start_in({in, out}, "-c 3")};
    ASSERT_NE(game.process.hProcess, nullptr);
    ASSERT_EQ(await(out, name_prompt(1)), name_prompt(1));
    type(in, LUKASZ);
    ASSERT_EQ(await(out, name_prompt(2)), name_prompt(2));
    type(in, L"\x1a");
    EXPECT_EQ(game.exit_code(), 0u);
    FreeConsole();
}

// Waits for the console to show text at its end; gives what it shows.
std::wstring await_end(HANDLE out, const std::wstring &end) {
    std::wstring now;
    for (int k = 0; k < 500; ++k) {
        now = shown(screen(out));
        if (now.ends_with(end))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return now;
}

// A game's last answer, and what the window then shows at its end.
struct Ending {
    std::wstring last;
    std::wstring end;
};
SHOW_CASE(Ending, c.last == L"1" ? "1" : "Ctrl-Z")
class ConsoleWindow : public testing::TestWithParam<Ending> {};

// Started in a console of its own, as a double click starts it, the game
// keeps the window open on every way out until Enter: after the
// announcement, and after the end of input. The test looks in only while
// it types or reads, so that the game is alone when it ends.
TEST_P(ConsoleWindow, KeepsAWindowOfItsOwnOpenUntilEnter) {
    FreeConsole();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    const Game game{start("-c 1", CREATE_NEW_CONSOLE, &startup)};
    ASSERT_NE(game.process.hProcess, nullptr);
    bool attached = false;
    for (int k = 0; k < 1000 && !attached; ++k) {
        attached = AttachConsole(game.process.dwProcessId) != 0;
        if (!attached)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(attached);
    HANDLE in = open_console(L"CONIN$", false);
    HANDLE out = open_console(L"CONOUT$", false);
    if (!has_screen(out))
        GTEST_SKIP() << "the console has no screen: wine needs a display";
    ASSERT_EQ(await(out, name_prompt(1)), name_prompt(1));
    type(in, L"A");
    type(in, L"B");
    type(in, L"1");
    const std::wstring count = L"Retirer combien sur la ligne 1 ?";
    ASSERT_EQ(await(out, question(LAST, L"A", count)),
              question(LAST, L"A", count));
    // The last answer is typed once the test has left the console, through
    // the handle it kept, so that the game ends alone in it.
    CloseHandle(out);
    FreeConsole();
    type(in, GetParam().last);
    CloseHandle(in);

    ASSERT_EQ(WaitForSingleObject(game.process.hProcess, 500),
              static_cast<DWORD>(WAIT_TIMEOUT))
        << "the game did not wait for Enter";
    ASSERT_TRUE(AttachConsole(game.process.dwProcessId));
    in = open_console(L"CONIN$", false);
    out = open_console(L"CONOUT$", false);
    const std::wstring end = GetParam().end;
    EXPECT_TRUE(await_end(out, end).ends_with(end));
    type(in, L"");
    CloseHandle(in);
    CloseHandle(out);
    FreeConsole();
    EXPECT_EQ(game.exit_code(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    System, ConsoleWindow,
    testing::Values(Ending{.last = L"1",
                           .end = L"\nB a gagne\nPar consequent A a perdu\n\n"
                                  L"(Appuyez sur Entree pour fermer)\n"},
                    Ending{.last = L"\x1a",
                           .end = L"\n(Appuyez sur Entree pour fermer)\n"}),
    [](const testing::TestParamInfo<Ending> &info) {
        return info.param.last == L"1" ? std::string("AfterTheAnnouncement")
                                       : std::string("AtTheEndOfInput");
    });

} // namespace
