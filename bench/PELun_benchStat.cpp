// Paired measurement and the printing of figures.
#include "PELun_bench.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Goals missed and failed sections so far; fBenchOver hands out the sum.
int iOver = 0;

// Half the width of the 95 % confidence interval of the median of sorted `values`, from
// their ranks (no assumption on how they are spread).
double fBenchHalf(const QVector<double>& values) {
    const int n = int(values.size());
    // One value has no spread; the huge width keeps fBenchPairs measuring.
    if (n < 2) return 1e9;
    const double reach = 1.96 * std::sqrt(double(n));
    // Ranks count from 1, indexes from 0. With n = 20, reach is 8.77, so lo is index 4 and hi is
    // index 15. For small n the ranks would fall outside the list, so they are held to its ends.
    const int lo = std::max(1, int(std::floor((n - reach) / 2))) - 1;
    const int hi = std::min(n, int(std::ceil(1 + (n + reach) / 2))) - 1;
    return (values.at(hi) - values.at(lo)) / 2;
}

// The value at `part` (0 to 1) of sorted `values`, between neighbours.
double fBenchPart(const QVector<double>& values, double part) {
    if (values.isEmpty()) return 0.0;
    // Four values at part 0.25 give at = 0.75: three quarters of the way from the first to the
    // second.
    const double at = part * (values.size() - 1);
    const int low = int(std::floor(at));
    const int high = std::min(int(values.size()) - 1, low + 1);
    return values.at(low) + (values.at(high) - values.at(low)) * (at - low);
}

// Sorted, as fBenchHalf and fBenchPart need it. Pairs whose reference is not above zero drop out,
// so the result can be shorter than `pairs`.
QVector<double> fBenchRati(const QVector<benchPair>& pairs) {
    QVector<double> ratios;
    for (const benchPair& pair : pairs)
        if (pair.refe > 0) ratios << pair.prog / pair.refe;
    std::sort(ratios.begin(), ratios.end());
    return ratios;
}

// A half-width in units of the ratio: fBenchPairs stops once it is reached, fBenchFigu marks what
// stays above it as unsteady.
constexpr double kBenchHalf = 0.05;
} // namespace

// Sorts the caller's own vector, so its order is lost. An even count gives the mean of the middle
// two.
double fBenchMedi(QVector<double>& values) {
    if (values.isEmpty()) return 0.0;
    std::sort(values.begin(), values.end());
    return fBenchPart(values, 0.5);
}

// Measures at least `mini` pairs, then stops once the ratio is steady or `secs` have passed, and
// at `maxi` in any case. The time is looked at only between pairs, so the last one may run past
// it.
QVector<benchPair> fBenchPairs(const std::function<benchPair()>& one, int mini, int maxi,
                               double secs) {
    QVector<benchPair> pairs;
    QElapsedTimer clock;
    clock.start();
    while (int(pairs.size()) < maxi) {
        pairs << one();
        if (int(pairs.size()) < mini) continue;
        if (fBenchHalf(fBenchRati(pairs)) <= kBenchHalf) break;
        if (clock.elapsed() > secs * 1000) break;
    }
    return pairs;
}

void fBenchFigu(const QString& name, const QVector<benchPair>& pairs, const QString& unit,
                double goal) {
    QVector<double> prog, refe;
    for (const benchPair& pair : pairs) {
        prog << pair.prog;
        refe << pair.refe;
    }
    const QVector<double> ratios = fBenchRati(pairs);
    // The median of the pairs' ratios, which can differ from the quotient of the two medians
    // printed beside it.
    const double ratio = fBenchPart(ratios, 0.5);
    const double half = fBenchHalf(ratios);
    // A goal of 0 means the figure is only reported.
    const bool over = goal > 0 && ratio > goal;
    if (over) ++iOver;
    QString tail;
    if (goal > 0) tail += QString("  goal <= %1x").arg(goal, 0, 'f', 1);
    if (over) tail += "  OVER";
    if (half > kBenchHalf && ratios.size() > 1)
        tail += QString("  unsteady: +-%1").arg(std::min(half, 9.99), 0, 'f', 2);
    std::printf("%-50s %9.2f %-3s %9.2f  %6.2fx  %5.2f-%-5.2f %4d%s\n", qPrintable(name),
                fBenchMedi(prog), qPrintable(unit), fBenchMedi(refe), ratio,
                fBenchPart(ratios, 0.25), fBenchPart(ratios, 0.75), int(pairs.size()),
                qPrintable(tail));
    std::fflush(stdout);
}

void fBenchSoloFigu(const QString& name, double value, const QString& unit, double goal,
                    const QString& note) {
    // Here the goal is a limit in the value's own unit, not a ratio.
    const bool over = goal > 0 && value > goal;
    if (over) ++iOver;
    std::printf("%-50s %9.2f %-3s  goal <= %g %s%s  %s\n", qPrintable(name), value,
                qPrintable(unit), goal, qPrintable(unit), over ? "  OVER" : "", qPrintable(note));
    std::fflush(stdout);
}

void fBenchNote(const QString& text) {
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

void fBenchFail() {
    ++iOver;
}

int fBenchOver() {
    return iOver;
}
