// Listing file: one line per source line with its location, code units and
// listing line number, the messages above faulty lines, the closing counts,
// the optional symbol table and the start address over the first location.
#include <cstring>

#include "PROTO.h"
#include "TEXTOUT.h"

namespace {

// File position of the first listing line that begins with a location; the
// start address is written over it at the end. -1 while there is none.
long firstLocationLine = -1;

constexpr int CODE_START = 10;   // the code field starts after "LLLLLLLL= "
constexpr int CODE_LIMIT = 31;   // the code field is full once a unit would pass this
constexpr size_t FIELD_WIDTH = 32;   // columns of the location and code field

// Expands TABs to the listing's stops (12, 20, 44) into out, at most 247
// characters, and ends the text with a newline. Returns the end of the text
// (nothing is terminated).
char* expandTabs(const char* text, char* out) {
    constexpr int limit = 247;
    int n = 0;
    for (const char* s = text; *s != '\0' && n < limit; ++s) {
        if (*s == '\r' && s[1] == '\n' && s[2] == '\0')
            continue;
        if (*s == '\t') {
            int stop = n <= 12 ? 12 : n <= 20 ? 20 : n <= 44 ? 44 : n;
            while (n < stop && n < limit)
                out[n++] = ' ';
        } else {
            out[n++] = *s;
        }
    }
    if (n == 0 || out[n - 1] != '\n')
        out[n++] = '\n';
    return out + n;
}

// Longest text listLine writes for one line: the field, the line number, a
// marker and the expanded text with its newline.
constexpr size_t LINE_OUT = FIELD_WIDTH + 12 + sizeof lineIdent + 248;

}  // namespace

int listWrite(const char* text, size_t length) {
    if (listFile == nullptr)
        return 1;
    return std::fwrite(text, 1, length, listFile) == length ? 0 : 1;
}

int listText(const char* text) {
    return listWrite(text, std::strlen(text));
}

int initList(char* name) {
    firstLocationLine = -1;
    listFile = std::fopen(name, "w");
    return listFile == nullptr ? 1 : 0;
}

int listLoc() {
    char* p = putHex(listData, static_cast<uint32_t>(loc), 8);
    *p++ = (offsetMode || showEqual) ? '=' : ' ';
    *p++ = ' ';
    *p = '\0';
    listPtr = p;
    return 0;
}

int listObj(int32_t data, int size) {
    if (size != 1 && size != 2 && size != 4)
        return 1;
    if ((listPtr - listData) + size > CODE_LIMIT) {
        if (!CEXflag) {
            char* mark = listData + (size == 2 ? 26 : 28);
            std::memcpy(mark, "...", 4);
            return 0;
        }
        listLine(line, empty);
        std::memset(listData, ' ', CODE_START);
        listData[CODE_START] = '\0';
        listPtr = listData + CODE_START;
        continuation = true;
    }
    size_t room = sizeof listData - static_cast<size_t>(listPtr - listData);
    size_t digits = static_cast<size_t>(size) * 2;
    if (room < digits + 2)
        return 1;
    listPtr = putHex(listPtr, static_cast<uint32_t>(data), static_cast<int>(digits));
    *listPtr++ = ' ';
    *listPtr = '\0';
    return 0;
}

int listCond(bool cond) {
    size_t room = sizeof listData - static_cast<size_t>(listPtr - listData);
    std::snprintf(listPtr, room, "               %s ", cond ? "FALSE" : "TRUE");
    return 0;
}

int listLine(const char* text, const char* marker) {
    if (listFile == nullptr)
        return 1;
    try {
        bool located = listData[0] != ' ' && listData[0] != '\0';
        long at = located && firstLocationLine < 0 ? std::ftell(listFile) : -1;
        // The whole line is built here and written at once.
        char out[LINE_OUT];
        size_t field = strnlen(listData, FIELD_WIDTH);
        std::memcpy(out, listData, field);
        std::memset(out + field, ' ', FIELD_WIDTH - field);
        char* p = out + FIELD_WIDTH;
        if (continuation) {
            *p++ = '\n';
        } else {
            p = putDecimal(p, lineNumL68, 6);
            size_t length = strnlen(marker, sizeof lineIdent - 1);
            if (length > 0) {
                std::memcpy(p, marker, length);
                p += length;
                *p++ = ' ';
            } else {
                *p++ = ' ';
                *p++ = ' ';
            }
            p = expandTabs(text, p);
        }
        if (listWrite(out, static_cast<size_t>(p - out)) != 0)
            return 1;
        if (at >= 0)
            firstLocationLine = at;
        lineNumL68++;
    } catch (...) {
        exceptionReport("listLine");
        return 1;
    }
    return 0;
}

int finishList() {
    if (listFile == nullptr)
        return 1;
    try {
        char counts[80];
        listText("\n");
        if (errorCount == 0)
            listText("No errors detected\n");
        else {
            std::snprintf(counts, sizeof counts, "%d error%s detected\n", errorCount, errorCount > 1 ? "s" : "");
            listText(counts);
        }
        if (warningCount == 0)
            listText("No warnings generated\n");
        else {
            std::snprintf(counts, sizeof counts, "%d warning%s generated\n", warningCount,
                          warningCount > 1 ? "s" : "");
            listText(counts);
        }
        if (CREflag)
            optCRE();
        // The start address goes over the first location, not over a message
        // line that may open the file.
        if (firstLocationLine >= 0 && std::fseek(listFile, firstLocationLine, SEEK_SET) == 0) {
            char start[8];
            listWrite(start, static_cast<size_t>(putHex(start, startAddress, 8) - start));
        }
        bool failed = std::ferror(listFile) != 0;
        if (std::fclose(listFile) != 0)
            failed = true;
        listFile = nullptr;
        return failed ? 1 : 0;
    } catch (...) {
        std::fclose(listFile);
        listFile = nullptr;
        exceptionReport("finishList");
        return 1;
    }
}
