// The PC character set (code page 437) as Unicode: what each screen byte
// looks like, so the sysop's terminal shows the glyph and never gets a raw
// control byte. Bytes 1-31 and 127 are the PC's control-character glyphs
// (smiley, card suits, arrows...); byte 0 shows as a blank.
#pragma once

namespace spelstak {

char32_t Cp437ToUnicode(unsigned char byte);
// The byte whose glyph is `ch`, or -1 when code page 437 has none. Printable
// ASCII maps to itself; the control-character glyphs map back to 1-31.
int UnicodeToCp437(char32_t ch);

}  // namespace spelstak
