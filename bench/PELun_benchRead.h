// Benchmark section: reading plain-text title files of growing size into the grid.
#ifndef PELUN_BENCHREAD_H
#define PELUN_BENCHREAD_H

class winMain;

// Reads generated files of 1,000, 10,000 and 50,000 titles into the grid and shows them;
// prints each time, the memory in use after it and the peak memory.
void fBenchRead(winMain& win);

#endif
