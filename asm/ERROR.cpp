// Error and warning codes: the one-code-per-line rule, the message texts and
// their delivery to the listing and the message sink.
#include <cstring>
#include <exception>
#include <utility>

#include "PROTO.h"

namespace {

struct messageRow {
    int code;
    const char* text;
};

// Message of every code that has one, in ascending order of code.
// 0x20E (FAIL) and 0x999 (exceptions) are absent: their raiser fills buffer.
const messageRow messages[] = {
    {0x101, "WARNING: ASCII constant exceeds 4 characters\n"},
    {0x102, "WARNING: Numeric constant exceeds 32 bits\n"},
    {0x103, "WARNING: Evaluation of expression could not be completed\n"},
    {0x104, "WARNING: Forcing SHORT addressing disables range checking of extension word\n"},
    {0x105, "WARNING: Origin value is odd (Location counter set to next highest address)\n"},
    {0x106, "WARNING: END directive missing, starting address not set\n"},
    {0x107, "WARNING: Address expected\n"},
    {0x108, "WARNING: THEN expected\n"},
    {0x109, "WARNING: DO expected\n"},
    {0x10A, "WARNING: Forward reference may cause 'Symbol value differs...' error\n"},
    {0x201, "ERROR: Invalid size code\n"},
    {0x202, "ERROR: Quick immediate data range must be 1 to 8\n"},
    {0x203, "ERROR: Quick immediate data range exceeds 1 byte\n"},
    {0x204, "ERROR: Invalid vector number\n"},
    {0x205, "ERROR: Branch instruction displacement is out of range or invalid\n"},
    {0x206, "ERROR: Displacement out of range\n"},
    {0x207, "ERROR: Absolute address exceeds 16 bits\n"},
    {0x208, "ERROR: Immediate data exceeds 8 bits\n"},
    {0x209, "ERROR: Immediate data exceeds 16 bits\n"},
    {0x20A, "ERROR: Symbol is not a register list symbol\n"},
    {0x20B, "ERROR: Register list symbol used in an expression\n"},
    {0x20C, "ERROR: Invalid constant shift count\n"},
    {0x20D, "ERROR: Invalid operator\n"},
    {0x301, "ERROR: Undefined symbol\n"},
    {0x302, "ERROR: Division by zero attempted\n"},
    {0x303, "ERROR: Symbol defined more than once\n"},
    {0x305, "ERROR: Register list symbol not previously defined\n"},
    {0x306, "ERROR: Forward references not allowed with this directive\n"},
    {0x307, "ERROR: Invalid block length\n"},
    {0x401, "ERROR: Invalid syntax\n"},
    {0x402, "ERROR: Invalid opcode\n"},
    {0x403, "ERROR: Invalid addressing mode\n"},
    {0x404, "ERROR: Label required with this directive\n"},
    {0x405, "ERROR: ENDM expected\n"},
    {0x406, "ERROR: Too many arguments\n"},
    {0x407, "ERROR: Invalid argument\n"},
    {0x408, "ERROR: Comma expected\n"},
    {0x409, "ERROR: Symbol value differs between first and second pass\n"},
    {0x40A, "ERROR: Unable to access specified file\n"},
    {0x40B, "ERROR: Nested Macro calls are too many levels deep\n"},
    {0x40C, "ERROR: No matching IF statement was found\n"},
    {0x40D, "ERROR: No matching WHILE statement was found\n"},
    {0x40E, "ERROR: No matching REPEAT statement was found\n"},
    {0x40F, "ERROR: No matching FOR statement was found\n"},
    {0x410, "ERROR: IF without ENDI\n"},
    {0x411, "ERROR: WHILE without ENDW\n"},
    {0x412, "ERROR: FOR without ENDF\n"},
    {0x413, "ERROR: UNTIL without REPEAT\n"},
    {0x414, "ERROR: Label is not allowed\n"},
    {0x415, "ERROR: No matching DBLOOP statement was found\n"},
    {0x416, "ERROR: UNLESS without DBLOOP\n"},
    {0x417, "ERROR: Invalid bitfield\n"},
    {0x418, "ERROR: Too many macro expansions\n"},
    {0x419, "ERROR: Macro definitions too large\n"},
    {0x41A, "ERROR: Listing file too large\n"},
    {0x41B, "ERROR: S-Record file too large\n"},
    {0x41C, "ERROR: Too many lines assembled\n"},
    {0x41D, "ERROR: Line too long (more than 255 characters)\n"},
};

AsmMessageSink messageSink;

// The message list takes at most this many messages of one assembly, then
// one that says the rest are left out: a runaway source can raise millions,
// each a row the list must hold. The counts and the listing keep them all;
// failures of the assembler itself and the bounds that stop it always pass.
constexpr int MAX_SENT_MESSAGES = 1000;
const char TOO_MANY_MESSAGES[] = "ERROR: Too many errors and warnings, the rest are not shown\n";
int sentMessages = 0;   // messages handed to the sink since the count was reset

bool alwaysSent(int code) {
    return code == E_EXCEPTION || (code >= E_TOO_MANY_EXPANSIONS && code <= E_TOO_MANY_LINES);
}

void send(int lineNum, const std::string& text) {
    try {
        messageSink(lineNum, text);
    } catch (const std::exception&) {
        // A failing message list must not take the assembly down with it.
    }
}

// Copies text into buffer, cut to fit.
void setBuffer(const char* text) {
    std::strncpy(buffer, text, sizeof buffer - 1);
    buffer[sizeof buffer - 1] = '\0';
}

}  // namespace

void raiseError(int* errorPtr, int code) {
    if (*errorPtr < (code & 0xF00))
        *errorPtr = code;
}

const char* errorMessage(int code) {
    for (const messageRow& row : messages)
        if (row.code == code)
            return row.text;
    return nullptr;
}

int printError(FILE* outFile, int errorCode, int lineNum) {
    if (errorCode == 0)
        return 0;
    if (errorCode >= 0x101 && errorCode <= 0x1FF && !WARflag)
        return 0;

    std::snprintf(numBuf, sizeof numBuf, "Line %d ", lineNumL68);
    if (errorCode != E_FAIL && errorCode != E_EXCEPTION) {
        const char* text = errorMessage(errorCode);
        if (text == nullptr)
            text = errorCode <= 0x1FF ? "WARNING: No message defined\n" : "ERROR: No message defined\n";
        setBuffer(text);
    }
    if (outFile != nullptr) {
        // Text for the listing goes out through the listing's own writer.
        if (outFile == listFile) {
            listText(numBuf);
            listText(buffer);
        } else {
            std::fputs(numBuf, outFile);
            std::fputs(buffer, outFile);
        }
    }
    if (messageSink) {
        if (alwaysSent(errorCode) || sentMessages < MAX_SENT_MESSAGES)
            send(lineNum, std::string(buffer));
        else if (sentMessages == MAX_SENT_MESSAGES)
            send(lineNum, TOO_MANY_MESSAGES);
        if (!alwaysSent(errorCode) && sentMessages <= MAX_SENT_MESSAGES)
            sentMessages++;
    }
    return 0;
}

void exceptionOnLine(const char* routine, int* errorPtr) {
    std::snprintf(buffer, sizeof buffer, "ERROR: An exception occurred in routine '%s'. \n", routine);
    raiseError(errorPtr, E_EXCEPTION);
}

void exceptionReport(const char* routine) {
    std::snprintf(buffer, sizeof buffer, "ERROR: An exception occurred in routine '%s'. \n", routine);
    errorCount++;
    printError(nullptr, E_EXCEPTION, 0);
}

void setAsmMessageSink(AsmMessageSink sink) {
    messageSink = std::move(sink);
    sentMessages = 0;
}

void resetSentMessages() {
    sentMessages = 0;
}

std::string formatAsmMessage(int lineNum, const std::string& text) {
    std::string shortened = text;
    if (!shortened.empty())
        shortened.pop_back();
    return "Line " + std::to_string(lineNum) + ": " + shortened;
}
