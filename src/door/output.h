// Every text the caller sees goes through these operations: each writes the
// text to the local screen and, on a remote call once the port is open, to
// the caller, wrapped in its ANSI colour and the reset sequence when the
// caller has ANSI. None of them changes what it is given.
#pragma once

#include <string>
#include <string_view>

#include "door/door_call.h"

namespace spelstak {

// The one funnel of bytes to the caller: writes when the caller's line is
// open (CallerLineOpen: a remote call, the port open, the carrier not lost); a device error is reported
// (ReportDeviceError: to the error trap in a run), and the write retried.
// The line may gather the bytes; they leave once a few KB are held, or at
// FlushToCaller.
void WriteToCaller(DoorCall& call, const std::string& bytes);
// Sends what the line has gathered: called whenever the door is about to
// wait (for a key, a pause, the chat, the banner's seconds, another node's
// lock) and before the line is closed. A device error goes through the
// report and its retry as a write does, the same bytes sent again after the
// trap's own lines.
void FlushToCaller(DoorCall& call);

// Writes straight to the local screen in its current colour (not to the caller).
void WriteLocal(DoorCall& call, std::string_view bytes);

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

// The one way a piece of text is shown: `text` in `colour` on the local
// screen, and to the caller as the colour's ANSI code (when the caller has
// ANSI), `text`, `callerEnd` (bytes only the caller gets, such as the line
// end after a CR) and the reset. The local colour is white on black after it.
void Show(DoorCall& call, Colour colour, std::string_view text, std::string_view callerEnd = {});

// One function per colour, for the screens' pieces.
inline void ShowWhite(DoorCall& c, std::string_view t) { Show(c, Colour::kWhite, t); }
inline void ShowCyan(DoorCall& c, std::string_view t) { Show(c, Colour::kCyan, t); }
inline void ShowGreen(DoorCall& c, std::string_view t) { Show(c, Colour::kGreen, t); }
inline void ShowYellow(DoorCall& c, std::string_view t) { Show(c, Colour::kYellow, t); }
inline void ShowRed(DoorCall& c, std::string_view t) { Show(c, Colour::kRed, t); }
inline void ShowMagenta(DoorCall& c, std::string_view t) { Show(c, Colour::kMagenta, t); }
inline void ShowBlue(DoorCall& c, std::string_view t) { Show(c, Colour::kBlue, t); }
inline void ShowCyanOnBlue(DoorCall& c, std::string_view t) { Show(c, Colour::kCyanOnBlue, t); }
inline void ShowYellowOnBlue(DoorCall& c, std::string_view t) { Show(c, Colour::kYellowOnBlue, t); }
inline void ShowWhiteOnBlue(DoorCall& c, std::string_view t) { Show(c, Colour::kWhiteOnBlue, t); }
inline void ShowWhiteOnRed(DoorCall& c, std::string_view t) { Show(c, Colour::kWhiteOnRed, t); }

// `text` and a CR in white; the caller also gets LF CR after them.
void ShowWhiteLine(DoorCall& call, std::string_view text);

// `text` in its colour on the local screen only (the sysop's status rows);
// the colour goes back to white on black after it.
void ShowLocalOnly(DoorCall& call, Colour colour, std::string_view text);

// A text too long to hold whole, shown in its colour a piece at a time:
// `first` and `last` mark its two ends, and the caller and the screen get the
// same bytes as from one Show of the whole text in that colour.
void ShowPiece(DoorCall& call, Colour colour, std::string_view piece, bool first, bool last);

// Writes the blanks that centre `text` on a 79-column line.
void PadToCenter(DoorCall& call, std::string_view text);
void EraseLastChar(DoorCall& call);
void ClearScreen(DoorCall& call);
// "Press [Enter] to continue..." in its colours.
void ShowPressEnter(DoorCall& call);
// The idle warning's lines; `text` starts the second.
void ShowIdleWarning(DoorCall& call, std::string_view text);

}  // namespace spelstak
