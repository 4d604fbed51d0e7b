// The sysop's console on the door's own terminal, through ncursesw: the 80x25
// screen model drawn at the top-left in the 16 PC colours with CP437 glyphs
// shown as Unicode, and keys decoded through the terminal's key database.
#include <curses.h>

#include <langinfo.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstring>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/hangup_signal.h"
#include "platform/key_decoder.h"

namespace spelstak {
namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) in
// curses colour numbers.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// A terminal whose locale cannot show Unicode gets plain ASCII stand-ins for
// the PC's line, block and letter glyphs.
char AsciiStandIn(unsigned char byte) {
  if (byte >= 32 && byte < 127) return static_cast<char>(byte);
  if (byte == 179 || byte == 186) return '|';
  if (byte == 196 || byte == 205) return '-';
  if ((byte >= 176 && byte <= 178) || (byte >= 219 && byte <= 223)) return '#';
  if (byte >= 180 && byte <= 218) return '+';
  if (byte == 0 || byte == 255) return ' ';
  return '?';
}

// Cursor and function keys as terminals send them outside keypad mode (or
// as the Linux console sends them), which a terminal's own key database may
// not list: without these, an arrow key would arrive as a lone ESC (ending a
// chat) followed by "[A" typed into an answer.
void DefineCommonKeySequences() {
  static const struct {
    const char* sequence;
    int key;
  } kSequences[] = {
      {"\033[A", KEY_UP},     {"\033[B", KEY_DOWN},   {"\033[C", KEY_RIGHT},  {"\033[D", KEY_LEFT},
      {"\033OA", KEY_UP},     {"\033OB", KEY_DOWN},   {"\033OC", KEY_RIGHT},  {"\033OD", KEY_LEFT},
      {"\033[H", KEY_HOME},   {"\033[F", KEY_END},    {"\033OH", KEY_HOME},   {"\033OF", KEY_END},
      {"\033[1~", KEY_HOME},  {"\033[2~", KEY_IC},    {"\033[3~", KEY_DC},    {"\033[4~", KEY_END},
      {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE}, {"\033OP", KEY_F(1)},   {"\033OQ", KEY_F(2)},
      {"\033OR", KEY_F(3)},   {"\033OS", KEY_F(4)},   {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)},
      {"\033[13~", KEY_F(3)}, {"\033[14~", KEY_F(4)}, {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)},
      {"\033[18~", KEY_F(7)}, {"\033[19~", KEY_F(8)}, {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)},
      {"\033[[A", KEY_F(1)},  {"\033[[B", KEY_F(2)},  {"\033[[C", KEY_F(3)},  {"\033[[D", KEY_F(4)},
      {"\033[[E", KEY_F(5)},
  };
  for (const auto& s : kSequences)
    if (key_defined(s.sequence) == 0) define_key(s.sequence, s.key);
}

// How many keys one ReadKey call reads past ones the door has no use for.
constexpr int kSkippedKeysLimit = 16;

class CursesConsole : public Console {
 public:
  bool Start() {
    // Only the character type follows the user's locale (for UTF-8 glyphs);
    // numbers keep the "C" form the door writes and reads.
    std::setlocale(LC_CTYPE, "");
    unicode_ = std::strcmp(::nl_langinfo(CODESET), "UTF-8") == 0;
    screen_ = newterm(nullptr, stdout, stdin);
    if (!screen_) return false;
    set_term(screen_);
    raw();  // ^C and ^Z are keys, so the terminal is never left half set up
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    DefineCommonKeySequences();
    nodelay(stdscr, TRUE);
    set_escdelay(25);
    leaveok(stdscr, FALSE);
    if (has_colors()) SetUpColours();
    erase();
    return true;
  }

  ~CursesConsole() override { Close(); }

  void Render(const ScreenModel& screen) override {
    if (!screen_) return;
    bool full = redrawAll_ || !drawnOnce_;
    if (!full && screen.Version() == drawnVersion_) return;
    int rows = std::min(LINES, ScreenModel::kRows);
    int cols = std::min(COLS, ScreenModel::kCols);
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= cols; ++c) {
        const Cell& cell = screen.At(r, c);
        Cell& shown = shown_[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
        if (!full && cell == shown) continue;
        DrawCell(r, c, cell);
        shown = cell;
      }
    }
    int row = screen.CursorRow(), col = screen.CursorCol();
    bool cursorFits = row <= LINES && col <= COLS;
    curs_set(screen.CursorVisible() && cursorFits ? 1 : 0);
    if (cursorFits) move(row - 1, col - 1);
    if (redrawAll_) clearok(stdscr, TRUE);
    refresh();
    for (int r = 1; r <= ScreenModel::kRows; ++r) lastRows_[static_cast<size_t>(r - 1)] = screen.RowTrimmed(r);
    drawnVersion_ = screen.Version();
    drawnOnce_ = true;
    redrawAll_ = false;
  }

  std::string ReadKey() override {
    if (!screen_) return {};
    for (int i = 0; i < kSkippedKeysLimit; ++i) {
      wint_t ch = 0;
      int kind = get_wch(&ch);
      if (kind == ERR) {
        NoteInputGone();
        return {};
      }
      if (kind == KEY_CODE_YES && ch == KEY_RESIZE) {
        redrawAll_ = true;  // the next Render paints every cell again
        continue;
      }
      std::string key = DecodeKey(kind == KEY_CODE_YES, static_cast<int>(ch));
      if (!key.empty()) return key;
    }
    return {};
  }

  int PollFd() const override { return screen_ && !inputGone_ ? 0 : -1; }

  void Bell() override {
    if (screen_) beep();
  }

  bool HangupRequested() override { return spelstak::HangupRequested() || inputGone_; }

  // Curses draws on the terminal's alternate screen, which goes away at the
  // end; the door's last screen (its closing or error messages) is printed
  // again on the normal screen so the sysop can still read it.
  void Close() override {
    if (!screen_) return;
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    if (drawnOnce_) PrintLastScreen();
  }

 private:
  // A terminal that has gone (closed window, hung-up line) is always
  // "readable"; it is no longer handed out for waiting, so a wait never spins.
  void NoteInputGone() {
    pollfd p{0, POLLIN, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) inputGone_ = true;
  }

  void SetUpColours() {
    start_color();
    // Pair 0 is white on black: the door's usual grey text needs no pair.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    brightColours_ = COLORS >= 16 && COLOR_PAIRS >= 128;
    int pairs = brightColours_ ? 128 : 64;
    if (COLOR_PAIRS < pairs) return;  // too few pairs: monochrome with attributes
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < (brightColours_ ? 16 : 8); ++fg) {
        int pair = PairFor(fg, bg);
        if (pair == 0) continue;
        short fore = static_cast<short>(kCursesColour[fg & 7] + (fg >= 8 ? 8 : 0));
        init_pair(static_cast<short>(pair), fore, kCursesColour[bg]);
      }
    }
    colours_ = true;
  }

  // Distinct for every pair, and 0 for grey (7) on black.
  int PairFor(int fg, int bg) const { return brightColours_ ? bg * 16 + (fg ^ 7) : bg * 8 + ((fg & 7) ^ 7); }

  void DrawCell(int row, int col, const Cell& cell) {
    attr_t attrs = A_NORMAL;
    short pair = 0;
    if (colours_) {
      pair = static_cast<short>(PairFor(cell.fg, cell.bg));
      if (!brightColours_ && cell.fg >= 8) attrs |= A_BOLD;
    } else {
      if (cell.fg >= 8) attrs |= A_BOLD;
      if (cell.bg != 0) attrs |= A_REVERSE;
    }
    wchar_t glyph[2] = {
        unicode_ ? static_cast<wchar_t>(Cp437ToUnicode(cell.ch)) : static_cast<wchar_t>(AsciiStandIn(cell.ch)), L'\0'};
    cchar_t cc;
    setcchar(&cc, glyph, attrs, pair, nullptr);
    // The bottom-right cell cannot move the cursor on; curses still draws it.
    (void)mvadd_wch(row - 1, col - 1, &cc);
  }

  void PrintLastScreen() {
    size_t last = ScreenModel::kRows;
    while (last > 0 && lastRows_[last - 1].empty()) --last;
    std::string text;
    for (size_t r = 0; r < last; ++r) {
      for (char held : lastRows_[r]) {
        const auto byte = static_cast<unsigned char>(held);
        if (!unicode_) {
          text.push_back(AsciiStandIn(byte));
          continue;
        }
        AppendUtf8(Cp437ToUnicode(byte), &text);
      }
      text += '\n';
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }

  static void AppendUtf8(char32_t ch, std::string* out) {
    if (ch < 0x80) {
      out->push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
      out->push_back(static_cast<char>(0xC0 | (ch >> 6)));
      out->push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
      out->push_back(static_cast<char>(0xE0 | (ch >> 12)));
      out->push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
  }

  SCREEN* screen_ = nullptr;
  bool unicode_ = true;
  bool colours_ = false;
  bool brightColours_ = false;
  bool drawnOnce_ = false;
  bool redrawAll_ = false;
  bool inputGone_ = false;
  uint64_t drawnVersion_ = 0;
  std::array<std::array<Cell, ScreenModel::kCols>, ScreenModel::kRows> shown_{};
  std::array<std::string, ScreenModel::kRows> lastRows_{};
};

}  // namespace

std::unique_ptr<Console> NewCursesConsole() {
  auto console = std::make_unique<CursesConsole>();
  if (!console->Start()) return nullptr;
  return console;
}

}  // namespace spelstak
