/*
 * Gives the core's global state its storage; without initialisers, static storage starts at zero,
 * null or false, so both OpLocs begin as memory address 0.
 */
#include "main.h"

uint32_t D[8];
uint32_t A[9];
uint32_t PC;
uint32_t OLD_PC;
uint16_t SR;
uint64_t cycles;
uint32_t inst;
uint32_t OLD_D[8];
uint32_t OLD_A[9];
uint16_t OLD_SR;

OpLoc EA1;
OpLoc EA2;
uint32_t EV1;
uint32_t EV2;
uint32_t source;
uint32_t dest;
uint32_t result;
uint32_t global_temp;

int trace;
int sstep;
uint32_t stepToAddr;
uint32_t runToAddr;
bool halt;
bool runMode;
int errflg;

bool bpRead;
uint32_t readEA;
bool bpWrite;
uint32_t writeEA;

int exceptions;
int bitfield;

unsigned char *memory;

char Simbuffer[256];
