// The game in a real Windows console, as a player sees it: the answers are
// typed as key events, and the screen is read back through the console's
// API after each. Under wine the console is a window, which needs a
// display (xvfb-run gives one); without it these tests are skipped.
#include "support/cases.hpp"
#include "support/models/tabs.hpp"
#include "support/models/transcript.hpp"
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

// Looks at the console until it shows what the test holds for true, or
// DEADLINE has passed; gives what it shows then.
template <typename Test> std::wstring await_screen(HANDLE out, Test test) {
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::duration<double>(DEADLINE);
    std::wstring now = shown(screen(out));
    while (!test(now) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        now = shown(screen(out));
    }
    return now;
}

// Waits, as a person would, until the console shows exactly what is
// expected; gives what it shows then.
std::wstring await(HANDLE out, const std::wstring &expected) {
    return await_screen(
        out, [&](const std::wstring &now) { return now == expected; });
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

// The game on the console, reading what is typed there or, where input
// is given, a file.
PROCESS_INFORMATION start_in(const Shared &console, const std::string &args,
                             HANDLE input = nullptr) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input != nullptr ? input : console.in;
    startup.hStdOutput = console.out;
    startup.hStdError = console.out;
    return start(args, 0, &startup);
}

// A file that holds the bytes given, read from its start, as a handle that
// a started program inherits; gone once the last handle is closed.
HANDLE input_file(const std::string &bytes) {
    char folder[MAX_PATH + 1];
    char name[MAX_PATH + 1];
    GetTempPathA(sizeof folder, folder);
    GetTempFileNameA(folder, "mat", 0, name);
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE file = CreateFileA(
        name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
        &inherit, CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
              nullptr);
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    return file;
}

// The game on the console, its standard input a file of the bytes given.
PROCESS_INFORMATION start_reading(const Shared &console,
                                  const std::string &args,
                                  const std::string &bytes) {
    const HANDLE file = input_file(bytes);
    const PROCESS_INFORMATION process = start_in(console, args, file);
    CloseHandle(file); // the game has its own handle of it
    return process;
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
    // STILL_ACTIVE where the game has not ended by DEADLINE.
    DWORD exit_code() const {
        DWORD code = STILL_ACTIVE;
        if (WaitForSingleObject(process.hProcess,
                                static_cast<DWORD>(DEADLINE * 1000)) ==
            WAIT_OBJECT_0)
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
    return await_screen(
        out, [&](const std::wstring &now) { return now.ends_with(end); });
}

// A game's last answer, and what the window then shows at its end.
struct Ending {
    std::wstring last;
    std::wstring end;
};
SHOW_CASE(Ending, c.last == L"1"     ? "1"
                  : c.last == L"1\r" ? "1, and Enter again"
                                     : "Ctrl-Z")
class ConsoleWindow : public testing::TestWithParam<Ending> {};

// Started in a console of its own, as a double click starts it, the game
// keeps the window open on every way out until Enter: after the
// announcement, and after the end of input. An Enter typed before the end,
// one too many, is not the Enter asked for. The test looks in only while
// it types or reads, so that the game is alone when it ends.
TEST_P(ConsoleWindow, KeepsAWindowOfItsOwnOpenUntilEnter) {
    FreeConsole();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    const Game game{start("-c 1", CREATE_NEW_CONSOLE, &startup)};
    ASSERT_NE(game.process.hProcess, nullptr);
    bool attached = false;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration<double>(DEADLINE);
    while (!attached && std::chrono::steady_clock::now() < deadline) {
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
                    Ending{.last = L"1\r",
                           .end = L"\nB a gagne\nPar consequent A a perdu\n\n"
                                  L"(Appuyez sur Entree pour fermer)\n"},
                    Ending{.last = L"\x1a",
                           .end = L"\n(Appuyez sur Entree pour fermer)\n"}),
    [](const testing::TestParamInfo<Ending> &info) {
        return info.param.last == L"1"     ? std::string("AfterTheAnnouncement")
               : info.param.last == L"1\r" ? std::string("AfterAnEnterTooMany")
                                           : std::string("AtTheEndOfInput");
    });

// The board's lines as the console shows them, 80 columns wide, as
// screen() reads them: a line longer than a row goes on in the rows below,
// and a row's trailing blanks are dropped.
std::wstring board_lines(const std::vector<int> &rows) {
    std::wstring lines;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        std::string line = line_of(static_cast<long long>(k + 1), rows[k]);
        line.pop_back();
        for (std::size_t at = 0; at < line.size(); at += 80) {
            std::string row = line.substr(at, 80);
            row.erase(row.find_last_not_of(' ') + 1);
            lines += std::wstring(row.begin(), row.end()) + L"\n";
        }
    }
    return lines;
}

// What a game from a file shows on the console once the file has ended
// at the first question of player 1, "A".
std::wstring ended_at_first_question(const std::vector<int> &rows) {
    return board_lines(rows) + L"\nA\nTu veux retirer dans quelle ligne ?\n#\n";
}

// The game reads a file and writes on the console, which the test sets
// to a buffer of the height given, and reads back once the game has
// ended. Each case is a way for the console's side of the system to lose
// what it shows: a clearing sequence that the output buffer's end cuts in
// two, a write longer than the piece the console is given at a time, an
// escape that is not a clearing.
struct FromAFile {
    const char *name;
    std::vector<int> rows;
    std::string in;
    SHORT height;
    std::wstring expected;
};
void PrintTo(const FromAFile &c, std::ostream *os) {
    *os << c.name;
}

std::vector<int> cut_clearing() {
    std::vector<int> rows(1404, 20);
    rows.insert(rows.end(), 12, 21);
    rows.push_back(22);
    return rows;
}

// The command line of a game of the rows given.
std::string args_of(const std::vector<int> &rows) {
    std::string args = "-c";
    for (const int m : rows)
        args += " " + std::to_string(m);
    return args;
}

class ConsoleFromAFile : public testing::TestWithParam<FromAFile> {};

TEST_P(ConsoleFromAFile, ShowsEachScreenWholeAndAloneOnIt) {
    const FromAFile &c = GetParam();
    const auto [in, out] = share_console();
    if (!has_screen(out))
        GTEST_SKIP() << "the console has no screen: wine needs a display";
    SetConsoleCP(850);
    SetConsoleOutputCP(850);
    ASSERT_TRUE(SetConsoleScreenBufferSize(out, {80, c.height}));
    const Game game{start_reading({in, out}, args_of(c.rows), c.in)};
    ASSERT_NE(game.process.hProcess, nullptr);
    EXPECT_EQ(game.exit_code(), 0u);
    EXPECT_EQ(shown(screen(out)), c.expected);
    FreeConsole();
}

INSTANTIATE_TEST_SUITE_P(
    System, ConsoleFromAFile,
    testing::Values(
        FromAFile{.name = "AClearingAtTheEndOfTheOutputBuffer",
                  .rows = cut_clearing(),
                  .in = "A\nB\n",
                  .height = 2000,
                  .expected = ended_at_first_question(cut_clearing())},
        FromAFile{.name = "ABoardLongerThanAPieceOfTheConsole",
                  .rows = rows_from(1, 200),
                  .in = "A\nB\n",
                  .height = 1000,
                  .expected = ended_at_first_question(rows_from(1, 200))},
        FromAFile{.name = "NamesInUTF8AndInTheConsolesCodePage",
                  .rows = {1},
                  .in = "\xef\xbb\xbfZo\xc3\xa9\nZo\x82\n1\n1\n",
                  .height = 300,
                  .expected = L"\nZo\u00e9 a gagne\nPar consequent Zo\u00e9 a "
                              L"perdu\n"},
        FromAFile{.name = "AnEscapeThatIsNoClearing",
                  .rows = {3},
                  .in = "\x1b[31mX\nB\n",
                  .height = 300,
                  .expected = board_lines({3}) +
                              L"\n\x1b[31mX\nTu veux retirer dans quelle "
                              L"ligne ?\n#\n"}),
    [](const testing::TestParamInfo<FromAFile> &info) {
        return std::string(info.param.name);
    });

// A clearing blanks the whole buffer, taller than the window, the rows
// above the window too, in the colours the console writes in, whatever
// the rows held before.
TEST(System, AClearingBlanksTheWholeBufferAndItsColours) {
    const auto [in, out] = share_console();
    if (!has_screen(out))
        GTEST_SKIP() << "the console has no screen: wine needs a display";
    ASSERT_TRUE(SetConsoleScreenBufferSize(out, {80, 300}));
    SetConsoleTextAttribute(out, FOREGROUND_RED | BACKGROUND_BLUE);
    for (int k = 0; k < 300; ++k) {
        const std::wstring old = L"old row " + std::to_wstring(k) + L"\r\n";
        DWORD written = 0;
        WriteConsoleW(out, old.data(), static_cast<DWORD>(old.size()), &written,
                      nullptr);
    }
    const WORD plain = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
    SetConsoleTextAttribute(out, plain);
    const Game game{start_reading({in, out}, "-r 40", "A\nB\n")};
    ASSERT_NE(game.process.hProcess, nullptr);
    EXPECT_EQ(game.exit_code(), 0u);
    EXPECT_EQ(shown(screen(out)), ended_at_first_question(rows_from(1, 40)));
    std::vector<WORD> colours(80);
    for (SHORT y = 0; y < 300; ++y) {
        DWORD got = 0;
        ReadConsoleOutputAttribute(out, colours.data(), 80, {0, y}, &got);
        for (const WORD colour : colours)
            ASSERT_EQ(colour, plain) << "row " << y;
    }
    FreeConsole();
}

// A name in a code page of the console's, long enough that the pieces
// the console is given cut its characters: each is shown whole, and the
// game goes on to its end.
struct InACodePage {
    UINT code_page;
    std::string name;
};
void PrintTo(const InACodePage &c, std::ostream *os) {
    *os << "code page " << c.code_page << ", " << c.name.size() << " bytes";
}

std::string repeated(const std::string &text, std::size_t times) {
    std::string all;
    for (std::size_t k = 0; k < times; ++k)
        all += text;
    return all;
}

class ConsoleCodePage : public testing::TestWithParam<InACodePage> {};

TEST_P(ConsoleCodePage, ShowsEveryCharacterOfALongNameWhole) {
    const InACodePage &c = GetParam();
    const auto [in, out] = share_console();
    if (!has_screen(out))
        GTEST_SKIP() << "the console has no screen: wine needs a display";
    SetConsoleCP(c.code_page);
    SetConsoleOutputCP(c.code_page);
    ASSERT_TRUE(SetConsoleScreenBufferSize(out, {80, 2000}));
    const Game game{start_reading({in, out}, "-c 2", c.name + "\nB\n")};
    ASSERT_NE(game.process.hProcess, nullptr);
    EXPECT_EQ(game.exit_code(), 0u);
    const std::wstring now = shown(screen(out));
    EXPECT_EQ(now.find(L'\ufffd'), std::wstring::npos);
    EXPECT_TRUE(now.ends_with(L"\nTu veux retirer dans quelle ligne ?\n#\n"));
    FreeConsole();
}

// An emoji is four bytes in UTF-8: one, two or three x's before them put
// the end of a piece after each of its bytes. In code page 932 a name of
// hiragana is two bytes a character, and the output buffer's end cuts one.
INSTANTIATE_TEST_SUITE_P(
    System, ConsoleCodePage,
    testing::Values(
        InACodePage{65001, "x" + repeated("\xf0\x9f\x98\x80", 1100)},
        InACodePage{65001, "xx" + repeated("\xf0\x9f\x98\x80", 1100)},
        InACodePage{65001, "xxx" + repeated("\xf0\x9f\x98\x80", 1100)},
        InACodePage{932, repeated("\x82\xa0", 33000)}),
    [](const testing::TestParamInfo<InACodePage> &info) {
        return "CodePage" + std::to_string(info.param.code_page) + "Name" +
               std::to_string(info.param.name.size());
    });

// A line longer than one read of the console, whose read ends on the
// first half of a character: the half is kept for the next read, and
// once used, no more.
TEST(System, ATypedLineLongerThanAReadOfTheConsole) {
    const auto [in, out] = share_console();
    if (!has_screen(out))
        GTEST_SKIP() << "the console has no screen: wine needs a display";
    const Game game{start_in({in, out}, "-c 1")};
    ASSERT_NE(game.process.hProcess, nullptr);
    ASSERT_EQ(await(out, name_prompt(1)), name_prompt(1));
    type(in, std::wstring(1023, L'x') + L"\U0001F600");
    ASSERT_EQ(await(out, name_prompt(2)), name_prompt(2));
    type(in, L"B");
    type(in, L"1");
    type(in, L"1");
    EXPECT_EQ(game.exit_code(), 0u);
    EXPECT_TRUE(await_screen(out, [](const std::wstring &now) {
                    return now.starts_with(L"\nB a gagne\n");
                }).starts_with(L"\nB a gagne\n"));
    FreeConsole();
}

// The usage line names the program as it was typed, all that the console's
// code page cannot hold too.
TEST(System, TheUsageLineNamesTheProgramAsTyped) {
    const auto [in, out] = share_console();
    if (!has_screen(out))
        GTEST_SKIP() << "the console has no screen: wine needs a display";
    SetConsoleCP(850);
    SetConsoleOutputCP(850);
    const std::wstring typed = L"C:\\Jeux\\Zo\u00e9 \u0141ukasz\\matches.exe";
    std::wstring line = L"\"" + typed + L"\" -x";
    std::wstring path(MAX_PATH, L'\0');
    path.resize(static_cast<std::size_t>(MultiByteToWideChar(
        CP_ACP, 0, program(), -1, path.data(), MAX_PATH - 1)));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = out;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(path.c_str(), line.data(), nullptr, nullptr,
                               TRUE, 0, nullptr, nullptr, &startup, &process));
    const Game game{process};
    EXPECT_EQ(game.exit_code(), 1u);
    EXPECT_EQ(shown(screen(out)), L"usage: " + typed + L" [-rc] [param...]\n");
    FreeConsole();
}

} // namespace
