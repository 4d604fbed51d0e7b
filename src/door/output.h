// Every text the caller sees goes through these operations: each writes the
// text to the local screen and, on a remote call once the port is open, to
// the caller, wrapped in its ANSI colour and the reset sequence when the
// caller has ANSI. Each output operation empties the text it was given.
#pragma once

#include <string>
#include <string_view>

#include "door/door_call.h"

namespace spelstak {

// The one funnel of bytes to the caller: writes when the call is remote
// (not localMode) and the port is open; a device error is reported
// (ReportDeviceError: to the error trap in a run), and the write retried.
void WriteToCaller(DoorCall& call, const std::string& bytes);

// Writes straight to the local screen in its current colour (not to the caller).
void WriteLocal(DoorCall& call, std::string_view bytes);

void ShowText(DoorCall& call, std::string& text);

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
void ShowLocalOnly(DoorCall& call, Colour colour, std::string_view text);

void ShowWhite(DoorCall& call, std::string& text);
void ShowCyan(DoorCall& call, std::string& text);
void ShowGreen(DoorCall& call, std::string& text);
void ShowYellow(DoorCall& call, std::string& text);
void ShowRed(DoorCall& call, std::string& text);
void ShowMagenta(DoorCall& call, std::string& text);
void ShowBlue(DoorCall& call, std::string& text);
void ShowCyanOnBlue(DoorCall& call, std::string& text);
void ShowYellowOnBlue(DoorCall& call, std::string& text);
void ShowWhiteOnBlue(DoorCall& call, std::string& text);
void ShowWhiteOnRed(DoorCall& call, std::string& text);
void ShowWhiteLine(DoorCall& call, std::string& text);

// A text too long to hold whole, shown in its colour a piece at a time:
// `first` and `last` mark its two ends, and the caller and the screen get the
// same bytes as from one Show of the whole text in that colour.
void ShowPiece(DoorCall& call, Colour colour, std::string_view piece, bool first, bool last);

// Convenience forms for a literal or a built text.
inline void ShowWhite(DoorCall& c, std::string&& t) { ShowWhite(c, t); }
inline void ShowCyan(DoorCall& c, std::string&& t) { ShowCyan(c, t); }
inline void ShowGreen(DoorCall& c, std::string&& t) { ShowGreen(c, t); }
inline void ShowYellow(DoorCall& c, std::string&& t) { ShowYellow(c, t); }
inline void ShowRed(DoorCall& c, std::string&& t) { ShowRed(c, t); }
inline void ShowMagenta(DoorCall& c, std::string&& t) { ShowMagenta(c, t); }
inline void ShowBlue(DoorCall& c, std::string&& t) { ShowBlue(c, t); }
inline void ShowCyanOnBlue(DoorCall& c, std::string&& t) { ShowCyanOnBlue(c, t); }
inline void ShowYellowOnBlue(DoorCall& c, std::string&& t) { ShowYellowOnBlue(c, t); }
inline void ShowWhiteOnBlue(DoorCall& c, std::string&& t) { ShowWhiteOnBlue(c, t); }
inline void ShowWhiteOnRed(DoorCall& c, std::string&& t) { ShowWhiteOnRed(c, t); }
inline void ShowWhiteLine(DoorCall& c, std::string&& t) { ShowWhiteLine(c, t); }

// Writes the blanks that centre `text` on a 79-column line; `text` is unchanged.
void PadToCenter(DoorCall& call, const std::string& text);
void EraseLastChar(DoorCall& call);
void ClearScreen(DoorCall& call);
void ShowPressEnter(DoorCall& call, std::string& scratch);
void ShowIdleWarning(DoorCall& call, std::string text);

}  // namespace spelstak
