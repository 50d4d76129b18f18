// Listing file: one line per source line with its location, code units and
// listing line number, the messages above faulty lines, the closing counts,
// the optional symbol table and the start address over the first location.
#include <cstring>

#include "PROTO.h"

namespace {

// File position of the first listing line that begins with a location; the
// start address is written over it at the end. -1 while there is none.
long firstLocationLine = -1;

constexpr int CODE_START = 10;   // the code field starts after "LLLLLLLL= "
constexpr int CODE_LIMIT = 31;   // the code field is full once a unit would pass this

// Expands TABs to the listing's stops (12, 20, 44) into out, at most 247
// characters, and ends the text with a newline.
void expandTabs(const char* text, char* out) {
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
    out[n] = '\0';
}

}  // namespace

int initList(char* name) {
    firstLocationLine = -1;
    listFile = std::fopen(name, "w");
    return listFile == nullptr ? 1 : 0;
}

int listLoc() {
    std::snprintf(listData, sizeof listData, (offsetMode || showEqual) ? "%08X= " : "%08X  ",
                  static_cast<unsigned>(loc));
    listPtr = listData + CODE_START;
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
    uint32_t value = static_cast<uint32_t>(data);
    if (size == 1)
        listPtr += std::snprintf(listPtr, room, "%02X ", value & 0xFF);
    else if (size == 2)
        listPtr += std::snprintf(listPtr, room, "%04X ", value & 0xFFFF);
    else
        listPtr += std::snprintf(listPtr, room, "%08X ", value);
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
        std::fprintf(listFile, "%-32.32s", listData);
        if (continuation) {
            std::fputc('\n', listFile);
        } else {
            char expanded[256];
            expandTabs(text, expanded);
            if (marker[0] != '\0')
                std::fprintf(listFile, "%6d%s %s", lineNumL68, marker, expanded);
            else
                std::fprintf(listFile, "%6d  %s", lineNumL68, expanded);
        }
        if (std::ferror(listFile))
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
        std::fputs("\n", listFile);
        if (errorCount == 0)
            std::fputs("No errors detected\n", listFile);
        else
            std::fprintf(listFile, "%d error%s detected\n", errorCount, errorCount > 1 ? "s" : "");
        if (warningCount == 0)
            std::fputs("No warnings generated\n", listFile);
        else
            std::fprintf(listFile, "%d warning%s generated\n", warningCount, warningCount > 1 ? "s" : "");
        if (CREflag)
            optCRE();
        // The start address goes over the first location, not over a message
        // line that may open the file.
        if (firstLocationLine >= 0 && std::fseek(listFile, firstLocationLine, SEEK_SET) == 0)
            std::fprintf(listFile, "%08X", startAddress);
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
