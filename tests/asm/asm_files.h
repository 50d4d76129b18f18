// Runs whole assemblies on source text in a scratch folder and hands back
// the listing, the S-record file and the messages.
#ifndef TESTS_ASM_FILES_H
#define TESTS_ASM_FILES_H

#include <cctype>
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

#endif
