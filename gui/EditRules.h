// Rules of the editor's keys, tab stops and compact listing that need no widget.
#ifndef GUI_EDITRULES_H
#define GUI_EDITRULES_H

#include <string>
#include <vector>

// Blanks that Tab writes at `column` (from 0) under assembly tabs: up to the
// next of the columns 12, 20 and 44, and 3 from column 44 on.
int AsmTabBlanks(int column);

// The leading run of blanks and tab characters of a line.
std::string LeadingIndent(const std::string& line);

// The line ends a source file can use.
enum class LineEnd { LF, CRLF, CR };
// The line end that most lines of a file's bytes end with; on a tie the one
// met first, and LF for a file of one unended line.
LineEnd LineEndOf(const std::string& bytes);

// The fixed tab size after the spin control moved to `value`: one step up or
// down from a multiple of 4 lands on the next multiple, a typed value rounds down.
int RoundTabSize(int value);

// Tenths of a millimetre per character column of the tab stops.
const int TENTHS_PER_COLUMN = 21;
// The tab stops in tenths of a millimetre: 20 stops every `size` columns for
// fixed tabs, else the seven assembly stops.
std::vector<int> TabStopTenths(bool fixedTabs, int size);

// A listing line in its small form: the 24 characters of columns 8 to 31 (the
// code column after the address) removed; lines of 8 characters or fewer kept.
std::string SmallListingLine(const std::string& line);
// The small form of a whole listing: every code line (and continuation line)
// up to the last one that starts with "0" (the last code line) shortened; the
// message lines among them and everything after kept.
void ShortenListing(std::vector<std::string>& lines);

#endif
