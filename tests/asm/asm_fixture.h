// Shared set-up of the assembler's global state for unit tests.
#ifndef TESTS_ASM_FIXTURE_H
#define TESTS_ASM_FIXTURE_H

#include <string>
#include <utility>
#include <vector>

#include "PROTO.h"

// Empty symbol table, pass 1, location 0x1000, flags cleared, no message sink.
inline void resetAssembler() {
    clearSymbols();
    pass = 0;
    pass2 = false;
    loc = 0x1000;
    BITflag = false;
    WARflag = false;
    errorCount = 0;
    warningCount = 0;
    lineNumL68 = 1;
    buffer[0] = '\0';
    setAsmMessageSink(nullptr);
}

// Defines a symbol in pass 1 with extra flags (SYM_SET, SYM_REG, SYM_MACRO).
inline symbolEntry* definePass1(const char* name, int32_t value, char flags = 0) {
    int code = 0;
    symbolEntry* e = define(name, value, false, true, &code);
    if (e != nullptr)
        e->flags = static_cast<char>(e->flags | flags);
    return e;
}

// Meets a pass-1 symbol's definition again in pass 2.
inline void definePass2(const char* name, int32_t value) {
    int code = 0;
    define(name, value, true, true, &code);
}

// Records what printError sends to the message sink.
struct MessageRecorder {
    std::vector<std::pair<int, std::string>> messages;
    void attach() {
        setAsmMessageSink([this](int lineNum, const std::string& text) { messages.emplace_back(lineNum, text); });
    }
};

#endif
