// Assembler throughput against GNU as. One generated source mixes
// instructions of every family, macro calls and structured statements; a
// second source says the same to m68k-linux-gnu-as -m68000, with the macro
// as .macro and each structured statement written out as the compare, branch
// and label lines it stands for, every branch and operand size spelt out so
// that both programs lay out the same code. This assembler writes its listing
// and S-record file; GNU as writes only its object file, no listing. Both run
// on the same machine in the same run, several rounds each, and the median
// time counts, after one untimed round of each: the time that passed and the
// processor time, which stays steadier on a machine busy with other work;
// the ratio is the median of each round's pair.
// The sizes go from an eighth of the largest to the largest, so that a cost
// growing faster than the number of lines shows in the figures.
//
// Usage: asm_bench [lines] [rounds]   (default 1,000,000 lines, 9 rounds)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PROTO.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const char* const GAS = "m68k-linux-gnu-as";

constexpr int BLOCK_LINES = 50;

// One block of 50 source lines with four labels of its own.
void writeBlock(std::ofstream& out, int i) {
    out << "L" << i << "\tMOVE.L\tD0,D1\n"
        << "\tADD.W\t#1,D2\n"
        << "\tSUB.L\t(A0)+,D3\n"
        << "\tMULU\tD1,D2\n"
        << "\tDIVS\t#3,D4\n"
        << "\tAND.B\t#$0F,D5\n"
        << "\tOR.W\tD1,(A1)\n"
        << "\tEOR.L\tD2,D3\n"
        << "\tLSL.W\t#2,D0\n"
        << "\tROR.L\tD1,D2\n"
        << "\tBTST\t#3,D0\n"
        << "\tCMP.W\tV" << i << ",D1\n"
        << "\tLEA\tL" << i << "(PC),A2\n"
        << "\tMOVEM.L\tD0-D3/A0,-(SP)\n"
        << "\tMOVEM.L\t(SP)+,D0-D3/A0\n"
        << "\tJSR\tS" << i << "\n"
        << "\tIF D0 <EQ> #1 THEN\n"
        << "\tNOP\n"
        << "\tELSE\n"
        << "\tMOVEQ\t#2,D0\n"
        << "\tENDI\n"
        << "\tWHILE D1 <LT> #10 AND <PL> DO\n"
        << "\tADDQ.W\t#1,D1\n"
        << "\tENDW\n"
        << "\tFOR D2 = #1 TO #5 DO\n"
        << "\tADD.W\tD2,D3\n"
        << "\tENDF\n"
        << "\tDBLOOP D4 = #3\n"
        << "\tLSR.W\t#1,D5\n"
        << "\tUNLESS\n"
        << "\tREPEAT\n"
        << "\tSUBQ.W\t#1,D6\n"
        << "\tUNTIL D6 <LE> #0 DO\n"
        << "\tSWAP\tD0\n"
        << "\tEXT.L\tD1\n"
        << "\tTST.B\t(A0)\n"
        << "\tCLR.W\tD2\n"
        << "\tNEG.L\tD3\n"
        << "\tADDM\tD0,D1\n"
        << "\tMOVE.W\t(4,A0,D1.W),D7\n"
        << "\tEXG\tD0,A0\n"
        << "\tABCD\tD0,D1\n"
        << "\tSCC\tD0\n"
        << "\tDBRA\tD3,L" << i << "\n"
        << "\tBNE\tL" << i << "\n"
        << "* a comment line\n"
        << "\tMOVEQ\t#" << (i % 100) << ",D1\t; a trailing comment\n"
        << "W" << i << "\tEQU\t" << i << "\n"
        << "S" << i << "\tRTS\n"
        << "V" << i << "\tDC.W\tW" << i << "\n";
}

// The same block for GNU as. This assembler takes a forward reference as an
// absolute long address and a forward branch as a word branch; a backward
// branch in reach is short. ADD.W #1 is ADDQ here as there.
void writeGasBlock(std::ofstream& out, int i) {
    const std::string n = std::to_string(i);
    out << "L" << n << ":\tmove.l\t%d0,%d1\n"
        << "\taddq.w\t#1,%d2\n"
        << "\tsub.l\t(%a0)+,%d3\n"
        << "\tmulu.w\t%d1,%d2\n"
        << "\tdivs.w\t#3,%d4\n"
        << "\tand.b\t#0x0F,%d5\n"
        << "\tor.w\t%d1,(%a1)\n"
        << "\teor.l\t%d2,%d3\n"
        << "\tlsl.w\t#2,%d0\n"
        << "\tror.l\t%d1,%d2\n"
        << "\tbtst\t#3,%d0\n"
        << "\tcmp.w\t(V" << n << ").l,%d1\n"
        << "\tlea\tL" << n << "(%pc),%a2\n"
        << "\tmovem.l\t%d0-%d3/%a0,-(%sp)\n"
        << "\tmovem.l\t(%sp)+,%d0-%d3/%a0\n"
        << "\tjsr\t(S" << n << ").l\n"
        // IF D0 <EQ> #1 THEN / NOP / ELSE / MOVEQ #2,D0 / ENDI
        << "\tcmp.w\t#1,%d0\n"
        << "\tbne.w\tI" << n << "_0\n"
        << "\tnop\n"
        << "\tbra.w\tI" << n << "_1\n"
        << "I" << n << "_0:\n"
        << "\tmoveq\t#2,%d0\n"
        << "I" << n << "_1:\n"
        // WHILE D1 <LT> #10 AND <PL> DO / ADDQ.W #1,D1 / ENDW
        << "W" << n << "_0:\tcmp.w\t#10,%d1\n"
        << "\tbge.w\tW" << n << "_1\n"
        << "\tbmi.w\tW" << n << "_1\n"
        << "\taddq.w\t#1,%d1\n"
        << "\tbra.s\tW" << n << "_0\n"
        << "W" << n << "_1:\n"
        // FOR D2 = #1 TO #5 DO / ADD.W D2,D3 / ENDF
        << "\tmove.w\t#1,%d2\n"
        << "\tbra.s\tF" << n << "_1\n"
        << "F" << n << "_0:\taddq.w\t#1,%d2\n"
        << "F" << n << "_1:\tcmp.w\t#5,%d2\n"
        << "\tbgt.w\tF" << n << "_2\n"
        << "\tadd.w\t%d2,%d3\n"
        << "\tbra.s\tF" << n << "_0\n"
        << "F" << n << "_2:\n"
        // DBLOOP D4 = #3 / LSR.W #1,D5 / UNLESS
        << "\tmove.w\t#3,%d4\n"
        << "D" << n << "_0:\tlsr.w\t#1,%d5\n"
        << "\tdbra\t%d4,D" << n << "_0\n"
        // REPEAT / SUBQ.W #1,D6 / UNTIL D6 <LE> #0 DO
        << "R" << n << "_0:\tsubq.w\t#1,%d6\n"
        << "\tcmp.w\t#0,%d6\n"
        << "\tbgt.s\tR" << n << "_0\n"
        << "\tswap\t%d0\n"
        << "\text.l\t%d1\n"
        << "\ttst.b\t(%a0)\n"
        << "\tclr.w\t%d2\n"
        << "\tneg.l\t%d3\n"
        << "\tADDM\t%d0,%d1\n"
        << "\tmove.w\t(4,%a0,%d1.w),%d7\n"
        << "\texg\t%d0,%a0\n"
        << "\tabcd\t%d0,%d1\n"
        << "\tscc\t%d0\n"
        << "\tdbra\t%d3,L" << n << "\n"
        << "\tbne.w\tL" << n << "\n"
        << "| a comment line\n"
        << "\tmoveq\t#" << (i % 100) << ",%d1\t| a trailing comment\n"
        << "\t.equ\tW" << n << "," << n << "\n"
        << "S" << n << ":\trts\n"
        << "V" << n << ":\t.word\tW" << n << "\n";
}

// Writes both sources with the blocks that fit in about `lines` lines of
// this assembler's source; returns the number of its lines.
int writeSources(const fs::path& ours, const fs::path& gas, int lines) {
    std::ofstream out(ours);
    std::ofstream gasOut(gas);
    out << "ADDM\tMACRO\n\tADD.L\t\\1,\\2\n\tENDM\n";
    gasOut << "\t.macro\tADDM a,b\n\tadd.l\t\\a,\\b\n\t.endm\n";
    out << "START\tMOVEQ\t#0,D0\n";
    gasOut << "START:\tmoveq\t#0,%d0\n";
    int written = 4;
    for (int i = 0; written + BLOCK_LINES + 1 <= lines; i++) {
        writeBlock(out, i);
        writeGasBlock(gasOut, i);
        written += BLOCK_LINES;
    }
    out << "\tEND\tSTART\n";
    gasOut << "\t.end\n";
    return written + 1;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double cpuSeconds(const rusage& u) {
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// One timed run: the time that passed, and the processor time (user and
// system) it took, which other work on a busy machine disturbs far less.
struct Timing {
    double wall = -1;
    double cpu = -1;
};

// Assembles the source to its listing and S-record file.
Timing assembleOnce(const fs::path& source, int* errors) {
    listFlag = true;
    objFlag = true;
    CEXflag = false;
    BITflag = false;
    CREflag = true;
    MEXflag = false;
    SEXflag = false;
    WARflag = true;
    setAsmMessageSink([](int, const std::string&) {});
    std::string src = source.string();
    std::string tmp = (source.parent_path() / "Vorlanetemp.tmp").string();
    std::vector<char> srcText(src.begin(), src.end());
    srcText.push_back('\0');
    std::vector<char> tmpText(tmp.begin(), tmp.end());
    tmpText.push_back('\0');
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    auto start = std::chrono::steady_clock::now();
    assembleFile(srcText.data(), tmpText.data(), src);
    Timing t;
    t.wall = seconds(start);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    t.cpu = cpuSeconds(after) - cpuSeconds(before);
    *errors = errorCount;
    return t;
}

// Runs GNU as on the source; negative times when it cannot be run or fails.
Timing gasOnce(const fs::path& source, const fs::path& object) {
    std::string src = source.string();
    std::string obj = object.string();
    std::string cpu = "-m68000";
    std::string o = "-o";
    std::string program = GAS;
    char* argv[] = {program.data(), cpu.data(), o.data(), obj.data(), src.data(), nullptr};
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawnp(&pid, GAS, nullptr, nullptr, argv, environ) != 0)
        return Timing{};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return Timing{};
    Timing t;
    t.wall = seconds(start);
    t.cpu = cpuSeconds(usage);
    return t;
}

std::vector<unsigned char> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int hexByte(const std::string& s, size_t at) {
    return static_cast<int>(std::strtoul(s.substr(at, 2).c_str(), nullptr, 16));
}

// The code bytes the data records of an S-record file carry.
long srecordCodeBytes(const fs::path& path) {
    std::ifstream in(path);
    long bytes = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 4 || line[0] != 'S' || line[1] < '1' || line[1] > '3')
            continue;
        int addressBytes = line[1] - '0' + 1;
        bytes += hexByte(line, 2) - addressBytes - 1;
    }
    return bytes;
}

uint32_t be32(const std::vector<unsigned char>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

uint32_t be16(const std::vector<unsigned char>& b, size_t at) {
    return (uint32_t{b[at]} << 8) | b[at + 1];
}

// The size of the .text section of a 32-bit big-endian ELF object, or -1.
long elfTextBytes(const fs::path& path) {
    std::vector<unsigned char> b = readBytes(path);
    if (b.size() < 52 || std::memcmp(b.data(), "\x7f" "ELF\x01\x02", 6) != 0)
        return -1;
    size_t shoff = be32(b, 32);
    size_t shentsize = be16(b, 46);
    size_t shnum = be16(b, 48);
    size_t shstrndx = be16(b, 50);
    if (shentsize < 40 || shstrndx >= shnum || shoff + shnum * shentsize > b.size())
        return -1;
    size_t names = be32(b, shoff + shstrndx * shentsize + 16);
    for (size_t i = 0; i < shnum; i++) {
        size_t header = shoff + i * shentsize;
        size_t name = names + be32(b, header);
        if (name + 6 <= b.size() && std::memcmp(&b[name], ".text", 6) == 0)
            return static_cast<long>(be32(b, header + 20));
    }
    return -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The medians of the wall and processor times of several runs.
Timing median(const std::vector<Timing>& runs) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const Timing& t : runs) {
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    Timing m;
    m.wall = median(wall);
    m.cpu = median(cpu);
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    int rounds = argc > 2 ? std::atoi(argv[2]) : 9;
    if (lines < 800)
        lines = 800;
    if (rounds < 1)
        rounds = 1;
    fs::path folder = fs::temp_directory_path() / ("vorlane_asm_bench." + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path source = folder / "bench.X68";
    const fs::path gasSource = folder / "bench.s";
    const fs::path gasObject = folder / "bench.o";
    std::printf("listing and S-record file against %s -m68000 writing only its object file;\n"
                "median of %d rounds; wall time, and processor time (user and system)\n",
                GAS, rounds);
    std::printf("%9s %9s %9s %11s %9s %9s %11s %6s %6s\n", "lines", "this (s)", "cpu (s)", "lines/s",
                "GNU as", "cpu (s)", "lines/s", "ratio", "cpu");
    bool gasFailed = false;
    int status = 0;
    double firstRate = 0;
    double lastRate = 0;
    double firstCpuRate = 0;
    double lastCpuRate = 0;
    for (int size : {lines / 8, lines / 4, lines / 2, lines}) {
        int written = writeSources(source, gasSource, size);
        std::vector<Timing> ours;
        std::vector<Timing> theirs;
        // One untimed round each first (files cached, memory mapped); then
        // alternating rounds share whatever else the machine is doing.
        int errors = 0;
        assembleOnce(source, &errors);
        if (gasOnce(gasSource, gasObject).wall < 0)
            gasFailed = true;
        for (int round = 0; round < rounds; round++) {
            ours.push_back(assembleOnce(source, &errors));
            if (!gasFailed) {
                Timing t = gasOnce(gasSource, gasObject);
                if (t.wall < 0)
                    gasFailed = true;
                else
                    theirs.push_back(t);
            }
        }
        Timing t = median(ours);
        double rate = written / t.wall;
        double cpuRate = written / t.cpu;
        if (firstRate == 0) {
            firstRate = rate;
            firstCpuRate = cpuRate;
        }
        lastRate = rate;
        lastCpuRate = cpuRate;
        if (errors != 0) {
            std::printf("%9d: %d errors\n", written, errors);
            status = 1;
        }
        long ourBytes = srecordCodeBytes(fs::path(source).replace_extension(".S68"));
        if (gasFailed || theirs.empty()) {
            std::printf("%9d %9.3f %9.3f %11.0f\n", written, t.wall, t.cpu, rate);
            continue;
        }
        Timing g = median(theirs);
        // Each round's two runs follow each other, so they meet much the
        // same load: the ratio is the median of the rounds' own ratios.
        std::vector<Timing> ratios;
        for (size_t i = 0; i < theirs.size(); i++)
            ratios.push_back(Timing{ours[i].wall / theirs[i].wall, ours[i].cpu / theirs[i].cpu});
        Timing ratio = median(ratios);
        long gasBytes = elfTextBytes(gasObject);
        std::printf("%9d %9.3f %9.3f %11.0f %9.3f %9.3f %11.0f %6.2f %6.2f\n", written, t.wall, t.cpu, rate,
                    g.wall, g.cpu, written / g.wall, ratio.wall, ratio.cpu);
        if (ourBytes != gasBytes) {
            std::printf("  code bytes differ: %ld here, %ld from GNU as\n", ourBytes, gasBytes);
            status = 1;
        } else {
            std::printf("  %ld code bytes from both\n", ourBytes);
        }
    }
    if (gasFailed)
        std::printf("%s could not be run: no comparison\n", GAS);
    std::printf("lines per second at the largest size over the smallest: %.2f, in processor time %.2f"
                " (1.00 is linear)\n",
                lastRate / firstRate, lastCpuRate / firstCpuRate);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return status;
}
