// Benchmark section: display lines whose titles are huge or deeply nested, or whose
// settings are at their limits.
#ifndef PELUN_BENCHHUGE_H
#define PELUN_BENCHHUGE_H

class winMain;

// Redraws the display with a 1 MB title, deeply nested lists and tables and wide column
// spans on line 1, printing each time and the memory in use after it; then four lines at
// the limits of valid settings.
void fBenchRowsHuge(winMain& win);

#endif
