// The reset of the simulation core.
#ifndef SIM_STARTSIM_H
#define SIM_STARTSIM_H

// Registers, run flags and input options to their reset values; every file
// slot of the simulated program closed and freed. PC, memory, halt and the
// text streams are left alone.
void initSim();

#endif
