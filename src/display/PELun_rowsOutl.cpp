#include "display/PELun_rowsOutl.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// dst[x] := max(src[x - 1], src[x], src[x + 1]) for n bytes; src[-1] and src[n] are read.
void fRowsWide(uchar* dst, const uchar* src, int n) {
    int x = 0;
#ifdef __SSE2__
    for (; x + 16 <= n; x += 16) {
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x - 1));
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x + 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_max_epu8(_mm_max_epu8(l, m), r));
    }
#endif
    for (; x < n; ++x)
        dst[x] = std::max({src[x - 1], src[x], src[x + 1]});
}

// One source row's share, through one kernel row, in the grown cover of the rows `one`
// and `two` (the same row at the kernel's middle), for n bytes: each takes the largest of
// itself, full[x] and every rim weight times cover[x + dx] and cover[x - dx]. `full` is
// the row maximum of the kernel row's full-weight half-width, or null.
void fRowsGrow(uchar* one, uchar* two, const uchar* full, const uchar* cover,
               const QVector<rowsOutl::outlRimx>& rim, int n) {
    // The rim made ready once: its offsets as pointers, its weights as vectors.
    struct rimxStep {
        const uchar* left;
        const uchar* righ;
        uint weig;
#ifdef __SSE2__
        __m128i wide;
#endif
    };
    QVarLengthArray<rimxStep, 16> step;
    for (const rowsOutl::outlRimx& r : rim) {
        rimxStep s;
        s.left = cover - r.dx;
        s.righ = cover + r.dx;
        s.weig = uint(r.weig);
#ifdef __SSE2__
        s.wide = _mm_set1_epi16(static_cast<short>(r.weig));
#endif
        step.append(s);
    }
    const rimxStep* const first = step.constData();
    const rimxStep* const last = first + step.size();
    int x = 0;
#ifdef __SSE2__
    // With t = v * w + 128, (t * 257) >> 16 is the rounded v * w / 255 for bytes v and w.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i mult = _mm_set1_epi16(257);
    for (; x + 16 <= n; x += 16) {
        __m128i grow = full ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(full + x))
                            : _mm_setzero_si128();
        for (const rimxStep* s = first; s != last; ++s) {
            const __m128i v =
                _mm_max_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s->left + x)),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(s->righ + x)));
            auto scal = [&](__m128i e) {
                return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(e, s->wide), half), mult);
            };
            grow = _mm_max_epu8(grow, _mm_packus_epi16(scal(_mm_unpacklo_epi8(v, zero)),
                                                       scal(_mm_unpackhi_epi8(v, zero))));
        }
        for (uchar* row : {one, two}) {
            __m128i* dest = reinterpret_cast<__m128i*>(row + x);
            _mm_storeu_si128(dest, _mm_max_epu8(_mm_loadu_si128(dest), grow));
        }
    }
#endif
    for (; x < n; ++x) {
        uint grow = full ? full[x] : 0;
        for (const rimxStep* s = first; s != last; ++s)
            grow = std::max(grow, (std::max(s->left[x], s->righ[x]) * s->weig + 127) / 255);
        for (uchar* row : {one, two})
            row[x] = static_cast<uchar>(std::max<uint>(row[x], grow));
    }
}

} // namespace

void rowsOutl::fKernMake(int outl) {
    if (oKern.outl == outl) return;
    oKern = outlKern();
    oKern.outl = outl;
    // A stroke of width w reaches w/2 beyond the glyph edge; its anti-aliased border
    // adds up to one pixel of partial cover.
    const double reach = outl / 2.0;
    int most = 0;
    while (most + 1 < reach + 1.0)
        ++most;
    oKern.reach = most;
    oKern.wide.fill(-1, most + 1);
    oKern.rim.resize(most + 1);
    for (int d = 0; d <= most; ++d) {
        for (int dx = 0; dx <= most; ++dx) {
            const double weig = std::clamp(reach + 1.0 - std::hypot(dx, d), 0.0, 1.0);
            if (weig >= 1.0) {
                oKern.wide[d] = dx;
                continue;
            }
            const int level = static_cast<int>(std::lround(weig * 255.0));
            if (level > 0) oKern.rim[d].append({dx, level});
        }
        oKern.wideMaxi = std::max(oKern.wideMaxi, oKern.wide[d]);
    }
}

QRect rowsOutl::fDraw(QImage& imag, const QImage& layer, int outl, const QColor& colo) {
    fKernMake(outl);
    const int widt = layer.width();
    const int heig = layer.height();

    // Bounding box of the text (a premultiplied pixel without cover is 0).
    int x0 = widt, x1 = -1, y0 = heig, y1 = -1;
    for (int y = 0; y < heig; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        int first = 0;
        while (first < widt && line[first] == 0)
            ++first;
        if (first == widt) continue;
        int last = widt - 1;
        while (line[last] == 0)
            --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return QRect();

    const int most = oKern.reach;
    const int rx0 = std::max(0, x0 - most), rx1 = std::min(widt - 1, x1 + most);
    const int ry0 = std::max(0, y0 - most), ry1 = std::min(heig - 1, y1 + most);
    const int cols = rx1 - rx0 + 1;
    const int rows = ry1 - ry0 + 1;
    const int levels = std::max(oKern.wideMaxi, 0);

    // One source row at a time: its cover and the cover's row maxima of half-width
    // 1..levels, each with `most` empty bytes on either side so that every offset of the
    // kernel reads within it.
    const int span = cols + 2 * most;
    aWide.resize(static_cast<qsizetype>(levels + 1) * span);
    auto wide = [&](int k) { return aWide.data() + static_cast<qsizetype>(k) * span + most; };
    for (int k = 0; k <= levels; ++k) {
        std::fill(wide(k) - most, wide(k), uchar(0));
        std::fill(wide(k) + cols, wide(k) + cols + most, uchar(0));
    }
    // Kernel row d of source row sy reaches the rows sy - d and sy + d: the grown cover
    // of a row is whole once the source row `most` below it is in.
    const int ring = 2 * most + 1;
    aRing.fill(0, static_cast<qsizetype>(ring) * cols);
    auto grown = [&](int y) { return aRing.data() + static_cast<qsizetype>(y % ring) * cols; };

    const QRgb fill = qPremultiply(colo.rgba());
    const uint fa = qAlpha(fill), fr = qRed(fill), fg = qGreen(fill), fb = qBlue(fill);
    for (int sy = 0; sy < rows + most; ++sy) {
        if (sy < rows) {
            const QRgb* pixe = reinterpret_cast<const QRgb*>(layer.constScanLine(ry0 + sy)) + rx0;
            uchar* cover = wide(0);
            for (int x = 0; x < cols; ++x)
                cover[x] = static_cast<uchar>(qAlpha(pixe[x]));
            for (int k = 1; k <= levels; ++k)
                fRowsWide(wide(k), wide(k - 1), cols);
            for (int d = 0; d <= most; ++d) {
                // Kernel row d reaches the rows sy - d and sy + d.
                uchar* one = sy - d >= 0 ? grown(sy - d) : nullptr;
                uchar* two = sy + d < rows ? grown(sy + d) : nullptr;
                if (!one && !two) continue;
                const int full = oKern.wide.at(d);
                fRowsGrow(one ? one : two, two ? two : one, full >= 0 ? wide(full) : nullptr,
                          wide(0), oKern.rim.at(d), cols);
            }
        }
        const int y = sy - most;
        if (y < 0) continue;
        uchar* grow = grown(y);
        // Source over: the outline colour at the grown cover.
        QRgb* dest = reinterpret_cast<QRgb*>(imag.scanLine(ry0 + y)) + rx0;
        for (int x = 0; x < cols; ++x) {
            const uint a = grow[x];
            if (a == 0) continue;
            if (a == 255 && fa == 255) {
                dest[x] = fill;
                continue;
            }
            const uint keep = 255 - (fa * a + 127) / 255;
            const QRgb d = dest[x];
            dest[x] = qRgba((fr * a + 127) / 255 + (qRed(d) * keep + 127) / 255,
                            (fg * a + 127) / 255 + (qGreen(d) * keep + 127) / 255,
                            (fb * a + 127) / 255 + (qBlue(d) * keep + 127) / 255,
                            (fa * a + 127) / 255 + (qAlpha(d) * keep + 127) / 255);
        }
        std::fill(grow, grow + cols, uchar(0)); // for the row `ring` further down
    }
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}
