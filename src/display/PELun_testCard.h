// Test card helpers that need no widget.
#ifndef PELUN_TESTCARD_H
#define PELUN_TESTCARD_H

// Grid step for one screen dimension: 20 on a multiple of 10, 16 on a multiple of 8,
// otherwise the fallback.
int fTestCardStep(int size, int fallback);

#endif
