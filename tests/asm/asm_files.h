// Runs whole assemblies on source text in a scratch folder and hands back
// the listing, the S-record file and the messages.
#ifndef TESTS_ASM_FILES_H
#define TESTS_ASM_FILES_H

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "PROTO.h"

struct AsmOptions {
    bool list = true;
    bool obj = true;
    bool cex = false;
    bool bit = false;
    bool cre = false;
    bool mex = false;
    bool sex = false;
    bool war = true;
};

struct Assembly {
    int result = 0;
    int errors = 0;
    int warnings = 0;
    std::string listing;   // the .L68 file, empty when none was written
    std::string srec;      // the .S68 file, empty when none was written
    std::vector<std::pair<int, std::string>> messages;   // (source line, text)
};

inline std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeWholeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A fresh folder under the system's temporary folder.
inline std::filesystem::path scratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlane_asm_XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    char* made = mkdtemp(name.data());
    return made != nullptr ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

inline void setOptions(const AsmOptions& o) {
    listFlag = o.list;
    objFlag = o.obj;
    CEXflag = o.cex;
    BITflag = o.bit;
    CREflag = o.cre;
    MEXflag = o.mex;
    SEXflag = o.sex;
    WARflag = o.war;
}

// Assembles the file at source (work name = the source path) with the options.
inline Assembly assemblePath(const std::filesystem::path& source, const AsmOptions& options = {}) {
    Assembly a;
    setOptions(options);
    setAsmMessageSink([&a](int n, const std::string& text) { a.messages.emplace_back(n, text); });
    std::string src = source.string();
    std::string tmp = (source.parent_path() / "Vorlanetemp.tmp").string();
    std::vector<char> srcText(src.begin(), src.end());
    srcText.push_back('\0');
    std::vector<char> tmpText(tmp.begin(), tmp.end());
    tmpText.push_back('\0');
    a.result = assembleFile(srcText.data(), tmpText.data(), src);
    setAsmMessageSink(nullptr);
    a.errors = errorCount;
    a.warnings = warningCount;
    std::string base = src.substr(0, src.size() - 4);
    if (std::filesystem::exists(base + ".L68"))
        a.listing = readWholeFile(base + ".L68");
    if (std::filesystem::exists(base + ".S68"))
        a.srec = readWholeFile(base + ".S68");
    return a;
}

// Assembles source text written to a scratch folder as prog.X68.
inline Assembly assembleText(const std::string& text, const AsmOptions& options = {}) {
    std::filesystem::path folder = scratchFolder();
    std::filesystem::path source = folder / "prog.X68";
    writeWholeFile(source, text);
    Assembly a = assemblePath(source, options);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return a;
}

// Assembles a copy of the fixture file in a scratch folder, its line ends
// turned into CR LF when asked, so the fixture's own folder gets no outputs.
inline Assembly assembleFixtureCopy(const std::filesystem::path& fixture, const AsmOptions& options,
                                    bool crlf = false) {
    std::string text = readWholeFile(fixture);
    if (crlf) {
        std::string converted;
        for (char c : text) {
            if (c == '\n')
                converted += '\r';
            converted += c;
        }
        text = converted;
    }
    std::filesystem::path folder = scratchFolder();
    std::filesystem::path source = folder / fixture.filename();
    writeWholeFile(source, text);
    Assembly a = assemblePath(source, options);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return a;
}

// The text with each LF line end replaced by lineEnd ("\r", "\r\n"), and a
// UTF-8 byte order mark before it when asked.
inline std::string withLineEnds(const std::string& text, const std::string& lineEnd, bool mark = false) {
    std::string out = mark ? "\xEF\xBB\xBF" : "";
    for (char c : text) {
        if (c == '\n')
            out += lineEnd;
        else
            out += c;
    }
    return out;
}

// Assembles a copy of the fixture with other line ends and a mark.
inline Assembly assembleFixtureAs(const std::filesystem::path& fixture, const AsmOptions& options,
                                  const std::string& lineEnd, bool mark) {
    std::filesystem::path folder = scratchFolder();
    std::filesystem::path source = folder / fixture.filename();
    writeWholeFile(source, withLineEnds(readWholeFile(fixture), lineEnd, mark));
    Assembly a = assemblePath(source, options);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return a;
}

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l))
        lines.push_back(l);
    return lines;
}

// The listing lines that belong to source lines (they begin with a location).
inline std::vector<std::string> locatedLines(const std::string& listing) {
    std::vector<std::string> out;
    for (const std::string& l : splitLines(listing)) {
        bool located = l.size() >= 38;
        for (size_t i = 0; located && i < 8; i++)
            located = std::isxdigit(static_cast<unsigned char>(l[i])) != 0;
        if (located)
            out.push_back(l);
    }
    return out;
}

// The code field (columns 11 to 32) of a listing line, without the blanks
// that end it.
inline std::string codeField(const std::string& listingLine) {
    if (listingLine.size() < 11)
        return "";
    std::string field = listingLine.substr(10, 22);
    while (!field.empty() && field.back() == ' ')
        field.pop_back();
    return field;
}

// A 16 MiB memory image loaded from S-record text by a reader of its own:
// the data records' bytes, which addresses were written, and the start
// address of the end record.
struct SRecordImage {
    std::vector<uint8_t> memory = std::vector<uint8_t>(0x1000000, 0xFF);
    std::vector<bool> written = std::vector<bool>(0x1000000, false);
    uint32_t start = 0;
    bool ended = false;
    bool valid = true;   // every record well formed and inside the image
};

inline SRecordImage loadSRecords(const std::string& text) {
    SRecordImage image;
    for (const std::string& r : splitLines(text)) {
        if (r.size() < 4 || r[0] != 'S') {
            image.valid = false;
            continue;
        }
        int addressDigits = r[1] == '1' || r[1] == '9' ? 4 : r[1] == '2' || r[1] == '8' ? 6 : r[1] == '3' || r[1] == '7' ? 8 : 4;
        if (r.size() < static_cast<size_t>(6 + addressDigits)) {
            image.valid = false;
            continue;
        }
        uint32_t address = static_cast<uint32_t>(std::stoul(r.substr(4, addressDigits), nullptr, 16));
        if (r[1] >= '1' && r[1] <= '3') {
            for (size_t i = 4 + addressDigits; i + 2 < r.size(); i += 2, address++) {
                if (address >= image.memory.size()) {
                    image.valid = false;
                    break;
                }
                image.memory[address] = static_cast<uint8_t>(std::stoul(r.substr(i, 2), nullptr, 16));
                image.written[address] = true;
            }
        } else if (r[1] >= '7' && r[1] <= '9') {
            image.start = address;
            image.ended = true;
        }
    }
    return image;
}

// The bytes the image holds from an address on, up to the first unwritten
// one, as hex digits.
inline std::string writtenHex(const SRecordImage& image, uint32_t from) {
    std::string bytes;
    for (uint32_t at = from; at < image.written.size() && image.written[at]; at++) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", image.memory[at]);
        bytes += hex;
    }
    return bytes;
}

#endif
