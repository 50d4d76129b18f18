// Shared state of the simulator workspace's loading and run control.
#ifndef GUI_SIMRUN_H
#define GUI_SIMRUN_H

#include <cstdint>

extern int32_t StartAdr;  // PC as the last load left it; every reset returns there
extern bool running;      // a Run, Run To Cursor or stepped-over call is in progress

// Set when the current page's assembly is accepted, and by the page switch
// from that page's last accepted one, when it left the page's S-record file
// or listing as they were (not written this time): a load then takes
// neither, as they belong to an older program.
extern bool staleSrec;
extern bool staleListing;

// Makes the simulated memory block (MEMSIZE bytes) at the first load; null
// when it cannot. Tests replace it to reach the failure.
typedef unsigned char* (*SimMemoryAllocator)();
extern SimMemoryAllocator AllocSimMemory;

#endif
