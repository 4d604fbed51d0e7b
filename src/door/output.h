// Every text the caller sees goes through these operations: each writes the
// text to the local screen and, on a remote call once the port is open, to
// the caller, wrapped in its ANSI colour and the reset sequence when the
// caller has ANSI. Each output operation empties the text it was given.
#pragma once

#include <string>
#include <string_view>

#include "shell/call.h"

namespace spelstak {

// The one funnel of bytes to the caller: writes when the call is remote
// (localMode 0) and the port is open; a device error goes to the error trap,
// which retries the write.
void WriteToCaller(Call& call, const std::string& bytes);

// Writes straight to the local screen in its current colour (not to the caller).
void WriteLocal(Call& call, std::string_view bytes);

void ShowText(Call& call, std::string& text);

// The colours a piece of text is shown in (foreground on background).
enum class Colour {
  kWhite,
  kCyan,
  kGreen,
  kYellow,
  kRed,
  kMagenta,
  kBlue,
  kCyanOnBlue,
  kYellowOnBlue,
  kWhiteOnBlue,
  kWhiteOnRed,
};

// `text` in its colour on the local screen only (the sysop's status rows);
// the colour goes back to white on black after it.
void ShowLocalOnly(Call& call, Colour colour, std::string_view text);

void ShowWhite(Call& call, std::string& text);
void ShowCyan(Call& call, std::string& text);
void ShowGreen(Call& call, std::string& text);
void ShowYellow(Call& call, std::string& text);
void ShowRed(Call& call, std::string& text);
void ShowMagenta(Call& call, std::string& text);
void ShowBlue(Call& call, std::string& text);
void ShowCyanOnBlue(Call& call, std::string& text);
void ShowYellowOnBlue(Call& call, std::string& text);
void ShowWhiteOnBlue(Call& call, std::string& text);
void ShowWhiteOnRed(Call& call, std::string& text);
void ShowWhiteLine(Call& call, std::string& text);

// Convenience forms for a literal or a built text.
inline void ShowWhite(Call& c, std::string&& t) { ShowWhite(c, t); }
inline void ShowCyan(Call& c, std::string&& t) { ShowCyan(c, t); }
inline void ShowGreen(Call& c, std::string&& t) { ShowGreen(c, t); }
inline void ShowYellow(Call& c, std::string&& t) { ShowYellow(c, t); }
inline void ShowRed(Call& c, std::string&& t) { ShowRed(c, t); }
inline void ShowMagenta(Call& c, std::string&& t) { ShowMagenta(c, t); }
inline void ShowBlue(Call& c, std::string&& t) { ShowBlue(c, t); }
inline void ShowCyanOnBlue(Call& c, std::string&& t) { ShowCyanOnBlue(c, t); }
inline void ShowYellowOnBlue(Call& c, std::string&& t) { ShowYellowOnBlue(c, t); }
inline void ShowWhiteOnBlue(Call& c, std::string&& t) { ShowWhiteOnBlue(c, t); }
inline void ShowWhiteOnRed(Call& c, std::string&& t) { ShowWhiteOnRed(c, t); }
inline void ShowWhiteLine(Call& c, std::string&& t) { ShowWhiteLine(c, t); }

// Writes the blanks that centre `text` on a 79-column line; `text` is unchanged.
void PadToCenter(Call& call, const std::string& text);
void EraseLastChar(Call& call);
void ClearScreen(Call& call);
void ShowPressEnter(Call& call, std::string& scratch);
void ShowIdleWarning(Call& call, std::string text);

}  // namespace spelstak
