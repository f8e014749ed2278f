// Benchmark section: display lines whose titles are huge or deeply nested.
#ifndef PELUN_BENCHHUGE_H
#define PELUN_BENCHHUGE_H

class winMain;

// Redraws the display with a 1 MB title, deeply nested lists and tables and wide column
// spans on line 1; prints each time and the memory in use after it.
void fBenchRowsHuge(winMain& win);

#endif
