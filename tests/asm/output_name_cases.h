// Sources named as other editors name them, and the outputs each must get:
// shared by the assembler's tests and the simulator page's.
#ifndef TESTS_ASM_OUTPUT_NAME_CASES_H
#define TESTS_ASM_OUTPUT_NAME_CASES_H

struct OutputNameCase {
    const char* source;
    const char* listing;
    const char* srec;
};

// A source named like an output is never its own output: that one goes beside it.
inline const OutputNameCase OUTPUT_NAME_CASES[] = {
    {"lab1.s", "lab1.s.L68", "lab1.s.S68"}, {"prog", "prog.L68", "prog.S68"},
    {"hw.S", "hw.S.L68", "hw.S.S68"},       {"my.prog", "my.prog.L68", "my.prog.S68"},
    {"a.b.X68", "a.b.L68", "a.b.S68"},      {"x.S68", "x.L68", "x.S68.S68"},
    {"x.L68", "x.L68.L68", "x.S68"},
};

#endif
